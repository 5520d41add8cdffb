/*
 * Shows the box for a banned account and carries out the way out that the player picks.
 * errorForbidConfirm blocks the session and opens one of two sets of buttons, depending on the
 * game's version; showBanBox lifts the block at a choice and passes the choice on. The account
 * switches started here all give AuthManager the same completion, which restarts the game when the
 * switch succeeded.
 */
#include "app/logic/CGameLogic.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/role/account/CAccountMailUI.h"
#include "app/account/AuthManager.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

void openMailAccounts()
{
    CAccountMailUI::showUI(false, {.mode = E_ACCOUNT_MAIL_SWITCH});
}

void confirmFacebookLogin()
{
    const auto onResult = [](eMessageBoxEvent result) {
        // Any other result changes nothing, and the ban box can be used again.
        if (result == eMessageBoxEvent::Confirm)
            CGameLogic::singleton()->loginByFacebook();
    };
    CMessageBoxMgr::singleton()->showConfirm("msg_setting_account_fb_change", onResult, "ui_msg_quit_btn");
}

} // namespace

void CGameLogic::errorForbidConfirm(const char* textId)
{
    // Until a choice is made, isActiveState is false and quickLogin does nothing.
    m_blockedByBox = true;
    if (CUrlConfig::singleton()->isGameVersonInChina())
        chinaForbidConfirm(textId);
    else
        normalForbidConfirm(textId);
}

void CGameLogic::normalForbidConfirm(const char* textId)
{
    showBanBox(textId, {"login_ban_btn_change", "login_ban_btn_fb", "login_ban_btn_phone"}, [this](auto choice) {
        if (choice == eMessageBoxChoiceEvent::First)
            openMailAccounts();
        else if (choice == eMessageBoxChoiceEvent::Middle)
            confirmFacebookLogin();
        else if (choice == eMessageBoxChoiceEvent::Last)
            loginByDeviceInfo();
    });
}

void CGameLogic::chinaForbidConfirm(const char* textId)
{
    // With two buttons the second one is handled as Last, and Middle does not occur here.
    showBanBox(textId, {"login_ban_btn_wechat", "login_ban_btn_phone"}, [this](auto choice) {
        if (choice == eMessageBoxChoiceEvent::First)
            loginByWeChat();
        else if (choice == eMessageBoxChoiceEvent::Last)
            loginByDeviceInfo();
    });
}

/// The box stays open after a choice, to be used again until a soft restart closes it.
void CGameLogic::showBanBox(const char* textId, const std::vector<const char*>& buttonIds,
                            std::function<void(eMessageBoxChoiceEvent)> onChoice)
{
    const TextConfigManager* const texts = TextConfigManager::singleton();
    // A local copy, because param holds only a pointer to it; it has to live until showChoice
    // returns.
    const TextInfo content = texts->getConfig(textId != nullptr ? textId : "msg_account_prohibit");
    ChoiceButonParam param;
    param.content = &content;
    param.autoClose = false;
    for (const char* const buttonId : buttonIds)
        param.choices.push_back(&texts->getConfig(buttonId));

    const auto onResult = [this, onChoice = std::move(onChoice)](eMessageBoxChoiceEvent choice) {
        // Cleared before the choice runs: a restart that fails at once opens a blocking box, and
        // its flag must not be wiped afterwards.
        m_blockedByBox = false;
        onChoice(choice);
    };
    CMessageBoxMgr::singleton()->showChoice(param, m_boxCallbacks.guarded(onResult));
}

void CGameLogic::loginByDeviceInfo()
{
    AuthManager::singleton()->switchDeviceLogin(switchCompletion());
}

void CGameLogic::loginByWeChat()
{
    AuthManager::singleton()->switchWeChat(switchCompletion());
}

void CGameLogic::loginByMailInfo(const char* mail)
{
    // Without a mail no switch begins, so the completion is not called either.
    if (mail != nullptr)
        AuthManager::singleton()->switchGmailLogin(mail, switchCompletion());
}

void CGameLogic::loginByFacebook()
{
    AuthManager::singleton()->switchFaceBook(switchCompletion());
}

std::function<void(bool)> CGameLogic::switchCompletion()
{
    // Capturing this is enough however late the answer comes, since the singleton is never
    // deleted.
    return [this](bool succeeded) { finishSwitchAccount(succeeded); };
}

void CGameLogic::finishSwitchAccount(bool succeeded)
{
    if (succeeded)
        reloadGame();
}
