#pragma once

#include <algorithm>

namespace engine {

/// The one scale at which to rasterise something that is scaled differently along its axes. Pixels made for the
/// longer axis would shimmer along the shorter one, so an enlargement counts only as far as both axes share it.
constexpr float evenScale(float x, float y)
{
    return std::min(std::max(x, y), std::max(std::min(x, y), 1.0f));
}

} // namespace engine
