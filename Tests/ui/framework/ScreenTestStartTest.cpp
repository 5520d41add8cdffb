#include "Engine/core/Clock.h"
#include "Tests/support/game/UiTest.h"
#include "base/SSTimer.h"

#include <cstdint>

namespace {

struct ScreenTestStart : UiTest {};

} // namespace

// A process of many long tests runs its clock past the 49.7 days after which the game's milliseconds wrap; the next
// test still begins as a second of the game's clock begins, so that a countdown of whole seconds reads as it does in a
// test run alone.
TEST_F(ScreenTestStart, BeginsAsASecondOfTheGamesClockBeginsAlsoOnceItsMillisecondsWrapped)
{
    constexpr int64_t kWrapMicros = (int64_t{1} << 32) * 1000;
    struct Leap {
        const char* what;
        int64_t micros;
    };
    for (const Leap leap : {Leap{"part-way through a second", 123'456}, Leap{"past a wrap", kWrapMicros + 123'456},
                            Leap{"past a second wrap", kWrapMicros + 700'001}}) {
        SCOPED_TRACE(leap.what);
        engine::Clock::advanceMicros(leap.micros);
        beginOnAWholeSecond();
        const int second = SSTimer::getTimeCountSEC();
        engine::Clock::advanceMicros(999'999);
        EXPECT_EQ(SSTimer::getTimeCountSEC(), second) << "the second began where the test began";
        engine::Clock::advanceMicros(1);
        EXPECT_EQ(SSTimer::getTimeCountSEC(), second + 1);
    }
}
