#pragma once

#include "Tests/support/SampleIds.h"
#include "base/SSString.h"
#include "net/HeldElements.h"
#include "net/Message.h"
#include "net/messages/city.h"
#include "net/messages/equip.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

// Frames of a server that means harm, for the stress tests and the benchmarks that push them.

/// What the enumerations of a frame name: the first kind of each, which the game knows, or kinds never sent before,
/// as the numbers are.
enum class Kinds { Known, NeverRepeating };

/// The next id of a kind that a table holds, for a field that names one (`idOf`); nothing leaves the field a number
/// never sent before.
using KnownIds = std::function<std::optional<int64_t>(IdKind kind)>;

/// Fills a message as a server that means harm does: every list with `count` elements, and every 4- and 8-byte
/// number one that the run has not sent before; 1- and 2-byte numbers count up too, as far as their width lets them.
/// Texts are one letter, so that the ids fill the frame. Writes through the same field lists that the game reads with.
class NeverRepeatingFiller {
public:
    static constexpr bool kReading = false;

    /// `textBytes` above 0 makes every text that long, beginning with a number never sent before.
    NeverRepeatingFiller(uint64_t& next, size_t count, Kinds kinds = Kinds::Known, size_t textBytes = 0)
        : m_next(next), m_count(count), m_kinds(kinds), m_textBytes(textBytes)
    {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (fill(fields), ...);
    }

    COStream::Error error() const { return COStream::None; }
    /// Elements for a list that a message fills in a loop of its own.
    size_t count() { return limited(); }

    /// Gives every field that names a table's ids the next of `ids`.
    void nameKnownIds(KnownIds ids) { m_knownIds = std::move(ids); }
    /// The kinds of ids that the fields filled so far name.
    const std::set<IdKind>& kindsNamed() const { return m_kindsNamed; }

private:
    template <class T>
    void fill(T& field)
    {
        using Field = std::remove_const_t<T>;
        auto& target = const_cast<Field&>(field);
        if constexpr (std::is_same_v<Field, bool>) {
            target = true;
        } else if constexpr (std::is_enum_v<Field>) {
            using Number = std::underlying_type_t<Field>;
            target = static_cast<Field>(m_kinds == Kinds::Known ? Number{1}
                                        : sizeof(Number) >= 4   ? static_cast<Number>(m_next++)
                                                                : static_cast<Number>(++m_small));
        } else if constexpr (std::is_arithmetic_v<Field>) {
            target = static_cast<Field>(sizeof(Field) >= 4 ? m_next++ : ++m_small);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            target = text();
        } else if constexpr (std::is_same_v<Field, SSString>) {
            target = SSString(text());
        } else if constexpr (requires { target.first, target.second; }) {
            fill(target.first);
            fill(target.second);
        } else if constexpr (requires { target.fields(*this); }) {
            target.fields(*this);
        } else if constexpr (wire::FixedArray<Field>) {
            for (auto& element : target)
                fill(element);
        }
    }

    template <class Count, class List>
    void fill(wire::ListOf<Count, List>& form)
    {
        fillList(form.list, limited<Count>());
    }
    template <class Count, class List>
    void fill(wire::WholeElementsOf<Count, List>& form)
    {
        fillList(form.list, limited<Count>());
    }
    template <class Count, class List>
    void fill(wire::CountOf<Count, List>& form)
    {
        // The message fills the elements in a loop of its own.
        form.list.clear();
        form.list.resize(limited<Count>());
    }
    template <class Count, class List>
    void fill(wire::HeldElementsOf<Count, List>& form)
    {
        fillList(form.list, limited<Count>());
    }
    template <class List>
    void fill(wire::ElementsOf<List>& form)
    {
        for (auto& element : form.list)
            fill(element);
    }
    template <class List, class Count>
    void fill(wire::CountedElementsOf<List, Count>& form)
    {
        const size_t count = limited<Count>();
        const_cast<Count&>(form.count) = static_cast<Count>(count);
        fillList(form.list, count);
    }
    template <class List>
    void fill(wire::RestOf<List>& form)
    {
        fillList(form.list, limited());
    }
    template <class Wire, class Field>
    void fill(wire::As<Wire, Field>& form)
    {
        Wire value{};
        fill(value);
        form.field = static_cast<Field>(value);
    }
    template <class Field, class Wire>
    void fill(wire::IdOf<Field, Wire>& form)
    {
        m_kindsNamed.insert(form.kind);
        if (const std::optional<int64_t> id = m_knownIds ? m_knownIds(form.kind) : std::nullopt) {
            form.field = static_cast<Field>(*id);
            return;
        }
        form.fields(*this);
    }
    void fill(wire::FixedText& form) { form.text = "N"; }
    void fill(wire::Padding&) {}

    /// One letter, or a text of `m_textBytes` that begins with a number never sent before.
    std::string text()
    {
        if (m_textBytes == 0)
            return "N";
        std::string made = std::to_string(m_next++);
        made.resize(std::max(made.size(), m_textBytes), 'N');
        return made;
    }

    /// No more elements than a frame has bytes, in all lists together: lists within lists would otherwise make the
    /// square of the count.
    template <class Count = uint64_t>
    size_t limited()
    {
        const size_t count = std::min<size_t>({m_count, std::numeric_limits<Count>::max(), m_elementsLeft});
        m_elementsLeft -= count;
        return count;
    }

    template <class List>
    void fillList(List& list, size_t count)
    {
        list.clear();
        // The records of a list fill the frame, each with a short list of its own: so a frame holds as many records
        // as it can.
        if (m_inList)
            count = std::min(count, kInnerCount);
        const bool outer = !m_inList;
        m_inList = true;
        fillElements(list, count);
        m_inList = !outer;
    }

    template <class List>
    void fillElements(List& list, size_t count)
    {
        if constexpr (std::is_same_v<List, std::string>) {
            // The bytes of a text: no ids in them, unless the texts are long.
            list = text();
        } else if constexpr (requires { typename List::mapped_type; }) {
            for (size_t i = 0; i < count; ++i) {
                std::pair<typename List::key_type, typename List::mapped_type> element{};
                fill(element);
                // A key that repeats, such as a known kind, makes no more elements.
                if (!list.insert_or_assign(std::move(element.first), std::move(element.second)).second)
                    break;
            }
        } else if constexpr (requires { list.resize(count); }) {
            list.resize(count);
            for (auto& element : list)
                fill(element);
        } else {
            for (size_t i = 0; i < count; ++i) {
                typename List::value_type element{};
                fill(element);
                list.insert(std::move(element));
            }
        }
    }

    static constexpr size_t kInnerCount = 3;

    uint64_t& m_next;
    uint64_t m_small = 0;
    bool m_inList = false;
    size_t m_count;
    Kinds m_kinds;
    size_t m_textBytes;
    size_t m_elementsLeft = wire::kMaxFrameSize;
    KnownIds m_knownIds;
    std::set<IdKind> m_kindsNamed;
};

/// Fills a message through its own field list.
struct ThroughFields {
    template <class Message>
    void operator()(Message& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
    }
};

/// Frames of one message, each as full as `mostBytes` allows (a whole frame unless given), with ids that never repeat.
template <class Message, class Fill = ThroughFields>
class FullFrames {
public:
    /// With `knownIds`, every field that names a table's ids takes them from it.
    explicit FullFrames(Kinds kinds = Kinds::Known, size_t mostBytes = wire::kMaxFrameSize, KnownIds knownIds = {})
        : m_kinds(kinds), m_mostBytes(mostBytes), m_knownIds(std::move(knownIds))
    {}

    std::string operator()(uint64_t& next) const
    {
        if (m_count == 0)
            m_count = largestCount();
        return filled(next, m_count);
    }

    /// Whether the message holds a kind, so that frames of never-repeating kinds differ from those of known ones.
    static bool namesKinds()
    {
        uint64_t known = kScratchIds, neverRepeating = kScratchIds;
        return FullFrames(Kinds::Known).filled(known, 2) != FullFrames(Kinds::NeverRepeating).filled(neverRepeating, 2);
    }

    /// The kinds of ids that the message's fields name, in lists or alone.
    static std::set<IdKind> kindsNamed()
    {
        uint64_t scratch = kScratchIds;
        Message message;
        NeverRepeatingFiller filler(scratch, 2);
        Fill{}(message, filler);
        return filler.kindsNamed();
    }

private:
    std::string filled(uint64_t& next, size_t count) const
    {
        Message message;
        NeverRepeatingFiller filler(next, count, m_kinds);
        filler.nameKnownIds(m_knownIds);
        Fill{}(message, filler);
        std::string frame = message.toFrame();
        return frame.size() <= m_mostBytes ? frame : std::string();
    }

    /// The most elements a list may have for the frame to fit: every outer list of the message gets as many.
    size_t largestCount() const
    {
        uint64_t scratch = kScratchIds;
        size_t fits = 0, fails = m_mostBytes + 1;
        while (fails - fits > 1) {
            const size_t middle = (fits + fails) / 2;
            (filled(scratch, middle).empty() ? fails : fits) = middle;
        }
        return fits;
    }

    /// As wide as the ids that the frames send, so that the count found holds for them too.
    static constexpr uint64_t kScratchIds = 3'000'000'000;

    Kinds m_kinds;
    size_t m_mostBytes;
    KnownIds m_knownIds;
    mutable size_t m_count = 0;
};

/// Pieces of equipment that the tables hold, each under a key id never sent before.
struct KnownPieces {
    void operator()(CMSG_SYN_ALL_EQUIP& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
        for (EquipData& piece : message.pieces)
            piece.configID = sample::kPlainSword;
    }
};

/// One piece of equipment that the tables hold, under a key id never sent before.
struct KnownPiece {
    void operator()(CMSG_UPDATE_ONE_EQUIP& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
        message.piece.configID = sample::kPlainSword;
    }
};

/// A city list that names one slot in every record, a farm and a sawmill by turns.
struct OneSlotBuildings {
    void operator()(CMSG_BUILDING_INFO& message, NeverRepeatingFiller& filler) const
    {
        message.fields(filler);
        bool farm = true;
        for (MSG_BUILDING_INFO& record : message.buildings) {
            record.slot = static_cast<int16_t>(sample::kTavernSlot);
            record.type = std::exchange(farm, !farm) ? BuildingType::Farm : BuildingType::Sawmill;
            record.level = 1;
            record.state = BuildingState::Idle;
            record.remainingSeconds = 0;
        }
    }
};
