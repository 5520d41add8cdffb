#include "Sandbox/server/StateBag.h"

#include "Engine/core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <set>

namespace sandbox {

void StateBag::save()
{
    if (!m_store)
        return;
    for (auto& [type, slot] : m_states) {
        if (!slot.encode || !slot.handedOut)
            continue;
        const auto body = slot.encode(slot.object.get());
        if (!body) {
            // It stays as last saved, until it is handed out again; saying so once is enough.
            slot.handedOut = false;
            static std::set<std::string> told;
            if (told.insert(slot.kind).second)
                engine::log("sandbox server: %s has grown too large to keep", slot.kind.c_str());
            continue;
        }
        // A row that could not be written is tried again at the next save.
        if (*body == slot.saved || m_store->save(m_owner, slot.kind, *body)) {
            slot.saved = *body;
            slot.handedOut = false;
        }
    }
}

void StateBag::keepIn(StateStore* store, int64_t owner)
{
    m_store = store;
    m_owner = owner;
    for (auto& [type, slot] : m_states)
        load(slot);
}

void StateBag::forgetKeptStates()
{
    std::erase_if(m_states, [](const auto& entry) { return entry.second.decode != nullptr; });
}

void StateBag::load(Slot& slot)
{
    if (!m_store || !slot.decode)
        return;
    const auto body = m_store->load(m_owner, slot.kind);
    if (!body)
        return;
    if (slot.decode(*body, slot.object.get()))
        slot.saved = *body;
    else
        engine::log("sandbox server: the kept %s no longer fits its fields; it starts again from the sample",
                    slot.kind.c_str());
}

std::string StateBag::kindName(const std::type_index& type)
{
    // The readable name, such as "sandbox::City", stays the same from one build to the next.
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

} // namespace sandbox
