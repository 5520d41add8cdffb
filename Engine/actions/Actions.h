#pragma once

#include "Engine/actions/Action.h"
#include "Engine/actions/Easing.h"
#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/InlineFunction.h"

#include <array>
#include <span>
#include <vector>

/// The stock actions. Times are in seconds.
///
///     using namespace engine::act;
///     icon->runAction(sequence(ease(Ease::BackOut, scaleTo(0.2, 1)), delay(1), fadeOut(0.3), removeSelf()));
namespace engine::act {

using engine::Ease;

/// Moves add up: several may run on one node, and the node may be moved by hand meanwhile.
Action* moveTo(double seconds, Vec2 position);
Action* moveBy(double seconds, Vec2 offset);
Action* jumpTo(double seconds, Vec2 position, float height, int jumps);
Action* jumpBy(double seconds, Vec2 offset, float height, int jumps);
Action* bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The points are relative to where the node starts.
Action* bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* scaleTo(double seconds, float scale);
Action* scaleTo(double seconds, float x, float y);
Action* scaleBy(double seconds, float factor);
Action* scaleBy(double seconds, float x, float y);
/// Turns the shorter way round.
Action* rotateTo(double seconds, float degrees);
Action* rotateBy(double seconds, float degrees);
Action* rotate3DTo(double seconds, Vec3 degrees);
Action* rotate3DBy(double seconds, Vec3 degrees);
Action* fadeTo(double seconds, uint8_t opacity);
Action* fadeIn(double seconds);
Action* fadeOut(double seconds);
Action* tintTo(double seconds, Color color);
/// Changes the content size, from the one the node has when the action starts.
Action* resizeTo(double seconds, Size size);
/// Leaves the node as visible as it was.
Action* blink(double seconds, int times);
/// Hands `apply` a value that runs from `from` to `to`.
Action* tween(double seconds, float from, float to, InlineFunction<void(float value)> apply);
/// Moves the node so that `followed` stays in the middle of the screen, within `bounds` unless they are empty.
/// Ends when `followed` is gone.
Action* follow(Node* followed, const Rect& bounds = {});

Action* delay(double seconds);
Action* call(InlineFunction<void()> callback);
Action* callWithNode(InlineFunction<void(Node* target)> callback);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf(bool cleanup = true);

/// One after the other; null entries are skipped.
Action* sequence(std::span<Action* const> actions);
Action* sequence(const std::vector<Action*>& actions);
/// All at once, for as long as the longest; null entries are skipped.
Action* spawn(std::span<Action* const> actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
/// Has no end, so it cannot be eased or spawned; in a sequence it must come last.
Action* repeatForever(Action* action);
/// Runs `action` on another node, as a step of this node's sequence.
Action* onNode(Node* node, Action* action);
Action* speed(Action* action, float factor);

Action* ease(Ease curve, Action* action);
/// Power curves: progress^rate, progress^(1/rate), and the first mirrored about the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeWith(Action* action, InlineFunction<float(float progress)> curve);

template <class... More>
Action* sequence(Action* first, More... more)
{
    const std::array<Action*, 1 + sizeof...(More)> actions{first, more...};
    return sequence(std::span<Action* const>(actions));
}

template <class... More>
Action* spawn(Action* first, More... more)
{
    const std::array<Action*, 1 + sizeof...(More)> actions{first, more...};
    return spawn(std::span<Action* const>(actions));
}

inline Action* callAfter(double seconds, InlineFunction<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

/// Fills a bar or a radial progress (any node with `setPercent`) from one percentage to another.
template <class Bar>
Action* progress(double seconds, Bar* bar, float from, float to)
{
    return tween(seconds, from, to, [watched = WeakRef<Bar>(bar)](float percent) {
        if (watched)
            watched->setPercent(percent);
    });
}

} // namespace engine::act
