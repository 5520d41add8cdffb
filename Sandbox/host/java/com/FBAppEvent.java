package com;

import sandbox.Host;

/** The social network's analytics; the sandbox prints its events. */
public final class FBAppEvent {
    private FBAppEvent() {}

    public static void SpentCredit(String level, String amount) {
        Host.note("spent " + amount + " gold at level " + level);
    }

    public static void CompletedTutorial(String step) {
        Host.note("completed tutorial step " + step);
    }

    public static void LevelAchievedForPlayer(String level) {
        Host.note("reached level " + level);
    }

    public static void InitiateCheckout(String productId, String price) {
        Host.note("buying product " + productId + " for " + price);
    }

    public static void Purchase(String productId, String price) {
        Host.note("bought product " + productId + " for " + price);
    }

    public static void purchaseFailure(int code, String productId) {
        Host.note("buying product " + productId + " failed with code " + code);
    }
}
