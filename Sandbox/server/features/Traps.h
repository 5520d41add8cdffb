#pragma once

#include "Sandbox/server/StateBag.h"

#include <cstdint>
#include <map>

namespace sandbox {

/// The city's traps: the sample's stock by trap id, and the one production job.
struct Traps {
    static constexpr KeptName kKeptName{"traps", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::map<int, int> stock = {{1, 40}, {2, 12}};
    /// 0 without a job.
    int jobTrapId = 0;
    int jobCount = 0;
    int64_t jobEnd = 0;

    void fields(auto& io) { io(kept(stock), jobTrapId, jobCount, jobEnd); }
};

} // namespace sandbox
