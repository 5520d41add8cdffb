#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's own.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x0300,
    OneMinusSourceColor = 0x0301,
    SourceAlpha = 0x0302,
    OneMinusSourceAlpha = 0x0303,
    DestinationAlpha = 0x0304,
    OneMinusDestinationAlpha = 0x0305,
    DestinationColor = 0x0306,
    OneMinusDestinationColor = 0x0307,
};

/// The values are OpenGL's own. Overlay needs the advanced blending extension and a program written for it.
enum class BlendEquation : uint16_t { Add = 0x8006, Subtract = 0x800A, ReverseSubtract = 0x800B, Overlay = 0x9296 };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// Textures hold premultiplied alpha, so this is ordinary transparency.
inline constexpr BlendFunc kBlendAlpha{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
/// For programs whose output is not premultiplied.
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendMultiply{BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendOff{BlendFactor::One, BlendFactor::Zero};

} // namespace engine
