#pragma once

#include <cstdint>

namespace engine {

/// An RGBA colour, opaque unless said otherwise: `Color{255, 200, 0}`.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color fromRgb(uint32_t rgb)
    {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    /// Tints one colour with another, channel by channel.
    constexpr Color operator*(Color other) const
    {
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }

    static constexpr uint8_t scale(uint8_t channel, uint8_t factor)
    {
        return static_cast<uint8_t>(channel * factor / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A colour with channels from 0 to 1, for shaders and particles.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr ColorF from(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    constexpr bool operator==(const ColorF&) const = default;
};

} // namespace engine
