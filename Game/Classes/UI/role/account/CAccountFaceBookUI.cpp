#include "UI/role/account/CAccountFaceBookUI.h"

#include "Engine/widgets/Button.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/account/AccountBoxes.h"
#include "app/account/AuthManager.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"

namespace {

constexpr int kFaceBookLogin = 4;

bool onFaceBook()
{
    return AuthManager::singleton()->getLoginType() == kFaceBookLogin;
}

} // namespace

void CAccountFaceBookUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnFbbangding, "m_pBtnFbbangding");
    find(m_pBtnFbchange, "m_pBtnFbchange");
    find(m_pBtnFbExit, "m_pBtnFbExit");
    onClick("m_pBtnFbbangding", [this] { onBtnBind(); });
    onClick("m_pBtnFbchange", [this] { onBtnSwitch(); });
    onClick("m_pBtnFbExit", [this] { onBtnExit(); });
}

void CAccountFaceBookUI::initControls()
{
    const bool on = onFaceBook();
    safeVisible(m_pBtnFbbangding, !on);
    safeVisible(m_pBtnFbchange, !on);
    safeVisible(m_pBtnFbExit, on);
}

void CAccountFaceBookUI::onBtnBind()
{
    if (onFaceBook())
        return showAccountBox("msg_setting_account_repeat_fb");
    showAccountBox("msg_setting_account_fb_binding", [] {
        CKeepLive::singleton()->resetNet();
        AuthManager::singleton()->bindFaceBook();
    });
}

void CAccountFaceBookUI::onBtnSwitch()
{
    showAccountBox("msg_setting_account_fb_change", [] {
        CKeepLive::singleton()->resetNet();
        CGameLogic::singleton()->loginByFacebook();
    });
}

void CAccountFaceBookUI::onBtnExit()
{
    switchToDeviceAccount();
}
