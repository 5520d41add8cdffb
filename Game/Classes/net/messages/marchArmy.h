#pragma once

#include "net/WireFields.h"

#include <cstdint>

/// One hero of a march with his soldiers.
struct SMarchArmyInfo {
    uint32_t heroId = 0;
    /// Carried with the hero; nothing shows it.
    uint8_t armyFlag = 0;
    uint16_t heroLevel = 0;
    /// The soldiers' grade; 0 when they are not to be shown.
    uint16_t soldierLevel = 0;
    uint32_t soldierCount = 0;
    uint32_t maxSoldierCount = 0;
    uint32_t power = 0;

    /// As the world map's marches carry it. The league's messages swap the last two: see SLeagueBattlePlayerInfo.
    void fields(auto& io)
    {
        io(idOf(IdKind::Hero, heroId), armyFlag, heroLevel, soldierLevel, soldierCount, power, maxSoldierCount);
    }
};
