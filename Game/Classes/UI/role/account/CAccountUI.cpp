#include "UI/role/account/CAccountUI.h"

#include "UI/framework/reader/Binding.h"
#include "UI/role/account/AccountBoxes.h"
#include "UI/role/account/CAccountFaceBookUI.h"
#include "UI/role/account/CAccountMailUI.h"
#include "app/account/AuthManager.h"

namespace {

constexpr int kMailLogin = 2;

} // namespace

void CAccountUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_summary.bind(find);
    find.get("m_pBtnSystem_account_1");
    find.get("m_pTextSystem_account_1");
    find.get("Image_24");
    onClick("m_pBtnSystem_account_1", [this] { onBtnBind(); });
    onClick("m_pBtnSystem_account_2", [this] { onBtnSwitch(); });
    onClick("m_pBtnSystem_account_3", [this] { onBtnDevice(); });
    onClick("m_pBtnSystem_account_4", [this] { onBtnFb(); });
}

void CAccountUI::initUI()
{
    m_summary.fill(getRootNode());
}

void CAccountUI::onBtnBind()
{
    if (AuthManager::singleton()->getLoginType() == kMailLogin)
        return showAccountBox("msg_setting_account_repeat");
    CAccountMailUI::showUI(false, {.mode = E_ACCOUNT_MAIL_BIND});
}

void CAccountUI::onBtnSwitch()
{
    CAccountMailUI::showUI(false, {.mode = E_ACCOUNT_MAIL_SWITCH});
}

void CAccountUI::onBtnDevice()
{
    close();
    switchToDeviceAccount();
}

void CAccountUI::onBtnFb()
{
    CAccountFaceBookUI::showUI(false);
}
