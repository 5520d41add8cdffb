#pragma once

#include "Sandbox/server/StateStore.h"
#include "net/CIStream.h"
#include "net/COStream.h"
#include "net/WireFields.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace sandbox {

/// A state that lasts across restarts lists its members once, as a message does:
///     void fields(auto& io) { io(kept(buildings), rentEnd); }
/// One that must not last (it holds callbacks, or only steers a test) says so instead:
///     static constexpr bool kKept = false;
template <class State>
concept KeptState = requires(State& state, CIStream& out, COStream& in)
{
    state.fields(out);
    state.fields(in);
};
template <class State>
concept UnkeptState = !State::kKept;

/// A member of a state as it is kept: a container (nested ones too) as a 32-bit count and its elements, a
/// std::optional as whether it holds a value and then the value, anything else as it goes on the wire.
template <class Value>
struct Kept {
    Value& value;

    void fields(CIStream& out)
    {
        if constexpr (IsOptional<Value>) {
            out(value.has_value());
            if (value)
                out(Kept<typename Value::value_type>{*value});
        } else if constexpr (IsContainer<Value>) {
            wire::writeCount<uint32_t>(out, value.size());
            for (auto& element : value)
                writeElement(out, element);
        } else {
            out(value);
        }
    }

    void fields(COStream& in)
    {
        if constexpr (IsOptional<Value>) {
            bool present = false;
            in(present);
            value.reset();
            if (present)
                in(Kept<typename Value::value_type>{value.emplace()});
        } else if constexpr (IsContainer<Value>) {
            uint32_t count = 0;
            in(count);
            value.clear();
            // Every element takes at least a byte, so a count can claim no more than the body holds.
            for (; count > 0 && in.remaining() > 0; --count) {
                if constexpr (requires { typename Value::mapped_type; }) {
                    std::pair<typename Value::key_type, typename Value::mapped_type> element{};
                    in(Kept<decltype(element.first)>{element.first}, Kept<decltype(element.second)>{element.second});
                    value.insert_or_assign(std::move(element.first), std::move(element.second));
                } else {
                    typename Value::value_type element{};
                    in(Kept<typename Value::value_type>{element});
                    value.insert(value.end(), std::move(element));
                }
            }
        } else {
            in(value);
        }
    }

private:
    template <class T>
    static constexpr bool IsOptional = requires(T optional)
    {
        optional.has_value();
        optional.reset();
    };
    template <class T>
    static constexpr bool IsContainer = !std::is_same_v<T, std::string> && requires(T container)
    {
        typename T::value_type;
        container.size();
        container.clear();
    }
    &&!requires(T array) { std::tuple_size<T>::value; };

    template <class Element>
    static void writeElement(CIStream& out, Element& element)
    {
        if constexpr (requires {
                          element.first;
                          element.second;
                      }) {
            using Key = std::remove_const_t<std::remove_reference_t<decltype(element.first)>>;
            out(Kept<Key>{const_cast<Key&>(element.first)}, Kept<decltype(element.second)>{element.second});
        } else {
            using Plain = std::remove_const_t<Element>;
            out(Kept<Plain>{const_cast<Plain&>(element)});
        }
    }
};

/// io(kept(buildings), rentEnd): see Kept.
template <class Value>
Kept<Value> kept(Value& value)
{
    return {value};
}

/// Holds one object of each type asked for, so that a feature keeps its state without a shared header knowing it.
/// Once given a store, the bag reads each kept state from it when first asked for, and save() writes back those
/// that have changed: no feature saves anything itself.
class StateBag {
public:
    /// Default-constructed on first use: a state's initial values are the sample data.
    template <class State>
    State& state()
    {
        static_assert(KeptState<State> || UnkeptState<State>,
                      "a state lists its fields() to last across restarts, or says kKept = false");
        Slot& slot = m_states[typeid(State)];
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

    /// Writes each kept state whose fields have changed since they were last read or written.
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
    };

    /// Replaces a kept state's values by those in the store, if it has any that fit.
    void load(Slot& slot);

    template <class State>
    static std::optional<std::string> encode(State& state)
    {
        std::string buffer(wire::kMaxFrameSize, '\0');
        CIStream out(buffer.data(), static_cast<uint16_t>(buffer.size()));
        out.beginFrame(0);
        state.fields(out);
        out.endFrame();
        if (out.error() != CIStream::None)
            return std::nullopt;
        buffer.resize(out.position());
        return buffer;
    }

    /// All or nothing: a body that does not hold exactly the state's fields leaves it at its sample values.
    template <class State>
    static bool decode(const std::string& body, State& state)
    {
        if (body.size() < wire::kHeaderSize || wire::frameLength(body.data()) != body.size())
            return false;
        State read;
        COStream in(body.data());
        in.take(wire::kHeaderSize);
        read.fields(in);
        if (in.error() != COStream::None || in.remaining() != 0)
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
