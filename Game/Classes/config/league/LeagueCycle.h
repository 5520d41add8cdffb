#pragma once

#include <cstdint>
#include <vector>

class TableRow;

/// A schedule that repeats an active phase and a rest from its start on. Times are seconds since 1970 (UTC).
struct LeagueCycle {
    struct Phase {
        bool active = false;
        /// Seconds until the phase ends.
        uint32_t remaining = 0;
    };

    /// Reads the dates and the notice times, and the two lengths from the attributes named.
    static LeagueCycle read(TableRow row, const char* activeName, const char* restName);

    /// The second at which the active phase ends still belongs to it. A cycle without length is always active.
    Phase phaseAt(uint32_t time) const;

    uint32_t start = 0;
    uint32_t end = 0;
    int activeLength = 0;
    int restLength = 0;
    /// Ascending, without zeros.
    std::vector<uint32_t> noticeTimes;
};
