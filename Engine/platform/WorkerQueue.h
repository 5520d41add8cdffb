#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

/// One thread that runs the tasks given to it one after another, in the order they were given, so that slow work
/// (the disk, unpacking files) keeps out of the frames. Whoever owns a queue decides what a task shares with the rest
/// of the program and guards it itself.
class WorkerQueue {
public:
    /// What becomes of the tasks still waiting when the queue is destroyed.
    enum class AtEnd {
        Drain, ///< they run first, so that nothing asked for is lost
        Drop,  ///< they are dropped; the task running finishes
    };

    explicit WorkerQueue(AtEnd atEnd);
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    /// `task` runs later on the worker, after every task given before it.
    void post(std::function<void()> task);
    /// Blocks until every task given so far has run.
    void waitUntilIdle();
    /// Tasks given and not yet finished, the running one included.
    size_t pending() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace engine
