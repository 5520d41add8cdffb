#pragma once

#include "battle/BattleTypes.h"

#include <cstdint>
#include <vector>

namespace battle {

/// The constants of battle.xml. Those after `dodgeMax` matter to the server only.
struct BattleConfigInfo {
    struct WoundedRates {
        uint32_t attacker = 0;
        uint32_t defender = 0;
    };

    BattleCategory getBattleCategory(BattleType type) const;

    float k1 = 0; ///< the weight of defence against attack
    float k2 = 0;
    uint32_t overFlowRate = 0; ///< the least share of an attack that is spent on a target it wipes out
    uint32_t trapOverFlowRate = 0;
    uint32_t heroScaleRate = 0;
    uint32_t towerScaleRate = 0;
    uint32_t trapScaleRate = 0;
    uint32_t criticalHit = 0;
    uint32_t parryDamageReduction = 0;
    int32_t damageEffectMin = 0;
    int32_t damageEffectMax = 0;

    uint32_t cityBattleRounds = 0;
    uint32_t resourceBattleRounds = 0;
    uint32_t monsterBattleRounds = 0;
    uint32_t territoryBattleRounds = 0;
    uint32_t anabasisBattleRounds = 0;
    /// The file has no attribute for these two, so their battles last the one round that every battle gets.
    uint32_t singleRoundBattleRounds = 0;
    uint32_t secondSingleRoundBattleRounds = 0;

    std::vector<int32_t> cityBattleTypes;
    std::vector<int32_t> wildBattleTypes;
    uint32_t pveWinRate = 3000; ///< the share of the enemy that must be exceeded to win at the round limit

    int32_t critMax = 0;
    int32_t parryMax = 0;
    int32_t dodgeMax = 0;

    uint32_t mainCityLevel = 0;
    uint32_t woundedConversionRate = 0;
    WoundedRates cityWounded;
    WoundedRates resourceWounded;
    WoundedRates monsterWounded;
    WoundedRates territoryWounded;
    WoundedRates anabasisWounded;
    WoundedRates pveWounded;

    uint32_t atkWinPer = 0;
    uint32_t atkLosePer = 0;
    uint32_t defDepot = 0;
    uint32_t defProduce = 0;
    std::vector<int32_t> cityBattleResource;
    std::vector<int32_t> dominionBattleResource;
    std::vector<int32_t> anabasisBattleResource;

    uint32_t slaveRate = 0;
    uint32_t baseSlaveRate = 0;
    uint32_t dominionSlaveRate = 0;
    uint32_t dominionBaseSlaveRate = 0;
    uint32_t trapRate = 0;
    uint32_t monsterPowerK1 = 10000;
};

} // namespace battle
