#include "UI/role/account/AccountBoxes.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"

void showAccountBox(const char* textId, std::function<void()> onConfirm)
{
    MessageBoxCallback callback;
    if (onConfirm) {
        callback = [onConfirm = std::move(onConfirm)](eMessageBoxEvent event) {
            if (event == eMessageBoxEvent::Confirm)
                onConfirm();
        };
    }
    CMessageBoxMgr::singleton()->showConfirm(textId, callback, "ui_msg_quit_btn");
}

void switchToDeviceAccount()
{
    CKeepLive::singleton()->resetNet();
    CGameLogic::singleton()->loginByDeviceInfo();
}
