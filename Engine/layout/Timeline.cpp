/*
 * Moves nodes along the tracks of one animation at a time. `begin` selects the animation and
 * resets the clock, `bindTracks` finds one node for each track, and `show` writes the values for a
 * given time. Each `step` advances the clock, fires the events that have come due and then either
 * shows the new time or handles the end. Callbacks run in the middle of a step and may change
 * anything, so the state is settled before each call and checked again after an event.
 */
#include "Engine/layout/Timeline.h"

#include "Engine/layout/Placement.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {

/// Calls a stored callback, which may replace or clear itself, without the copy that would allocate for a large one:
/// it is moved out for the call and put back unless it was set anew meanwhile. The step keeps the timeline alive.
template <class Callback, class... Args>
void callInPlace(Callback& slot, const unsigned& sets, const Args&... args)
{
    if (!slot)
        return;
    // `sets` is a reference so that it can be read again after the call. A callback that cleared
    // itself leaves the slot as empty as the move did, and only the count tells the two apart.
    const unsigned before = sets;
    Callback callback = std::move(slot);
    slot = nullptr;
    callback(args...);
    if (sets == before && !slot)
        slot = std::move(callback);
}

} // namespace

namespace engine {

namespace {

using Key = TimelineTrack::Key;
using Property = TimelineTrack::Property;

uint8_t toChannel(float value)
{
    // Clamped before the cast, since converting a float outside the range of the type is
    // undefined.
    return static_cast<uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

/// The layout pass knows of the shift, so a pass in mid-flight does not disturb the motion.
void shiftFromPlace(Node& node, Vec2 shift)
{
    layout::PlacementComponent* placement = layout::PlacementComponent::of(node);
    // Without a placement there is no place to be shifted from, so the shift itself is the
    // position.
    if (!placement)
        return node.setPosition(shift);
    const Vec2 previous(std::exchange(placement->state(layout::kHorizontal).shift, shift.x),
                        std::exchange(placement->state(layout::kVertical).shift, shift.y));
    // Only the difference is added: with the old shift 10 and the new one 15, a node at 110 goes
    // to 115, wherever the layout has put it.
    node.setPosition(node.getPosition() + shift - previous);
}

/// Tells the node's placement how far `move`, a track of the animation that begins, moves it from its place; none
/// when null.
void setReach(Node& node, const TimelineTrack* move)
{
    layout::PlacementComponent* placement = layout::PlacementComponent::of(node);
    if (!placement)
        return;
    for (const layout::Axis axis : {layout::kHorizontal, layout::kVertical}) {
        layout::PlacementComponent::AxisState& state = placement->state(axis);
        state.reachLow = 0;
        state.reachHigh = 0;
        if (!move)
            continue;
        // Starts from the first key and not from 0, so that keys of 20 and 30 give the range 20 to
        // 30.
        state.reachLow = state.reachHigh =
            axis == layout::kHorizontal ? move->keys.front().value.x : move->keys.front().value.y;
        for (const Key& key : move->keys) {
            const float value = axis == layout::kHorizontal ? key.value.x : key.value.y;
            state.reachLow = std::min(state.reachLow, value);
            state.reachHigh = std::max(state.reachHigh, value);
        }
    }
}

void showPicture(Node& node, const std::string& picture)
{
    // `show` runs in each playing step, so a picture is set only when it differs.
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getPicture() != picture)
        sprite->setPicture(picture);
    else if (auto* image = dynamic_cast<ImageView*>(&node); image && image->getPicture() != picture)
        image->setPicture(picture);
}

void showTrack(const TimelineTrack& track, Node& node, float time)
{
    // Finds the first key later than `time`. Before the first key its value holds, and after the
    // last key the last value holds. In between the values are mixed: with keys at 1 s and 3 s,
    // time 2 gives the fraction 0.5, which is then eased. As `next` is strictly later than `time`,
    // the divisor is never zero.
    const auto next =
        std::find_if(track.keys.begin(), track.keys.end(), [time](const Key& key) { return key.time > time; });
    const Key& key = next == track.keys.begin() ? *next : *(next - 1);
    Vec3 value = key.value;
    if (next != track.keys.begin() && next != track.keys.end())
        value = mix(key.value, next->value, applyEase(track.ease, (time - key.time) / (next->time - key.time)));

    // Visible and Picture read the key and not the mix, so they switch at the key's time. Opacity
    // keys run to 255, while those of Tint run to 1.
    switch (track.property) {
    case Property::Position:
        return node.setPosition(value.x, value.y);
    case Property::Move:
        return shiftFromPlace(node, {value.x, value.y});
    case Property::Scale:
        return node.setScale(value.x, value.y);
    case Property::Rotation:
        return node.setRotation(value.x);
    case Property::Opacity:
        return node.setOpacity(toChannel(value.x));
    case Property::Tint:
        return node.setColor({toChannel(value.x * 255), toChannel(value.y * 255), toChannel(value.z * 255)});
    case Property::Visible:
        return node.setVisible(key.value.x != 0);
    case Property::Picture:
        return showPicture(node, key.picture);
    }
}

} // namespace

Timeline::Timeline(std::shared_ptr<const TimelineData> animations) : m_animations(std::move(animations)) {}

Timeline::~Timeline()
{
    forgetReach();
}

void Timeline::onStop()
{
    forgetReach();
}

void Timeline::forgetReach()
{
    // The references are weak, so nodes destroyed in the meantime are skipped.
    for (const WeakRef<Node>& moved : m_trackNodes)
        if (Node* node = moved.get())
            setReach(*node, nullptr);
}

Timeline* Timeline::clone() const
{
    auto* copy = create<Timeline>(m_animations);
    copy->m_speed = m_speed;
    return copy;
}

bool Timeline::hasAnimation(std::string_view name) const
{
    return std::any_of(m_animations->begin(), m_animations->end(),
                       [name](const TimelineAnimation& animation) { return animation.name == name; });
}

bool Timeline::play(std::string_view name, bool loop)
{
    for (size_t index = 0; index < m_animations->size(); ++index) {
        if ((*m_animations)[index].name == name) {
            begin(index, loop ? AtEnd::Repeat : AtEnd::Stop);
            return true;
        }
    }
    return false;
}

void Timeline::playAll()
{
    begin(0, AtEnd::PlayNext);
}

void Timeline::rewindAndPause()
{
    // The animation counts as unfinished, so `resume` plays it from here.
    begin(0, AtEnd::Stop);
    pause();
}

void Timeline::onStart()
{
    // An animation begun before there was a target has bound no nodes, so they are looked up now.
    bindTracks();
    if (m_playing)
        show(static_cast<float>(m_time));
}

void Timeline::begin(size_t index, AtEnd atEnd)
{
    // All fields are set before `bindTracks` and `show`, which read the current animation. The
    // raised count tells a running `fireDueEvents` to give up its old animation.
    m_current = index;
    m_atEnd = atEnd;
    m_time = 0;
    m_nextEvent = 0;
    m_playing = true;
    m_unfinished = true;
    ++m_beginCount;
    bindTracks();
    show(0);
}

void Timeline::bindTracks()
{
    // Must come before the list is cleared, because it walks the old nodes.
    forgetReach();
    m_trackNodes.clear();
    Node* root = getTarget();
    if (!root)
        return;
    for (const TimelineTrack& track : getCurrentAnimation().tracks) {
        Node* node = track.node.empty() ? root : root->findDescendant(track.node);
        // A node that is not found is stored as null, which keeps the indices equal to those of
        // the tracks.
        m_trackNodes.emplace_back(node);
        if (node && track.property == Property::Move)
            setReach(*node, &track);
    }
}

void Timeline::show(float time)
{
    const std::vector<TimelineTrack>& tracks = getCurrentAnimation().tracks;
    // Counts the bound nodes and not the tracks, as there are none while the timeline has no
    // target.
    for (size_t index = 0; index < m_trackNodes.size(); ++index) {
        if (Node* node = m_trackNodes[index])
            showTrack(tracks[index], *node, time);
    }
}

void Timeline::step(double dt)
{
    if (!m_playing)
        return;
    const Ref<Timeline> keepAlive(this);
    // A negative speed counts as 0: time never runs backwards.
    m_time += dt * std::max(m_speed, 0.0f);
    if (!fireDueEvents())
        return;
    if (m_time + kTimeTolerance < getCurrentAnimation().duration)
        show(static_cast<float>(m_time + kTimeTolerance));
    else
        reachEnd();
}

/// False when a callback has paused, stopped or redirected the timeline.
bool Timeline::fireDueEvents()
{
    const std::vector<TimelineEvent>& events = getCurrentAnimation().events;
    const unsigned beginCount = m_beginCount;
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= m_time + kTimeTolerance) {
        // Counted as passed before the call, so that an event whose callback pauses does not fire
        // again on resuming.
        const TimelineEvent& event = events[m_nextEvent++];
        // The callback finds the nodes as they stand at the event's own time, not at the end of
        // the frame.
        show(event.time);
        callInPlace(m_onFrameEvent, m_frameEventSets, event.name);
        if (beginCount != m_beginCount)
            return false;
        if (!m_playing || !getTarget()) {
            // The rest of the frame is dropped: if time went to 1.3 and the event at 1.0 paused,
            // playing resumes from 1.0.
            m_time = event.time;
            return false;
        }
    }
    return true;
}

void Timeline::reachEnd()
{
    const float duration = getCurrentAnimation().duration;
    show(duration);
    // The next animation starts at 0, and the last-frame callback waits for the end of the whole
    // chain.
    if (m_atEnd == AtEnd::PlayNext && m_current + 1 < m_animations->size())
        return begin(m_current + 1, AtEnd::PlayNext);

    if (m_atEnd == AtEnd::Repeat) {
        // Carries the surplus into the next round: with a duration of 1, time 1.25 becomes 0.25.
        // The tolerance can bring the end slightly early, hence the `max`, and a duration of 0
        // would make `fmod` return NaN.
        m_time = duration > 0 ? std::fmod(std::max(m_time - duration, 0.0), duration) : 0;
        m_nextEvent = 0;
    } else {
        m_playing = false;
        m_unfinished = false;
    }
    // Comes last, so that an animation begun by the callback is not overwritten here.
    callInPlace(m_onLastFrame, m_lastFrameSets);
}

} // namespace engine
