#pragma once

#include "base/SSString.h"
#include "base/Utf8.h"
#include "net/COStream.h"
#include "net/HeldElements.h"
#include "net/WireFields.h"

#include <cstddef>
#include <string>
#include <type_traits>

/// The most bytes of one text that a store keeps of a record the server sent: more than any text a player writes (a
/// league's declaration of 300 characters takes at most 1,200), so that what a store keeps of a frame's text is
/// bounded by the store's count and not by what the frame could hold.
inline constexpr size_t kMostKeptTextBytes = 2'048;

/// Walks a record through its field list, as the wire does, and cuts every text to `most` bytes, on a character's
/// first byte. The keys of a map stay whole: a store that is keyed by a text is bounded by its count.
class TextCutter {
public:
    static constexpr bool kReading = false;

    explicit TextCutter(size_t most) : m_most(most) {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (cut(fields), ...);
    }
    COStream::Error error() const { return COStream::None; }

private:
    template <class T>
    void cut(T& field)
    {
        using Field = std::remove_const_t<T>;
        auto& target = const_cast<Field&>(field);
        if constexpr (std::is_same_v<Field, std::string>) {
            cutUtf8(target, m_most);
        } else if constexpr (std::is_same_v<Field, SSString>) {
            if (target.size() > m_most) {
                std::string text = target.AsStdString();
                cutUtf8(text, m_most);
                target = SSString(text);
            }
        } else if constexpr (requires { target.first, target.second; }) {
            cut(target.second);
        } else if constexpr (requires { target.fields(*this); }) {
            target.fields(*this);
        } else if constexpr (wire::FixedArray<Field>) {
            for (auto& element : target)
                cut(element);
        }
    }

    template <class List>
    void cutElements(List& list)
    {
        using Element = typename List::value_type;
        if constexpr (std::is_same_v<List, std::string>) {
            cutUtf8(list, m_most);
        } else if constexpr (requires { typename List::mapped_type; }) {
            for (auto& element : list)
                cut(element.second);
        } else if constexpr (!std::is_arithmetic_v<Element> && !std::is_enum_v<Element> &&
                             !requires { typename List::key_type; }) {
            // A set's elements cannot change in place: a set is bounded by its count.
            for (auto& element : list)
                cut(element);
        }
    }

    template <class Count, class List>
    void cut(wire::ListOf<Count, List>& form)
    {
        cutElements(form.list);
    }
    template <class Count, class List>
    void cut(wire::WholeElementsOf<Count, List>& form)
    {
        cutElements(form.list);
    }
    template <class Count, class List>
    void cut(wire::HeldElementsOf<Count, List>& form)
    {
        cutElements(form.list);
    }
    // The message walks the elements of a counted list in a loop of its own.
    template <class Count, class List>
    void cut(wire::CountOf<Count, List>&)
    {}
    template <class List>
    void cut(wire::ElementsOf<List>& form)
    {
        cutElements(form.list);
    }
    template <class List, class Count>
    void cut(wire::CountedElementsOf<List, Count>& form)
    {
        cutElements(form.list);
    }
    template <class List>
    void cut(wire::RestOf<List>& form)
    {
        cutElements(form.list);
    }
    template <class Wire, class Field>
    void cut(wire::As<Wire, Field>&)
    {}
    void cut(wire::FixedText& form) { cutUtf8(form.text, m_most); }
    void cut(wire::Padding&) {}

    size_t m_most;
};

/// Cuts every text of a record that a store keeps, or a screen shows, to `most` bytes.
template <class Record>
void cutTexts(Record& record, size_t most = kMostKeptTextBytes)
{
    TextCutter cutter(most);
    record.fields(cutter);
}
