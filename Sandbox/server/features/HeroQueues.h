#pragma once

#include "Sandbox/server/StateBag.h"

#include <cstdint>
#include <vector>

namespace sandbox {

/// The teams that the player has put together in advance. The sample has one.
struct PresetQueues {
    static constexpr KeptName kKeptName{"preset queues", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<std::vector<int32_t>> queues = {{1001, 1002}};

    void fields(auto& io) { io(kept(queues)); }
};

} // namespace sandbox
