/*
 * Carries host calls over JNI to static Java methods and converts values both ways.
 * `JavaHost::call` looks up the method, turns each argument into a `jvalue` with `ToJavaValue`,
 * lets `invoke` choose the JNI function by the signature's result type, and turns an exception
 * into an empty answer. Its local frame owns the references made on the way, so results are copied
 * into C++ values before it ends. The `jni` helpers move text as UTF-8 byte arrays.
 */
#include "Engine/platform/JavaHost.h"

#include "Engine/core/Log.h"

namespace engine {
namespace {

constexpr jint kLocalReferences = 32;

// Null if Java cannot create the array, with the exception left pending.
jbyteArray toByteArray(JNIEnv* env, const void* data, size_t size)
{
    const jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
    if (array)
        env->SetByteArrayRegion(array, 0, static_cast<jsize>(size), static_cast<const jbyte*>(data));
    return array;
}

template <class Bytes>
Bytes fromByteArray(JNIEnv* env, jobject object)
{
    const auto array = static_cast<jbyteArray>(object);
    // Parentheses matter: they ask for that many zeros, where braces would list two elements. A
    // null array gives an empty result.
    Bytes bytes(array ? env->GetArrayLength(array) : 0, 0);
    if (!bytes.empty())
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

/// Turns each kind of `HostValue` into a Java argument.
struct ToJavaValue {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::string& text) const { return {.l = jni::toJava(env, text)}; }
    jvalue operator()(const std::vector<uint8_t>& bytes) const
    {
        return {.l = toByteArray(env, bytes.data(), bytes.size())};
    }
    jvalue operator()(const std::vector<std::string>& texts) const
    {
        const auto size = static_cast<jsize>(texts.size());
        const jobjectArray array = env->NewObjectArray(size, env->FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; array && i < size; ++i) {
            // Frees the references `toJava` makes for each element, so a long list does not pile
            // them up; the array itself keeps the string alive.
            const jni::LocalFrame frame(env);
            env->SetObjectArrayElement(array, i, jni::toJava(env, texts[i]));
        }
        return {.l = array};
    }

    JNIEnv* env;
};

/// Leaves an exception of the method pending.
HostValue invoke(JNIEnv* env, jclass type, jmethodID method, std::string_view resultType, const jvalue* arguments)
{
    if (resultType == "V") {
        env->CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    if (resultType == "Z")
        return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    if (resultType == "I")
        return int32_t{env->CallStaticIntMethodA(type, method, arguments)};
    if (resultType == "J")
        return int64_t{env->CallStaticLongMethodA(type, method, arguments)};

    const jobject result = env->CallStaticObjectMethodA(type, method, arguments);
    // After an exception the result means nothing, and converting it would call JNI with the
    // exception still pending.
    if (env->ExceptionCheck() || !result)
        return {};
    if (resultType == "Ljava/lang/String;")
        return jni::toString(env, static_cast<jstring>(result));
    if (resultType == "[B")
        return fromByteArray<std::vector<uint8_t>>(env, result);
    return {};
}

} // namespace

std::optional<HostValue> JavaHost::call(const HostMethod& method, const std::vector<HostValue>& arguments)
{
    JNIEnv* env = nullptr;
    // Fails on a thread not attached to the JVM, which then gets the same answer as for a missing
    // method.
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;

    const jni::LocalFrame frame(env);
    const jclass type = env->FindClass(method.className.c_str());
    const jmethodID id = type ? env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str()) : nullptr;
    // A failed lookup leaves a Java exception pending; it must be cleared before further JNI calls
    // and must not surface in the Java code that called in.
    if (jni::clearException(env) || !id)
        return std::nullopt;

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const HostValue& argument : arguments)
        values.push_back(std::visit(ToJavaValue{env}, argument));
    // What follows the parenthesis is the result type: in "(II)V" it stands at index 3, so the
    // view starts at 4 and reads "V".
    const std::string_view resultType = std::string_view(method.signature).substr(method.signature.find(')') + 1);
    HostValue result = invoke(env, type, id, resultType, values.data());
    if (!jni::clearException(env))
        return result;
    log("the host's %s.%s threw an exception", method.className.c_str(), method.name.c_str());
    return std::nullopt;
}

namespace jni {

LocalFrame::LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}

LocalFrame::~LocalFrame()
{
    // Popping after a failed push would release the caller's frame instead.
    if (m_pushed)
        m_env->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env)
{
    const bool pending = env->ExceptionCheck();
    if (pending)
        env->ExceptionClear();
    return pending;
}

std::string toString(JNIEnv* env, jstring text)
{
    const LocalFrame frame(env);
    // Java does the encoding. `NewStringUTF` expects the modified kind, but the plain ASCII name
    // of the charset is the same in both. For a null text `callMethod` gives null, which reads as
    // an empty string.
    const jobject bytes = callMethod(env, &JNIEnv::CallObjectMethod, text, "getBytes", "(Ljava/lang/String;)[B",
                                     env->NewStringUTF("UTF-8"));
    return fromByteArray<std::string>(env, bytes);
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts)
{
    std::vector<std::string> result;
    const jsize size = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < size; ++i) {
        // One frame per element keeps the number of live references constant however long the
        // array is. A null element becomes an empty string, so positions are kept.
        const LocalFrame frame(env);
        result.push_back(toString(env, static_cast<jstring>(env->GetObjectArrayElement(texts, i))));
    }
    return result;
}

// Decodes the bytes with Java's String constructor; null if that throws. The result is a local
// reference in the caller's frame, so no `LocalFrame` may be opened here: it would free the string
// on return. The class, the byte array and the charset name also stay until the caller's frame
// ends.
jstring toJava(JNIEnv* env, std::string_view text)
{
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject result =
        env->NewObject(type, constructor, toByteArray(env, text.data(), text.size()), env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : static_cast<jstring>(result);
}

} // namespace jni
} // namespace engine
