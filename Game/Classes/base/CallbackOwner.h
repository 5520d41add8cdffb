#pragma once

#include <memory>
#include <utility>

/// The base of everything that registers callbacks. Whatever is registered under it, in the message hub, a delayed
/// call, a CallbackList or a listener register, is never called once it has died: there is nothing to unregister.
///
/// Derive from it once, publicly, and pass `this`. A member of this type serves as a shorter-lived owner.
class CallbackOwner {
public:
    /// Expires when its owner dies or drops its callbacks.
    using Lifetime = std::weak_ptr<const void>;

    CallbackOwner() = default;
    /// Registrations stay with the original.
    CallbackOwner(const CallbackOwner&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning to itself is harmless
    CallbackOwner& operator=(const CallbackOwner&) { return *this; }

    /// Ends every registration made so far. Later ones work as usual.
    void dropCallbacks() { m_life.reset(); }

    Lifetime lifetime() const;

    /// Wraps a callback for a service that knows no owners (HTTP, the host, the scheduler), so that it does nothing
    /// once this owner is gone. It must still be called on the owner's thread.
    template <class Callback>
    auto guarded(Callback callback) const
    {
        return [life = lifetime(), callback = std::move(callback)](auto&&... arguments) {
            if (!life.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    mutable std::shared_ptr<const void> m_life;
};
