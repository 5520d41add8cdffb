#include "base/Countdown.h"

#include "base/SSTimer.h"

#include <algorithm>

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kLongestDelaySeconds = int64_t{24} * 86'400;

int64_t toInt32Range(int64_t value)
{
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

int secondsBetween(int64_t now, int64_t end)
{
    return end > now ? static_cast<int>(toInt32Range(end - now)) : 0;
}

} // namespace

int endAfterSeconds(int64_t seconds)
{
    return static_cast<int>(toInt32Range(SSTimer::getTimeCountSEC() + toInt32Range(seconds)));
}

int secondsUntil(int64_t end)
{
    return secondsBetween(SSTimer::getTimeCountSEC(), end);
}

int delayOfSeconds(int64_t seconds)
{
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, kLongestDelaySeconds) * kMillisPerSecond);
}
