/*
 * Builds the actions that change a node's properties over time. The scale, rotation, opacity and
 * tint factories hand a reader and a setter to `change`, which reads the property when the action
 * starts and works out each state from that value, so rounding does not pile up. The position
 * factories give `Travel` a path instead, which lets several moves on one node add up.
 */
#include "Engine/actions/Actions.h"

#include "Engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

/// Like `mix`, but exact at both ends.
template <class T>
T blend(const T& from, const T& to, float t)
{
    return from * (1 - t) + to * t;
}

uint8_t blendChannel(uint8_t from, uint8_t to, float t)
{
    // Blends as floats, since `blend<uint8_t>` would cut off the fraction: 0 to 255 at 0.5 is
    // 127.5 and rounds to 128. The clamp keeps a progress outside 0 to 1 from wrapping: 1.2 gives
    // 306, shown as 255 rather than 50.
    return static_cast<uint8_t>(std::clamp(std::lround(blend<float>(from, to, t)), 0L, 255L));
}

/// Reads a starting value from the node, then has `apply(node, start, progress)` show each state.
template <class Read, class Apply>
class Change final : public Action {
public:
    Change(double seconds, Read read, Apply apply) : Action(seconds), m_read(std::move(read)), m_apply(std::move(apply))
    {}

private:
    // `std::invoke` takes a getter such as `&Node::getRotation` as well as a function such as
    // `scaleOf`.
    void onStart() override { m_start = std::invoke(m_read, *getTarget()); }
    void update(float progress) override { m_apply(*getTarget(), m_start, progress); }

    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, const Node&> m_start{};
};

template <class Read, class Apply>
Action* change(double seconds, Read read, Apply apply)
{
    return create<Change<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

/// Grows or shrinks the node's content size; the mask and the panels that slide in use it.
class ResizeTo final : public Action {
public:
    ResizeTo(double seconds, Size size) : Action(seconds), m_end(size) {}

private:
    void onStart() override
    {
        m_start = getTarget()->getContentSize();
        m_difference = m_end - m_start;
    }

    void update(float progress) override
    {
        // The sum need not come out exactly at the end size.
        getTarget()->setContentSize(progress >= 1 ? m_end : m_start + m_difference * progress);
    }

    Size m_start;
    Size m_end;
    Size m_difference;
};

/// Leads the node along a path, shifted by however far something else moves the node meanwhile.
class Travel final : public Action {
public:
    using Path = InlineFunction<Vec2(Vec2 start, float progress)>;

    Travel(double seconds, Path path) : Action(seconds), m_path(std::move(path)) {}

private:
    void onStart() override
    {
        m_start = m_lastPosition = getTarget()->getPosition();
        // A second run must not inherit the shift of the first.
        m_drift = {};
    }

    void update(float progress) override
    {
        Node& node = *getTarget();
        // If the path put the node at 10 and something else has since moved it to 13, the drift
        // grows by 3 and stays in the later positions. Two `moveBy` actions of (10, 0) and (0, 5)
        // run together thus add up to (10, 5).
        m_drift += node.getPosition() - m_lastPosition;
        // The remembered position includes the drift; without it the same shift would be counted
        // again in the next update.
        m_lastPosition = m_path(m_start, progress) + m_drift;
        node.setPosition(m_lastPosition);
    }

    Path m_path;
    Vec2 m_start;
    Vec2 m_lastPosition;
    Vec2 m_drift;
};

class Blink final : public Action {
public:
    Blink(double seconds, int times) : Action(seconds), m_times(static_cast<float>(times)) {}

private:
    void onStart() override { m_wasVisible = getTarget()->isVisible(); }
    // Stopping halfway may fall in a hidden phase, so the visibility is put back here too.
    void onStop() override { getTarget()->setVisible(m_wasVisible); }
    void update(float progress) override
    {
        // Each blink is hidden for its first half: with 2 blinks, progress 0.1 gives 0.2, hidden,
        // and 0.3 gives 0.6, visible. At progress 1 the remainder is 0 again and would hide the
        // node, hence the separate case.
        getTarget()->setVisible(progress < 1 ? std::fmod(progress * m_times, 1.0f) > 0.5f : m_wasVisible);
    }

    float m_times;
    bool m_wasVisible = true;
};

// Shifts its target against the movement of `followed`, so that the followed node's position lands
// in the middle of the window. It is done only once that node is gone.
class Follow final : public Action {
public:
    Follow(Node* followed, const Rect& bounds) : Action(kEndless), m_followed(followed), m_bounds(bounds) {}

    bool isDone() const override { return !m_followed; }

private:
    /// Keeps a window of `view` inside `low` to `high`, or centres it on them if it is the larger.
    static float confine(float center, float view, float low, float high)
    {
        // With a view of 100 and limits 0 and 300, a centre of 20 becomes 50. With limits 0 and 80
        // the result is 40 for any centre; `std::clamp` would be undefined there, its lower bound
        // 50 being above its upper bound 30.
        return high - low <= view ? (low + high) / 2 : std::clamp(center, low + view / 2, high - view / 2);
    }

    void update(float) override
    {
        if (!m_followed)
            return;
        const Size view = winSize();
        Vec2 center = m_followed->getPosition();
        // Empty bounds mean no limit.
        if (!m_bounds.isEmpty()) {
            center = {confine(center.x, view.width, m_bounds.minX(), m_bounds.maxX()),
                      confine(center.y, view.height, m_bounds.minY(), m_bounds.maxY())};
        }
        getTarget()->setPosition(view.center() - center);
    }

    WeakRef<Node> m_followed;
    Rect m_bounds;
};

// Each jump is a parabola, 0 at phase 0 and `height` at phase 0.5. Two jumps of 80 reach 80 at
// progress 0.25 and 0 at 0.5; at progress 1 the phase wraps to 0, so the node lands exactly.
Vec2 hops(float height, int jumps, float progress)
{
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Vec2 cubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const Vec2 middle = blend(control1, control2, t);
    return blend(blend(blend(start, control1, t), middle, t), blend(middle, blend(control2, end, t), t), t);
}

/// The angle equal to `from` that is nearest to `to`.
float nearestTurn(float from, float to)
{
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 leaves 20, so
    // the turn starts at -10 and covers 20 degrees instead of 340.
    return to - std::remainder(to - from, 360.0f);
}

Vec3 scaleOf(const Node& node)
{
    return {node.getScaleX(), node.getScaleY(), node.getScaleZ()};
}

void applyScale(Node& node, Vec3 scale)
{
    node.setScale(scale.x, scale.y);
    node.setScaleZ(scale.z);
}

// The goal is worked out from the scale at the start, not the current one: 0.5 with a factor of 3
// goes to 1.5.
Action* scaleByFactors(double seconds, Vec3 factors)
{
    return change(seconds, scaleOf, [factors](Node& node, Vec3 from, float t) {
        applyScale(node, blend(from, Vec3{from.x * factors.x, from.y * factors.y, from.z * factors.z}, t));
    });
}

} // namespace

Action* moveTo(double seconds, Vec2 position)
{
    return create<Travel>(seconds, [position](Vec2 start, float t) { return blend(start, position, t); });
}

Action* moveBy(double seconds, Vec2 offset)
{
    return create<Travel>(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action* jumpTo(double seconds, Vec2 position, float height, int jumps)
{
    return create<Travel>(seconds,
                          [=](Vec2 start, float t) { return blend(start, position, t) + hops(height, jumps, t); });
}

Action* jumpBy(double seconds, Vec2 offset, float height, int jumps)
{
    return create<Travel>(seconds, [=](Vec2 start, float t) { return start + offset * t + hops(height, jumps, t); });
}

Action* bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return create<Travel>(seconds, [=](Vec2 start, float t) { return cubicBezier(start, control1, control2, end, t); });
}

// The control points and the end are offsets from the start, so the curve is worked out from zero
// and then added.
Action* bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return create<Travel>(seconds,
                          [=](Vec2 start, float t) { return start + cubicBezier({}, control1, control2, end, t); });
}

Action* scaleTo(double seconds, float scale)
{
    return change(seconds, scaleOf, [scale](Node& node, Vec3 from, float t) {
        applyScale(node, blend(from, Vec3{scale, scale, scale}, t));
    });
}

// Leaves the z scale alone, unlike the version with one value.
Action* scaleTo(double seconds, float x, float y)
{
    return change(seconds, scaleOf,
                  [x, y](Node& node, Vec3 from, float t) { node.setScale(blend(from.x, x, t), blend(from.y, y, t)); });
}

Action* scaleBy(double seconds, float factor)
{
    return scaleByFactors(seconds, {factor, factor, factor});
}

Action* scaleBy(double seconds, float x, float y)
{
    return scaleByFactors(seconds, {x, y, 1});
}

Action* rotateTo(double seconds, float degrees)
{
    return change(seconds, &Node::getRotation, [degrees](Node& node, float from, float t) {
        node.setRotation(blend(nearestTurn(from, degrees), degrees, t));
    });
}

// Turns the full amount, without the shortcut of `rotateTo`: 720 makes two whole turns.
Action* rotateBy(double seconds, float degrees)
{
    return change(seconds, &Node::getRotation,
                  [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* rotate3DTo(double seconds, Vec3 degrees)
{
    return change(seconds, &Node::getRotation3D, [degrees](Node& node, Vec3 from, float t) {
        const Vec3 start{nearestTurn(from.x, degrees.x), nearestTurn(from.y, degrees.y),
                         nearestTurn(from.z, degrees.z)};
        node.setRotation3D(blend(start, degrees, t));
    });
}

Action* rotate3DBy(double seconds, Vec3 degrees)
{
    return change(seconds, &Node::getRotation3D,
                  [degrees](Node& node, Vec3 from, float t) { node.setRotation3D(from + degrees * t); });
}

Action* fadeTo(double seconds, uint8_t opacity)
{
    return change(seconds, &Node::getOpacity,
                  [opacity](Node& node, uint8_t from, float t) { node.setOpacity(blendChannel(from, opacity, t)); });
}

Action* fadeIn(double seconds)
{
    return fadeTo(seconds, 255);
}

Action* fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

// The alpha of both colours is ignored; the node is given an opaque one.
Action* tintTo(double seconds, Color color)
{
    return change(seconds, &Node::getColor, [color](Node& node, Color from, float t) {
        node.setColor(
            {blendChannel(from.r, color.r, t), blendChannel(from.g, color.g, t), blendChannel(from.b, color.b, t)});
    });
}

Action* resizeTo(double seconds, Size size)
{
    return create<ResizeTo>(seconds, size);
}

Action* blink(double seconds, int times)
{
    return create<Blink>(seconds, times);
}

// Borrows `change` with a reader that ignores the node and returns `from`.
Action* tween(double seconds, float from, float to, InlineFunction<void(float)> apply)
{
    return change(
        seconds, [from](const Node&) { return from; },
        [to, apply = std::move(apply)](Node&, float start, float t) { apply(blend(start, to, t)); });
}

Action* follow(Node* followed, const Rect& bounds)
{
    return create<Follow>(followed, bounds);
}

} // namespace engine::act
