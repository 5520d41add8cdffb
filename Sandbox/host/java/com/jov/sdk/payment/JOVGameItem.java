package com.jov.sdk.payment;

/** A product of the store. The components are named as the getters that the game looks up. */
public record JOVGameItem(
        Integer getId,
        String getTitle,
        Integer getPoint,
        Integer getFreePoint,
        int getType,
        int getFlag,
        boolean isSelected,
        JOVGameItemPurchase getPurchase) {}
