#pragma once

#include "base/CallbackOwner.h"
#include "base/Registrations.h"

#include <type_traits>

/// The listeners of one interface, in registration order; a base class or a member of whoever notifies them.
/// A listener that is also a CallbackOwner leaves by itself when it dies; any other must unregister. Listeners may
/// register and unregister while they are being notified.
///
///     notifyListeners(&IUserListener::onLevelUp, level);
template <class Listener>
class VectorRegister {
public:
    virtual ~VectorRegister() = default;

    /// Does nothing for a listener that is already registered.
    template <class Derived>
    void RegListener(Derived* listener)
    {
        Listener* const key = listener;
        if (key == nullptr || hasListener(key))
            return;
        const Registrations::Value unowned(Registrations::Value(), key);
        m_listeners.put(key, ownerOf(listener), unowned);
        onRegListener(key);
    }

    bool UnRegListener(Listener* listener)
    {
        if (!m_listeners.remove(listener))
            return false;
        onUnRegListener(listener);
        return true;
    }

    bool hasListener(const Listener* listener) const { return m_listeners.contains(listener); }
    size_t listenerCount() const { return m_listeners.size(); }
    void clearListeners() { m_listeners.clear(); }

    /// Calls `visit(Listener&)` for each.
    template <class Visit>
    void forEachListener(const Visit& visit) const
    {
        Registrations::Walk walk(m_listeners);
        while (auto* const listener = static_cast<Listener*>(walk.next()))
            visit(*listener);
    }

    template <class Method, class... Args>
    void notifyListeners(Method method, Args&&... arguments) const
    {
        forEachListener([&](Listener& listener) { (listener.*method)(arguments...); });
    }

protected:
    virtual void onRegListener(Listener*) {}
    virtual void onUnRegListener(Listener*) {}

private:
    template <class Derived>
    static const CallbackOwner* ownerOf(Derived* listener)
    {
        if constexpr (std::is_base_of_v<CallbackOwner, Derived> || std::is_polymorphic_v<Derived>)
            return dynamic_cast<const CallbackOwner*>(listener);
        else
            return nullptr;
    }

    Registrations m_listeners;
};
