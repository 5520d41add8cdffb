#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// The frame that every message travels in: a 16-bit total length, a 16-bit id and a little-endian body.
namespace wire {

static_assert(std::endian::native == std::endian::little, "values are copied to and from the wire as they are");

constexpr size_t kHeaderSize = 4;
constexpr size_t kMaxFrameSize = 65535;

inline uint16_t frameLength(const void* frame)
{
    uint16_t length = 0;
    std::memcpy(&length, frame, sizeof length);
    return length;
}

inline uint16_t frameId(const void* frame)
{
    return frameLength(static_cast<const char*>(frame) + sizeof(uint16_t));
}

/// A field that is its own bytes. An enumeration has the width of its underlying type.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// std::pair and the like: the two members in turn.
template <class T>
concept Pair = requires(T pair)
{
    pair.first, pair.second;
};

/// A C array or a std::array: its elements, with no count.
template <class T>
concept FixedArray = std::is_array_v<T> || requires(T array)
{
    array.fill(array[0]);
};

} // namespace wire
