#pragma once

#include "config/enums/MarchType.h"
#include "net/Message.h"
#include "net/messages/leagueBattle.h"

/// Stations heroes at a member's castle or in a territory.
struct CMSG_START_DEFEND : Message<CMSG_START_DEFEND, 522> {
    EMarchType marchType = EMarchType::StationInDominion;
    /// A player id or a territory id.
    uint64_t targetId = 0;
    std::vector<int32_t> heroIds;

    void fields(auto& io) { io(as<uint8_t>(marchType), targetId, listOf<uint8_t>(heroIds)); }
};

/// Asks how many more heroes a league mate's castle takes as reinforcement.
struct CMSG_QUERY_DEFEND_HERO_INFO : Message<CMSG_QUERY_DEFEND_HERO_INFO, 527> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// Calls stationed marches home.
struct CMSG_BACK_DEFEND : Message<CMSG_BACK_DEFEND, 523> {
    std::vector<uint16_t> queueIds;

    void fields(auto& io) { io(listOf<uint16_t>(queueIds)); }
};

/// A march of the player's that reinforces a member's castle.
struct SDefendCastleSyncInfo {
    uint16_t queueId = 0;
    uint64_t playerId = 0;
    uint16_t x = 0;
    uint16_t y = 0;

    void fields(auto& io) { io(queueId, playerId, x, y); }
};

/// One that stands in a territory.
struct SDefendDominionSyncInfo {
    uint16_t queueId = 0;
    uint32_t dominionId = 0;

    void fields(auto& io) { io(queueId, dominionId); }
};

/// One that camps on an empty tile.
struct SDefendStationSyncInfo {
    int16_t queueId = 0;
    int16_t x = 0;
    int16_t y = 0;

    void fields(auto& io) { io(queueId, x, y); }
};

struct CMSG_SYNC_DEFEND_INFO : Message<CMSG_SYNC_DEFEND_INFO, 525> {
    std::vector<SDefendCastleSyncInfo> castles;
    std::vector<SDefendDominionSyncInfo> dominions;
    std::vector<SDefendStationSyncInfo> stations;

    void fields(auto& io) { io(listOf<uint16_t>(castles), listOf<uint16_t>(dominions), listOf<uint16_t>(stations)); }
};

/// Where the player's castle stands: at login, and after it has moved.
struct CMSG_NOTIFY_OWNER_CASTLE : Message<CMSG_NOTIFY_OWNER_CASTLE, 123> {
    uint16_t x = 0;
    uint16_t y = 0;
    /// For the world map.
    uint32_t flag = 0;

    void fields(auto& io) { io(padding<1>(), x, y, flag); }
};

/// Asks who stands in a territory's garrison.
struct CMSG_QUERY_DOMINION_DEFEND_INFO : Message<CMSG_QUERY_DOMINION_DEFEND_INFO, 610> {
    uint32_t dominionId = 0;

    void fields(auto& io) { io(dominionId); }
};

/// Who stands in a territory's garrison, the first being its leader.
struct CMSG_SYNC_DOMINION_DEFEND_INFO : Message<CMSG_SYNC_DOMINION_DEFEND_INFO, 611> {
    uint32_t dominionId = 0;
    std::vector<SLeagueBattlePlayerInfoEx> players;
    uint32_t version = 0;
    /// Server seconds at which each player's march set out; the k-th belongs to the k-th player.
    std::vector<uint32_t> startTimes;

    void fields(auto& io) { io(dominionId, listOf<uint16_t>(players), version, listOf<uint16_t>(startTimes)); }
};

/// The garrison of a territory has changed since the list of an older version.
struct CMSG_SYNC_DOMINION_DEFEND_VERSION : Message<CMSG_SYNC_DOMINION_DEFEND_VERSION, 875> {
    uint32_t dominionId = 0;
    uint32_t version = 0;

    void fields(auto& io) { io(dominionId, version); }
};

/// Sends another member's march home from a territory's garrison.
struct CMSG_KICK_DOMINION_DEFEND_HERO : Message<CMSG_KICK_DOMINION_DEFEND_HERO, 618> {
    uint32_t dominionId = 0;
    uint64_t playerId = 0;
    uint16_t queueId = 0;

    void fields(auto& io) { io(dominionId, playerId, queueId); }
};

/// Sends a reinforcement in the player's embassy home.
struct CMSG_KICK_DEFEND_HERO : Message<CMSG_KICK_DEFEND_HERO, 870> {
    uint64_t playerId = 0;
    uint16_t queueId = 0;

    void fields(auto& io) { io(playerId, queueId); }
};

/// The embassy's list has changed since the version given.
struct CMSG_SYNC_DEFEND_VERSION : Message<CMSG_SYNC_DEFEND_VERSION, 874> {
    uint32_t version = 0;

    void fields(auto& io) { io(version); }
};
