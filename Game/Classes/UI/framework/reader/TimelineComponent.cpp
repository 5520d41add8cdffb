/*
 * Groups the animations of a nested layout by name and plays them in a chain without a
 * `SimpleCSReader`. `attachAndAutoplay` stores the groups in a component on the timeline's target,
 * and `playChain` looks them up there at each hand-over, so a missing target or component ends the
 * chain.
 */
#include "UI/framework/reader/TimelineComponent.h"

#include "Engine/layout/Timeline.h"
#include "Engine/scene/Node.h"

using namespace engine;

AnimationName::AnimationName(const std::string& name)
{
    const size_t first = name.find('_');
    // Without an underscore `first` is `npos` and the whole name becomes the group. "chip_idle_2"
    // gives "chip" and "idle"; the third piece is dropped.
    group = name.substr(0, first);
    if (first != std::string::npos) {
        const std::string rest = name.substr(first + 1);
        successor = rest.substr(0, rest.find('_'));
    }
}

void TimelineComponent::attachAndAutoplay(Timeline& timeline)
{
    Node* target = timeline.getTarget();
    if (!target)
        return;
    auto* component = create<TimelineComponent>();
    target->addComponent(component);

    for (const TimelineAnimation& animation : timeline.getAnimations()) {
        // Either name settles the matter and ends the scan: "autoplay" plays once and
        // "autoplay_autoplay" loops.
        if (animation.name == kAutoplayGroup || animation.name == "autoplay_autoplay") {
            timeline.play(animation.name, animation.name != kAutoplayGroup);
            break;
        }
        const AnimationName name(animation.name);
        Group& group = component->m_groups[name.group];
        group.successor += name.successor;
        group.animation = name.successor.empty() ? std::string() : animation.name;
    }

    if (const auto autoplay = component->m_groups.find(kAutoplayGroup); autoplay != component->m_groups.end()) {
        timeline.play(autoplay->second.animation, false);
        timeline.setLastFrameCallback([&timeline] { playChain(timeline, kAutoplayGroup); });
    }
}

void TimelineComponent::playChain(Timeline& timeline, const std::string& group)
{
    const Node* target = timeline.getTarget();
    const auto* component = target ? dynamic_cast<TimelineComponent*>(target->getComponent(kName)) : nullptr;
    if (!component)
        return;
    const auto found = component->m_groups.find(group);
    // A successor that names no group ends the chain here.
    if (found == component->m_groups.end())
        return;
    const std::string& successor = found->second.successor;
    timeline.play(found->second.animation, component->m_groups.contains(successor));
    // The successor is captured as a copy, because the component with the map may be gone by the
    // time the callback runs.
    timeline.setLastFrameCallback([&timeline, successor] { playChain(timeline, successor); });
}
