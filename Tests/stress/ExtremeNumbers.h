#pragma once

#include "base/SSString.h"
#include "net/HeldElements.h"
#include "net/Message.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

// Frames of a server that sends the extremes of every number, one field at a time, the others as a sample has them.

/// What a server puts in a number field: zero, -1, the smallest and largest 32-bit numbers, 2^32 - 1, and for an 8-byte
/// field its own limits too.
inline constexpr int64_t kExtremes[] = {
    0,
    -1,
    std::numeric_limits<int32_t>::min(),
    std::numeric_limits<int32_t>::max(),
    std::numeric_limits<uint32_t>::max(),
    std::numeric_limits<int64_t>::min(),
    std::numeric_limits<int64_t>::max(),
};

/// An extreme as it reaches a field of this type: a field of 4 bytes or more carries its low bytes, as a server that
/// writes the number into it sends them; a narrower one its own limit on that side, or all ones for -1.
template <class Number>
Number asSent(int64_t value)
{
    if constexpr (std::is_floating_point_v<Number> || sizeof(Number) >= 4) {
        return static_cast<Number>(value);
    } else {
        if (value == -1)
            return static_cast<Number>(-1);
        using Limits = std::numeric_limits<Number>;
        return static_cast<Number>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
    }
}

/// Walks a message's field list, numbering its numbers (enumerations included, flags, texts and list counts not), and
/// sets the one numbered `field` to the extreme numbered `choice`. In a list only the first element is walked: the
/// others keep what the sample has, so that a handler meets one odd element among sound ones.
class ExtremeNumberSetter {
public:
    static constexpr bool kReading = false;
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();
    /// Every number at once, each set to the extreme numbered `choice`, in every element of a list.
    static constexpr size_t kEvery = kNone - 1;

    ExtremeNumberSetter(size_t field, size_t choice) : m_field(field), m_choice(choice) {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (visit(fields), ...);
    }

    COStream::Error error() const { return COStream::None; }

    /// The numbers walked.
    size_t numbers() const { return m_seen; }
    /// Whether the field was set to a value that no earlier choice gives it.
    bool changed() const { return m_changed; }

private:
    template <class Number>
    void number(Number& value)
    {
        if (m_field == kEvery) {
            ++m_seen;
            if (m_choice < std::size(kExtremes)) {
                value = asSent<Number>(kExtremes[m_choice]);
                m_changed = true;
            }
            return;
        }
        if (m_seen++ != m_field || m_choice >= std::size(kExtremes))
            return;
        const Number chosen = asSent<Number>(kExtremes[m_choice]);
        for (size_t earlier = 0; earlier < m_choice; ++earlier) {
            if (asSent<Number>(kExtremes[earlier]) == chosen)
                return;
        }
        value = chosen;
        m_changed = true;
    }

    template <class T>
    void visit(T& field)
    {
        using Field = std::remove_const_t<T>;
        auto& target = const_cast<Field&>(field);
        if constexpr (std::is_same_v<Field, bool>) {
        } else if constexpr (std::is_enum_v<Field>) {
            auto raw = static_cast<std::underlying_type_t<Field>>(target);
            number(raw);
            target = static_cast<Field>(raw);
        } else if constexpr (std::is_arithmetic_v<Field>) {
            number(target);
        } else if constexpr (std::is_same_v<Field, std::string> || std::is_same_v<Field, SSString>) {
        } else if constexpr (requires { target.first, target.second; }) {
            visit(target.first);
            visit(target.second);
        } else if constexpr (requires { target.fields(*this); }) {
            target.fields(*this);
        } else if constexpr (wire::FixedArray<Field>) {
            for (auto& element : target)
                visit(element);
        }
    }

    template <class Count, class List>
    void visit(wire::ListOf<Count, List>& form)
    {
        first(form.list);
    }
    template <class Count, class List>
    void visit(wire::WholeElementsOf<Count, List>& form)
    {
        first(form.list);
    }
    // The message walks the elements in a loop of its own.
    template <class Count, class List>
    void visit(wire::CountOf<Count, List>&)
    {}
    template <class Count, class List>
    void visit(wire::HeldElementsOf<Count, List>& form)
    {
        first(form.list);
    }
    template <class List>
    void visit(wire::ElementsOf<List>& form)
    {
        first(form.list);
    }
    template <class List, class Count>
    void visit(wire::CountedElementsOf<List, Count>& form)
    {
        first(form.list);
    }
    template <class List>
    void visit(wire::RestOf<List>& form)
    {
        first(form.list);
    }
    template <class Wire, class Field>
    void visit(wire::As<Wire, Field>& form)
    {
        auto value = static_cast<Wire>(form.field);
        const bool before = m_changed;
        const size_t seen = m_seen;
        visit(value);
        if ((m_changed && !before) || (m_field == kEvery && m_changed && m_seen != seen))
            form.field = static_cast<Field>(value);
    }
    void visit(wire::FixedText&) {}
    void visit(wire::Padding&) {}

    template <class List>
    void first(List& list)
    {
        if constexpr (std::is_same_v<List, std::string>) {
            // The bytes of a text.
        } else if constexpr (requires { typename List::mapped_type; }) {
            if (list.empty())
                return;
            auto node = list.extract(list.begin());
            visit(node.key());
            visit(node.mapped());
            list.insert(std::move(node));
        } else if constexpr (requires { typename List::key_type; }) {
            if (list.empty())
                return;
            auto node = list.extract(list.begin());
            visit(node.value());
            list.insert(std::move(node));
        } else if (m_field == kEvery) {
            for (auto& element : list)
                visit(element);
        } else {
            if (!list.empty())
                visit(*list.begin());
        }
    }

    size_t m_field;
    size_t m_choice;
    size_t m_seen = 0;
    bool m_changed = false;
};

/// Hands `send` the frames of a message made from `sample`, each with one number set to one of the extremes: every
/// number that the field list walks, with every extreme that the field's width tells apart; then one frame for each
/// extreme with every number set to it. A frame that the message cannot write (a count set apart from its list) is
/// left out.
template <class Message>
void eachExtremeFrame(const std::string& sample, const std::function<void(const std::string&)>& send)
{
    const Message base = Message::fromFrame(sample.data());
    Message counted = base;
    ExtremeNumberSetter counter(ExtremeNumberSetter::kNone, 0);
    counted.fields(counter);
    for (size_t field = 0; field < counter.numbers(); ++field) {
        for (size_t choice = 0; choice < std::size(kExtremes); ++choice) {
            Message message = base;
            ExtremeNumberSetter setter(field, choice);
            message.fields(setter);
            if (!setter.changed())
                continue;
            if (const std::string frame = message.toFrame(); !frame.empty())
                send(frame);
        }
    }
    // Then every number at once at each edge, as a server that sends one wrong record sends them all: what the game
    // works out from two numbers meets both at their extremes.
    for (size_t choice = 0; choice < std::size(kExtremes); ++choice) {
        Message message = base;
        ExtremeNumberSetter setter(ExtremeNumberSetter::kEvery, choice);
        message.fields(setter);
        if (!setter.changed())
            continue;
        if (const std::string frame = message.toFrame(); !frame.empty())
            send(frame);
    }
}
