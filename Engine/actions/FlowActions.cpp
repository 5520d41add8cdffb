/*
 * Builds the actions that order, repeat or alter other actions, and those that run a callback.
 * Composites show their parts mostly through `Composite::play`, which starts a part when it is due
 * and stops it at its end; wrappers pass progress or frame time on to a single inner action. A
 * callback may stop or restart the whole from within, so the loops check for that before they
 * touch their state again. Actions without an end have no usable progress, so they are driven
 * through `step` with seconds instead.
 */
#include "Engine/actions/Actions.h"

#include "Engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

using Actions = std::vector<Ref<Action>, BlockAllocator<Ref<Action>>>;

bool isEndless(const Action& action)
{
    return action.getDuration() == Action::kEndless;
}

// The result may be empty: a sequence or spawn of nothing has a duration of 0 and is over after
// its first step.
Actions withoutNulls(std::span<Action* const> actions)
{
    Actions result;
    result.reserve(actions.size());
    for (Action* action : actions) {
        if (action)
            result.emplace_back(action);
    }
    return result;
}

// Has no duration, so when run by itself its first step already finishes it, with a single
// `update`.
class Call final : public Action {
public:
    explicit Call(InlineFunction<void(Node*)> callback) : m_callback(std::move(callback)) {}

private:
    void update(float) override
    {
        if (m_callback)
            m_callback(getTarget());
    }

    InlineFunction<void(Node*)> m_callback;
};

/// An action made of others. A callback among them may stop it or start it anew at any point.
class Composite : public Action {
protected:
    explicit Composite(Actions parts) : m_parts(std::move(parts)) {}

    void onStart() override { ++m_run; }

    void onStop() override
    {
        ++m_run;
        // Parts that have ended or not yet begun have no target, and `stop` passes over them.
        for (const auto& part : m_parts)
            part->stop();
    }

    /// Shows a part as it is `time` seconds after its start, starting it if need be. True if it has ended and this
    /// action may go on.
    bool play(Action& part, double time)
    {
        if (!part.getTarget())
            part.start(getTarget());
        // Within the tolerance a part counts as over: one of 1 s has ended at 0.999995 s, while at
        // 0.5 s it is shown at progress 0.5.
        if (time + kTimeTolerance < part.getDuration()) {
            // A duration of 0 gets here only with a time before the part's start, and must not be
            // divided by.
            part.seek(part.getDuration() > 0 ? time / part.getDuration() : 0);
            return false;
        }
        const unsigned run = m_run;
        part.seek(1);
        // The part's last update stopped or restarted this action. The part is then already
        // stopped or belongs to the new run, so it is left alone, and false ends the caller's
        // loop.
        if (run != m_run)
            return false;
        part.stop();
        return true;
    }

    const Actions m_parts;
    // Raised at each start and stop. Code that calls into a part notes it before and compares it
    // after; a difference means that the state it was working on is no longer its own.
    unsigned m_run = 0;
};

class Sequence final : public Composite {
public:
    explicit Sequence(Actions parts) : Composite(std::move(parts))
    {
        // One endless part makes the sum infinite, and `isEndless` then holds for the whole
        // sequence.
        for (const auto& part : m_parts)
            setDuration(getDuration() + part->getDuration());
    }

    void step(double dt) override
    {
        if (!isEndless(*this))
            return Action::step(dt);
        // Dividing by an infinite duration would give a progress of 0 for good, so the parts are
        // placed by elapsed seconds.
        advance(dt);
        if (playUntil(getElapsed()))
            stepEndlessPart(dt);
    }

    // Only moves forward: when an easing swings back, parts that have ended are not shown again.
    void seek(double progress) override { playUntil(std::max(progress, 0.0) * getDuration()); }

private:
    void onStart() override
    {
        Composite::onStart();
        m_current = 0;
        m_currentStart = 0;
    }

    /// True once an endless part is reached.
    bool playUntil(double time)
    {
        // Several parts may end in one frame. With parts of 0.2, 0 and 1 s, a time of 0.5 s
        // finishes the first two and shows the third at 0.3 s.
        while (m_current < m_parts.size()) {
            Action& part = *m_parts[m_current];
            if (isEndless(part))
                return true;
            if (!play(part, time - m_currentStart))
                break;
            // Adds the nominal duration, not the time at which the frame came, so late frames do
            // not push back the parts that follow. After a restart from a callback `play` has
            // given false, and the reset values stay untouched.
            m_currentStart += part.getDuration();
            ++m_current;
        }
        return false;
    }

    void stepEndlessPart(double dt)
    {
        Action& part = *m_parts[m_current];
        if (!part.getTarget())
            part.start(getTarget());
        // The part keeps its own time from here on.
        part.step(dt);
    }

    size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn final : public Composite {
public:
    explicit Spawn(Actions parts) : Composite(std::move(parts))
    {
        for (const auto& part : m_parts)
            setDuration(std::max(getDuration(), part->getDuration()));
    }

    void seek(double progress) override
    {
        const unsigned run = m_run;
        for (const auto& part : m_parts) {
            if (run != m_run)
                return;
            // Every part was started in `onStart`, so one without a target has ended; `play` would
            // start it again.
            if (!part->getTarget())
                continue;
            // The longest parts see the progress as it is, so that an easing can carry them past their end.
            if (getDuration() > 0 && part->getDuration() == getDuration())
                part->seek(progress);
            else
                play(*part, progress * getDuration());
        }
    }

private:
    void onStart() override
    {
        Composite::onStart();
        for (const auto& part : m_parts)
            part->start(getTarget());
    }
};

class Repeat final : public Composite {
public:
    // `action` must not be null, which `repeat` checks. Zero or negative `times` give a duration
    // of 0, and the part is never played.
    Repeat(Action* action, int times) : Composite({action}), m_times(std::max(times, 0))
    {
        setDuration(action->getDuration() * m_times);
    }

    void seek(double progress) override
    {
        Action& part = *m_parts.front();
        // The time is counted from the start of the current round: for rounds of 1 s, 2.5 s with
        // two done shows the third at 0.5 s. Rounds without length all run in one frame, up to
        // `m_times`.
        while (m_done < m_times && play(part, progress * getDuration() - m_done * part.getDuration()))
            ++m_done;
    }

private:
    void onStart() override
    {
        Composite::onStart();
        m_done = 0;
    }

    int m_times;
    int m_done = 0;
};

class RepeatForever final : public Composite {
public:
    explicit RepeatForever(Action* action) : Composite({action}) { setDuration(kEndless); }

    /// However long the frame was, at most one round ends in it.
    void step(double dt) override
    {
        Action& part = *m_parts.front();
        m_time += advance(dt);
        // A round of no length ends here, once per frame, and so never reaches the `fmod` by its
        // duration.
        if (!play(part, m_time) || part.getDuration() <= kTimeTolerance)
            return;
        // Carries the overrun into the next round: rounds of 0.5 s that reach 0.6 s go on at 0.1
        // s. The tolerance lets a round end slightly early, which would make the difference
        // negative without the `max`.
        m_time = std::fmod(std::max(m_time - part.getDuration(), 0.0), part.getDuration());
        if (play(part, m_time))
            m_time = 0;
    }

private:
    void onStart() override
    {
        Composite::onStart();
        m_time = 0;
    }

    double m_time = 0;
};

/// Runs one other action in an altered way.
class Wrapper : public Action {
public:
    // Reads the duration at once, so `inner` must not be null; the functions below give null
    // instead of wrapping it.
    explicit Wrapper(Action* inner) : Action(inner->getDuration()), m_inner(inner) {}

    void seek(double progress) override { m_inner->seek(progress); }

protected:
    void onStart() override { m_inner->start(getTarget()); }
    void onStop() override { m_inner->stop(); }

    const Ref<Action> m_inner;
};

class Eased final : public Wrapper {
public:
    Eased(Action* inner, InlineFunction<float(float)> curve) : Wrapper(inner), m_curve(std::move(curve)) {}

    void seek(double progress) override
    {
        // The end is passed on as exactly 1, whatever the curve gives there, so that the inner
        // action reaches its final state.
        m_inner->seek(progress >= 1 ? 1 : m_curve(static_cast<float>(std::max(progress, 0.0))));
    }

private:
    InlineFunction<float(float)> m_curve;
};

// Twice the speed halves the duration: 2 s at factor 2 take 1 s. A factor of 0 or less stands
// still and has no end.
class Speed final : public Wrapper {
public:
    Speed(Action* inner, float factor) : Wrapper(inner), m_factor(std::max(factor, 0.0f))
    {
        setDuration(m_factor > 0 ? inner->getDuration() / m_factor : kEndless);
    }

    // Run by itself, it leaves the timing and the end to the inner action. Inside a composite,
    // `seek` is used with the altered duration instead.
    void step(double dt) override { m_inner->step(dt * m_factor); }
    bool isDone() const override { return m_inner->isDone(); }

private:
    float m_factor;
};

class OnNode final : public Wrapper {
public:
    OnNode(Node* node, Action* inner) : Wrapper(inner), m_node(node) {}

    void seek(double progress) override
    {
        // There is no target if the other node was already gone at the start; the step then takes
        // its time without effect.
        if (m_inner->getTarget())
            m_inner->seek(progress);
    }

private:
    void onStart() override
    {
        // The action's own target is not held, as a node that owns this action would then keep
        // itself alive through it.
        m_held = m_node.get() == getTarget() ? nullptr : m_node.get();
        if (m_node)
            m_inner->start(m_node);
    }

    void onStop() override
    {
        Wrapper::onStop();
        // Comes after the inner action has stopped, whose `onStop` may still need the node.
        ReleasePool::add(std::exchange(m_held, nullptr));
    }

    WeakRef<Node> m_node;
    /// Keeps the other node alive while the inner action points at it.
    Ref<Node> m_held;
};

} // namespace

// The base action as it is: its `update` does nothing, so it only takes up time.
Action* delay(double seconds)
{
    return create<Action>(seconds);
}

Action* call(InlineFunction<void()> callback)
{
    return callWithNode([callback = std::move(callback)](Node*) {
        if (callback)
            callback();
    });
}

Action* callWithNode(InlineFunction<void(Node*)> callback)
{
    return create<Call>(std::move(callback));
}

Action* show()
{
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide()
{
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* place(Vec2 position)
{
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf(bool cleanup)
{
    return callWithNode([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

Action* sequence(std::span<Action* const> actions)
{
    return create<Sequence>(withoutNulls(actions));
}

Action* sequence(const std::vector<Action*>& actions)
{
    return sequence(std::span<Action* const>(actions));
}

Action* spawn(std::span<Action* const> actions)
{
    return create<Spawn>(withoutNulls(actions));
}

Action* spawn(const std::vector<Action*>& actions)
{
    return spawn(std::span<Action* const>(actions));
}

Action* repeat(Action* action, int times)
{
    return action ? create<Repeat>(action, times) : nullptr;
}

Action* repeatForever(Action* action)
{
    return action ? create<RepeatForever>(action) : nullptr;
}

Action* onNode(Node* node, Action* action)
{
    return action ? create<OnNode>(node, action) : nullptr;
}

Action* speed(Action* action, float factor)
{
    return action ? create<Speed>(action, factor) : nullptr;
}

Action* easeWith(Action* action, InlineFunction<float(float)> curve)
{
    return action ? create<Eased>(action, std::move(curve)) : nullptr;
}

Action* ease(Ease curve, Action* action)
{
    // A null action needs no check here, as `easeWith` gives null for it.
    return easeWith(action, [curve](float t) { return applyEase(curve, t); });
}

Action* easeIn(Action* action, float rate)
{
    return easeWith(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate)
{
    // The inverse of the curve for `rate`, not its mirror image: rate 2 gives the square root, so
    // 0.25 becomes 0.5.
    return easeIn(action, 1 / rate);
}

Action* easeInOut(Action* action, float rate)
{
    // Both halves meet at 0.5. With rate 2, 0.25 becomes 0.125 and 0.75 becomes 0.875.
    return easeWith(
        action, [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

} // namespace engine::act
