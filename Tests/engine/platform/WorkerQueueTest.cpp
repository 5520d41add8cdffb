#include "Engine/platform/WorkerQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using engine::WorkerQueue;

namespace {

/// Keeps a queue's worker busy until the test lets it go, so that what is given meanwhile waits.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();

    void holdOn(WorkerQueue& queue)
    {
        queue.post([waits = opened] { waits.wait(); });
    }
};

TEST(WorkerQueue, RunsTasksOneAfterAnotherInTheOrderGiven)
{
    WorkerQueue queue(WorkerQueue::AtEnd::Drop);
    Gate gate;
    gate.holdOn(queue);
    std::mutex mutex;
    std::vector<int> ran;
    for (int i = 0; i < 50; ++i)
        queue.post([&, i] {
            const std::lock_guard lock(mutex);
            ran.push_back(i);
        });
    EXPECT_EQ(queue.pending(), 51U) << "the running task counts until it ends";

    gate.open.set_value();
    queue.waitUntilIdle();
    EXPECT_EQ(queue.pending(), 0U);
    ASSERT_EQ(ran.size(), 50U);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ran[i], i);
}

TEST(WorkerQueue, ADrainingQueueRunsWhatIsStillWaitingBeforeItEnds)
{
    std::atomic<int> ran = 0;
    std::promise<void> started;
    Gate gate;
    std::jthread letGo;
    {
        WorkerQueue queue(WorkerQueue::AtEnd::Drain);
        queue.post([&, waits = gate.opened] {
            started.set_value();
            waits.wait();
        });
        for (int i = 0; i < 3; ++i)
            queue.post([&] { ++ran; });
        started.get_future().wait();
        // Let go a moment after the queue is told to end, so that the three are still waiting then. Were they to run
        // sooner, the test would pass all the same: it can only miss a fault, never report one falsely.
        letGo = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.open.set_value();
        });
    }
    EXPECT_EQ(ran, 3);
}

} // namespace
