#pragma once

#include <cstdint>

/// A sum or a product of 32-bit numbers, cut to the range of an int.
constexpr int clampToInt(int64_t value)
{
    return static_cast<int>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}
