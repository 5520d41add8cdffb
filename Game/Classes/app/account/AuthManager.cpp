/*
 * Passes account requests to the platform layer and turns the codes that come back into player
 * data, tips, dialogs and callbacks. Guest login has one callback slot, and the device and mail
 * switches share another; the matching result handler calls what is stored there. Binding stores
 * no callback, so its handlers show the outcome themselves. The count of guest requests links
 * requestJOVIDByGuest with onLoginError, which repeats the request until the limit is reached.
 */
#include "app/account/AuthManager.h"

#include "Engine/core/Clock.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/account/CAccountUI.h"
#include "app/analytics/CUserCollection.h"
#include "app/host/PlatformImpl.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/LoginProgress.h"
#include "base/RunSingletons.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"

#include <utility>

namespace {

// Includes the first request, so a failing account service is asked again twice.
constexpr int kMostGuestRequests = 3;
constexpr int kGuestLoginType = 1;
constexpr int kSwitchSucceeded = 0;

/// The host's codes.
enum class LoginError { NoNetwork = 0, AccountServiceFailed = 1, DeviceRefused = 2, RestartNeeded = 3 };
// Shared by the three bind handlers, which differ in what they do with a code they do not name.
enum class BindResult { Bound = 0, AlreadyInUse = 1, Failed = 2, AppNotInstalled = 3 };

void showLoginTip(const char* textId)
{
    LoginProgress::showTip(textId);
}

/// Takes a copy, because a completion may start the request that replaces it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): that copy is the point
void complete(AuthManager::Completion callback, bool success)
{
    if (callback)
        callback(success);
}

// A null name leaves the player's account name as it is. The player is changed before the open
// dialog, if there is one, is set up again, so that the dialog can show the new state.
void markBound(const char* accountName)
{
    if (PlayerUser* player = GetMainPlayer()) {
        player->setBind(true);
        if (accountName)
            player->setAccount(accountName);
    }
    if (CAccountUI* dialog = CAccountUI::_getDialog())
        dialog->initUI();
}

void showFaceBookInUseBox()
{
    ConfirmParam param;
    param.content = &TextConfigManager::singleton()->getConfig("msg_ios_account_fb_binding");
    param.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr, false);
}

} // namespace

AuthManager* AuthManager::singleton()
{
    static AuthManager* instance = nullptr;
    if (!instance) {
        instance = new AuthManager();
        // Clears the pointer as it deletes, so a later call builds a new object instead of
        // returning the deleted one.
        runSingletons::add([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

void AuthManager::requestJOVIDByGuest(Completion callback)
{
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::GuestIdRequested);
    // The callback and the count are in place before the host is asked, so a result that came
    // during the call would find both.
    m_guestCallback = std::move(callback);
    ++m_pendingGuestRequests;
    PlatformImpl::autoLogin();
}

void AuthManager::switchDeviceLogin(Completion callback)
{
    PlatformImpl::switchByDeviceInfo();
    m_switchCallback = std::move(callback);
}

void AuthManager::switchGmailLogin(const char* mail, Completion callback)
{
    PlatformImpl::switchByGmail(mail);
    m_switchCallback = std::move(callback);
}

void AuthManager::switchFaceBook(const Completion&)
{
    PlatformImpl::switchByFaceBook();
}

void AuthManager::switchWeChat(const Completion&)
{
    PlatformImpl::switchByWeChat();
}

const std::vector<std::string>& AuthManager::getGoogleAcountLst()
{
    // pushBackGoogleAcount only appends, so without this a second request would add to the old
    // addresses. The caller gets a reference to the member: later additions show in it, and the
    // next call empties it.
    m_mails.clear();
    PlatformImpl::getGooglePlayEmails();
    return m_mails;
}

void AuthManager::pushBackGoogleAcount(const char* mail)
{
    if (mail)
        m_mails.emplace_back(mail);
}

void AuthManager::bindGooglePlay(const char* mail)
{
    if (!mail)
        return;
    // Kept because onBindGoogle receives only a code, yet needs the address as the new account
    // name.
    m_bindingMail = mail;
    PlatformImpl::bindGoogleAccount(mail);
}

void AuthManager::bindFaceBook()
{
    PlatformImpl::bindFaceBook();
}

void AuthManager::bindWeChat()
{
    PlatformImpl::bindWeChat();
}

int AuthManager::getLoginType() const
{
    return m_loginType != 0 ? m_loginType : kGuestLoginType;
}

void AuthManager::onAutoLogin(const std::string& accountId, const std::string& accessKey, bool bound, int loginType,
                              const std::string& accountName)
{
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::AccountReceived);
    if (PlayerUser* player = GetMainPlayer()) {
        player->setJOVID(SSString::toInteger64(accountId.c_str()));
        player->setAccessKey(accessKey.c_str());
        player->setBind(bound);
        player->setAccessTime(engine::Clock::calendarSeconds());
        player->setAccount(accountName.c_str());
        // Gives a later guest login its full three tries again.
        m_pendingGuestRequests = 0;
        m_loginType = loginType;
    }
    complete(m_guestCallback, true);
}

void AuthManager::onLoginError(int code)
{
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::AccountError);
    switch (static_cast<LoginError>(code)) {
    case LoginError::NoNetwork:
        showLoginTip("login_error_check_the_network");
        break;
    case LoginError::AccountServiceFailed:
        // The first failure finds a count of 1 and sends the second request, the next sends the
        // third, and the failure of that one shows the tip. Returning here skips the callback, so
        // the caller hears only the final outcome.
        if (m_pendingGuestRequests < kMostGuestRequests)
            return requestJOVIDByGuest(m_guestCallback);
        showLoginTip("login_error_connect_jovid_failed");
        break;
    case LoginError::DeviceRefused:
        showLoginTip("login_error_connect_device_info_failed");
        // Returns without running the callback, as does the restart below: the game logic takes
        // over from here.
        return CGameLogic::singleton()->errorForbidConfirm("msg_account_failure");
    case LoginError::RestartNeeded:
        return CGameLogic::singleton()->reloadGame();
    }
    // A code outside the enumeration also ends here, as a failure without a tip.
    complete(m_guestCallback, false);
}

void AuthManager::onSwitchError(int code)
{
    complete(m_switchCallback, code == kSwitchSucceeded);
    if (code != kSwitchSucceeded)
        CSystemTip::showTid("msg_setting_account_info_fail");
}

void AuthManager::onSwitchLogin(int code)
{
    CGameLogic::singleton()->finishSwitchAccount(code == kSwitchSucceeded);
    if (code != kSwitchSucceeded)
        CSystemTip::showTid("msg_setting_account_info_fail");
}

void AuthManager::onBindGoogle(int code)
{
    const auto result = static_cast<BindResult>(code);
    if (result == BindResult::Bound) {
        markBound(m_bindingMail.c_str());
        CSystemTip::showTid("msg_setting_account_binding_ok");
    } else if (result == BindResult::AlreadyInUse) {
        CSystemTip::showTid("msg_setting_account_repeat");
    } else if (result == BindResult::Failed) {
        CSystemTip::showTid("msg_setting_account_binding_fail");
    }
}

void AuthManager::onBindFaceBook(int code)
{
    const auto result = static_cast<BindResult>(code);
    if (result == BindResult::Bound)
        CSystemTip::showTid("msg_setting_account_binding_ok");
    else if (result == BindResult::AlreadyInUse)
        showFaceBookInUseBox();
    else
        CSystemTip::showTid("msg_setting_account_binding_fail");
}

void AuthManager::onBindWeChat(int code)
{
    const auto result = static_cast<BindResult>(code);
    // The null name keeps the present account name, since this result brings only a code.
    if (result == BindResult::Bound)
        markBound(nullptr);
    else if (result == BindResult::Failed)
        CSystemTip::showTid("msg_setting_account_binding_fail");
    else if (result == BindResult::AppNotInstalled)
        CSystemTip::showTid("msg_setting_account_wechat_not");
}
