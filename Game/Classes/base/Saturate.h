#pragma once

#include <concepts>
#include <limits>
#include <utility>

/// Converts toward zero, as a cast does, but is defined for every input: a value beyond the range of `Int` gives
/// the nearest limit and NaN gives 0. Every float-to-integer conversion of game data goes through here.
template <std::integral Int = int, std::floating_point Float>
constexpr Int saturate(Float value)
{
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value <= static_cast<Float>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<Float>(Limits::max()))
        return Limits::max();
    return static_cast<Int>(value);
}

/// The same for an integer of another width or signedness: the value where `Int` holds it, else the nearest limit.
/// Every narrowing of a number that a server or a record sent goes through here.
template <std::integral Int = int, std::integral From>
constexpr Int saturate(From value)
{
    using Limits = std::numeric_limits<Int>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    if (std::cmp_greater(value, Limits::max()))
        return Limits::max();
    return static_cast<Int>(value);
}

/// The sum, or the nearest limit of `Int` where the sum lies beyond it.
template <std::integral Int>
constexpr Int saturatingAdd(Int a, Int b)
{
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// The difference, or the nearest limit of `Int` where it lies beyond it.
template <std::integral Int>
constexpr Int saturatingSubtract(Int a, Int b)
{
    Int difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
