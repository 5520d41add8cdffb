/*
 * Moves a container inside a clipped view by finger, fling, wheel or animation. Touches arrive
 * directly or through interceptTouchEvent from widgets inside, and both ways lead to press, drag
 * and lift, which step m_gesture from Pressed to Dragging, Pinching or Spent and back to None. A
 * release starts a glide that runs down and springs back from past the ends. Moves go through
 * moveContainer, which tells subclasses the cause, and setScrolling pairs the begin and end hooks.
 * The container is never null once the constructor has run.
 */
#include "Engine/widgets/Scroller.h"

#include "Engine/actions/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/scene/EventDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kGlideKey = "scroller.glide";
// Also serves to ask whether an animated scroll is under way.
constexpr int kScrollActionTag = 0x5C80;
/// In front of the scroller itself, so that the contents are offered a touch first.
constexpr int kContainerOrder = 1;

/// How much of a finger's movement the contents follow once they are past an end.
constexpr float kOverscrollGrip = 0.4f;
/// A fling is as fast as the finger was over this last stretch of time.
constexpr double kFlingSeconds = 0.1;
constexpr float kMaxFlingSpeed = 6000;
constexpr float kRestingSpeed = 20;
/// Speeds and distances decay by a factor of e this many times: over the deceleration time, and per second.
constexpr float kGlideDecay = 4;
// Takes the place of the friction while the contents are past an end.
constexpr float kOverscrollBraking = 40;
// How fast the distance past an end shrinks: at 60 frames a second, by about a fifth each frame.
constexpr float kSpringRate = 14;
constexpr float kWheelStep = 80;

double now()
{
    return static_cast<double>(Clock::monotonicMicros()) / 1e6;
}

/// The motion along one axis after the finger has left.
struct GlideAxis {
    float position;
    // In units per second.
    float velocity;
    // Must not be above the maximum, which std::clamp requires.
    float minimum;
    float maximum;

    /// Answers whether it is still moving.
    bool step(float dt, float friction, bool bounces)
    {
        // Taken before the move, so a glide that crosses an end in this step still has plain
        // friction and is braked from the next one.
        const bool wasOutside = position < minimum || position > maximum;
        const float rate = wasOutside ? kOverscrollBraking : friction;
        const float decay = std::exp(-rate * dt);
        // The exact distance under exponential decay, so the path does not depend on the frame
        // rate. At speed 1000, friction 4 and 0.1 seconds it moves about 82 and slows to about
        // 670.
        position += velocity * (1 - decay) / rate;
        // Exponential decay never reaches zero by itself, so a slow enough glide is ended here.
        velocity = std::abs(velocity * decay) < kRestingSpeed ? 0 : velocity * decay;

        const float limit = std::clamp(position, minimum, maximum);
        if (position != limit && !bounces) {
            position = limit;
            velocity = 0;
        } else if (wasOutside) {
            const float overshoot = (position - limit) * std::exp(-kSpringRate * dt);
            // Snaps to the end itself, so that the comparison below can turn false and the glide
            // can finish.
            position = std::abs(overshoot) < 0.5f ? limit : limit + overshoot;
        }
        // Contents at rest past an end still count as moving until the spring has brought them
        // back.
        return velocity != 0 || position != limit;
    }
};

/// Where a drag by `movement` takes contents that resist being pulled past their ends.
float stretch(float position, float movement, float minimum, float maximum)
{
    const float limit = std::clamp(position, minimum, maximum);
    // Undoes the resistance, adds the finger's movement and applies it afresh, so a finger that
    // goes back retraces its path. From an end at 0, a pull of 50 shows 20 and another 50 shows
    // 40; moving back 100 returns to 0.
    const float unresisted = limit + (position - limit) / kOverscrollGrip + movement;
    const float newLimit = std::clamp(unresisted, minimum, maximum);
    return newLimit + (unresisted - newLimit) * kOverscrollGrip;
}

} // namespace

Scroller::Scroller(Size viewSize, ScrollDirection direction) : Panel(viewSize), m_direction(direction)
{
    setClippingEnabled(true);
    Widget::setTouchEnabled(true);
    replaceContainer(makeRef<Node>());

    const Ref<WheelListener> wheel = makeRef<WheelListener>();
    wheel->onWheel = [this](Vec2 location, float notches) { return onWheel(location, notches); };
    addListener(wheel);
}

void Scroller::replaceContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    // The old container takes its children with it; its size, scale and offset are not carried
    // over.
    if (m_container)
        removeInternalChild(m_container);
    m_container = container;
    // With this anchor the container's position is the content offset, and scaling keeps that
    // corner in place.
    container->setAnchorPoint(kAnchorBottomLeft);
    container->setCascadeOpacityEnabled(true);
    // Not addChild, which this class forwards to the container and so would add it to itself.
    addInternalChild(container, kContainerOrder);
}

void Scroller::addChild(Node* child)
{
    // Children live in the container, so that they scroll along.
    m_container->addChild(child);
}

void Scroller::removeChild(Node* child, bool cleanup)
{
    m_container->removeChild(child, cleanup);
}

void Scroller::removeAllChildren(bool cleanup)
{
    m_container->removeAllChildren(cleanup);
}

Vec2 Scroller::getMinContentOffset() const
{
    const Size spare = getContentSize() - getContainerSize() * m_container->getScale();
    // Contents smaller than the view rest at its top left, hence the positive y. A view of 300 by
    // 200 over contents of 500 by 150 gives a minimum of (-200, 50) and a maximum of (0, 50).
    return {std::min(spare.width, 0.0f), spare.height};
}

Vec2 Scroller::getMaxContentOffset() const
{
    return {0, std::max(getMinContentOffset().y, 0.0f)};
}

Vec2 Scroller::clampContentOffset(Vec2 offset) const
{
    const Vec2 minimum = getMinContentOffset();
    const Vec2 maximum = getMaxContentOffset();
    return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

void Scroller::moveContainer(Vec2 offset, Cause cause)
{
    m_container->setPosition(offset);
    // Called after the move, so that the hook reads the new offset.
    onContainerMoved(cause);
}

void Scroller::animateContainer(Vec2 offset, float seconds, bool slowsDown, std::function<void()> onArrived)
{
    stopScrolling();
    // Read after stopping, as the end hook may itself move the container. Both ends are members
    // rather than captures, so that scaleAnimatedMove can shift them on the way.
    m_moveFrom = getContentOffset();
    m_moveTo = offset;
    Action* move = act::tween(seconds, 0, 1, [this](float progress) {
        // The last step takes the end as given, free of rounding.
        moveContainer(progress == 1 ? m_moveTo : mix(m_moveFrom, m_moveTo, progress));
    });
    if (slowsDown)
        move = act::ease(Ease::CubicOut, move);
    m_container->runAction(act::sequence(move, onArrived ? act::call(std::move(onArrived)) : nullptr),
                           kScrollActionTag);
}

void Scroller::scaleAnimatedMove(Vec2 viewPoint, float ratio)
{
    if (!m_container->getActionByTag(kScrollActionTag))
        return;
    // The same mapping that a zoom applies to the offset: about view point 100 at ratio 2, an end
    // at -50 becomes -200.
    m_moveFrom = viewPoint - (viewPoint - m_moveFrom) * ratio;
    m_moveTo = viewPoint - (viewPoint - m_moveTo) * ratio;
}

void Scroller::stopScrolling()
{
    haltContainer();
    // While fingers drag or pinch, the scroll lasts until they are lifted.
    if (m_gesture != Gesture::Dragging && m_gesture != Gesture::Pinching)
        setScrolling(false);
}

void Scroller::haltContainer()
{
    // Leaves the scrolling state alone, so a drag that takes over from a glide continues the same
    // scroll without another end and begin.
    unschedule(kGlideKey);
    m_container->stopActionByTag(kScrollActionTag);
    m_velocity = {};
}

void Scroller::setScrolling(bool scrolling)
{
    if (scrolling == m_scrolling)
        return;
    // Changed before the hook runs, so that a hook which asks or stops the scrolling finds the new
    // state.
    m_scrolling = scrolling;
    if (scrolling)
        onScrollBegan();
    else
        onScrollEnded();
}

bool Scroller::onTouchBegan(const Touch& touch)
{
    // m_propagating is set while an event is handed outwards; one that comes back here meanwhile
    // would be handled twice.
    if (m_propagating || !isTouchEnabled() || !acceptsTouchAt(touch.location))
        return false;
    press(touch);
    return Panel::onTouchBegan(touch);
}

void Scroller::onTouchMoved(const Touch& touch)
{
    // Fingers that press turned away are not tracked, and their later events stop here.
    if (m_propagating || !findTouch(touch.id))
        return;
    drag(touch);
    if (m_gesture != Gesture::Pressed)
        setHighlighted(false);
    Panel::onTouchMoved(touch);
}

void Scroller::onTouchEnded(const Touch& touch)
{
    if (m_propagating || !findTouch(touch.id))
        return;
    lift(touch, false);
    Panel::onTouchEnded(touch);
}

void Scroller::onTouchCancelled(const Touch& touch)
{
    if (m_propagating || !findTouch(touch.id))
        return;
    lift(touch, true);
    Panel::onTouchCancelled(touch);
}

void Scroller::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    // A touch that began on a widget inside. The last branch excludes Began, so a press on a
    // disabled scroller does not count as a release.
    if (phase == TouchPhase::Began && isTouchEnabled())
        press(touch);
    else if (phase == TouchPhase::Moved)
        drag(touch);
    else if (phase != TouchPhase::Began)
        lift(touch, phase == TouchPhase::Cancelled);

    // The widget under the finger loses its pressed look once the touch has become a scroll.
    if (m_gesture == Gesture::Dragging || m_gesture == Gesture::Pinching)
        sender->setHighlighted(false);
    propagateTouchEvent(phase, sender, touch);
}

void Scroller::propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    // A gesture that this view has taken is over for those around it.
    const bool taken = m_gesture == Gesture::Dragging || m_gesture == Gesture::Pinching;
    // Such as the second finger of a pinch, of which the outer widgets need not hear.
    if (taken && phase == TouchPhase::Began)
        return;
    m_propagating = true;
    Panel::propagateTouchEvent(taken ? TouchPhase::Cancelled : phase, sender, touch);
    m_propagating = false;
}

Touch* Scroller::findTouch(int id)
{
    // The result points into m_touches and is good only until that list changes.
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.id == id; });
    return found != m_touches.end() ? &*found : nullptr;
}

void Scroller::press(const Touch& touch)
{
    // Forget fingers whose release never arrived, and this one if it is announced twice.
    const std::vector<Touch> down = EventDispatcher::instance().getTouches();
    std::erase_if(m_touches, [&](const Touch& held) {
        return held.id == touch.id ||
               std::none_of(down.begin(), down.end(), [&](const Touch& other) { return other.id == held.id; });
    });
    // Further fingers are ignored: one is followed, or two where pinching is possible.
    if (m_touches.size() >= (canPinch() ? 2u : 1u))
        return;

    m_touches.push_back(touch);
    // Also turns a drag under way, or the finger left from an earlier pinch, into a pinch.
    if (m_touches.size() == 2) {
        m_gesture = Gesture::Pinching;
        return;
    }
    m_gesture = Gesture::Pressed;
    // A fling must not be measured from the previous gesture.
    m_samples.clear();
    addSample(touch.location);
    // A finger catches a glide, but an animated scroll goes on until there is a real drag.
    unschedule(kGlideKey);
    m_velocity = {};
}

void Scroller::drag(const Touch& touch)
{
    Touch* held = findTouch(touch.id);
    if (!held)
        return;
    if (m_gesture == Gesture::Pinching) {
        pinch(*held, touch.location);
        return;
    }
    if (m_gesture == Gesture::Pressed)
        decideGesture(touch);
    // Looked up again because decideGesture runs the begin hook, which may disable touches and so
    // empty the list.
    held = findTouch(touch.id);
    if (m_gesture != Gesture::Dragging || !held)
        return;

    // The held location stays at the press until the drag starts, so the first movement includes
    // the threshold and the contents do not lag behind the finger.
    const Vec2 movement = convertToNodeSpace(touch.location) - convertToNodeSpace(held->location);
    held->location = touch.location;
    addSample(touch.location);
    if (movement != Vec2())
        dragBy(alongDirection(movement));
}

void Scroller::decideGesture(const Touch& touch)
{
    // The touch must be held; drag has checked that.
    const Vec2 start = findTouch(touch.id)->location;
    if (start.distance(touch.location) < kDragThreshold)
        return;
    // Leaves the gesture to a draggable around this one if the contents cannot move that way. With
    // none around, the drag goes ahead and may stretch past the end.
    if (!canFollow(convertToNodeSpace(touch.location) - convertToNodeSpace(start)) && isInsideDraggable()) {
        m_gesture = Gesture::Spent;
        return;
    }
    m_gesture = Gesture::Dragging;
    haltContainer();
    setScrolling(true);
}

bool Scroller::canFollow(Vec2 movement) const
{
    const Vec2 range = alongDirection(getMaxContentOffset() - getMinContentOffset());
    // Judged along the main axis of the movement: for (3, -10) the vertical range counts, and it
    // is 0 in a view that scrolls only sideways.
    return (std::abs(movement.x) > std::abs(movement.y) ? range.x : range.y) >= 1;
}

Vec2 Scroller::alongDirection(Vec2 movement) const
{
    return {scrollsHorizontally() ? movement.x : 0, scrollsVertically() ? movement.y : 0};
}

void Scroller::dragBy(Vec2 movement)
{
    const Vec2 offset = getContentOffset();
    if (!m_bounces) {
        moveContainer(clampContentOffset(offset + movement), Cause::Player);
        return;
    }
    const Vec2 minimum = getMinContentOffset();
    const Vec2 maximum = getMaxContentOffset();
    moveContainer(
        {stretch(offset.x, movement.x, minimum.x, maximum.x), stretch(offset.y, movement.y, minimum.y, maximum.y)},
        Cause::Player);
}

void Scroller::pinch(Touch& held, Vec2 location)
{
    const float before = m_touches[0].location.distance(m_touches[1].location);
    // held is one of the two entries in m_touches, so this changes the distance measured next.
    // Fingers going from 100 to 150 apart give a factor of 1.5.
    held.location = location;
    const float after = m_touches[0].location.distance(m_touches[1].location);
    const Vec2 center = (m_touches[0].location + m_touches[1].location) / 2;
    // Avoids dividing by almost nothing. The location is already stored, so the pinch carries on
    // from here.
    if (before < 1 || after < 1)
        return;
    haltContainer();
    onPinched(center, after / before);
}

void Scroller::lift(const Touch& touch, bool cancelled)
{
    // A release that is reported twice, or for a finger that was not tracked, ends here.
    if (std::erase_if(m_touches, [&](const Touch& held) { return held.id == touch.id; }) == 0)
        return;

    const Gesture gesture = m_gesture;
    if (!m_touches.empty()) {
        // The finger left over from a pinch neither drags nor taps.
        m_gesture = Gesture::Spent;
        return;
    }
    m_gesture = Gesture::None;
    const bool flung = gesture == Gesture::Dragging && !cancelled;
    // Without a fling this still runs, to bring back contents left past an end or to end the
    // scroll. An animated scroll that the finger did not interrupt goes on.
    if (!m_container->getActionByTag(kScrollActionTag))
        startGlide(flung ? flingVelocity() : Vec2());

    // Follows startGlide, so without a glide the scroll's end hook comes before this one. A tap
    // checks the distance again because the release may be farther away than the last reported
    // move.
    if (flung)
        onDragReleased();
    else if (gesture == Gesture::Pressed && !cancelled && touch.startLocation.distance(touch.location) < kDragThreshold)
        onTapped(touch);
}

void Scroller::addSample(Vec2 point)
{
    const double time = now();
    std::erase_if(m_samples, [time](const Sample& sample) { return time - sample.time > kFlingSeconds + 1e-3; });
    m_samples.push_back({time, point});
}

Vec2 Scroller::flingVelocity() const
{
    const double time = now();
    const auto first = std::find_if(m_samples.begin(), m_samples.end(), [time](const Sample& sample) {
        return time - sample.time <= kFlingSeconds + 1e-3;
    });
    // A finger that rested before its release has no recent sample and does not fling. A
    // deceleration time of 0 turns flinging off.
    if (first == m_samples.end() || time - first->time < 1e-3 || m_decelerationTime <= 0)
        return {};

    const Vec2 travelled = convertToNodeSpace(m_samples.back().point) - convertToNodeSpace(first->point);
    // Divides by the time up to now, not to the last sample, so a pause counts: 60 units within
    // 0.05 seconds and a rest of 0.05 give 600, not 1200.
    const Vec2 velocity = alongDirection(travelled) / static_cast<float>(time - first->time);
    // Shortens without turning: (8000, 6000) becomes (4800, 3600).
    return velocity.length() > kMaxFlingSpeed ? velocity.normalized() * kMaxFlingSpeed : velocity;
}

void Scroller::startGlide(Vec2 velocity)
{
    m_velocity = velocity;
    // Even without speed, contents past an end need the glide to spring back. Each step holds a
    // reference, since a hook may release the scroller.
    if (velocity == Vec2() && getContentOffset() == clampContentOffset(getContentOffset()))
        setScrolling(false);
    else
        schedule(kGlideKey, 0, [this](float dt) { Ref<Scroller>(this)->glide(dt); });
}

void Scroller::glide(float dt)
{
    const Vec2 offset = getContentOffset();
    const Vec2 minimum = getMinContentOffset();
    const Vec2 maximum = getMaxContentOffset();
    // A deceleration time of 2 gives a friction of 2, so about 2 percent of the speed is left
    // after 2 seconds. The lower bound keeps the spring back possible at a time of 0.
    const float friction = kGlideDecay / std::max(m_decelerationTime, 0.01f);
    GlideAxis x{offset.x, m_velocity.x, minimum.x, maximum.x};
    GlideAxis y{offset.y, m_velocity.y, minimum.y, maximum.y};
    const bool movesInX = x.step(dt, friction, m_bounces);
    const bool movesInY = y.step(dt, friction, m_bounces);

    // Stored before the move, so that a hook which stops the scrolling is not overruled.
    m_velocity = {x.velocity, y.velocity};
    moveContainer({x.position, y.position}, Cause::Player);
    if (!movesInX && !movesInY) {
        unschedule(kGlideKey);
        setScrolling(false);
    }
}

bool Scroller::onWheel(Vec2 location, float notches)
{
    // A positive notch moves towards the top or the left.
    const Vec2 movement = alongDirection(Vec2(notches, -notches) * kWheelStep);
    // A view that moves both ways leaves the wheel to its owner, who may zoom with it.
    if (m_direction == ScrollDirection::Both || !isTouchEnabled() || !canFollow(movement) || !acceptsTouchAt(location))
        return false;
    // The wheel is refused if an unrelated widget covers this one at that point; widgets inside it
    // or around it do not count as cover.
    const Widget* topmost = topmostAt(location);
    if (topmost && topmost != this && !topmost->isDescendantOf(this) && !isDescendantOf(topmost))
        return false;

    // The hooks below may drop the last other reference.
    const Ref<Scroller> self = this;
    haltContainer();
    // Each turn of the wheel is a scroll of its own, begun and ended here unless a finger is
    // holding the contents.
    setScrolling(true);
    moveContainer(clampContentOffset(getContentOffset() + movement), Cause::Player);
    stopScrolling();
    return true;
}

void Scroller::setTouchEnabled(bool enabled)
{
    Panel::setTouchEnabled(enabled);
    // Lifts held fingers as cancelled, so they neither fling nor tap. The touch is copied because
    // lift erases the entry it would otherwise refer to.
    while (!enabled && !m_touches.empty())
        lift(Touch(m_touches.back()), true);
}

void Scroller::onExit()
{
    // Quietly: whoever listens is being taken down as well.
    m_touches.clear();
    m_gesture = Gesture::None;
    // Set directly, so onScrollEnded is not called; a subclass with something to undo does it in
    // its own onExit.
    m_scrolling = false;
    Panel::onExit();
}

void Scroller::copyFrom(const Node& source)
{
    Panel::copyFrom(source);
    const auto& scroller = static_cast<const Scroller&>(source);
    m_direction = scroller.m_direction;
    m_bounces = scroller.m_bounces;
    m_decelerationTime = scroller.m_decelerationTime;
    m_container->setContentSize(scroller.getContainerSize());
    m_container->setScale(scroller.m_container->getScale());
    // Set directly, so copying reports no move. Gesture and speed are not copied, and the copy
    // starts at rest.
    m_container->setPosition(scroller.getContentOffset());
}

} // namespace engine
