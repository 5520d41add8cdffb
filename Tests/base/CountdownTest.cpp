#include "base/Countdown.h"
#include "Engine/core/Clock.h"
#include "base/SSTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kUintMax = std::numeric_limits<uint32_t>::max();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr uint32_t kServerNow = 1'700'000'000;

struct Countdown : testing::Test {
    Countdown()
    {
        engine::Clock::useVirtual();
        engine::Clock::advanceMillis(5'000);
        SSTimer::initServerTime(kServerNow);
    }
    // The server's time belongs to the process: a test after this one meets none, as a test run alone does.
    ~Countdown() override { SSTimer::forgetServerTime(); }
};

// The figures that a server may send into an end, a start or a span: 0, -1, the 32-bit limits, 2^32-1 and the
// 64-bit limits. Whatever comes out is a number of seconds that a count-down can show.
TEST_F(Countdown, WhatIsWorkedOutFromAnyFigureStaysInRange)
{
    const int64_t extremes[] = {0, -1, 1, kIntMin, kIntMax, kUintMax, kLongMin, kLongMax, kServerNow};
    const int localNow = SSTimer::getTimeCountSEC();
    for (const int64_t figure : extremes) {
        SCOPED_TRACE(figure);
        EXPECT_GE(secondsUntil(figure), 0);
        EXPECT_GE(serverSecondsUntil(figure), 0);
        EXPECT_GE(delayOfSeconds(figure), 0);
        for (const int64_t other : extremes) {
            EXPECT_GE(secondsBetween(figure, other), 0);
            EXPECT_LE(secondsBetween(figure, other), kIntMax);
        }
        // An end made from a duration counts down from that duration, as far as an int reaches.
        if (figure >= 0) {
            EXPECT_EQ(secondsUntil(endAfterSeconds(figure)), std::min<int64_t>(figure, kIntMax - localNow));
        }
    }
}

TEST_F(Countdown, CountsTheSecondsBetweenTwoFiguresAndNothingWhenTheEndIsPast)
{
    const struct {
        int64_t start, end;
        int seconds;
    } cases[] = {
        {100, 160, 60},
        {160, 100, 0},
        {100, 100, 0},
        {0, kUintMax, static_cast<int>(kIntMax)},
        {kLongMin, kLongMax, static_cast<int>(kIntMax)},
        {kLongMax, kLongMin, 0},
        {-1, 0, 1},
        {kIntMin, kIntMax, static_cast<int>(kIntMax)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(secondsBetween(each.start, each.end), each.seconds) << each.start << " to " << each.end;

    EXPECT_EQ(serverSecondsUntil(int64_t{kServerNow} + 90), 90);
    EXPECT_EQ(serverSecondsUntil(kServerNow - 90), 0);
    EXPECT_EQ(serverSecondsUntil(kUintMax), static_cast<int>(kIntMax)) << "a moment far ahead: as far as an int goes";
    EXPECT_EQ(serverTimeAfter(90), kServerNow + 90);
    EXPECT_EQ(serverTimeAfter(-90), kServerNow - 90);
    EXPECT_EQ(serverTimeAfter(kUintMax), kUintMax) << "no wrap to a moment long past";
    EXPECT_EQ(serverTimeAfter(kLongMin), 0U);
    EXPECT_EQ(serverTimeAfter(kLongMax), kUintMax);
}

} // namespace
