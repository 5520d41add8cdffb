#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result of a host method. The first alternative stands for void and for null.
using HostValue =
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<uint8_t>, std::vector<std::string>>;

/// A static Java method, named as JNI names it.
struct HostMethod {
    std::string className;
    std::string name;
    std::string signature;
};

/// The application that loaded the game: a Java program, or a stand-in in tests.
class Host {
public:
    virtual ~Host() = default;

    /// Until one is installed, the host has no methods.
    static Host& current();
    /// Null removes the host. The caller keeps it alive.
    static void install(Host* host);

    /// Empty when the host lacks the method or the method throws.
    virtual std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) = 0;
};

/// Calls a host method for its effect; false when there is no such method.
bool callHost(const HostMethod& method, const std::vector<HostValue>& arguments = {});

/// Calls a host method for its result; empty when there is no such method or it answers null.
template <class Result>
std::optional<Result> askHost(const HostMethod& method)
{
    const std::optional<HostValue> answer = Host::current().call(method, {});
    const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
    return result ? std::optional<Result>(*result) : std::nullopt;
}

} // namespace engine
