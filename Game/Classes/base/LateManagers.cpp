#include "base/LateManagers.h"

#include "Engine/core/Log.h"
#include "base/RunSingletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct State {
    bool started = false;
    std::vector<std::string> late;
};

State& state()
{
    static State kept;
    return kept;
}

std::string readable(const char* mangledName)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangledName);
}

} // namespace

void lateManagers::startMadeItsManagers()
{
    if (!state().started)
        // A run that ends its managers starts afresh: the next start makes them again.
        runSingletons::add([] { state().started = false; });
    state().started = true;
}

void lateManagers::made(const char* mangledName)
{
    if (!state().started)
        return;
    std::string name = readable(mangledName);
    engine::log("The manager %s was made after the start: what the server sent it before was dropped.", name.c_str());
    state().late.push_back(std::move(name));
}

std::vector<std::string> lateManagers::take()
{
    return std::exchange(state().late, {});
}
