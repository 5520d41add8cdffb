#pragma once

#include "net/HeldElements.h"
#include "net/WireFields.h"

#include <string>
#include <type_traits>
#include <utility>

namespace sandbox {
namespace textfields {

template <class T>
struct ListForm : std::false_type {};
template <class Count, class List>
struct ListForm<wire::ListOf<Count, List>> : std::true_type {};
template <class Count, class List>
struct ListForm<wire::WholeElementsOf<Count, List>> : std::true_type {};
template <class List>
struct ListForm<wire::ElementsOf<List>> : std::true_type {};
template <class List, class Count>
struct ListForm<wire::CountedElementsOf<List, Count>> : std::true_type {};
template <class List>
struct ListForm<wire::RestOf<List>> : std::true_type {};
template <class Count, class List>
struct ListForm<wire::HeldElementsOf<Count, List>> : std::true_type {};

/// Forms that hold no text of their own: a count whose elements come later, a number at another width, padding.
template <class T>
struct TextlessForm : std::false_type {};
template <class Count, class List>
struct TextlessForm<wire::CountOf<Count, List>> : std::true_type {};
template <class Wire, class Field>
struct TextlessForm<wire::As<Wire, Field>> : std::true_type {};
template <>
struct TextlessForm<wire::Padding> : std::true_type {};

} // namespace textfields

/// Goes through every text of a message by its field list, the one that reads and writes it: `visit(std::string&)`
/// meets each text, in the records and lists inside it too. With `growLists`, an empty list gets one element first,
/// so that a message made blank shows the texts its lists would carry. A record whose fields are written for the
/// streams alone holds numbers only.
template <class Visit>
class TextWalk {
public:
    /// A message that reads differently from how it writes is walked as it writes.
    static constexpr bool kReading = false;

    explicit TextWalk(Visit visit, bool growLists = false) : m_visit(std::move(visit)), m_growLists(growLists) {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (walk(fields), ...);
    }

    template <class Field>
    void walk(Field& field)
    {
        using T = std::remove_const_t<Field>;
        if constexpr (std::is_const_v<Field> || wire::Scalar<T> || textfields::TextlessForm<T>::value) {
            // A map's keys cannot change, and they name entries rather than say anything.
        } else if constexpr (std::is_same_v<T, std::string>) {
            m_visit(field);
        } else if constexpr (std::is_same_v<T, SSString>) {
            std::string text = field.AsStdString();
            m_visit(text);
            if (text != field.view())
                field = SSString(text);
        } else if constexpr (std::is_same_v<T, wire::FixedText>) {
            m_visit(field.text);
        } else if constexpr (textfields::ListForm<T>::value) {
            walkList(field.list);
        } else if constexpr (wire::Pair<T>) {
            walk(field.first);
            walk(field.second);
        } else if constexpr (wire::FixedArray<T>) {
            for (auto& element : field)
                walk(element);
        } else if constexpr (requires { field.fields(*this); }) {
            field.fields(*this);
        }
    }

private:
    template <class List>
    void walkList(List& list)
    {
        if constexpr (std::is_same_v<List, std::string>) {
            m_visit(list);
        } else {
            if constexpr (requires { list.resize(1); }) {
                if (m_growLists && list.empty())
                    list.resize(1);
            }
            for (auto& element : list)
                walk(element);
        }
    }

    Visit m_visit;
    bool m_growLists;
};

/// Calls `visit(std::string&)` for each text of the message.
template <class Message, class Visit>
void forEachText(Message& message, Visit visit, bool growLists = false)
{
    TextWalk<Visit> walk(std::move(visit), growLists);
    walk.walk(message);
}

} // namespace sandbox
