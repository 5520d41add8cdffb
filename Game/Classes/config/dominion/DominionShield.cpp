/*
 * Answers when a territory's shield may go up, how long it lasts and what it costs, from the
 * global settings and the building table.
 */
#include "config/dominion/DominionShield.h"

#include "config/dominion/CDominionBuildingConfig.h"
#include "config/settings/CGlobalConfig.h"

#include <algorithm>

bool mayRaiseShield(uint32_t occupationTime, uint32_t shieldEndTime, uint32_t now)
{
    const auto& times = CGlobalConfig::singleton()->BuildDefendTime;
    // Unsigned on purpose, as the server counts.
    if (occupationTime + static_cast<uint32_t>(times.OccupyDefendCDTime) + kShieldGraceSeconds > now)
        return false;
    // An end time of 0 skips the wait. With an end at 5000 and a wait of 600, 5600 is the first
    // second allowed.
    return shieldEndTime == 0 || shieldEndTime + static_cast<uint32_t>(times.DefendCDTime) <= now;
}

uint32_t shieldSeconds()
{
    // Clamped before the cast, which would turn -1 into 4294967295 seconds.
    return static_cast<uint32_t>(std::max(CGlobalConfig::singleton()->BuildDefendTime.DefendTime, 0));
}

int64_t shieldCost(uint32_t dominionId, int level)
{
    // The territory's id doubles as the building's id here.
    const auto* row = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(static_cast<int>(dominionId),
                                                                                   static_cast<int>(dominionId), level);
    return row ? row->ShieldCost : 0;
}
