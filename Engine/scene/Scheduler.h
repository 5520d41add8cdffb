#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Node;

/// Runs per-frame updates, timers and work handed over by other threads.
/// Nodes use it through their own `schedule...` functions; any other owner must unschedule before it dies.
class Scheduler {
public:
    static Scheduler& instance();

    /// Calls back every `interval` seconds (0: every frame). A key already in use only gets the new interval.
    void schedule(const void* owner, std::string_view key, double interval, std::function<void(float dt)> callback);
    /// Dropped if the key is still pending; the callback itself may schedule its key again.
    void scheduleOnce(const void* owner, std::string_view key, double delay, std::function<void()> callback);
    /// Calls back at the end of every frame: after the updates, the timers and the hand-offs, so once everything that
    /// may move a node has run, and before the draw. A key already in use keeps its callback.
    void scheduleFrameEnd(const void* owner, std::string_view key, std::function<void()> callback);
    /// Calls back once at the end of this frame, however many ask under the key before then: work that many changes
    /// in one frame ask for, such as rebuilding a screen, is done once and is on screen when the frame is drawn.
    /// Asked for outside a frame, or by a frame end itself, it runs at the end of the next.
    void scheduleFrameEndOnce(const void* owner, std::string_view key, std::function<void()> callback);
    /// The same, tied to the node: it waits while the node is paused or out of the scene, and dies with it.
    void scheduleFrameEndOnce(Node& node, std::string_view key, std::function<void()> callback);
    /// Calls back at the end of every frame after every other frame end, those that run once among them: for what
    /// must see the screens as the frame draws them, as a button that keeps off whatever they show. It should move
    /// nothing that another frame end keeps off. A key already in use keeps its callback.
    void scheduleFrameLook(const void* owner, std::string_view key, std::function<void()> callback);
    /// Calls back once at the end of this frame, after the frame ends, which may ask for it too, and before the looks:
    /// for laying out what changed, as a list's rows, so that the looks see it where the frame draws it. Tied to the
    /// node, as `scheduleFrameEndOnce` is.
    void scheduleLayoutOnce(Node& node, std::string_view key, std::function<void()> callback);
    bool isScheduled(const void* owner, std::string_view key) const;
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);

    /// Runs `work` in the next frame, after the timers, in the order of the calls.
    /// This is the only function here that any thread may call.
    void performOnMainThread(std::function<void()> work);

    /// Multiplies the time that updates, timers and actions see.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// One frame's work: updates by priority, timers, hand-offs, frame ends, layouts, `layOut`, frame looks. What is
    /// scheduled meanwhile waits for the next frame, except a frame end or a layout that runs once.
    void tick(double dt, void (*layOut)() = nullptr);

private:
    friend class Node;
    struct State;

    Scheduler();
    ~Scheduler();

    void addUpdate(Node* node, int priority);
    void removeUpdate(const Node* node);
    /// Ties the timer to a node, so that it waits while the node is paused or out of the scene.
    void bindToNode(Node* node, std::string_view key);
    void runUpdates(float dt);
    void runTimers(double dt, size_t count);
    void runHandOffs();
    void runFrameEnds(size_t count, void (*layOut)());
    void scheduleOnceInRound(const void* owner, std::string_view key, std::function<void()> callback, int round);

    std::unique_ptr<State> m_state;
    float m_timeScale = 1;
    /// The round of the frame's end that is running, -1 outside them.
    int m_runningRound = -1;
};

} // namespace engine
