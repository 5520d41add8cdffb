/*
 * Reads time from the system's clocks or from two stored virtual counters, chosen on each call by
 * one flag. All three are atomic, so threads may read them freely, but the two counters do not
 * change as a unit.
 */
#include "Engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;

std::atomic<bool> virtualTime{false};
std::atomic<int64_t> virtualMonotonic{0};
std::atomic<int64_t> virtualCalendar{0};

template <class SystemClock>
int64_t readMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::monotonicMicros()
{
    return virtualTime ? virtualMonotonic.load() : readMicros<std::chrono::steady_clock>();
}

int64_t Clock::calendarMicros()
{
    return virtualTime ? virtualCalendar.load() : readMicros<std::chrono::system_clock>();
}

void Clock::useVirtual(int64_t calendarSeconds, int64_t monotonicSeconds)
{
    setCalendarSeconds(calendarSeconds);
    virtualMonotonic = monotonicSeconds * kMicrosPerSecond;
    // Set last, so that a thread that sees virtual time also sees the new readings and not the
    // ones from before.
    virtualTime = true;
}

void Clock::useReal()
{
    virtualTime = false;
}

bool Clock::isVirtual()
{
    return virtualTime;
}

void Clock::advanceMicros(int64_t micros)
{
    virtualMonotonic += micros;
    virtualCalendar += micros;
}

void Clock::setCalendarSeconds(int64_t seconds)
{
    virtualCalendar = seconds * kMicrosPerSecond;
}

} // namespace engine
