#pragma once

#include <cstdint>

/// The host's account service and store, as the game uses them. A call with a null text does nothing.
/// Answers come later, through app/host/HostEvents.h.
class PlatformImpl {
public:
    static PlatformImpl* getInstance();

    /// The platform number that the login request carries.
    static int getType() { return kAndroid; }
    static void setGameConfig(const char* gameId, const char* gameKey, int dataCentreType);
    static void requestGameConfig();
    static void ExitGame();

    static void autoLogin();
    static void switchByDeviceInfo();
    static void switchByGmail(const char* mail);
    static void switchByFaceBook();
    static void switchByWeChat();
    /// The host hands the addresses to the account manager before this returns.
    static void getGooglePlayEmails();
    static void bindGoogleAccount(const char* mail);
    static void bindFaceBook();
    static void bindWeChat();
    static void clearAccessKey();

    static void requestProducts();
    static void buyProduct(int32_t productId, const char* payload);

    static void onSwitchLanguage();
    static void onGameLogin();
    /// This platform's host has no use for it.
    static void onUpLevel(int /*level*/) {}

private:
    static constexpr int kAndroid = 2;
};
