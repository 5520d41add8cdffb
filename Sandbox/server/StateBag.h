#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/StateStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace sandbox {

/// A state that lasts across restarts lists its members once, as a message does, its containers and optionals in
/// kept(...); the other members are written as they go on the wire:
///     void fields(auto& io) { io(kept(buildings), rentEnd); }
/// A state that is itself a container needs nothing.
/// One that must not last (it holds callbacks, or only steers a test) says so instead:
///     static constexpr bool kKept = false;
template <class State>
concept KeptState = keptform::Container<State> || requires(State& state, StateWriter& out, StateReader& in)
{
    state.fields(out);
    state.fields(in);
};
template <class State>
concept UnkeptState = !State::kKept;

/// Holds one object of each type asked for, so that a feature keeps its state without a shared header knowing it.
/// Once given a store, the bag reads each kept state from it when first asked for, and save() writes back those
/// that have changed: no feature saves anything itself. A state changes only through the reference that state<T>()
/// hands out, so save() encodes only the states handed out since the last save; the others are as last saved.
class StateBag {
public:
    /// Default-constructed on first use: a state's initial values are the sample data.
    template <class State>
    State& state()
    {
        static_assert(KeptState<State> || UnkeptState<State>,
                      "a state lists its fields() to last across restarts, or says kKept = false");
        Slot& slot = m_states[typeid(State)];
        slot.handedOut = true;
        if (!slot.object) {
            auto object = std::make_shared<State>();
            if constexpr (KeptState<State>) {
                slot.kind = kindName(typeid(State));
                slot.encode = [](void* state) { return encode(*static_cast<State*>(state)); };
                slot.decode = [](const std::string& body, void* state) {
                    return decode(body, *static_cast<State*>(state));
                };
            }
            slot.object = std::move(object);
            load(slot);
        }
        return *static_cast<State*>(slot.object.get());
    }

    /// Writes each kept state, handed out since the last save, whose fields have changed since they were last read or
    /// written.
    void save();

    /// From now on states are read from `store` and saved to it under `owner`. Those already made are read again.
    void keepIn(StateStore* store, int64_t owner);
    /// Drops every kept state, as a new process would start; the others are what the features installed.
    void forgetKeptStates();

private:
    struct Slot {
        std::shared_ptr<void> object;
        std::string kind;
        std::optional<std::string> (*encode)(void* state) = nullptr;
        bool (*decode)(const std::string& body, void* state) = nullptr;
        std::string saved;
        /// Whether state<T>() has handed the state out since the last save, so that it may have changed.
        bool handedOut = true;
    };

    /// Replaces a kept state's values by those in the store, if it has any that fit.
    void load(Slot& slot);

    template <class State>
    static std::optional<std::string> encode(State& state)
    {
        StateWriter out;
        if constexpr (keptform::Container<State>)
            out(kept(state));
        else
            state.fields(out);
        if (out.failed())
            return std::nullopt;
        return out.bytes();
    }

    /// All or nothing: a body that does not hold exactly the state's fields leaves it at its sample values.
    template <class State>
    static bool decode(const std::string& body, State& state)
    {
        State read;
        StateReader in(body);
        if constexpr (keptform::Container<State>)
            in(kept(read));
        else
            read.fields(in);
        if (in.failed() || in.remaining() != 0)
            return false;
        state = std::move(read);
        return true;
    }

    static std::string kindName(const std::type_index& type);

    StateStore* m_store = nullptr;
    int64_t m_owner = StateStore::kShared;
    std::map<std::type_index, Slot> m_states;
};

} // namespace sandbox
