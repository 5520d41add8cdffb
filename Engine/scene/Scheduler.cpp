#include "Engine/scene/Scheduler.h"

#include "Engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Frame times do not add up exactly: thirty thirtieths must still count as a second.
constexpr double kTimeTolerance = 1e-5;

/// The rounds of a frame's end, in their order.
enum class Round : uint8_t { Ends, Layouts, Looks };
constexpr Round kRounds[] = {Round::Ends, Round::Layouts, Round::Looks};

struct Timer {
    const void* owner = nullptr;
    Node* node = nullptr;
    std::string key;
    double interval = 0;
    std::function<void(float)> callback;
    bool repeats = false;
    bool cancelled = false;
    /// Runs after everything else of the frame, whatever its interval.
    bool atFrameEnd = false;
    /// The round of the frame's end in which a frame end runs.
    Round round = Round::Ends;
    double waited = 0;
    double sinceLastCall = 0;
};

struct Update {
    /// Null once removed; the gap is closed before the next walk.
    Node* node = nullptr;
    int priority = 0;
};

} // namespace

struct Scheduler::State {
    Timer* find(const void* owner, std::string_view key) const
    {
        for (const auto& timer : timers) {
            if (timer->owner == owner && !timer->cancelled && timer->key == key)
                return timer.get();
        }
        return nullptr;
    }

    void add(const void* owner, std::string_view key, double interval, std::function<void(float)> callback,
             bool repeats)
    {
        timers.push_back(
            std::make_unique<Timer>(Timer{owner, nullptr, std::string(key), interval, std::move(callback), repeats}));
    }

    /// Cancelled timers are only marked, because one may be cancelled from inside its own callback.
    void dropCancelledTimers()
    {
        // Destroying a callback may destroy a node, which comes back here to unschedule.
        std::vector<std::unique_ptr<Timer>> dropped;
        for (auto& timer : timers) {
            if (timer->cancelled)
                dropped.push_back(std::move(timer));
        }
        std::erase(timers, nullptr);
    }

    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<Update> updates;
    bool updatesChanged = false;

    std::mutex handOffMutex;
    std::vector<std::function<void()>> handOffs;
};

Scheduler::Scheduler() : m_state(std::make_unique<State>())
{
    // Nodes start and stop updating as they enter and leave the stage; room for a busy scene's worth of them keeps
    // that from allocating mid-play.
    constexpr size_t kUpdatesRoom = 512;
    m_state->updates.reserve(kUpdatesRoom);
}

Scheduler::~Scheduler() = default;

Scheduler& Scheduler::instance()
{
    static auto* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::schedule(const void* owner, std::string_view key, double interval, std::function<void(float)> callback)
{
    if (Timer* timer = m_state->find(owner, key))
        timer->interval = interval;
    else if (callback)
        m_state->add(owner, key, interval, std::move(callback), true);
}

void Scheduler::scheduleOnce(const void* owner, std::string_view key, double delay, std::function<void()> callback)
{
    if (callback && !isScheduled(owner, key))
        m_state->add(
            owner, key, delay, [callback = std::move(callback)](float) { callback(); }, false);
}

void Scheduler::scheduleFrameEnd(const void* owner, std::string_view key, std::function<void()> callback)
{
    if (!callback || isScheduled(owner, key))
        return;
    m_state->add(
        owner, key, 0, [callback = std::move(callback)](float) { callback(); }, true);
    m_state->timers.back()->atFrameEnd = true;
}

void Scheduler::scheduleFrameLook(const void* owner, std::string_view key, std::function<void()> callback)
{
    if (!callback || isScheduled(owner, key))
        return;
    scheduleFrameEnd(owner, key, std::move(callback));
    m_state->timers.back()->round = Round::Looks;
}

void Scheduler::scheduleFrameEndOnce(const void* owner, std::string_view key, std::function<void()> callback)
{
    scheduleOnceInRound(owner, key, std::move(callback), static_cast<int>(Round::Ends));
}

void Scheduler::scheduleLayoutOnce(Node& node, std::string_view key, std::function<void()> callback)
{
    node.m_hasSchedules = true;
    scheduleOnceInRound(&node, key, std::move(callback), static_cast<int>(Round::Layouts));
    bindToNode(&node, key);
}

void Scheduler::scheduleOnceInRound(const void* owner, std::string_view key, std::function<void()> callback, int round)
{
    if (!callback || isScheduled(owner, key))
        return;
    m_state->add(
        owner, key, 0, [callback = std::move(callback)](float) { callback(); }, false);
    Timer& timer = *m_state->timers.back();
    timer.atFrameEnd = true;
    timer.round = static_cast<Round>(round);
    // One asked for in its own round waits for the next frame's, or a frame end could keep the frame from ending; one
    // asked for in a later round comes after this frame's anyway.
    timer.waited = m_runningRound == round ? -1 : 0;
}

void Scheduler::scheduleFrameEndOnce(Node& node, std::string_view key, std::function<void()> callback)
{
    node.m_hasSchedules = true;
    scheduleFrameEndOnce(&node, key, std::move(callback));
    bindToNode(&node, key);
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const
{
    return m_state->find(owner, key) != nullptr;
}

void Scheduler::unschedule(const void* owner, std::string_view key)
{
    if (Timer* timer = m_state->find(owner, key))
        timer->cancelled = true;
}

void Scheduler::unscheduleAll(const void* owner)
{
    for (const auto& timer : m_state->timers)
        timer->cancelled |= timer->owner == owner;
}

void Scheduler::bindToNode(Node* node, std::string_view key)
{
    if (Timer* timer = m_state->find(node, key))
        timer->node = node;
}

void Scheduler::addUpdate(Node* node, int priority)
{
    m_state->updates.push_back({node, priority});
    m_state->updatesChanged = true;
}

void Scheduler::removeUpdate(const Node* node)
{
    for (Update& update : m_state->updates) {
        if (update.node == node) {
            update.node = nullptr;
            m_state->updatesChanged = true;
            return;
        }
    }
}

void Scheduler::performOnMainThread(std::function<void()> work)
{
    if (!work)
        return;
    const std::lock_guard lock(m_state->handOffMutex);
    m_state->handOffs.push_back(std::move(work));
}

void Scheduler::tick(double dt, void (*layOut)())
{
    dt *= m_timeScale;
    const size_t timerCount = m_state->timers.size();
    runUpdates(static_cast<float>(dt));
    runTimers(dt, timerCount);
    runHandOffs();
    runFrameEnds(timerCount, layOut);
    m_state->dropCancelledTimers();
}

void Scheduler::runUpdates(float dt)
{
    auto& updates = m_state->updates;
    if (std::exchange(m_state->updatesChanged, false)) {
        std::erase_if(updates, [](const Update& update) { return !update.node; });
        // A stable insertion sort: the list is mostly in order already, and sorting it must not allocate each frame.
        for (size_t i = 1; i < updates.size(); ++i) {
            for (size_t j = i; j > 0 && updates[j].priority < updates[j - 1].priority; --j)
                std::swap(updates[j], updates[j - 1]);
        }
    }
    for (size_t i = 0, count = updates.size(); i < count; ++i) {
        const Ref<Node> node = updates[i].node;
        if (node && node->isActive())
            node->update(dt);
    }
}

void Scheduler::runTimers(double dt, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *m_state->timers[i];
        if (timer.atFrameEnd || timer.cancelled || (timer.node && !timer.node->isActive()))
            continue;
        timer.waited += dt;
        timer.sinceLastCall += dt;
        if (timer.waited + kTimeTolerance < timer.interval)
            continue;

        // A late timer fires once and keeps its rhythm.
        timer.waited = timer.interval > 0 ? std::fmod(timer.waited - timer.interval, timer.interval) : 0;
        timer.cancelled = !timer.repeats;
        const Ref<Node> keepAlive = timer.node;
        timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
    }
}

void Scheduler::runFrameEnds(size_t count, void (*layOut)())
{
    // A frame end that repeats starts with the next frame; one that runs once may have been asked for in this one.
    // The layouts that the frame ends asked for come after them, and the looks last, once everything has moved.
    for (const Round round : kRounds) {
        if (round == Round::Looks && layOut)
            layOut();
        m_runningRound = static_cast<int>(round);
        for (size_t i = 0; i < m_state->timers.size(); ++i) {
            Timer& timer = *m_state->timers[i];
            if (!timer.atFrameEnd || timer.round != round || timer.cancelled || (timer.node && !timer.node->isActive()))
                continue;
            if (timer.repeats ? i >= count : timer.waited < 0) {
                timer.waited = 0;
                continue;
            }
            timer.cancelled = !timer.repeats;
            const Ref<Node> keepAlive = timer.node;
            timer.callback(0);
        }
    }
    m_runningRound = -1;
}

void Scheduler::runHandOffs()
{
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(m_state->handOffMutex);
        batch.swap(m_state->handOffs);
    }
    for (const auto& work : batch)
        work();
}

} // namespace engine
