/*
 * Keeps states in memory in step with their rows in a StateStore by comparing encoded bodies.
 * load() decodes a row into its slot and remembers the bytes in `saved`; save() encodes the slots
 * handed out since and writes those that differ; settleSave() then adopts or drops what was
 * written, once the transaction's outcome is known. A failed read keeps a slot out of save() until
 * a later read works, and a body that cannot be decoded waits in `unreadable` until a save is
 * committed.
 */
#include "Sandbox/server/StateBag.h"

#include "Engine/core/Log.h"
#include "Engine/core/SaidOnce.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace sandbox {
namespace {

std::map<std::string_view, KeptKind>& kinds()
{
    // Kinds register while the statics of other source files are still being initialised, in no
    // set order; a static inside the function is built at the first call, whichever comes first.
    static std::map<std::string_view, KeptKind> kinds;
    return kinds;
}

const char* whyUnread(BodyRead read)
{
    switch (read) {
    case BodyRead::TooNew:
        return "is of a newer version than this server reads";
    case BodyRead::NoStep:
        return "is of an older version that the state keeps no step for";
    case BodyRead::Unreadable:
    case BodyRead::Read:
        break;
    }
    return "does not hold the fields of its version";
}

} // namespace

const std::map<std::string_view, KeptKind>& keptKinds()
{
    return kinds();
}

bool StateBag::registerKind(const KeptKind& kind)
{
    // Two states of one name would read and overwrite each other's rows.
    if (!kinds().emplace(kind.name.name, kind).second) {
        std::fprintf(stderr, "sandbox server: two kept states are both named \"%.*s\"\n",
                     static_cast<int>(kind.name.name.size()), kind.name.name.data());
        std::abort();
    }
    return true;
}

bool StateBag::save()
{
    if (!m_store)
        return true;
    readAgain();
    for (auto& [type, slot] : m_states) {
        if (!slot.encode || !slot.handedOut || slot.unread)
            continue;
        auto body = slot.encode(slot.object.get());
        if (!body) {
            // It stays as last saved, until it is handed out again; saying so once is enough.
            slot.handedOut = false;
            static engine::SaidOnce told;
            if (told.first(slot.name.name))
                engine::log("sandbox server: %.*s has grown too large to keep", static_cast<int>(slot.name.name.size()),
                            slot.name.name.data());
            continue;
        }
        // Read within this save at an older version, it waits for the next, after the store is copied.
        if (slot.olderVersion && m_store->isVersionStepPending())
            continue;
        // An unchanged body writes no row, but still goes into `writing`, so that settleSave(true)
        // clears handedOut and the state is not encoded again until it is next handed out.
        if (*body == slot.saved && !slot.unreadable) {
            slot.writing = std::move(body);
            continue;
        }
        // The body that could not be read goes aside in the same transaction as the one that replaces it.
        if (slot.unreadable && !m_store->setAside(m_owner, slot.name.name, *slot.unreadable, slot.unreadWhy))
            return false;
        // Bodies already put in `writing` for earlier slots stay there on this return, and
        // settleSave(false) drops them.
        if (!m_store->save(m_owner, slot.name.name, slot.name.version, *body))
            return false;
        slot.writing = std::move(body);
    }
    return true;
}

bool StateBag::settleSave(bool committed)
{
    bool left = false;
    for (auto& [type, slot] : m_states) {
        if (slot.writing) {
            if (committed) {
                slot.saved = std::move(*slot.writing);
                slot.unreadable.reset();
                slot.handedOut = false;
            }
            // Otherwise it stays handed out, and is written again at the next save.
            slot.writing.reset();
        }
        // A state without an encoder stays handed out for good, so it must not count here, or
        // something would always be left to save.
        left = left || slot.unread || (slot.encode && slot.handedOut);
    }
    // While this stays true, state<T>() does not call noteHandedOut() again, so the caller has to
    // go by the returned value to know that another save is due.
    m_handedOut = left;
    return left;
}

bool StateBag::hasUnread() const
{
    return std::ranges::any_of(m_states, [](const auto& entry) { return entry.second.unread; });
}

bool StateBag::readAgain()
{
    // load() sets this flag at the first failed read, so without it there is no slot to try again.
    if (!m_toldUnread)
        return true;
    for (auto& [type, slot] : m_states) {
        if (slot.unread)
            load(slot);
    }
    if (hasUnread())
        return false;
    m_toldUnread = false;
    engine::log("sandbox server: read the %s states again; they are kept as before", ownerName().c_str());
    return true;
}

std::string StateBag::ownerName() const
{
    return m_owner == StateStore::kShared ? "shared" : "account " + std::to_string(m_owner) + "'s";
}

std::vector<std::string_view> StateBag::unsaved()
{
    std::vector<std::string_view> names;
    for (auto& [type, slot] : m_states) {
        if (!slot.encode || !slot.handedOut || slot.unread)
            continue;
        const auto body = slot.encode(slot.object.get());
        // A body waiting to be set aside counts as a difference even if the bytes match, as save()
        // would write then too.
        if (body && (*body != slot.saved || slot.unreadable))
            names.push_back(slot.name.name);
    }
    return names;
}

// Encodes the present values whether or not they were handed out or saved; a state that fails to
// encode is left out, and an unread one gives the values it holds in memory.
std::map<std::string_view, std::string> StateBag::keptBodies()
{
    std::map<std::string_view, std::string> bodies;
    for (auto& [type, slot] : m_states) {
        if (!slot.encode)
            continue;
        if (std::optional<std::string> body = slot.encode(slot.object.get()))
            bodies.emplace(slot.name.name, std::move(*body));
    }
    return bodies;
}

void StateBag::keepIn(StateStore* store, int64_t owner)
{
    m_store = store;
    m_owner = owner;
    // Decoding assigns into the object the slot already has, so references from state<T>() stay
    // valid, though the values behind them may change.
    for (auto& [type, slot] : m_states)
        load(slot);
}

void StateBag::forgetKeptStates()
{
    // Only kept states have a decoder. Erasing a slot destroys its object, so no reference to it
    // may be used afterwards.
    std::erase_if(m_states, [](const auto& entry) { return entry.second.decode != nullptr; });
}

void StateBag::load(Slot& slot)
{
    if (!m_store || !slot.decode)
        return;
    StateStore::Row row;
    const StateStore::Lookup found = m_store->load(m_owner, slot.name.name, row);
    // Set at each lookup, so that a later read that works clears it.
    slot.unread = found == StateStore::Lookup::Failed;
    if (slot.unread) {
        // Taking a failed read for "nothing kept" would save the sample over what the store holds.
        if (!std::exchange(m_toldUnread, true))
            engine::log("sandbox server: cannot read the %s %.*s from the store (%s); its states are held unread and "
                        "unsaved until a read works",
                        ownerName().c_str(), static_cast<int>(slot.name.name.size()), slot.name.name.data(),
                        m_store->failure().c_str());
        return;
    }
    if (found == StateStore::Lookup::Missing)
        return;
    const BodyRead read = slot.decode(row.body, row.version, slot.object.get());
    if (read == BodyRead::Read) {
        // A body of an older version is written again at today's at the next save, after the store is copied.
        slot.olderVersion = row.version != slot.name.version;
        if (slot.olderVersion)
            m_store->noteOlderVersion(slot.name.name, row.version, slot.name.version);
        // For a row of version 2 where today's is 3, `saved` becomes empty, so that the body
        // encoded at version 3 compares as changed and is written.
        slot.saved = row.version == slot.name.version ? std::move(row.body) : std::string();
        return;
    }
    engine::log("sandbox server: the %s %.*s kept in the store (version %d; this server's is %d) %s; it is set aside "
                "in the store, and starts again from the sample",
                ownerName().c_str(), static_cast<int>(slot.name.name.size()), slot.name.name.data(), row.version,
                slot.name.version, whyUnread(read));
    // The row is moved only now because the message above still needs its version.
    slot.unreadable = std::move(row);
    slot.unreadWhy = whyUnread(read);
}

} // namespace sandbox
