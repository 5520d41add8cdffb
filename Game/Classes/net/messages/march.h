#pragma once

#include "net/Message.h"
#include "net/messages/marchArmy.h"

#include <cstdint>
#include <string>
#include <vector>

// Marches across the world map: their news, how they start, and the names and armies that their dialogs show.
// Speeds are thousandths of a tile per second and distances covered thousandths of a tile.

/// One march as the world map sees it.
struct SMarchSyncInfo {
    uint64_t marchId = 0;
    /// A story march of the tutorial is shown only while this is not 0.
    uint16_t showFlag = 0;
    uint64_t ownerId = 0;
    /// What the march is for; from 100 on a way home.
    uint8_t purpose = 0;
    int32_t speed = 0;
    uint16_t fromX = 0;
    uint16_t fromY = 0;
    uint16_t toX = 0;
    uint16_t toY = 0;
    uint32_t coveredDistance = 0;
    /// Whole tiles on top of the straight way.
    uint16_t extraDistance = 0;
    /// The decimal id of the target's owner, or of the rally that the march belongs to.
    std::string label;

    void fields(auto& io)
    {
        io(marchId, showFlag, ownerId, purpose, speed, fromX, fromY, toX, toY, coveredDistance, extraDistance);
        io(label);
    }
};

/// The heroes that one further player brings to a march.
struct SMarchArmyInfoGroup {
    uint64_t playerId = 0;
    std::vector<SMarchArmyInfo> armies;

    void fields(auto& io) { io(playerId, listOf<uint16_t>(armies)); }
};

/// The marches that cross the view. Army list i and group list i belong to march i; either list may end early.
struct CMSG_SYNC_MARCH : Message<CMSG_SYNC_MARCH, 111> {
    std::vector<SMarchSyncInfo> marches;
    std::vector<std::vector<SMarchArmyInfo>> marchArmies;
    std::vector<std::vector<SMarchArmyInfoGroup>> marchGroups;

    void fields(auto& io)
    {
        io(listOf<uint16_t>(marches), countOf<uint16_t>(marchArmies));
        for (std::vector<SMarchArmyInfo>& armies : marchArmies)
            io(listOf<uint16_t>(armies));
        io(countOf<uint16_t>(marchGroups));
        for (std::vector<SMarchArmyInfoGroup>& groups : marchGroups)
            io(listOf<uint16_t>(groups));
    }
};

/// A march is over. With `forced` 0 the march's own check may keep it a while.
struct CMSG_SYNC_REMOVE_MARCH : Message<CMSG_SYNC_REMOVE_MARCH, 112> {
    uint64_t marchId = 0;
    uint8_t forced = 0;

    void fields(auto& io) { io(marchId, forced); }
};

/// Sends heroes out: to gather, hunt, attack or camp. The target is 0 for an empty tile.
struct CMSG_START_MARCH : Message<CMSG_START_MARCH, 114> {
    uint8_t marchType = 0;
    uint64_t targetId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    std::vector<uint32_t> heroIds;

    void fields(auto& io) { io(marchType, targetId, x, y, listOf<uint8_t>(heroIds)); }
};

/// Uses an item on one of the player's marches: one from the bag, or one bought from a shop entry on the spot.
struct CMSG_MARCH_USE_ITEM : Message<CMSG_MARCH_USE_ITEM, 131> {
    enum Mode : uint8_t { Owned = 0, Buy = 1 };

    uint64_t marchId = 0;
    uint8_t useMode = Owned;
    /// The item's id for an owned item, the shop entry's id for one bought.
    int32_t itemOrShopId = 0;

    void fields(auto& io) { io(marchId, useMode, itemOrShopId); }
};

/// A gathering has started, or its figures have changed. Times are seconds.
struct CMSG_NOTIFY_COLLECT_INFO : Message<CMSG_NOTIFY_COLLECT_INFO, 124> {
    uint32_t totalTime = 0;
    uint32_t remainTime = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t queueId = 0;
    uint32_t resourceId = 0;
    uint32_t value = 0;

    void fields(auto& io) { io(totalTime, remainTime, x, y, queueId, resourceId, value); }
};

struct CMSG_NOTIFY_STOP_COLLECT : Message<CMSG_NOTIFY_STOP_COLLECT, 125> {
    uint16_t queueId = 0;

    void fields(auto& io) { io(queueId); }
};

/// A march has reached its target, or has come home.
struct CMSG_NOTIFY_MARCH_END : Message<CMSG_NOTIFY_MARCH_END, 127> {
    uint64_t marchId = 0;
    uint8_t returned = 0;
    uint8_t marchType = 0;
    /// 1 shows no tip.
    uint8_t quiet = 0;

    void fields(auto& io) { io(marchId, returned, marchType, quiet); }
};

/// Asks for one player's name and league.
struct CMSG_QUERY_NAME_INFO : Message<CMSG_QUERY_NAME_INFO, 136> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct CMSG_SYNC_NAME_INFO : Message<CMSG_SYNC_NAME_INFO, 137> {
    uint64_t playerId = 0;
    std::string name;
    /// Empty when the player has no league.
    std::string leagueShortName;

    void fields(auto& io) { io(playerId, name, leagueShortName); }
};

/// Asks for the heroes camped in a tent.
struct CMSG_QUERY_MARCH_ARMY_INFO : Message<CMSG_QUERY_MARCH_ARMY_INFO, 138> {
    uint64_t tentId = 0;

    void fields(auto& io) { io(tentId); }
};

/// The heroes of a tent. Their records carry no power.
struct CMSG_SYNC_MARCH_ARMY_INFO : Message<CMSG_SYNC_MARCH_ARMY_INFO, 139> {
    uint64_t tentId = 0;
    std::vector<SMarchArmyInfo> armies;

    void fields(auto& io)
    {
        io(tentId, countOf<uint16_t>(armies));
        for (SMarchArmyInfo& army : armies)
            io(idOf(IdKind::Hero, army.heroId), army.armyFlag, army.heroLevel, army.soldierLevel, army.soldierCount,
               army.maxSoldierCount);
    }
};

/// How a fight on the map ended for the player. Only the result is read.
struct CMSG_SYNC_BATTLE_INFO : Message<CMSG_SYNC_BATTLE_INFO, 140> {
    uint64_t battleId = 0;
    uint8_t kind = 0;
    /// Not 0 for a win.
    uint8_t result = 0;
    uint32_t value = 0;

    void fields(auto& io) { io(battleId, kind, result, value); }
};

/// Opens a league rally on a target; the league's members join it before it leaves.
struct CMSG_START_BUILDUP : Message<CMSG_START_BUILDUP, 520> {
    /// 6 on a castle, 9 on a dominion.
    uint8_t marchType = 0;
    uint64_t targetId = 0;
    /// Which of the gathering times the leader chose.
    uint8_t timeType = 0;
    /// Lets a caller match the server's answer; 0 when none is needed.
    uint32_t context = 0;
    std::vector<uint32_t> heroIds;

    void fields(auto& io) { io(marchType, targetId, timeType, context, listOf<uint8_t>(heroIds)); }
};
