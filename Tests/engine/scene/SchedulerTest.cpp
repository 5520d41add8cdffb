/*
 * Pins down when scheduled work runs within a frame and when it stops. The tests register
 * callbacks that append a mark to a string or list, make frames with step or advance, and compare
 * the marks. Together they fix the order of a frame: updates, timers, hand-offs to the main
 * thread, frame ends, layouts, then looks. They also fix what happens to work whose key is taken,
 * whose node is paused or whose node is gone.
 */
#include "Engine/scene/Scheduler.h"
#include "Engine/core/Clock.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using SchedulerTest = SceneTest;

// Forwards its update to a function, so that a test can put any code at a chosen priority.
struct Ticker : Node {
    explicit Ticker(std::function<void()> callback) : onUpdate(std::move(callback)) {}
    void update(float) override { onUpdate(); }

    std::function<void()> onUpdate;
};

TEST_F(SchedulerTest, TheVirtualClockFollowsTheFramesExactly)
{
    const int64_t start = Clock::monotonicMillis();
    step(30);
    // A frame lasts 33.3 ms, so rounding each one to whole milliseconds would give 990 here. The
    // exact 1000 requires the fraction to be carried along.
    EXPECT_EQ(Clock::monotonicMillis() - start, 1000);
    advance(48h);
    EXPECT_EQ(Clock::monotonicMillis() - start, 1000 + 48 * 3'600'000);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndNotAfterRemoval)
{
    std::vector<int> order;
    Node* doomed = scene()->add<Ticker>([&] { order.push_back(2); });
    doomed->scheduleUpdate(2);
    scene()->add<Ticker>([&] { order.push_back(0); })->scheduleUpdate();
    scene()
        ->add<Ticker>([&] {
            order.push_back(-1);
            // False in the first frame, where the list holds one entry. In the second it holds
            // four, and the node removed here must miss its update later in that same frame.
            if (order.size() > 1)
                doomed->removeFromParent();
        })
        ->scheduleUpdate(-1);
    step(2);
    EXPECT_THAT(order, ElementsAre(-1, 0, 2, -1, 0));
}

TEST_F(SchedulerTest, APendingKeyDropsASecondOneShotButMayBeReusedByItsCallback)
{
    std::string calls;
    scene()->scheduleOnce("key", 1, [&] {
        calls += 'a';
        // The key is free again by the time its callback runs, so this request is accepted where
        // the one for b was dropped. Even with a delay of 0 it waits for a later frame, hence a
        // alone after the step.
        scene()->scheduleOnce("key", 0, [&] { calls += 'c'; });
    });
    scene()->scheduleOnce("key", 0, [&] { calls += 'b'; });
    step(29);
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "a");
    step(5);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SchedulerTest, ARepeatingScheduleKeepsItsRhythmWaitsWhilePausedAndDiesWithItsNode)
{
    int calls = 0;
    auto* node = scene()->add<Node>();
    node->schedule("beat", 0.25, [&](float) { ++calls; });
    advance(10s);
    // A beat of 0.25 s is 7.5 frames. Restarting the count at each call would take 8 and give 37
    // calls in 300 frames; 40 means the remainder is kept.
    EXPECT_EQ(calls, 40);

    node->pause();
    advance(1s);
    node->resume();
    director().pause();
    advance(1s);
    director().resume();
    // Checked right after both pauses: the missed beats are not made up for.
    EXPECT_EQ(calls, 40);

    // Nothing else holds the node, so it dies although false asks for no clean-up. The pointer may
    // serve as a key below but must not be read through.
    node->removeFromParent(false);
    advance(1s);
    EXPECT_EQ(calls, 40);
    EXPECT_FALSE(Scheduler::instance().isScheduled(node, "beat"));
}

TEST_F(SchedulerTest, AFrameEndRunsOnceAFrameAfterTheTimersAndHandOffsAndDiesWithItsNode)
{
    std::string calls;
    auto* node = scene()->add<Node>();
    node->scheduleFrameEnd("end", [&] { calls += 'e'; });
    node->scheduleFrameEnd("end", [&] { calls += 'x'; }); // the key is in use: the first callback stays
    node->schedule("timer", 0, [&](float) {
        calls += 't';
        // Handed off during the timers, it still runs in the same frame, before the frame ends: t,
        // h, e.
        Scheduler::instance().performOnMainThread([&] { calls += 'h'; });
    });
    step(2);
    EXPECT_EQ(calls, "thethe");

    node->pause();
    step();
    node->resume();
    node->removeFromParent(false);
    step();
    EXPECT_EQ(calls, "thethe");
    EXPECT_FALSE(Scheduler::instance().isScheduled(node, "end"));
}

TEST_F(SchedulerTest, AFrameEndOnceRunsOnceAtTheEndOfTheFrameThatAskedHoweverOftenItWasAsked)
{
    std::string calls;
    auto* node = scene()->add<Node>();
    const auto ask = [&](char mark) {
        // The mark is copied because the callback runs after ask has returned; calls outlives it
        // and can be taken by reference.
        Scheduler::instance().scheduleFrameEndOnce(*node, "rebuild", [&calls, mark] { calls += mark; });
    };
    // Asked three times in the frame's updates and once by its timer: the first callback runs once, after the timer.
    auto* asker = scene()->add<Ticker>([&] {
        for (const char mark : {'a', 'b', 'c'})
            ask(mark);
    });
    asker->scheduleUpdate();
    node->scheduleOnce("timer", 0, [&] {
        calls += 't';
        ask('x');
    });
    step();
    // In this frame a is first to take the key, so b, c and the timer's x are dropped. The timer
    // was a single one, so the next frame adds just a.
    EXPECT_EQ(calls, "ta");
    step();
    EXPECT_EQ(calls, "taa");

    // Asked between frames, it runs at the end of the next; asked by itself, at the end of the one after.
    asker->unscheduleUpdate();
    calls.clear();
    ask('o');
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "o");
    Scheduler::instance().scheduleFrameEndOnce(*node, "again", [&] {
        calls += 'r';
        Scheduler::instance().scheduleFrameEndOnce(*node, "again", [&] { calls += 's'; });
    });
    step();
    EXPECT_EQ(calls, "or");
    step();
    EXPECT_EQ(calls, "ors");
    step();
    EXPECT_EQ(calls, "ors");

    // It waits while its node is paused, and dies with it.
    node->pause();
    ask('p');
    step();
    EXPECT_EQ(calls, "ors");
    node->resume();
    step();
    EXPECT_EQ(calls, "orsp");
    ask('q');
    // The request for q is still pending when its node leaves, and it must be dropped rather than
    // run at the end of the frame.
    node->removeFromParent(true);
    step();
    EXPECT_EQ(calls, "orsp");
}

TEST_F(SchedulerTest, AFrameLookRunsAfterEveryFrameEndAndLayoutOfItsFrameAndDiesWithItsNode)
{
    std::string calls;
    auto* looker = scene()->add<Node>();
    auto* node = scene()->add<Node>();
    // The look is asked for first, the frame end and the ones that run once after it: it still comes last, after the
    // layout that the frame end asks for.
    looker->scheduleFrameLook("look", [&] {
        calls += 'l';
        Scheduler::instance().scheduleFrameEndOnce(*node, "late", [&] { calls += 'n'; });
    });
    looker->scheduleFrameLook("look", [&] { calls += 'x'; }); // the key is in use: the first callback stays
    node->scheduleFrameEnd("end", [&] {
        calls += 'e';
        Scheduler::instance().scheduleLayoutOnce(*node, "layout", [&] { calls += 'y'; });
    });
    auto* asker =
        scene()->add<Ticker>([&] { Scheduler::instance().scheduleFrameEndOnce(*node, "once", [&] { calls += 'o'; }); });
    asker->scheduleUpdate();
    step();
    // The frame end e asks for the layout y, the update asked for o, and the look l sees the
    // result of all three.
    EXPECT_EQ(calls, "eoyl");
    // One that the look asks for runs with the next frame's frame ends.
    step();
    // The n was asked for by the previous look, before this frame's update asked for o, so it
    // comes first of the two.
    EXPECT_EQ(calls, "eoylenoyl");

    looker->removeFromParent(true);
    calls.clear();
    step();
    // The last look left one more n behind. It belongs to the other node and runs even though the
    // looker is gone.
    EXPECT_EQ(calls, "enoy");
    EXPECT_FALSE(Scheduler::instance().isScheduled(looker, "look"));
}

TEST_F(SchedulerTest, HandOffsFromOtherThreadsAllRunInOrder)
{
    constexpr int kEach = 500;
    std::array<std::vector<int>, 4> received;
    {
        std::vector<std::jthread> senders;
        senders.reserve(received.size());
        for (auto& list : received) {
            senders.emplace_back([&list] {
                // The lists are changed only inside the callbacks, on the main thread, so they
                // need no lock. Order is promised per sender, not between senders, which is why
                // each has its own list.
                for (int i = 0; i < kEach; ++i)
                    Scheduler::instance().performOnMainThread([&list, i] { list.push_back(i); });
            });
        }
        // Makes frames while the threads are still sending, so that queueing and running overlap.
        // The threads are joined at the end of the block, and the step after it runs whatever is
        // left.
        step(20);
    }
    step();
    for (const auto& list : received) {
        EXPECT_EQ(list.size(), kEach);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

} // namespace
