#pragma once

#include "battle/tables/TableTypes.h"

#include <array>

namespace battle {

struct SSimpleDropInfo {
    uint32_t id = 0;
    uint32_t amount = 0;
};

/// A stage of pve_config.xml.
struct PVELengthConfig {
    uint32_t id = 0;
    uint32_t preorder = 0;
    uint32_t number = 0;
    uint32_t energy = 0;
    uint32_t firstExp = 0;
    uint32_t exp = 0;
    IdList heroForm;
    IdList heroNpc;
    IdList effects;
    std::vector<SSimpleDropInfo> firstDrops;
    std::vector<SSimpleDropInfo> drops;
    std::vector<SSimpleDropInfo> sweepDrops;
};

/// An enemy queue of pve_monster.xml. The additions are (kind, amount) pairs.
struct PVEMonsterConfig {
    uint32_t id = 0;
    IdList effects;
    std::array<uint32_t, 11> hero{}; ///< as written; the third and fourth are at most 255
    UintPairs fixAdditions;
    UintPairs perAdditions;
};

/// A chapter's star rewards, from pve_star.xml.
struct PVEStarConfig {
    uint32_t chapter = 0;
    IdList starNumbers;
    std::array<IntPairs, 3> rewards;
};

} // namespace battle
