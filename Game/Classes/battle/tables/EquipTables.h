#pragma once

#include "battle/tables/TableTypes.h"

#include <map>

namespace battle {

/// A row of equip.xml. A piece lists extra buffs, and each of those lists equipment effects.
struct EquipConfigInfo {
    using Pair = std::pair<int32_t, int32_t>;

    bool fitsHero(uint32_t heroId) const { return heroOnly == 0 || static_cast<uint32_t>(heroOnly) == heroId; }

    int32_t id = 0;
    int32_t typeId = 0;
    int32_t position = 0;
    int32_t strongType = 0;
    int32_t quality = 0;
    int32_t maxLevel = 0;
    int32_t beginPower = 0;
    int32_t powerQuality = 0;
    int32_t extraIdNum = 0;
    int32_t extraRandomId = 0;
    int32_t heroOnly = 0;
    Pair upgradeReel;
    Pair extraNeedItem;
    Pair extraNeedCost;
    Pair crystalPrice;
    UintPairs upgradeItems;
    UintPairs qualityUpItems;
    std::vector<int32_t> attribIds;
    std::vector<int32_t> exclusiveIds;
};

/// A row of extrabuff.xml.
struct EquipExtraBuff {
    IdList effectIds;
    uint32_t power = 0;
};

/// A row of equip_value.xml: an equipment effect.
struct EquipValueInfo {
    enum class Type : int32_t {
        None = 0,
        HeroSkill = 1,     ///< grants the hero skill of the same id
        StatusValue = 2,   ///< gives the status effect of the same id its value
        ValueAddition = 3, ///< may raise the values of one of the wearer's skill effects
    };

    uint32_t id = 0;
    Type type = Type::None;
    int32_t toHeroSkill = 0;
    int32_t probability = 0;
    std::map<int32_t, std::vector<int32_t>> levels;
};

/// A row of soul.xml; both lists have one entry per soul level.
struct SoulConfigInfo {
    uint32_t id = 0;
    uint32_t power = 0;
    std::vector<IdList> culEffects;
    IdList skillIds; ///< hero skills; 0 for none
};

} // namespace battle
