/*
 * Drives the timer one frame at a time on a virtual clock, so no test waits for real time.
 * Callbacks append letters to a shared string, and each frame returns and empties it, which shows
 * both what ran and in which order. The timer itself is a single shared instance that outlives
 * each fixture.
 */
#include "Engine/core/Clock.h"
#include "base/DelayCaller.h"

#include <gtest/gtest.h>

namespace {

struct Timer : testing::Test {
    Timer() { engine::Clock::useVirtual(); }

    /// What was called in one frame that comes this much later.
    std::string after(int millis)
    {
        engine::Clock::advanceMillis(millis);
        timer.update();
        return std::exchange(calls, {});
    }
    DelayCaller::Function mark(char letter)
    {
        return [this, letter](int) { calls += letter; };
    }

    struct Listener : ISSTimerListener {
        explicit Listener(std::function<int()> callback) : onCall(std::move(callback)) {}
        // Calls a copy, because the callback may destroy this listener and onCall with it while it
        // is still running.
        int onTimeUp(unsigned) override { return std::function(onCall)(); }
        std::function<int()> onCall;
    };

    SSTimer& timer = *SSTimer::sharedInstance();
    std::string calls;
};

TEST_F(Timer, ADelayedCallFiresOncePerStart)
{
    const DelayCallerPtr call = DelayCaller::create([&](int value) { calls += std::to_string(value); }, 7);
    // Creating a call does not start it; the delay counts from start().
    EXPECT_EQ(after(5000), "");
    call->start(100);
    EXPECT_EQ(after(99), "");
    EXPECT_EQ(after(1), "7");
    EXPECT_EQ(after(500), "");
    call->start(100);
    call->pause();
    EXPECT_EQ(after(500), "");
}

TEST_F(Timer, AHandleOrAnOwnerThatGoesCancelsTheCall)
{
    DelayCallerPtr replaced = DelayCaller::callOnce(mark('x'), 10);
    // Assigning over the handle cancels x, which had not yet fired.
    replaced = DelayCaller::callOnce(mark('a'), 10);
    DelayCallerPtr shared;
    {
        const CallbackOwner owner;
        // The owner dies at the end of this block and takes y with it. b survives because shared
        // still holds it when first goes.
        DelayCaller::callOnce(&owner, std::bind_front(mark('y'), 0), 10);
        const DelayCallerPtr first = DelayCaller::callOnce(mark('b'), 10);
        shared = first;
    }
    EXPECT_TRUE(shared);
    EXPECT_EQ(after(10), "ab");
    // Handles turn empty once their call has fired.
    EXPECT_FALSE(shared);
}

TEST_F(Timer, CallsMayCancelAndAddOthersDuringThePass)
{
    DelayCallerPtr self;
    DelayCallerPtr next;
    const auto reshuffle = [&](int) {
        // Drops the handle of the call now running, whose captures are still needed in the lines
        // below.
        self = nullptr;
        next = nullptr;
        // Added with no delay during the pass, d still runs in it, but after c, which was waiting
        // already.
        DelayCaller::callOnce(mark('d'), 0);
        calls += 'a';
    };
    self = DelayCaller::callOnce(reshuffle, 0);
    next = DelayCaller::callOnce(mark('b'), 0);
    DelayCaller::callOnce(mark('c'), 0);
    EXPECT_EQ(after(0), "acd");
}

TEST_F(Timer, ClearingFromInsideACallSparesOnlyReusableCalls)
{
    // x waits later in the same pass and is removed before its turn; k came from create() and
    // stays.
    DelayCaller::callOnce([&](int) { timer.clearCallOnce(); }, 0);
    DelayCaller::callOnce(mark('x'), 0);
    const DelayCallerPtr kept = DelayCaller::create(mark('k'));
    kept->start(0);
    EXPECT_EQ(after(0), "k");
}

TEST_F(Timer, CatchUpKeepsTheBeatAndRearmCountsFromTheFiring)
{
    Listener beat([&] { return calls += 'b', 1; });
    Listener rearmed([&] { return calls += 'r', 0; });
    timer.RegListener(&beat, 100, ISSTimerListener::CatchUp);
    timer.RegListener(&rearmed, 100, ISSTimerListener::Rearm);
    // One frame of 350 ms covers the beats due at 100, 200 and 300. Rearm fires once and counts on
    // from 350, so it is next due at 450, while the beat is due at 400.
    EXPECT_EQ(after(350), "bbbr");
    EXPECT_EQ(after(50), "b");
    EXPECT_EQ(after(50), "r");
}

TEST_F(Timer, AListenerMayDestroyItself)
{
    std::unique_ptr<Listener> listener;
    // A listener due every 10 ms could fire ten times in this frame, but it is gone after the
    // first, and the rest of the pass must go on without it.
    listener = std::make_unique<Listener>([&] { return listener.reset(), calls += 'l', 1; });
    timer.RegListener(listener.get(), 10);
    DelayCaller::callOnce(mark('n'), 10);
    EXPECT_EQ(after(100), "ln");
}

TEST_F(Timer, TheServerTimeRunsOnAndIgnoresSmallCorrections)
{
    EXPECT_EQ(SSTimer::getServerTime(), 0U);
    SSTimer::initServerTime(1000);
    after(2000);
    // The clock stands at 1002, so 1007 is 5 off and ignored. 996 is 6 off and accepted, and one
    // second later gives 997.
    SSTimer::initServerTime(1007);
    EXPECT_EQ(SSTimer::getServerTime(), 1002U);
    SSTimer::initServerTime(996);
    after(1000);
    EXPECT_EQ(SSTimer::getServerTime(), 997U);
}

} // namespace
