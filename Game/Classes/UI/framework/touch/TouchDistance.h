#pragma once

/// A finger that has moved farther than this is dragging, not tapping or holding.
inline constexpr float kDragThresholdInches = 0.13125f;

/// The length on the device's screen of a distance in design points.
float pointsToInches(float points);

inline bool isDragDistance(float points)
{
    return pointsToInches(points) > kDragThresholdInches;
}
