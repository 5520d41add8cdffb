#pragma once

#include "Engine/actions/Action.h"
#include "Engine/core/InlineFunction.h"
#include "Engine/layout/TimelineData.h"

#include <memory>
#include <string_view>

namespace engine {

/// Plays the named animations of a layout. Run it on the layout's root (or a clone of it): it finds the animated
/// nodes by name, and stays among the root's actions until it is stopped, whether it plays or not.
///
/// Both callbacks may pause it, play another animation, replace themselves or remove the root.
class Timeline : public Action {
public:
    using FrameEventCallback = InlineFunction<void(const std::string& event)>;
    using LastFrameCallback = InlineFunction<void()>;

    explicit Timeline(std::shared_ptr<const TimelineData> animations);
    ~Timeline() override;

    /// The same animations and speed, idle and without callbacks.
    Timeline* clone() const;

    /// In file order; never empty.
    const TimelineData& getAnimations() const { return *m_animations; }
    bool hasAnimation(std::string_view name) const;

    /// Plays an animation from its start. False, changing nothing, if there is none of that name.
    bool play(std::string_view name, bool loop);
    /// Plays all animations once, one after another.
    void playAll();
    /// Shows the start of the first animation and stays there.
    void rewindAndPause();
    void pause() { m_playing = false; }
    /// Goes on from where it was paused; an animation that has ended stays ended.
    void resume() { m_playing = m_unfinished; }
    bool isPlaying() const { return m_playing; }
    /// The animation last started, or the first.
    const TimelineAnimation& getCurrentAnimation() const { return (*m_animations)[m_current]; }

    float getTimeSpeed() const { return m_speed; }
    void setTimeSpeed(float speed) { m_speed = speed; }

    /// Hears of each `<Event>` that is passed, in order, however long the frame.
    void setFrameEventCallback(FrameEventCallback callback)
    {
        m_onFrameEvent = std::move(callback);
        ++m_frameEventSets;
    }
    /// Called at the end of an animation, and at the end of each round of a loop.
    void setLastFrameCallback(LastFrameCallback callback)
    {
        m_onLastFrame = std::move(callback);
        ++m_lastFrameSets;
    }

    void step(double dt) override;
    bool isDone() const override { return false; }

protected:
    void onStart() override;
    /// Its nodes no longer move.
    void onStop() override;

private:
    enum class AtEnd { Stop, Repeat, PlayNext };

    void begin(size_t index, AtEnd atEnd);
    void bindTracks();
    /// Tells the nodes that the animation moved that it moves them no longer.
    void forgetReach();
    void show(float time);
    bool fireDueEvents();
    void reachEnd();

    std::shared_ptr<const TimelineData> m_animations;
    /// The node of each track of the current animation.
    std::vector<WeakRef<Node>, BlockAllocator<WeakRef<Node>>> m_trackNodes;
    FrameEventCallback m_onFrameEvent;
    LastFrameCallback m_onLastFrame;
    /// Count the callbacks set, so that a call notices when the callback has replaced or cleared itself.
    unsigned m_frameEventSets = 0;
    unsigned m_lastFrameSets = 0;
    size_t m_current = 0;
    size_t m_nextEvent = 0;
    /// Counts the animations begun, so that a step notices when a callback has begun another.
    unsigned m_beginCount = 0;
    double m_time = 0;
    float m_speed = 1;
    AtEnd m_atEnd = AtEnd::Stop;
    bool m_playing = false;
    bool m_unfinished = false;
};

} // namespace engine
