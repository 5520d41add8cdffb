#include "Engine/platform/BackgroundWork.h"

#include "Engine/platform/WorkerQueue.h"
#include "Engine/scene/Scheduler.h"

namespace engine {

/// What is still waiting when the game ends is dropped: nobody is left to take its ending.
struct BackgroundWork::State {
    WorkerQueue queue{WorkerQueue::AtEnd::Drop};
};

BackgroundWork::BackgroundWork() : m_state(std::make_unique<State>()) {}

BackgroundWork::~BackgroundWork() = default;

BackgroundWork& BackgroundWork::instance()
{
    // Destroyed at exit, so that the thread has stopped before what its work uses goes.
    static BackgroundWork work;
    return work;
}

void BackgroundWork::run(std::function<void()> work, std::function<void()> done)
{
    m_state->queue.post([work = std::move(work), done = done ? std::move(done) : [] {}]() mutable {
        work();
        Scheduler::instance().performOnMainThread(std::move(done));
    });
}

void BackgroundWork::waitUntilIdle()
{
    m_state->queue.waitUntilIdle();
}

} // namespace engine
