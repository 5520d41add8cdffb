#pragma once

#include <cstdint>
#include <vector>

namespace battle {

/// As much of a worn piece of equipment as a battle needs.
struct EquipMiniData {
    uint8_t level = 0;
    uint32_t equipId = 0;
    std::vector<uint32_t> extraAttrs; ///< ids of extra buffs
};

} // namespace battle
