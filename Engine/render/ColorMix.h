#pragma once

#include "Engine/core/Color.h"

namespace engine {

/// The colour at `t`, from 0 to 1, on the way between two others.
constexpr Color mixColors(Color from, Color to, float t)
{
    const auto channel = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
