/*
 * Holds the rows of the unit tables: heroes, soldiers, towers and traps. They are plain data with
 * zero defaults, so a number that is never filled in reads as 0. Figures that grow sit in nested
 * lists, by star and level for heroes and by level for soldiers, while what stays the same for the
 * unit sits in the row itself.
 */
#pragma once

#include "base/NumberValue.h"
#include "battle/BattleTypes.h"
#include "battle/tables/StatusLimits.h"
#include "battle/tables/TableTypes.h"

namespace battle {

/// A row of hero.xml.
struct HeroConfigInfo {
    struct Star {
        struct Level {
            uint32_t level = 0;
            uint32_t attack = 0;
            uint32_t defense = 0;
        };

        uint32_t star = 0;
        uint32_t moveSpeed = 0;
        uint32_t moveType = 0;
        uint32_t attackTarget = 0; ///< the move types it can reach, as bits
        AttackAi attackAi;
        AttackOrder attackOrder;
        uint32_t attackSpeed = 0;
        // Levels belong to one star grade, so the star has to be picked before the level.
        std::vector<Level> levels;
    };

    uint32_t id = 0;
    uint32_t quality = 0;
    uint32_t race = 0;
    uint32_t army = 0;
    uint32_t skill = 0;
    uint32_t restore = 0;
    uint32_t levelGrowType = 0;
    uint32_t starGrowType = 0;
    uint32_t populationType = 0;
    uint32_t armyBegin = 0;
    uint32_t callNeed = 0;
    uint8_t bornStar = 0;
    uint32_t range = 0;
    std::vector<Star> stars;
    StatusLimits limits;
};

/// A fairy and a fractional amount of it.
using FairyAmount = std::pair<uint32_t, double>;

/// A row of soldier.xml.
struct ArmyConfigInfo {
    // CFightArmy takes its base attack, defense, hp and attack speed from one such entry.
    struct Level {
        UintPairs upgradeBuild;
        FairyAmount oneProNeed;
        FairyAmount oneDelRestore;
        FairyAmount oneDieRestore;
        float killTurnExp = 0;
        float dieTurnExp = 0;
        float turnSlave = 0;
        float lossTurnSlave = 0;
        float turnHonour = 0;
        float lossTurnHonour = 0;
        float contributionBeatRate = 0;
        float contributionLossRate = 0;
        uint32_t level = 0;
        uint32_t attack = 0;
        uint32_t defense = 0;
        uint32_t hp = 0;
        uint32_t load = 0;
        uint32_t upKeep = 0;
        float power = 0;
        AttackOrder attackOrder;
        uint32_t attackSpeed = 0;
        uint32_t moveSpeed = 0;
    };

    uint32_t id = 0;
    uint32_t race = 0;
    // Compared for equality by the ArmyType condition of skill effects, as range is by RangeType.
    uint32_t armyType = 0;
    uint32_t moveType = 0;
    AttackAi attackAi;
    uint32_t attackTarget = 0;
    uint32_t place = 0; ///< lower places stand in front
    uint32_t buildType = 0;
    uint32_t range = 0;
    // Order matters: the position picks the learnt level in ArmyInfo::skillLevels, which has four
    // slots. An id of 0 ends the list.
    UintPairs skills; ///< the first of each pair is an army skill's id
    StatusLimits limits;
    // entryForLevel() looks up by position, so level 1 must be the first entry. A CFightArmy keeps
    // raw pointers to its row and to one of these entries, so neither may move or be replaced
    // while such an army exists.
    std::vector<Level> levels;
};

/// A tower level of building_function.xml.
struct TowerFunCfg {
    int16_t level = 0;
    uint32_t attack = 0;
    uint32_t attackTarget = 0;
    AttackOrder attackOrder;
    AttackAi attackAi;
    uint32_t attackSpeed = 0;
};

/// A row of trap_constructor.xml.
struct TrapConstructorCostInfo {
    uint32_t id = 0;
    uint32_t type = 0;
    float time = 0;
    std::vector<NumberValue> cost;
    uint32_t power = 0;
    StatusLimits limits;
    AttackOrder attackOrder;
    uint32_t attack = 0;
    uint32_t attackTarget = 0;
    uint32_t attackSpeed = 0;
    AttackAi attackAi;
    uint32_t hp = 0;
};

} // namespace battle
