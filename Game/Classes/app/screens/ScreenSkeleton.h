#pragma once

#include "Engine/core/Geometry.h"

#include <algorithm>

/// The size that the full-screen skeletons are drawn for.
inline constexpr engine::Size kSkeletonDesignSize{540, 960};

/// The scale at which such a skeleton covers an area.
inline float scaleToCover(engine::Size area)
{
    return std::max(area.width / kSkeletonDesignSize.width, area.height / kSkeletonDesignSize.height);
}
