package com;

import java.time.Instant;
import sandbox.Accounts;
import sandbox.Host;

/** The account service and the server list, as the game calls them. */
public final class AccountHelper {
    private static final String[] MAIL_ADDRESSES = {"player@example.com", "second@example.com"};
    private static final String FACEBOOK = "Facebook";
    private static final String WECHAT = "WeChat";
    private static final int GUEST_LOGIN = 1;
    private static final int BOUND_LOGIN = 2;
    private static final int SUCCESS = 0;
    private static final int REFUSED = 1;

    private AccountHelper() {}

    public static void autoLogin() {
        Host.later(() -> {
            Accounts accounts = Host.accounts();
            String name = accounts.boundName();
            boolean bound = !name.isEmpty();
            jniCallback.LoginGame(
                    accounts.currentId(), accounts.accessKey(), bound, bound ? BOUND_LOGIN : GUEST_LOGIN, name);
        });
    }

    public static void loginByDeviceInfo() {
        Host.later(() -> {
            Host.accounts().switchToGuest();
            jniCallback.onSwitchLoginError(SUCCESS);
        });
    }

    public static void loginByGmail(String mail) {
        Host.later(() -> jniCallback.onSwitchLoginError(switchTo(mail)));
    }

    public static void loginByFaceBook() {
        Host.later(() -> jniCallback.onSwitchFaceBookError(switchTo(FACEBOOK)));
    }

    public static void loginByWeCaht() {
        Host.later(() -> jniCallback.onSwitchFaceBookError(switchTo(WECHAT)));
    }

    public static void getGoogleEmails() {
        jniCallback.GoogleEmailInfo(MAIL_ADDRESSES);
    }

    public static void bindToGooglePlay(String mail) {
        Host.later(() -> jniCallback.GoogleBindError(bind(mail)));
    }

    public static void bindFaceBook() {
        Host.later(() -> jniCallback.onFaceBookBindError(bind(FACEBOOK)));
    }

    public static void bindToWeChat() {
        Host.later(() -> jniCallback.WeChatBindError(bind(WECHAT)));
    }

    public static void requestGameConfig() {
        Host.later(() -> jniCallback.onGameConfig(serverList(), Instant.now().getEpochSecond()));
    }

    // The sandbox serves one game in every language, and an account keeps its access key, so these notices need no
    // action.

    public static void setGameConfig(String gameId, String gameKey, int dataCentreType) {}

    public static void switchLanguage() {}

    public static void clearAcesskey() {}

    public static void onGameLogin() {}

    private static int switchTo(String name) {
        Host.accounts().switchTo(name);
        return SUCCESS;
    }

    private static int bind(String name) {
        return Host.accounts().bind(name) ? SUCCESS : REFUSED;
    }

    private static String serverList() {
        return """
                <Config>
                  <Update>
                    <version>1.0.0</version>
                    <recommend>1:100</recommend>
                    <CashShowFlag>1</CashShowFlag>
                    <EventCenterShowFlag>1</EventCenterShowFlag>
                    <VideoOfferShowFlag>1</VideoOfferShowFlag>
                    <translation>%3$s/translate</translation>
                  </Update>
                  <LoginServer>
                    <Server><ip>%1$s</ip><port>%2$s</port><domain>%1$s</domain></Server>
                  </LoginServer>
                </Config>
                """.formatted(Host.options().serverHost, Host.options().serverPort, Host.options().webAddress);
    }
}
