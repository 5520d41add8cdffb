#pragma once

#include "base/CallbackOwner.h"

#include <cstddef>
#include <memory>

/// The untyped core of CallbackList and VectorRegister: one value for each key, in registration order.
///
/// It may be changed, and even destroyed, during a walk. A removed entry is never visited and an added one is
/// visited in the same walk. A key that is removed and added again during a walk keeps its place, so a callback
/// that registers itself anew cannot make the walk endless.
class Registrations {
public:
    using Value = std::shared_ptr<void>;

    Registrations() = default;
    Registrations(Registrations&&) noexcept = default;
    ~Registrations() { clear(); }

    /// Adds the key or replaces its value in place. The entry ends with `owner`, if there is one.
    void put(const void* key, const CallbackOwner* owner, Value value);
    bool remove(const void* key);
    void clear();
    bool contains(const void* key) const;
    size_t size() const;

    struct State;

    /// One pass over the entries.
    class Walk {
    public:
        explicit Walk(const Registrations& registrations);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        /// The next value, which stays valid until the following call even if it is removed; null at the end.
        void* next();

    private:
        std::shared_ptr<State> m_state;
        Value m_current;
        size_t m_index = 0;
    };

private:
    std::shared_ptr<State> m_state;
};
