#pragma once

#include "Engine/platform/Host.h"

#include <jni.h>

#include <string_view>

namespace engine {

/// The host that is a Java program, reached through JNI. For source files only: it brings in <jni.h>.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM* machine) : m_machine(machine) {}

    /// Only threads that Java knows have a host: the main thread, and those that called in.
    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override;

private:
    JavaVM* m_machine;
};

namespace jni {

/// Frees the local references made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_pushed;
};

/// Clears a pending Java exception; true if there was one.
bool clearException(JNIEnv* env);

/// Real UTF-8, not JNI's modified kind, which mangles emoji. Null reads as empty.
std::string toString(JNIEnv* env, jstring text);
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts);
jstring toJava(JNIEnv* env, std::string_view text);

/// Calls a method of an object and gives what `invoke` (such as `&JNIEnv::CallIntMethod`) returns.
/// A null object, a missing method or an exception gives zero or null.
template <class Result, class... Args>
Result callMethod(JNIEnv* env, Result (JNIEnv::*invoke)(jobject, jmethodID, ...), jobject object, const char* name,
                  const char* signature, Args... arguments)
{
    if (!object)
        return {};
    const jclass type = env->GetObjectClass(object);
    const jmethodID method = env->GetMethodID(type, name, signature);
    const Result result = method ? (env->*invoke)(object, method, arguments...) : Result{};
    const bool failed = clearException(env);
    env->DeleteLocalRef(type);
    return failed ? Result{} : result;
}

} // namespace jni
} // namespace engine
