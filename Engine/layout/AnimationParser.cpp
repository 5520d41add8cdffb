/*
 * Turns an Animation element into tracks of timed keys and a list of events. parseAnimation reads
 * the declared duration first, because addTracks derives each track's default length from it. One
 * Track element yields a track for each animated attribute it bears, and parseKeys places that
 * attribute's values in time. Attributes are taken off an element as they are read, so the check
 * for other attributes has to come after the reads. At the end the duration grows to cover the
 * last key and event.
 */
#include "Engine/layout/AnimationParser.h"

#include "Engine/layout/Values.h"

#include <algorithm>

namespace engine::layout {

namespace {

using Property = TimelineTrack::Property;

// The Track attributes that carry keys. addTracks walks them in this order, so an element with
// both "scale" and "pos" gives the position track first.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"pos", Property::Position},      {"move", Property::Move},       {"scale", Property::Scale},
    {"rotation", Property::Rotation}, {"opacity", Property::Opacity}, {"tint", Property::Tint},
    {"visible", Property::Visible},   {"picture", Property::Picture},
};

Ease parseEase(const Value& value)
{
    return value.choice<Ease>({{"linear", Ease::Linear},
                               {"in", Ease::QuadIn},
                               {"out", Ease::QuadOut},
                               {"smooth", Ease::SineInOut},
                               {"back", Ease::BackOut},
                               {"bounce", Ease::BounceOut},
                               {"elastic", Ease::ElasticOut}});
}

// A picture's name goes into key.picture and everything else into key.value: a flag as 1 or 0 in
// x, a tint as red, green and blue, the rest as a pair in x and y.
TimelineTrack::Key parseKey(float time, const Value& value, Property property, const Theme& theme)
{
    TimelineTrack::Key key{time, {}, {}};
    if (property == Property::Picture) {
        key.picture = value.text();
    } else if (property == Property::Visible) {
        key.value.x = value.flag() ? 1 : 0;
    } else if (property == Property::Tint) {
        const ColorF color = ColorF::from(value.color(theme));
        key.value = {color.r, color.g, color.b};
    } else {
        const Vec2 pair = value.pair();
        key.value = {pair.x, pair.y};
    }
    return key;
}

/// Keys are "time:value", or bare values spread evenly over `length` seconds.
std::vector<TimelineTrack::Key> parseKeys(const Value& list, Property property, float delay, float length,
                                          const Theme& theme)
{
    const std::vector<Value> entries = list.pieces(' ');
    const bool isStepped = property == Property::Picture || property == Property::Visible;
    // Bare values of a smooth property run from the start to the very end of the length, while
    // each stepped value gets an equal share of it. Over 3 seconds, three smooth values fall at 0,
    // 1.5 and 3 (2 intervals), three stepped ones at 0, 1 and 2 (3 intervals). The max keeps the
    // divisor at 1 for a single smooth value.
    const size_t intervals = isStepped ? entries.size() : std::max<size_t>(entries.size(), 2) - 1;

    std::vector<TimelineTrack::Key> keys;
    for (const Value& entry : entries) {
        const std::vector<Value> parts = entry.pieces(':');
        if (parts.empty() || parts.size() > 2)
            list.reject();
        // The number of keys so far is this entry's index, and entries with a time of their own
        // count too.
        const float share = static_cast<float>(keys.size()) / static_cast<float>(intervals);
        // The delay shifts both forms: "0.5:1" with a delay of 2 falls at 2.5.
        const float time = delay + (parts.size() == 2 ? parts.front().number() : length * share);
        // Two keys may share a time, but none may come before its predecessor; parseAnimation
        // relies on the last key being the latest.
        if (!keys.empty() && time < keys.back().time)
            list.reject();
        keys.push_back(parseKey(time, parts.back(), property, theme));
    }
    // parseAnimation takes the last key of every track, so no track may be left without one.
    if (keys.empty())
        list.reject();
    return keys;
}

// Looks at the element itself and all below it, but skips Animation elements, whose names are not
// names of nodes.
bool hasNode(const Element& element, const std::string& name)
{
    return element.tag != "Animation" &&
           (element.get("name") == name || std::any_of(element.children.begin(), element.children.end(),
                                                       [&](const Element& child) { return hasNode(child, name); }));
}

float takeNumber(Element& element, std::string_view name, float fallback)
{
    const auto value = takeValue(element, name);
    return value ? value->number() : fallback;
}

void addTracks(Element& element, const Element& root, const Theme& theme, TimelineAnimation& animation)
{
    const std::string node = element.take("node");
    if (!node.empty() && !hasNode(root, node))
        element.fail("no node is named \"" + node + "\"");
    const auto ease = takeValue(element, "ease");
    const float delay = takeNumber(element, "delay", 0);
    // Without its own duration a track fills what its delay leaves of the animation: 2 seconds
    // less a delay of 0.5 make 1.5. A delay beyond the end leaves 0, and then all bare values fall
    // at the delay.
    const float length = takeNumber(element, "duration", std::max(animation.duration - delay, 0.0f));

    for (const auto& [attribute, property] : kProperties) {
        if (const auto keys = takeValue(element, attribute)) {
            // An empty name stands for the root, whether the track names the root or no node at
            // all.
            animation.tracks.push_back({node == root.get("name") ? std::string() : node, property,
                                        ease ? parseEase(*ease) : Ease::Linear,
                                        parseKeys(*keys, property, delay, length, theme)});
        }
    }
}

} // namespace

TimelineAnimation parseAnimation(Element element, const Element& root, const Theme& theme)
{
    TimelineAnimation animation;
    animation.name = element.require("name");
    element.take("name");
    animation.duration = std::max(takeNumber(element, "duration", 0), 0.0f);
    rejectOtherAttributes(element);

    for (Element& child : element.children) {
        if (child.tag == "Track")
            addTracks(child, root, theme, animation);
        else if (child.tag == "Event")
            animation.events.push_back({takeNumber(child, "at", 0), child.take("name")});
        else
            child.fail("an animation holds no <" + child.tag + ">");
        rejectOtherAttributes(child);
    }

    // Stable, so that events at the same time keep the order of the file.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    // The declared duration is a minimum: 1 second with a last key at 1.5 becomes 1.5.
    for (const TimelineTrack& track : animation.tracks)
        animation.duration = std::max(animation.duration, track.keys.back().time);
    if (!animation.events.empty())
        animation.duration = std::max(animation.duration, animation.events.back().time);
    return animation;
}

} // namespace engine::layout
