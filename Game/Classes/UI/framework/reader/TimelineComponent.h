#pragma once

#include "Engine/scene/Component.h"

#include <map>
#include <string>

namespace engine {
class Timeline;
}

inline constexpr char kAutoplayGroup[] = "autoplay";

/// The first two '_'-separated pieces of an animation's name.
struct AnimationName {
    explicit AnimationName(const std::string& name);

    std::string group;
    std::string successor;
};

/// The animation groups of a layout that is included in another, kept on that layout's root.
class TimelineComponent : public engine::Component {
public:
    TimelineComponent() : Component(kName) {}

    /// Gives the timeline's target its groups and starts the one named "autoplay".
    static void attachAndAutoplay(engine::Timeline& timeline);

private:
    struct Group {
        std::string successor;
        std::string animation;
    };

    static constexpr char kName[] = "anim_map";

    static void playChain(engine::Timeline& timeline, const std::string& group);

    std::map<std::string, Group> m_groups;
};
