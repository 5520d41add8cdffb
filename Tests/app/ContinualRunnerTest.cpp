/*
 * Posts work marked with letters to CContinualRunner and reads from the letters the order in which
 * its passes run it.
 */
#include "app/frame/CContinualRunner.h"

#include <gtest/gtest.h>

namespace {

struct ContinualRunner : testing::Test {
    CContinualRunner::Work mark(char letter)
    {
        return [this, letter] { calls += letter; };
    }
    std::string pass()
    {
        runner.run();
        return std::exchange(calls, {});
    }

    CContinualRunner runner;
    std::string calls;
};

TEST_F(ContinualRunner, RunsByPriorityWithOneEventForEachLiveHost)
{
    CallbackOwner host;
    CallbackOwner removed;
    // High comes before normal, within each user work before host work, and the delayed call last.
    // d takes the place of x but not of b, which has another priority. y goes with its removed
    // host, and z's host is destroyed at the end of the statement that posts it.
    runner.DelayFrameCall(mark('e'), 0);
    runner.PostHostEvent(&host, mark('x'));
    runner.PostHostEvent(&host, mark('d'));
    runner.PostUserEvent(mark('c'));
    runner.PostHostEvent(&host, mark('b'), eEventPriority::High);
    runner.PostUserEvent(mark('a'), eEventPriority::High);
    runner.PostHostEvent(&removed, mark('y'));
    runner.RemoveHostEvent(&removed);
    runner.PostHostEvent(std::make_unique<CallbackOwner>().get(), mark('z'));
    EXPECT_EQ(pass(), "abcde");
    EXPECT_EQ(pass(), "");
}

TEST_F(ContinualRunner, WhatIsPostedDuringAPassWaitsForTheNext)
{
    runner.PostUserEvent([&] { runner.PostUserEvent(mark('a')); });
    // The outer call is due in the second pass, and the one it posts, with a delay of 1, in the
    // third.
    runner.DelayFrameCall([&] { runner.DelayFrameCall(mark('b'), 1); }, 2);
    EXPECT_EQ(pass(), "");
    EXPECT_EQ(pass(), "a");
    EXPECT_EQ(pass(), "b");
}

} // namespace
