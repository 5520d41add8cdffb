#pragma once

#include "base/IdKind.h"
#include "net/CIStream.h"
#include "net/COStream.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace wire {

/// A value that goes on the wire by itself, without a form from this file around it.
template <class T>
concept Field = Scalar<T> || std::is_same_v<T, std::string> || std::is_same_v<T, SSString> || Pair<T> ||
    FixedArray<T> || requires(T& record, CIStream& out)
{
    record.fields(out);
};

/// The fewest bytes that a value of this type takes on the wire, and at least 1. A list that is not a field by itself
/// (a list of lists, whose lists the message reads in a loop of its own) counts as 1.
/// How many bytes `write(CIStream&)` puts on the wire, and at least 1: for an element that a message writes by hand.
template <class Write>
size_t writtenSize(Write write)
{
    std::string buffer(kMaxFrameSize, '\0');
    CIStream out(buffer.data(), kMaxFrameSize);
    write(out);
    return out.position() > 0 ? out.position() : 1;
}

template <class T>
size_t smallestSize()
{
    if constexpr (!Field<T>) {
        return 1;
    } else {
        static const size_t size = writtenSize([](CIStream& out) { out(T{}); });
        return size;
    }
}

template <class List>
struct ElementType {
    using type = typename List::value_type;
};

template <class Map>
requires requires
{
    typename Map::mapped_type;
}
struct ElementType<Map> {
    using type = std::pair<typename Map::key_type, typename Map::mapped_type>;
};

/// How many elements a received count may yield: no more than the bytes left in the frame can begin, each taking
/// at least `elementSize`, so that a tiny frame with a large count cannot make rows of blank elements. An element
/// that the frame cuts is one of them; it keeps the fields that fit.
template <class Count>
size_t heldCount(const COStream& in, Count count, size_t elementSize)
{
    if (count <= 0)
        return 0;
    const auto claimed = static_cast<uint64_t>(count);
    const size_t held = (in.remaining() + elementSize - 1) / elementSize;
    return claimed < held ? static_cast<size_t>(claimed) : held;
}

template <class List, class Count>
size_t boundedCount(const COStream& in, Count count)
{
    return heldCount(in, count, smallestSize<typename ElementType<List>::type>());
}

template <class Count>
void writeCount(CIStream& out, size_t size)
{
    if (size > static_cast<uint64_t>(std::numeric_limits<Count>::max()))
        out.fail();
    out(static_cast<Count>(size));
}

template <class List>
void writeElements(CIStream& out, const List& list)
{
    for (const auto& element : list)
        out(element);
}

template <class List>
void readElements(COStream& in, List& list, size_t count)
{
    // A local cursor stays in registers: the stores into the elements cannot alias it.
    COStream cursor = in;
    list.clear();
    // Elements larger than the smallest end the frame sooner than the count says: none is made past its end.
    if constexpr (requires { list.resize(count); }) {
        list.resize(count);
        size_t made = 0;
        for (auto element = list.begin(); element != list.end() && cursor.remaining() > 0; ++element, ++made)
            cursor(*element);
        list.resize(made);
    } else {
        for (; count > 0 && cursor.remaining() > 0; --count) {
            typename ElementType<List>::type element{};
            cursor(element);
            if constexpr (requires { typename List::mapped_type; })
                list.insert_or_assign(std::move(element.first), std::move(element.second));
            else
                list.insert(std::move(element));
        }
    }
    in = cursor;
}

template <class Count, class List>
struct ListOf {
    List& list;

    void fields(CIStream& out)
    {
        writeCount<Count>(out, list.size());
        writeElements(out, list);
    }
    void fields(COStream& in)
    {
        Count count = 0;
        in(count);
        readElements(in, list, boundedCount<List>(in, count));
    }
};

template <class Count, class List>
struct WholeElementsOf {
    List& list;

    void fields(CIStream& out) { out(ListOf<Count, List>{list}); }
    void fields(COStream& in)
    {
        Count count = 0;
        in(count);
        list.clear();
        for (; count > 0; --count) {
            typename List::value_type element{};
            in(element);
            if (in.error() != COStream::None)
                break;
            list.push_back(std::move(element));
        }
    }
};

template <class Count, class List>
struct CountOf {
    List& list;

    void fields(CIStream& out) { writeCount<Count>(out, list.size()); }
    void fields(COStream& in)
    {
        Count count = 0;
        in(count);
        // The message reads the elements in a loop of its own, perhaps only some of their fields: each takes a byte at
        // least.
        list.resize(heldCount(in, count, 1));
    }
};

template <class List>
struct ElementsOf {
    List& list;

    void fields(CIStream& out) { writeElements(out, list); }
    void fields(COStream& in) { readElements(in, list, list.size()); }
};

template <class List, class Count>
struct CountedElementsOf {
    List& list;
    const Count& count;

    void fields(CIStream& out)
    {
        if (static_cast<uint64_t>(count) != list.size())
            out.fail();
        writeElements(out, list);
    }
    void fields(COStream& in) { readElements(in, list, boundedCount<List>(in, count)); }
};

template <class List>
struct RestOf {
    List& list;

    void fields(CIStream& out) { writeElements(out, list); }
    void fields(COStream& in)
    {
        list.clear();
        while (in.remaining() > 0) {
            typename List::value_type element{};
            in(element);
            list.push_back(std::move(element));
        }
    }
};

template <class Wire, class Field>
struct As {
    Field& field;

    void fields(CIStream& out) { out(static_cast<Wire>(field)); }
    void fields(COStream& in)
    {
        Wire value{};
        in(value);
        if (in.error() == COStream::None)
            field = static_cast<Field>(value);
    }
};

/// A number that names a row of one of the game's tables: on the wire it is the number alone, at the width `Wire`.
template <class Field, class Wire = Field>
struct IdOf {
    Field& field;
    IdKind kind;

    template <class Io>
    void fields(Io& io)
    {
        if constexpr (std::is_same_v<Field, Wire>)
            io(field);
        else
            io(As<Wire, Field>{field});
    }
};

struct FixedText {
    std::string& text;
    size_t width;

    void fields(CIStream& out);
    void fields(COStream& in);
};

struct Padding {
    size_t width;

    void fields(CIStream& out);
    void fields(COStream& in) { in.take(width); }
};

} // namespace wire

/// A count of the given type, then the elements: of a vector, a list, a set, a map (key, then value; a repeated key
/// keeps its last value) or the bytes of a std::string.
template <class Count, class List>
wire::ListOf<Count, List> listOf(List& list)
{
    return {list};
}

/// As listOf, except that elements which a short frame does not hold whole are left out instead of reading as zeros.
template <class Count, class List>
wire::WholeElementsOf<Count, List> wholeElementsOf(List& list)
{
    return {list};
}

/// A list whose count stands apart from its elements: `io(countOf<uint16_t>(items), flags, elementsOf(items))`.
template <class Count, class List>
wire::CountOf<Count, List> countOf(List& list)
{
    return {list};
}

template <class List>
wire::ElementsOf<List> elementsOf(List& list)
{
    return {list};
}

/// As many elements as an earlier field says. A sender must keep the two in step, or the frame is refused.
template <class List, class Count>
wire::CountedElementsOf<List, Count> elementsOf(List& list, const Count& count)
{
    return {list, count};
}

/// Elements, or the bytes of a std::string, up to the end of the frame.
template <class List>
wire::RestOf<List> restOf(List& list)
{
    return {list};
}

/// A member whose width on the wire is not its own: `as<uint8_t>(buildingType)`.
template <class Wire, class Field>
wire::As<Wire, Field> as(Field& field)
{
    return {field};
}

/// A member that names a row of one of the game's tables, of the kind given: `io(idOf(IdKind::Item, itemId), count)`;
/// `idOf<uint8_t>(kind, field)` for one whose width on the wire is not its own.
template <class Wire = void, class Field>
wire::IdOf<Field, std::conditional_t<std::is_void_v<Wire>, Field, Wire>> idOf(IdKind kind, Field& field)
{
    return {field, kind};
}

/// A text in exactly `Width` bytes, padded with zero bytes.
template <size_t Width>
wire::FixedText fixedText(std::string& text)
{
    return {text, Width};
}

/// Bytes that nobody reads; they are sent as zeros.
template <size_t Width>
wire::Padding padding()
{
    return {Width};
}
