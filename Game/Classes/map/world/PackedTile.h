#pragma once

#include <cstdint>

/// A tile of the world map as the server packs it into 32 bits, and as the map's registry keys its tiles: x in the
/// low half, y in the high half.
struct PackedTile {
    uint16_t x = 0;
    uint16_t y = 0;

    static constexpr PackedTile of(uint32_t packed)
    {
        return {static_cast<uint16_t>(packed & 0xFFFF), static_cast<uint16_t>(packed >> 16)};
    }
    /// Each coordinate keeps its low 16 bits.
    static constexpr uint32_t pack(int x, int y)
    {
        return (static_cast<uint32_t>(x) & 0xFFFF) | (static_cast<uint32_t>(y) & 0xFFFF) << 16;
    }
};
