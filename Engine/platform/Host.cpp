/*
 * Keeps one process-wide host in an atomic pointer and, while none is installed, hands out a host
 * that answers each call with empty, so callers need no null check.
 */
#include "Engine/platform/Host.h"

#include <atomic>

namespace engine {
namespace {

class AbsentHost final : public Host {
    std::optional<HostValue> call(const HostMethod&, const std::vector<HostValue>&) override { return std::nullopt; }
};

std::atomic<Host*> installedHost = nullptr;

} // namespace

Host& Host::current()
{
    static AbsentHost absent;
    Host* host = installedHost;
    return host ? *host : absent;
}

void Host::install(Host* host)
{
    installedHost = host;
}

bool callHost(const HostMethod& method, const std::vector<HostValue>& arguments)
{
    // A void or null result still counts as true: the optional then holds a monostate.
    return Host::current().call(method, arguments).has_value();
}

} // namespace engine
