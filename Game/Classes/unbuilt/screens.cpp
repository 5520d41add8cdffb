/*
 * The login, bulletin and update screens' functions each run UNBUILT() and ignore what they are
 * given. No timer is started or stopped here, and no text or percentage is kept, so the order of
 * these calls makes no difference to this code.
 */
#include "app/screens/CBulletinUI.h"
#include "app/screens/CUpdateWebUI.h"
#include "app/screens/LoginUI.h"
#include "base/Unbuilt.h"

void LoginUI::setTip(const char*)
{
    UNBUILT();
}

void LoginUI::onSetLoadPercent(float)
{
    UNBUILT();
}

void LoginUI::processToPercent(float)
{
    UNBUILT();
}

void LoginUI::autoplayTip()
{
    UNBUILT();
}

void LoginUI::loginTimeOut(float)
{
    UNBUILT();
}

void LoginUI::stopTimeOut()
{
    UNBUILT();
}

void LoginUI::setCurVerson(const char*)
{
    UNBUILT();
}

void CBulletinUI::initUI(const char*)
{
    UNBUILT();
}

void CUpdateWebUI::initUI(E_UPDATE_TYPE, const char*, int32_t)
{
    UNBUILT();
}

void CUpdateWebUI::setMaintain(bool, std::function<void()>)
{
    // The callback is destroyed uncalled on return, so a caller cannot rely on it to continue.
    UNBUILT();
}

void CUpdateWebUI::updateFromBackground()
{
    UNBUILT();
}
