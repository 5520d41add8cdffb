#pragma once

#include "Sandbox/server/StateBag.h"

#include <cstdint>
#include <map>

namespace sandbox {

/// The sample has passed the first three stages of the easy campaign.
struct Campaign {
    static constexpr KeptName kKeptName{"campaign", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::map<int32_t, int32_t> attackCounts = {{10101, 1}, {10102, 1}, {10103, 2}};
    std::map<int32_t, uint8_t> stars = {{10101, 3}, {10102, 2}, {10103, 1}};
    std::map<uint16_t, uint8_t> boxesClaimed;

    void fields(auto& io) { io(kept(attackCounts), kept(stars), kept(boxesClaimed)); }
};

} // namespace sandbox
