// The native methods of the host's classes com.jniCallback and com.InvokeHelper. They run on the host's thread.

#include "Engine/platform/JavaHost.h"
#include "app/host/HostEvents.h"
#include "app/host/JavaProducts.h"

namespace jni = engine::jni;

extern "C" {

/// The host declares these two, but the game has no use for what they bring.
JNIEXPORT void JNICALL Java_com_jniCallback_getDeviceInfo(JNIEnv*, jclass, jstring, jstring, jstring) {}
JNIEXPORT void JNICALL Java_com_jniCallback_checkApkExist(JNIEnv*, jclass) {}

// The JVM finds these functions by name, built from Java_, the class and the method, so a rename
// on either side breaks the link.
JNIEXPORT void JNICALL Java_com_jniCallback_LoginGame(JNIEnv* env, jclass, jstring accountId, jstring accessKey,
                                                      jboolean bound, jint loginType, jstring accountName)
{
    // The strings are copied here because a jstring is valid only until this function returns, and
    // the login is handled in a later frame.
    host_events::loginGame(jni::toString(env, accountId), jni::toString(env, accessKey), bound, loginType,
                           jni::toString(env, accountName));
}

JNIEXPORT void JNICALL Java_com_jniCallback_AutoLoginError(JNIEnv*, jclass, jint code)
{
    // A plain code needs no copying, so the environment goes unused here.
    host_events::autoLoginError(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onSwitchLoginError(JNIEnv*, jclass, jint code)
{
    host_events::switchLoginResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onSwitchFaceBookError(JNIEnv*, jclass, jint code)
{
    // Despite the similar name, this ends in another AuthManager method than onSwitchLoginError
    // does.
    host_events::switchFaceBookResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_GoogleEmailInfo(JNIEnv* env, jclass, jobjectArray addresses)
{
    // This one arrives on the main thread, inside android_GetGoogleEmails, and is handled before
    // it returns.
    host_events::googleEmails(jni::toStrings(env, addresses));
}

JNIEXPORT void JNICALL Java_com_jniCallback_GoogleBindError(JNIEnv*, jclass, jint code)
{
    host_events::googleBindResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_WeChatBindError(JNIEnv*, jclass, jint code)
{
    host_events::weChatBindResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onFaceBookBindError(JNIEnv*, jclass, jint code)
{
    host_events::faceBookBindResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onGameConfig(JNIEnv* env, jclass, jstring text, jlong time)
{
    // The time is passed on whole; gameConfig does the narrowing.
    host_events::gameConfig(jni::toString(env, text), time);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onProductLst(JNIEnv* env, jclass, jobject list)
{
    // The whole list is read before returning, since neither the list reference nor env may be
    // used from the main thread later.
    host_events::productList(readJavaProducts(env, list));
}

JNIEXPORT void JNICALL Java_com_jniCallback_onBuyProduct(JNIEnv*, jclass, jint result, jlong productId)
{
    host_events::buyProductResult(result, productId);
}

JNIEXPORT void JNICALL Java_com_InvokeHelper_onMessageBoxText(JNIEnv* env, jclass, jstring text)
{
    // This only stores the text. The callback runs after the button report, so the host must send
    // the text first.
    host_events::inputBoxText(jni::toString(env, text));
}

JNIEXPORT void JNICALL Java_com_InvokeHelper_onMessageBoxOK(JNIEnv*, jclass, jint button)
{
    // Delivers the button together with the text stored by then.
    host_events::inputBoxButton(button);
}

} // extern "C"
