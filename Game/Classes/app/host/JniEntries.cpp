// The native methods of the host's classes com.jniCallback and com.InvokeHelper. They run on the host's thread.

#include "Engine/platform/JavaHost.h"
#include "app/host/HostEvents.h"

namespace jni = engine::jni;

namespace {

jobject objectOf(JNIEnv* env, jobject owner, const char* getter, const char* signature)
{
    return jni::callMethod(env, &JNIEnv::CallObjectMethod, owner, getter, signature);
}

std::string textOf(JNIEnv* env, jobject owner, const char* getter)
{
    return jni::toString(env, static_cast<jstring>(objectOf(env, owner, getter, "()Ljava/lang/String;")));
}

/// Whatever is null in the Java object stays zero or empty.
ProductItem readProduct(JNIEnv* env, jobject item)
{
    const auto integerOf = [&](const char* getter) { return objectOf(env, item, getter, "()Ljava/lang/Integer;"); };
    const jobject purchase = objectOf(env, item, "getPurchase", "()Lcom/jov/sdk/payment/JOVGameItemPurchase;");

    ProductItem product;
    product.id =
        static_cast<int32_t>(jni::callMethod(env, &JNIEnv::CallLongMethod, integerOf("getId"), "longValue", "()J"));
    product.title = textOf(env, item, "getTitle");
    product.point = textOf(env, integerOf("getPoint"), "toString");
    product.freePoint = textOf(env, integerOf("getFreePoint"), "toString");
    product.type = jni::callMethod(env, &JNIEnv::CallIntMethod, item, "getType", "()I");
    product.flag = jni::callMethod(env, &JNIEnv::CallIntMethod, item, "getFlag", "()I");
    product.selected = jni::callMethod(env, &JNIEnv::CallBooleanMethod, item, "isSelected", "()Z");
    product.formattedPrice = textOf(env, purchase, "getFormattedPrice");
    product.currencyDisplay = textOf(env, purchase, "getCurrencyDisplay");
    return product;
}

} // namespace

extern "C" {

/// The host declares these two, but the game has no use for what they bring.
JNIEXPORT void JNICALL Java_com_jniCallback_getDeviceInfo(JNIEnv*, jclass, jstring, jstring, jstring) {}
JNIEXPORT void JNICALL Java_com_jniCallback_checkApkExist(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_jniCallback_LoginGame(JNIEnv* env, jclass, jstring accountId, jstring accessKey,
                                                      jboolean bound, jint loginType, jstring accountName)
{
    host_events::loginGame(jni::toString(env, accountId), jni::toString(env, accessKey), bound, loginType,
                           jni::toString(env, accountName));
}

JNIEXPORT void JNICALL Java_com_jniCallback_AutoLoginError(JNIEnv*, jclass, jint code)
{
    host_events::autoLoginError(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onSwitchLoginError(JNIEnv*, jclass, jint code)
{
    host_events::switchLoginResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onSwitchFaceBookError(JNIEnv*, jclass, jint code)
{
    host_events::switchFaceBookResult(code);
}

JNIEXPORT void JNICALL Java_com_jniCallback_GoogleEmailInfo(JNIEnv* env, jclass, jobjectArray addresses)
{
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
    host_events::gameConfig(jni::toString(env, text), time);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onProductLst(JNIEnv* env, jclass, jobject list)
{
    std::vector<ProductItem> products;
    const jint size = jni::callMethod(env, &JNIEnv::CallIntMethod, list, "size", "()I");
    for (jint i = 0; i < size; ++i) {
        const jni::LocalFrame frame(env);
        if (const jobject item =
                jni::callMethod(env, &JNIEnv::CallObjectMethod, list, "get", "(I)Ljava/lang/Object;", i))
            products.push_back(readProduct(env, item));
    }
    host_events::productList(products);
}

JNIEXPORT void JNICALL Java_com_jniCallback_onBuyProduct(JNIEnv*, jclass, jint result, jlong productId)
{
    host_events::buyProductResult(result, productId);
}

JNIEXPORT void JNICALL Java_com_InvokeHelper_onMessageBoxText(JNIEnv* env, jclass, jstring text)
{
    host_events::inputBoxText(jni::toString(env, text));
}

JNIEXPORT void JNICALL Java_com_InvokeHelper_onMessageBoxOK(JNIEnv*, jclass, jint button)
{
    host_events::inputBoxButton(button);
}

} // extern "C"
