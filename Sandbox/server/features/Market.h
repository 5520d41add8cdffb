#pragma once

#include "Sandbox/server/StateBag.h"

#include <cstdint>
#include <map>

namespace sandbox {

/// How often a player has supplied each ally through the market.
struct Market {
    static constexpr KeptName kKeptName{"market", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<uint64_t, int32_t> supplies;

    void fields(auto& io) { io(kept(supplies)); }
};

} // namespace sandbox
