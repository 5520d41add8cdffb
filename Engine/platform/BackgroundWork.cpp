#include "Engine/platform/BackgroundWork.h"

#include "Engine/scene/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct BackgroundWork::State {
    struct Piece {
        std::function<void()> work;
        std::function<void()> done;
    };

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Piece> waiting;
    /// Pieces given and not yet handed back to the main thread.
    int unfinished = 0;
    std::jthread thread;

    void loop(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, stop, [this] { return !waiting.empty(); });
            if (stop.stop_requested())
                return;
            Piece piece = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            piece.work();
            Scheduler::instance().performOnMainThread(std::move(piece.done));
            lock.lock();
            --unfinished;
            changed.notify_all();
        }
    }
};

BackgroundWork::BackgroundWork() : m_state(std::make_unique<State>())
{
    m_state->thread = std::jthread([state = m_state.get()](const std::stop_token& stop) { state->loop(stop); });
}

BackgroundWork::~BackgroundWork()
{
    m_state->thread.request_stop();
    m_state->thread.join();
}

BackgroundWork& BackgroundWork::instance()
{
    // Destroyed at exit, so that the thread has stopped before what its work uses goes.
    static BackgroundWork work;
    return work;
}

void BackgroundWork::run(std::function<void()> work, std::function<void()> done)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->waiting.push_back({std::move(work), done ? std::move(done) : [] {}});
    ++m_state->unfinished;
    m_state->changed.notify_all();
}

void BackgroundWork::waitUntilIdle()
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->unfinished == 0; });
}

} // namespace engine
