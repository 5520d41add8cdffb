/*
 * Copies a Java list of products into plain C++ structs by calling the getters of each entry by
 * name. The result holds no Java references, so it can outlive the JNI call and move to another
 * thread.
 */
#include "app/host/JavaProducts.h"

namespace jni = engine::jni;

namespace {

// The signature must match the Java getter exactly, return type included, or the lookup fails. The
// result is a local reference, which the frame in readJavaProducts bounds.
jobject objectOf(JNIEnv* env, jobject owner, const char* getter, const char* signature)
{
    return jni::callMethod(env, &JNIEnv::CallObjectMethod, owner, getter, signature);
}

std::string textOf(JNIEnv* env, jobject owner, const char* getter)
{
    return jni::toString(env, static_cast<jstring>(objectOf(env, owner, getter, "()Ljava/lang/String;")));
}

ProductItem readProduct(JNIEnv* env, jobject item)
{
    // The id and both points are boxed Integers, so each needs a second call to get at its value.
    const auto integerOf = [&](const char* getter) { return objectOf(env, item, getter, "()Ljava/lang/Integer;"); };
    const jobject purchase = objectOf(env, item, "getPurchase", "()Lcom/jov/sdk/payment/JOVGameItemPurchase;");

    ProductItem product;
    product.id =
        static_cast<int32_t>(jni::callMethod(env, &JNIEnv::CallLongMethod, integerOf("getId"), "longValue", "()J"));
    product.title = textOf(env, item, "getTitle");
    // Points are kept as text: an Integer of 100 becomes "100", while a null one stays empty and
    // so differs from "0".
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

std::vector<ProductItem> readJavaProducts(JNIEnv* env, jobject list)
{
    std::vector<ProductItem> products;
    const jint size = jni::callMethod(env, &JNIEnv::CallIntMethod, list, "size", "()I");
    for (jint i = 0; i < size; ++i) {
        // Each product creates about ten local references. Freeing them after every round keeps a
        // long list from filling the JVM's table.
        const jni::LocalFrame frame(env);
        if (const jobject item =
                jni::callMethod(env, &JNIEnv::CallObjectMethod, list, "get", "(I)Ljava/lang/Object;", i))
            products.push_back(readProduct(env, item));
    }
    return products;
}
