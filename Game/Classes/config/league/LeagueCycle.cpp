/*
 * Reads a repeating schedule from a table row and works out which phase a moment falls into and
 * how many seconds of it remain. The phase depends only on the start and the two lengths; the end
 * and the notice times are left to the callers.
 */
#include "config/league/LeagueCycle.h"

#include "Engine/core/Clock.h"
#include "base/Formatting.h"
#include "config/TableReader.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kFirstYearOfTm = 1900;

/// "2024-01-31 08:00:00". What the text leaves off its end is taken from the present moment.
uint32_t readUtcTime(TableRow row, const char* name)
{
    const char* text = row.attribute(name);
    if (!text) {
        return 0;
    }
    const auto now = static_cast<std::time_t>(engine::Clock::calendarSeconds());
    std::tm date{};
    gmtime_r(&now, &date);
    // Year and month get variables of their own because tm counts years from 1900 and months from
    // 0, so "2024-01" must be stored as 124 and 0.
    int year = date.tm_year + kFirstYearOfTm;
    int month = date.tm_mon + 1;
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &date.tm_mday, &date.tm_hour, &date.tm_min, &date.tm_sec);
    date.tm_year = year - kFirstYearOfTm;
    date.tm_mon = month - 1;
    return static_cast<uint32_t>(SS_mkgmtime(&date));
}

} // namespace

LeagueCycle LeagueCycle::read(TableRow row, const char* activeName, const char* restName)
{
    LeagueCycle cycle;
    cycle.start = readUtcTime(row, "Start_Time");
    cycle.end = readUtcTime(row, "End_Time");
    row.read(activeName, cycle.activeLength);
    row.read(restName, cycle.restLength);
    for (const int notice : row.integers("Notice")) {
        if (notice != 0) {
            cycle.noticeTimes.push_back(static_cast<uint32_t>(notice));
        }
    }
    std::stable_sort(cycle.noticeTimes.begin(), cycle.noticeTimes.end());
    return cycle;
}

LeagueCycle::Phase LeagueCycle::phaseAt(uint32_t time) const
{
    // The server does this in unsigned 32 bits, wrapping before the start; both must agree.
    const auto active = static_cast<uint32_t>(activeLength);
    const uint32_t length = active + static_cast<uint32_t>(restLength);
    // This also keeps the modulo below from dividing by zero.
    if (length == 0) {
        return {true, 0};
    }
    const uint32_t elapsed = (time - start) % length;
    // With 100 seconds active and 50 of rest, 120 seconds after the start is rest with 30 left,
    // and exactly 100 seconds is still active with 0 left.
    return elapsed <= active ? Phase{true, active - elapsed} : Phase{false, length - elapsed};
}
