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
#include <vector>

namespace sandbox {

/// A state that lasts across restarts declares its name and version, how a new account's begins, and lists its
/// members once, as a message does, its containers and optionals in kept(...); the other members are written as they
/// go on the wire:
///     static constexpr KeptName kKeptName{"city", 1};
///     static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
///     void fields(auto& io) { io(kept(buildings), rentEnd); }
/// Past version 1 it also keeps the step that reads a body of each older version, with the fields as that version
/// wrote them; those added since keep their sample values:
///     void readVersion(int version, StateReader& in) { if (version == 1) in(kept(buildings)); }
/// One that must not last (it holds callbacks, or only steers a test) says so instead:
///     static constexpr bool kKept = false;
template <class State>
concept KeptState = requires(State& state, StateWriter& out, StateReader& in)
{
    KeptName{State::kKeptName};
    NewcomerStart{State::kNewcomerStart};
    state.fields(out);
    state.fields(in);
};
template <class State>
concept UnkeptState = !State::kKept;

/// A body that the store holds for one owner and kind, read back as today's state.
enum class BodyRead { Read, TooNew, NoStep, Unreadable };

/// Every kept state of the program, by its declared name, registered before main() from each state<T>() that the
/// program holds, so that a store's rows can be checked without the features' types.
struct KeptKind {
    KeptName name;
    /// Reads a body of the given version as this build reads it, and writes it again at today's version; none when
    /// it cannot be read.
    std::optional<std::string> (*rewrite)(std::string_view body, int version) = nullptr;
    /// The body of the state at its sample values.
    std::optional<std::string> (*sample)() = nullptr;
    /// How a new account's begins.
    NewcomerStart newcomer;
};
const std::map<std::string_view, KeptKind>& keptKinds();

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
                      "a state declares its kKeptName and kNewcomerStart and lists its fields() to last across "
                      "restarts, or says kKept = false");
        Slot& slot = m_states[typeid(State)];
        slot.handedOut = true;
        if (!m_handedOut) {
            m_handedOut = true;
            noteHandedOut();
        }
        if (!slot.object) {
            auto object = std::make_shared<State>();
            if constexpr (KeptState<State>) {
                static_assert(State::kKeptName.version >= 1 && !State::kKeptName.name.empty());
                static_assert(
                    State::kKeptName.version == 1 ||
                        requires(State & state, StateReader & in) { state.readVersion(1, in); },
                    "a state past version 1 keeps the step that reads its older bodies, readVersion");
                // Named here so that the program registers every kind it keeps before main().
                (void)Registered<State>::kind;
                slot.name = State::kKeptName;
                slot.encode = [](void* state) { return encode(*static_cast<State*>(state)); };
                slot.decode = [](std::string_view body, int version, void* state) {
                    return decode(body, version, *static_cast<State*>(state));
                };
            }
            slot.object = std::move(object);
            load(slot);
        }
        return *static_cast<State*>(slot.object.get());
    }

    StateBag() = default;
    virtual ~StateBag() = default;
    StateBag(const StateBag&) = delete;
    StateBag& operator=(const StateBag&) = delete;

    /// Writes each kept state, handed out since the last save, whose fields have changed since they were last read or
    /// written. False when a row could not be written: the transaction is then to be rolled back. Either way no
    /// state counts as saved until settleSave(true). A state whose read failed is read again first, and is never
    /// written while it stays unread, so that the sample is never saved over what the store holds.
    bool save();
    /// Says whether the transaction that save() wrote into was committed. Only then do its states count as saved;
    /// otherwise they are written again at the next save. True while anything is left for a later save: a state
    /// not saved, or one not read.
    bool settleSave(bool committed);
    /// Whether a state of the bag could not be read from the store: it holds its sample values, unsaved, until a
    /// read works.
    bool hasUnread() const;
    /// Tries the reads that failed again: true once every state is read.
    bool readAgain();
    /// The names of the kept states whose fields differ from what the store holds for them.
    std::vector<std::string_view> unsaved();
    /// Every kept state made so far, by name, as save() would write it.
    std::map<std::string_view, std::string> keptBodies();

    /// From now on states are read from `store` and saved to it under `owner`. Those already made are read again.
    void keepIn(StateStore* store, int64_t owner);
    /// Drops every kept state, as a new process would start; the others are what the features installed.
    void forgetKeptStates();

protected:
    /// Called when a state is first handed out after the last save that settled them all.
    virtual void noteHandedOut() {}

private:
    struct Slot {
        std::shared_ptr<void> object;
        KeptName name;
        std::optional<std::string> (*encode)(void* state) = nullptr;
        BodyRead (*decode)(std::string_view body, int version, void* state) = nullptr;
        std::string saved;
        /// What save() wrote, until the transaction is settled.
        std::optional<std::string> writing;
        /// A body in the store that could not be read: it is kept aside, in the transaction that first writes the
        /// state again, so that it is never lost.
        std::optional<StateStore::Row> unreadable;
        const char* unreadWhy = "";
        /// Whether state<T>() has handed the state out since the last save, so that it may have changed.
        bool handedOut = true;
        /// Whether the read of its row failed: its values are the sample's, and are not saved.
        bool unread = false;
        /// Whether its row was of an older version, so that the store is copied before it is written.
        bool olderVersion = false;
    };

    static bool registerKind(const KeptKind& kind);

    /// Replaces a kept state's values by those in the store, if it has any that can be read.
    void load(Slot& slot);

    template <class State>
    static std::optional<std::string> encode(State& state)
    {
        StateWriter out;
        state.fields(out);
        if (out.failed())
            return std::nullopt;
        return out.bytes();
    }

    /// All or nothing: a body that does not hold exactly the fields of its version leaves the state as it was.
    template <class State>
    static BodyRead decode(std::string_view body, int version, State& state)
    {
        if (version > State::kKeptName.version)
            return BodyRead::TooNew;
        State read;
        StateReader in(body);
        if (version == State::kKeptName.version)
            read.fields(in);
        else if constexpr (requires { read.readVersion(version, in); })
            read.readVersion(version, in);
        else
            return BodyRead::NoStep;
        if (in.failed() || in.remaining() != 0)
            return BodyRead::Unreadable;
        state = std::move(read);
        return BodyRead::Read;
    }

    template <class State>
    struct Registered {
        static std::optional<std::string> rewrite(std::string_view body, int version)
        {
            State state;
            if (decode(body, version, state) != BodyRead::Read)
                return std::nullopt;
            return encode(state);
        }
        static std::optional<std::string> sample()
        {
            State state;
            return encode(state);
        }
        static inline const bool kind = registerKind({State::kKeptName, &rewrite, &sample, State::kNewcomerStart});
    };

    std::string ownerName() const;

    StateStore* m_store = nullptr;
    int64_t m_owner = StateStore::kShared;
    std::map<std::type_index, Slot> m_states;
    /// Whether a state was handed out since the last save settled them all.
    bool m_handedOut = false;
    /// Whether the log has told of a read that failed, and not yet that reads work again.
    bool m_toldUnread = false;
};

} // namespace sandbox
