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
    m_summary.bind(find);
    find.get("m_pBtnSystem_account_1");
    find.get("m_pTextSystem_account_1");
    find.get("Image_24");
    onClick("m_pBtnSystem_account_1", [this] { onBtnBind(); });
    onClick("m_pBtnSystem_account_2", [this] { onBtnSwitch(); });
    onClick("m_pBtnSystem_account_3", [this] { onBtnDevice(); });
    onClick.optional("m_pBtnSystem_account_4", [this] { onBtnFb(); });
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
