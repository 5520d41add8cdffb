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
    bindAccountDialog(find, onClick, m_summary,
                      {.bind = [this] { onBtnBind(); },
                       .switchAccount = [this] { onBtnSwitch(); },
                       .device = [this] { onBtnDevice(); },
                       .facebook = [this] { onBtnFb(); }});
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
