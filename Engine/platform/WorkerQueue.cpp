/*
 * Runs posted tasks one after another, in order, on a single thread of its own. `post`, the loop
 * and the waiting callers share one `State` under one mutex, and one condition variable signals
 * both new work and finished work.
 */
#include "Engine/platform/WorkerQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct WorkerQueue::State {
    explicit State(AtEnd end) : atEnd(end) {}

    const AtEnd atEnd;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> waiting;
    /// Tasks queued or running.
    size_t unfinished = 0;
    std::jthread thread;

    void loop(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        while (true) {
            // Also wakes when a stop is requested, even with nothing waiting.
            changed.wait(lock, stop, [this] { return !waiting.empty(); });
            // Under `Drop` the tasks still waiting are discarded; otherwise the loop goes on until
            // the queue is empty, so three waiting tasks still run.
            if (stop.stop_requested() && (atEnd == AtEnd::Drop || waiting.empty()))
                return;
            std::function<void()> task = std::move(waiting.front());
            waiting.pop_front();
            // The queue is free while the task runs, so that whoever gives the next one does not wait for it.
            lock.unlock();
            task();
            lock.lock();
            // Lowered only after the task has returned, so `pending` and `waitUntilIdle` count the
            // running one.
            --unfinished;
            changed.notify_all();
        }
    }
};

WorkerQueue::WorkerQueue(AtEnd atEnd) : m_state(std::make_unique<State>(atEnd))
{
    // The thread keeps a plain pointer to the state, which the destructor's join keeps valid for
    // as long as the loop runs.
    m_state->thread = std::jthread([state = m_state.get()](const std::stop_token& stop) { state->loop(stop); });
}

WorkerQueue::~WorkerQueue()
{
    m_state->thread.request_stop();
    m_state->thread.join();
}

void WorkerQueue::post(std::function<void()> task)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->waiting.push_back(std::move(task));
    ++m_state->unfinished;
    // Notifies all, since a single wakeup could go to a caller of `waitUntilIdle` instead of the
    // thread.
    m_state->changed.notify_all();
}

void WorkerQueue::waitUntilIdle()
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->unfinished == 0; });
}

size_t WorkerQueue::pending() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->unfinished;
}

} // namespace engine
