#pragma once

#include "battle/BattleMath.h"

#include <cstdint>

namespace battle {

/// What status and skill effects have added to a unit. Rates and chances are in ten-thousandths, values are flat.
struct FightBonus {
    int32_t critChance() const { return wrappingSum(critRate, critRateExtra); }
    int32_t parryChance() const { return wrappingSum(parryRate, parryRateExtra); }
    int32_t dodgeChance() const { return wrappingSum(dodgeRate, dodgeRateExtra); }

    int32_t attackRate = 0;
    int32_t attackValue = 0;
    int32_t defenseRate = 0;
    int32_t defenseValue = 0;
    int32_t hpRate = 0;
    int32_t hpValue = 0;
    int32_t attackSpeedRate = 0;
    int32_t attackSpeedValue = 0;
    int32_t damageAddition = 0;
    int32_t damageReduce = 0;
    int32_t critRate = 0;
    int32_t parryRate = 0;
    int32_t dodgeRate = 0;
    int32_t critRateExtra = 0;
    int32_t parryRateExtra = 0; ///< used up by the next parry
    int32_t dodgeRateExtra = 0; ///< used up by the next dodge
};

/// Names one bonus in the tables that map effect kinds to bonuses.
using BonusField = int32_t FightBonus::*;

} // namespace battle
