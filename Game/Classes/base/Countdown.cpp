/*
 * Converts between durations and end moments on the local and the server's clock, saturating
 * wherever a number could leave its type's range.
 */
#include "base/Countdown.h"

#include "base/SSTimer.h"
#include "base/Saturate.h"

#include <algorithm>

namespace {

constexpr int64_t kMillisPerSecond = 1000;
// 24 days are 2,073,600,000 ms, which fits an int; 25 days would be 2,160,000,000, which does not.
constexpr int64_t kLongestDelaySeconds = int64_t{24} * 86'400;

} // namespace

int endAfterSeconds(int64_t seconds)
{
    // Cutting the duration to 32 bits first keeps the 64-bit sum from overflowing.
    return saturate<int>(int64_t{SSTimer::getTimeCountSEC()} + saturate<int32_t>(seconds));
}

int secondsUntil(int64_t end)
{
    return secondsBetween(SSTimer::getTimeCountSEC(), end);
}

int delayOfSeconds(int64_t seconds)
{
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, kLongestDelaySeconds) * kMillisPerSecond);
}

int secondsBetween(int64_t start, int64_t end)
{
    return end > start ? saturate<int>(saturatingSubtract(end, start)) : 0;
}

int serverSecondsUntil(int64_t end)
{
    return secondsBetween(SSTimer::getServerTime(), end);
}

uint32_t serverTimeAfter(int64_t seconds)
{
    return saturate<uint32_t>(saturatingAdd(int64_t{SSTimer::getServerTime()}, seconds));
}
