#pragma once

#include "base/CallbackOwner.h"
#include "base/Registrations.h"

#include <functional>

/// Callbacks kept under their owners, one for each, and called in the order of binding. A binding ends with its
/// owner. Callbacks may bind, unbind and destroy owners as they like.
///
///     manager->onChanged.bind(this, [this](int id) { refresh(id); });
///     onChanged.notify(id);
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    /// Replaces the owner's earlier callback in place. An empty callback unbinds.
    void bind(const CallbackOwner* owner, Callback callback)
    {
        if (callback)
            m_entries.put(owner, owner, std::make_shared<Callback>(std::move(callback)));
        else
            unbind(owner);
    }
    bool unbind(const CallbackOwner* owner) { return m_entries.remove(owner); }
    void clear() { m_entries.clear(); }

    bool isBound(const CallbackOwner* owner) const { return m_entries.contains(owner); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return size() == 0; }

    void notify(Args... arguments) const
    {
        Registrations::Walk walk(m_entries);
        while (const auto* const callback = static_cast<const Callback*>(walk.next()))
            (*callback)(arguments...);
    }

private:
    Registrations m_entries;
};
