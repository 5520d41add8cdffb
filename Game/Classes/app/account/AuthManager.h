#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The game's side of the account that the host keeps: guest login, switching to another account, and binding.
class AuthManager {
public:
    /// Kept, and called again by later results, until the next request of its kind replaces it.
    using Completion = std::function<void(bool success)>;

    static AuthManager* singleton();

    void requestJOVIDByGuest(Completion callback);
    void switchDeviceLogin(Completion callback);
    void switchGmailLogin(const char* mail, Completion callback);
    /// These two keep no callback: their outcome goes to the game logic.
    void switchFaceBook(const Completion& callback);
    void switchWeChat(const Completion& callback);

    /// Asks the host for the device's mail addresses.
    const std::vector<std::string>& getGoogleAcountLst();
    void pushBackGoogleAcount(const char* mail);
    void bindGooglePlay(const char* mail);
    void bindFaceBook();
    void bindWeChat();

    /// The host's number for the kind of the current account; 1 until it has named one.
    int getLoginType() const;

    void onAutoLogin(const std::string& accountId, const std::string& accessKey, bool bound, int loginType,
                     const std::string& accountName);
    void onLoginError(int code);
    void onSwitchError(int code);
    void onSwitchLogin(int code);
    void onBindGoogle(int code);
    void onBindFaceBook(int code);
    void onBindWeChat(int code);

private:
    AuthManager() = default;

    /// Guest logins asked for since the last that succeeded.
    uint8_t m_pendingGuestRequests = 0;
    Completion m_guestCallback;
    Completion m_switchCallback;
    std::vector<std::string> m_mails;
    std::string m_bindingMail;
    int m_loginType = 0;
};
