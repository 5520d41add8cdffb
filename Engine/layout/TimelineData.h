#pragma once

#include "Engine/actions/Easing.h"
#include "Engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// How one property of one node changes during an animation.
struct TimelineTrack {
    enum class Property { Position, Move, Scale, Rotation, Opacity, Tint, Visible, Picture };

    struct Key {
        float time = 0;
        Vec3 value;
        std::string picture;
    };

    /// Empty is the layout's root.
    std::string node;
    Property property = Property::Position;
    Ease ease = Ease::Linear;
    /// In order of time; never empty.
    std::vector<Key> keys;
};

struct TimelineEvent {
    float time = 0;
    std::string name;
};

struct TimelineAnimation {
    std::string name;
    /// Seconds.
    float duration = 0;
    std::vector<TimelineTrack> tracks;
    /// In order of time.
    std::vector<TimelineEvent> events;
};

/// A layout's animations in file order, shared by all timelines made from it.
using TimelineData = std::vector<TimelineAnimation>;

} // namespace engine
