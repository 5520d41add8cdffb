#pragma once

#include <cstdint>

namespace engine {

/// The program's one source of time. It follows the system's clocks until it is made virtual; from then on it
/// moves only when told to. Safe on any thread.
class Clock {
public:
    /// Time since an arbitrary moment in the past; never goes back.
    static int64_t monotonicMicros();
    static int64_t monotonicMillis() { return monotonicMicros() / 1000; }

    /// Time since 1970-01-01 00:00 UTC.
    static int64_t calendarMicros();
    static int64_t calendarSeconds() { return calendarMicros() / 1'000'000; }

    /// Stops both clocks, at the same readings in every run unless others are given.
    static void useVirtual(int64_t calendarSeconds = kVirtualStartDate, int64_t monotonicSeconds = 1000);
    static void useReal();
    static bool isVirtual();

    /// Moves both virtual clocks on.
    static void advanceMicros(int64_t micros);
    static void advanceMillis(int64_t millis) { advanceMicros(millis * 1000); }

    /// Sets the virtual calendar alone, as a user does who changes the device's date.
    static void setCalendarSeconds(int64_t seconds);

    /// Wednesday 2025-01-15, 12:00 UTC.
    static constexpr int64_t kVirtualStartDate = 1'736'942'400;
};

} // namespace engine
