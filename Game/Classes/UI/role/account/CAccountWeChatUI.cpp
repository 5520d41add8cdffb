#include "UI/role/account/CAccountWeChatUI.h"

#include "UI/framework/reader/Binding.h"
#include "UI/role/account/AccountBoxes.h"
#include "app/account/AuthManager.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"

namespace {

constexpr int kWeChatLogin = 5;

} // namespace

void CAccountWeChatUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // This edition has no Facebook: its button, if any, does nothing.
    bindAccountDialog(find, onClick, m_summary,
                      {.bind = [this] { onBtnBind(); },
                       .switchAccount = [this] { onBtnSwitch(); },
                       .device = [this] { onBtnDevice(); },
                       .facebook = {}});
}

void CAccountWeChatUI::initUI()
{
    m_summary.fill(getRootNode());
}

void CAccountWeChatUI::onBtnBind()
{
    if (AuthManager::singleton()->getLoginType() == kWeChatLogin)
        return showAccountBox("msg_setting_account_repeat");
    showAccountBox("msg_setting_account_wechat_binding", [] { AuthManager::singleton()->bindWeChat(); });
}

void CAccountWeChatUI::onBtnSwitch()
{
    showAccountBox("msg_setting_account_wechat_change", [] {
        CKeepLive::singleton()->resetNet();
        CGameLogic::singleton()->loginByWeChat();
    });
}

void CAccountWeChatUI::onBtnDevice()
{
    close();
    switchToDeviceAccount();
}
