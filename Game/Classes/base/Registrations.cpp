#include "base/Registrations.h"

#include <algorithm>
#include <functional>
#include <vector>

struct Registrations::State {
    struct Entry {
        const void* key = nullptr;
        Value value;
        CallbackOwner::Lifetime lifetime;
        bool isOwned = false;

        bool isLive() const { return value != nullptr && !(isOwned && lifetime.expired()); }
    };

    Entry* find(const void* key)
    {
        const auto found =
            std::find_if(entries.begin(), entries.end(), [key](auto& entry) { return entry.key == key; });
        return found != entries.end() ? &*found : nullptr;
    }

    void sweep()
    {
        if (walks > 0)
            return;
        // What a callback captured may use this list from its destructor, so it dies only once the list is in order.
        std::vector<Value> dead;
        for (Entry& entry : entries) {
            if (entry.value != nullptr && !entry.isLive())
                dead.push_back(std::move(entry.value));
        }
        std::erase_if(entries, [](const Entry& entry) { return entry.value == nullptr; });
    }

    std::vector<Entry> entries;
    int walks = 0;
};

void Registrations::put(const void* key, const CallbackOwner* owner, Value value)
{
    if (!m_state)
        m_state = std::make_shared<State>();
    m_state->sweep();

    State::Entry entry{key, std::move(value), owner ? owner->lifetime() : CallbackOwner::Lifetime(), owner != nullptr};
    if (State::Entry* const existing = m_state->find(key))
        std::swap(*existing, entry);
    else
        m_state->entries.push_back(std::move(entry));
}

bool Registrations::remove(const void* key)
{
    if (!contains(key))
        return false;
    const Value removed = std::move(m_state->find(key)->value);
    m_state->sweep();
    return true;
}

void Registrations::clear()
{
    if (!m_state)
        return;
    if (m_state->walks == 0) {
        // The entries leave the list before their values die, so that a destructor that uses the list finds it empty.
        const std::vector<State::Entry> removed = std::move(m_state->entries);
        m_state->entries.clear();
        return;
    }
    std::vector<Value> removed;
    for (State::Entry& entry : m_state->entries)
        removed.push_back(std::move(entry.value));
}

bool Registrations::contains(const void* key) const
{
    const State::Entry* const entry = m_state ? m_state->find(key) : nullptr;
    return entry != nullptr && entry->isLive();
}

size_t Registrations::size() const
{
    if (!m_state)
        return 0;
    return std::count_if(m_state->entries.begin(), m_state->entries.end(), std::mem_fn(&State::Entry::isLive));
}

Registrations::Walk::Walk(const Registrations& registrations) : m_state(registrations.m_state)
{
    if (m_state)
        ++m_state->walks;
}

Registrations::Walk::~Walk()
{
    if (m_state && --m_state->walks == 0)
        m_state->sweep();
}

void* Registrations::Walk::next()
{
    m_current.reset();
    while (m_state && !m_current && m_index < m_state->entries.size()) {
        const State::Entry& entry = m_state->entries[m_index++];
        if (entry.isLive())
            m_current = entry.value;
    }
    return m_current.get();
}
