#pragma once

#include "net/CIStream.h"
#include "net/COStream.h"
#include "net/WireFields.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace sandbox {

class StateWriter;
class StateReader;

/// What a kept state is called in the store, and the version of its body's layout. The name is the state's own: it
/// stays when the type is renamed or moved. The version goes up by one whenever a field is added, removed, reordered
/// or changes its type; the state then keeps a step that reads each older body (see KeptState in StateBag.h).
struct KeptName {
    std::string_view name;
    int version = 1;
};

/// How a new account's copy of a kept state begins.
enum class Begins {
    /// Kept once for every player: no account holds one.
    Shared,
    /// At the sample's values, as a state of the sample player's: a newcomer is given what the sample holds.
    AsTheSample,
    /// At values of the newcomer's own, set when he starts (Server::onNewPlayer) or first logs in.
    OfItsOwn,
};
/// Every kept state says how a newcomer's begins, for the version of its fields that this was judged for, so that a
/// state whose fields change is judged again (Tests/sandbox/NewcomerStartsTest.cpp holds each to it):
///     static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
struct NewcomerStart {
    Begins begins = Begins::AsTheSample;
    int version = 1;
};

/// A member of a kept state that is a container (nested ones too) or a std::optional: io(kept(buildings)).
template <class Value>
struct Kept {
    Value& value;
};

template <class Value>
Kept<Value> kept(Value& value)
{
    return {value};
}

namespace keptform {

template <class T>
struct IsKept : std::false_type {};
template <class Value>
struct IsKept<Kept<Value>> : std::true_type {};

template <class T>
struct IsCountOf : std::false_type {};
template <class Count, class List>
struct IsCountOf<wire::CountOf<Count, List>> : std::true_type {
    using Type = Count;
};

template <class T>
concept Optional = requires(T optional)
{
    optional.has_value();
    optional.reset();
    typename T::value_type;
};

template <class T>
concept Container = !std::is_same_v<T, std::string> && !requires
{
    std::tuple_size<T>::value;
}
&&requires(T container)
{
    typename T::value_type;
    container.size();
    container.clear();
    container.begin();
};

/// The most bytes that one field may take: what the body of a frame holds, since each field is read back as one.
inline constexpr size_t kLargestLeaf = wire::kMaxFrameSize - wire::kHeaderSize;

/// Each field that is not a record of the state's own goes as it does on the wire, in a frame of its own; one that
/// takes more than kLargestLeaf fails.
std::string_view encodeLeaf(const std::function<void(CIStream&)>& write, bool& failed);
bool decodeLeaf(std::string_view bytes, const std::function<void(COStream&)>& read);

} // namespace keptform

/// Writes a state's fields. Unlike a frame it has no size limit: only each single field on the wire must fit one.
class StateWriter {
public:
    static constexpr bool kReading = false;

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (write(const_cast<Fields&>(fields)), ...);
    }

    CIStream::Error error() const { return m_failed ? CIStream::ValueDoesNotFit : CIStream::None; }
    bool failed() const { return m_failed; }
    const std::string& bytes() const { return m_bytes; }

private:
    template <class Field>
    void write(Field& field)
    {
        if constexpr (keptform::IsKept<Field>::value) {
            writeKept(field.value);
        } else if constexpr (wire::Scalar<Field>) {
            m_bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
        } else if constexpr (requires { field.fields(*this); }) {
            field.fields(*this);
        } else {
            bool failed = false;
            const std::string_view leaf = keptform::encodeLeaf([&](CIStream& out) { out(field); }, failed);
            m_failed = m_failed || failed;
            const auto size = static_cast<uint32_t>(leaf.size());
            (*this)(size);
            m_bytes.append(leaf);
        }
    }

    template <class Value>
    void writeKept(Value& value)
    {
        if constexpr (keptform::Optional<Value>) {
            (*this)(value.has_value());
            if (value)
                write(*value);
        } else if constexpr (keptform::Container<Value>) {
            (*this)(static_cast<uint32_t>(value.size()));
            for (auto& element : value) {
                if constexpr (requires {
                                  element.first;
                                  element.second;
                              }) {
                    using Key = std::remove_cvref_t<decltype(element.first)>;
                    writeKept(const_cast<Key&>(element.first));
                    writeKept(element.second);
                } else {
                    using Plain = std::remove_cvref_t<decltype(element)>;
                    writeKept(const_cast<Plain&>(element));
                }
            }
        } else {
            write(value);
        }
    }

    std::string m_bytes;
    bool m_failed = false;
};

/// Reads what StateWriter wrote. After the first field that does not read back, nothing more is read.
class StateReader {
public:
    static constexpr bool kReading = true;

    explicit StateReader(std::string_view bytes) : m_bytes(bytes) {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (read(fields), ...);
    }

    COStream::Error error() const { return m_failed ? COStream::ValueMissing : COStream::None; }
    bool failed() const { return m_failed; }
    size_t remaining() const { return m_failed ? 0 : m_bytes.size(); }

private:
    template <class Field>
    void read(Field& field)
    {
        if (m_failed)
            return;
        if constexpr (keptform::IsKept<Field>::value) {
            readKept(field.value);
        } else if constexpr (std::is_same_v<Field, bool>) {
            // Any other byte would make an invalid bool: the row is damaged.
            if (const char* const byte = take(1)) {
                m_failed = *byte != 0 && *byte != 1;
                field = *byte == 1;
            }
        } else if constexpr (wire::Scalar<Field>) {
            static_assert(
                !std::is_enum_v<Field> || requires { Field{std::underlying_type_t<Field>{}}; },
                "a kept enumeration names its width, so that every stored value is one of its values");
            if (const char* const bytes = take(sizeof field)) {
                std::memcpy(&field, bytes, sizeof field);
                // A number that is no number, or endless, fits no field: the row is damaged.
                if constexpr (std::is_floating_point_v<Field>)
                    m_failed = !std::isfinite(field);
            }
        } else if constexpr (requires { field.fields(*this); }) {
            field.fields(*this);
        } else if constexpr (keptform::IsCountOf<Field>::value) {
            // A count that stands apart from its list goes in a field of its own; the list is as long as it says, and
            // each element, read by the state's own loop, takes a byte at least of what is left.
            typename keptform::IsCountOf<Field>::Type count = 0;
            read(count, std::false_type{});
            if (!m_failed && count > remaining())
                m_failed = true;
            if (!m_failed)
                field.list.resize(count);
        } else {
            uint32_t size = 0;
            read(size);
            const char* const bytes = take(size);
            if (bytes && !keptform::decodeLeaf({bytes, size}, [&](COStream& in) { in(field); }))
                m_failed = true;
        }
    }

    template <class Value>
    void readKept(Value& value)
    {
        if constexpr (keptform::Optional<Value>) {
            bool present = false;
            read(present);
            value.reset();
            if (present)
                read(value.emplace());
        } else if constexpr (keptform::Container<Value>) {
            uint32_t count = 0;
            read(count);
            value.clear();
            // Every element takes a byte at least, so a count can claim no more than there is left.
            for (; count > 0 && remaining() > 0; --count) {
                if constexpr (requires { typename Value::mapped_type; }) {
                    typename Value::key_type key{};
                    typename Value::mapped_type mapped{};
                    readKept(key);
                    readKept(mapped);
                    value.insert_or_assign(std::move(key), std::move(mapped));
                } else {
                    typename Value::value_type element{};
                    readKept(element);
                    value.insert(value.end(), std::move(element));
                }
            }
            if (count > 0)
                m_failed = true;
        } else {
            read(value);
        }
    }

    /// Reads a field written as a leaf, as the writer writes every one that has no fields of the state's own.
    template <class Field>
    void read(Field& field, std::false_type)
    {
        uint32_t size = 0;
        read(size);
        const char* const bytes = take(size);
        if (bytes && !keptform::decodeLeaf({bytes, size}, [&](COStream& in) { in(field); }))
            m_failed = true;
    }

    const char* take(size_t size)
    {
        if (m_failed || size > m_bytes.size()) {
            m_failed = true;
            return nullptr;
        }
        const char* const bytes = m_bytes.data();
        m_bytes.remove_prefix(size);
        return bytes;
    }

    std::string_view m_bytes;
    bool m_failed = false;
};

/// Whether a value fits one kept field, so that a feature refuses when it arrives what it could not keep.
template <class Value>
bool fitsKeptField(const Value& value)
{
    bool failed = false;
    keptform::encodeLeaf([&](CIStream& out) { out(value); }, failed);
    return !failed;
}

} // namespace sandbox
