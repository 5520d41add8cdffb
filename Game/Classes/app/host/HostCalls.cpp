/*
 * Forwards the game's requests to static Java methods, each named by class, method and JNI
 * signature. The small helpers cover the common shapes: a call without arguments, a call with one
 * text, and a flag or number read from the download class. Login, binding, configuration and
 * purchase requests return no outcome here; the host reports it later through host_events.
 */
#include "app/host/HostCalls.h"

#include "Engine/platform/Host.h"

using engine::askHost;
using engine::callHost;

namespace {

constexpr const char* kAccountHelper = "com/AccountHelper";
constexpr const char* kProductHelper = "com/ProductHelper";
constexpr const char* kInvokeHelper = "com/InvokeHelper";
constexpr const char* kDownloadState = "com/DownloadState";

// Tells whether the call reached a host method, not whether the request succeeded. Only
// android_GetGoogleEmails uses the result.
bool tellAccountHelper(const char* method)
{
    return callHost({kAccountHelper, method, "()V"});
}

// A null text means no call at all, because a std::string must not be built from a null pointer.
void tellAccountHelper(const char* method, const char* text)
{
    if (text)
        callHost({kAccountHelper, method, "(Ljava/lang/String;)V"}, {std::string(text)});
}

// A missing method and a host that answers false look the same to the caller.
bool downloadFlag(const char* method)
{
    return askHost<bool>({kDownloadState, method, "()Z"}).value_or(false);
}

int downloadNumber(const char* method)
{
    return askHost<int32_t>({kDownloadState, method, "()I"}).value_or(0);
}

} // namespace

void android_AutoLogin()
{
    tellAccountHelper("autoLogin");
}

void android_LoginByDeviceInfo()
{
    tellAccountHelper("loginByDeviceInfo");
}

void android_LoginByGmail(const char* mail)
{
    tellAccountHelper("loginByGmail", mail);
}

void android_LoginByFacebook()
{
    tellAccountHelper("loginByFaceBook");
}

void android_LoginByWeChat()
{
    tellAccountHelper("loginByWeCaht"); // The host spells it so.
}

// The addresses are not in the result. The host hands them to host_events::googleEmails while this
// call is still running.
int android_GetGoogleEmails()
{
    return tellAccountHelper("getGoogleEmails") ? 1 : 0;
}

void android_BindGoogleEmails(const char* mail)
{
    tellAccountHelper("bindToGooglePlay", mail);
}

void android_BindFaceBook()
{
    tellAccountHelper("bindFaceBook");
}

void android_BindWeChat()
{
    tellAccountHelper("bindToWeChat");
}

void android_RequestGameConfig()
{
    tellAccountHelper("requestGameConfig");
}

void android_SetGameID(const char* gameId, const char* gameKey, int dataCentreType)
{
    // Both texts are needed; if either is null, the host keeps whatever configuration it has.
    if (gameId && gameKey) {
        callHost({kAccountHelper, "setGameConfig", "(Ljava/lang/String;Ljava/lang/String;I)V"},
                 {std::string(gameId), std::string(gameKey), dataCentreType});
    }
}

void android_switchLanguage()
{
    tellAccountHelper("switchLanguage");
}

void android_clearAcesskey()
{
    tellAccountHelper("clearAcesskey"); // The host spells it so.
}

void android_onGameLogin()
{
    tellAccountHelper("onGameLogin");
}

void android_RequestProducts()
{
    callHost({kProductHelper, "requestProducts", "()V"});
}

void android_BuyProduct(int32_t productId, const char* payload)
{
    // The J in the signature is a 64-bit Java long, so the 32-bit id is widened to match it.
    // buyProductResult narrows it again on the way back.
    if (payload)
        callHost({kProductHelper, "requestBuyProduct", "(JLjava/lang/String;)V"},
                 {int64_t{productId}, std::string(payload)});
}

int android_ExitGame()
{
    callHost({kInvokeHelper, "ExitGame", "()V"});
    return 1;
}

std::string android_InvokeHelper_getMainObbPath()
{
    // An empty path therefore also stands for a host without this method.
    return askHost<std::string>({kInvokeHelper, "getMainObbPath", "()Ljava/lang/String;"}).value_or("");
}

bool android_loadDown_getOpenObb()
{
    return downloadFlag("getOpenObb");
}

bool android_loadDown_getDownloadFinished()
{
    return downloadFlag("getDownloadFinished");
}

int android_loadDown_getProgressBarMax()
{
    return downloadNumber("getProgressBarMax");
}

int android_loadDown_getProgressBarCurrent()
{
    return downloadNumber("getProgressBarCurrent");
}

bool android_loadDown_peekStateChanged()
{
    return downloadFlag("peekStateChanged");
}

bool android_loadDown_peekHasProgressInfo()
{
    return downloadFlag("peekHasProgressInfo");
}

int android_loadDown_peekState()
{
    return downloadNumber("peekState");
}
