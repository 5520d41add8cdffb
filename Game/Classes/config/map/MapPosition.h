#pragma once

#include <cstdint>

/// A map position as one key: x in the low 16 bits, y in the high ones. Each wraps within its half.
constexpr uint32_t packMapPosition(int x, int y)
{
    return static_cast<uint16_t>(x) | static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16;
}
