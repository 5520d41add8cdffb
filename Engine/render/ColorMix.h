#pragma once

#include "Engine/core/Color.h"

#include <algorithm>

namespace engine {

/// The colour at `t`, from 0 to 1, on the way between two others.
constexpr Color mixColors(Color from, Color to, float t)
{
    // Kept within the two, so that the sum below can be neither negative nor past 255.5.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(a + (b - a) * t + 0.5f); // NOLINT(bugprone-incorrect-roundings): never negative
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
