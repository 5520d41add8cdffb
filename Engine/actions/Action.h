#pragma once

#include "Engine/core/Object.h"
#include "Engine/core/SmallBlocks.h"

#include <limits>

namespace engine {

class Node;

/// A change of a node over time. Most subclasses give a duration and override `onStart` and `update`; one without a
/// fixed end overrides `step` and `isDone`. An action runs on one node at a time and may be run again once it is over.
///
/// The frame in which an action first runs shows its start and does not count towards its time.
class Action : public Object {
public:
    // Actions are made and dropped by the dozen every frame, so they come from the block pool.
    static void* operator new(size_t size) { return blocks::take(size); }
    static void operator delete(void* block, size_t size) noexcept { blocks::give(block, size); }

    static constexpr int kNoTag = -1;
    /// The duration of an action without a fixed end.
    static constexpr double kEndless = std::numeric_limits<double>::infinity();
    /// Frame times do not add up exactly: thirty thirtieths must still count as a second.
    static constexpr double kTimeTolerance = 1e-5;

    explicit Action(double duration = 0) : m_duration(duration > 0 ? duration : 0) {}

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    double getDuration() const { return m_duration; }
    double getElapsed() const { return m_elapsed; }
    /// Null unless the action is running.
    Node* getTarget() const { return m_target; }

    void start(Node* target);
    void stop();
    virtual void step(double dt);
    virtual bool isDone() const { return m_finished; }
    /// Shows the state at `progress`. In double precision, so that a step after a delay of days comes on time.
    virtual void seek(double progress) { update(static_cast<float>(progress)); }

protected:
    void setDuration(double duration) { m_duration = duration > 0 ? duration : 0; }

    /// Adds a frame to the elapsed time, for overrides of `step`. Gives what was added: 0 in the first frame.
    double advance(double dt);

    /// Reads what the action needs from `getTarget()`.
    virtual void onStart() {}
    /// Called when the action finishes or is stopped, while it still has its target.
    virtual void onStop() {}
    /// `progress` runs from 0 to 1 and ends with exactly 1; an easing may overshoot on the way.
    virtual void update([[maybe_unused]] float progress) {}

private:
    Node* m_target = nullptr;
    double m_duration = 0;
    double m_elapsed = 0;
    int m_tag = kNoTag;
    bool m_firstStep = true;
    bool m_finished = false;
};

} // namespace engine
