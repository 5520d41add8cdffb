/*
 * Passes each account, store and session request on to one android_ function from HostCalls, with
 * no check, state or result of its own. The forwarding methods are static and the class has no
 * data, so calling through getInstance() or through the class name comes to the same thing.
 */
#include "app/host/PlatformImpl.h"

#include "app/host/HostCalls.h"

PlatformImpl* PlatformImpl::getInstance()
{
    // Built on the first call and owned by this function: callers must not delete it.
    static PlatformImpl instance;
    return &instance;
}

void PlatformImpl::setGameConfig(const char* gameId, const char* gameKey, int dataCentreType)
{
    android_SetGameID(gameId, gameKey, dataCentreType);
}

void PlatformImpl::requestGameConfig()
{
    android_RequestGameConfig();
}

void PlatformImpl::ExitGame()
{
    android_ExitGame();
}

void PlatformImpl::autoLogin()
{
    android_AutoLogin();
}

void PlatformImpl::switchByDeviceInfo()
{
    // The switch methods end in the host's LoginBy calls, the bind methods in its Bind calls.
    android_LoginByDeviceInfo();
}

void PlatformImpl::switchByGmail(const char* mail)
{
    android_LoginByGmail(mail);
}

void PlatformImpl::switchByFaceBook()
{
    android_LoginByFacebook();
}

void PlatformImpl::switchByWeChat()
{
    android_LoginByWeChat();
}

void PlatformImpl::getGooglePlayEmails()
{
    android_GetGoogleEmails();
}

void PlatformImpl::bindGoogleAccount(const char* mail)
{
    android_BindGoogleEmails(mail);
}

void PlatformImpl::bindFaceBook()
{
    android_BindFaceBook();
}

void PlatformImpl::bindWeChat()
{
    android_BindWeChat();
}

void PlatformImpl::clearAccessKey()
{
    android_clearAcesskey();
}

void PlatformImpl::requestProducts()
{
    android_RequestProducts();
}

void PlatformImpl::buyProduct(int32_t productId, const char* payload)
{
    android_BuyProduct(productId, payload);
}

void PlatformImpl::onSwitchLanguage()
{
    android_switchLanguage();
}

void PlatformImpl::onGameLogin()
{
    android_onGameLogin();
}
