#include "UI/role/account/CAccountIosUI.h"

#include "UI/framework/reader/Binding.h"
#include "UI/role/account/AccountBoxes.h"
#include "UI/role/account/CAccountFaceBookUI.h"
#include "app/account/AuthManager.h"

namespace {

constexpr int kFaceBookLogin = 4;

} // namespace

void CAccountIosUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_summary.bind(find);
    onClick("m_pBtnSystem_account_1", [this] { onBtnSwitch(); });
    onClick("m_pBtnSystem_account_2", [this] { onBtnFb(); });
}

void CAccountIosUI::initUI()
{
    m_summary.fill(getRootNode());
}

void CAccountIosUI::onBtnSwitch()
{
    // The kind is asked when the player confirms, since a switch may have happened meanwhile.
    showAccountBox("msg_ios_account_change", [] {
        if (AuthManager::singleton()->getLoginType() == kFaceBookLogin)
            switchToDeviceAccount();
    });
}

void CAccountIosUI::onBtnFb()
{
    CAccountFaceBookUI::showUI(false);
}
