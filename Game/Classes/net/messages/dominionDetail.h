#pragma once

#include "net/messages/dominion.h"
#include "net/messages/leagueBattle.h"

// What can be asked about any territory, whoever owns it.

struct CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO : Message<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO, 582> {
    uint32_t dominionId = 0;

    void fields(auto& io) { io(dominionId); }
};

struct CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO : Message<CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO, 583> {
    /// The id is in the low 32 bits.
    uint64_t dominionId = 0;
    uint16_t occupiedPlaces = 0;
    uint16_t heroCount = 0;
    uint16_t heroLimit = 0;
    uint16_t gatherChoice = 0;
    /// Server time.
    uint64_t endTime = 0;

    void fields(auto& io) { io(dominionId, occupiedPlaces, heroCount, heroLimit, gatherChoice, endTime); }
};

struct CMSG_SYNC_DOMINION_DETAIL_INFO : Message<CMSG_SYNC_DOMINION_DETAIL_INFO, 584> {
    struct NpcHero {
        uint32_t heroId = 0;
        uint8_t stars = 0;
        uint16_t level = 0;
        uint16_t soldierLevel = 0;
        uint32_t soldierCount = 0;
        uint32_t extra = 0;

        void fields(auto& io) { io(heroId, stars, level, soldierLevel, soldierCount, extra); }
    };

    uint32_t dominionId = 0;
    uint16_t level = 0;
    /// Server time; 0 while nothing is being built.
    uint64_t buildEndTime = 0;
    uint32_t reserveTroops = 0;
    uint32_t extra = 0;
    /// Empty when no league owns it.
    std::string leagueName;
    std::vector<SLeagueBattlePlayerInfo> garrison;
    std::vector<SDominionOfficialInfoBase> offices;
    std::vector<NpcHero> npcHeroes;

    void fields(auto& io)
    {
        io(dominionId, level, buildEndTime, reserveTroops, extra, leagueName);
        io(listOf<uint16_t>(garrison), listOf<uint16_t>(offices), listOf<uint16_t>(npcHeroes));
    }
};

struct CMSG_QUERY_DOMINION_DETAIL_INFO : Message<CMSG_QUERY_DOMINION_DETAIL_INFO, 585> {
    uint32_t dominionId = 0;

    void fields(auto& io) { io(dominionId); }
};

enum class DominionLatestType : uint32_t {
    None = 0,
    Victory = 1,
    NeutralVictory = 2,
    Defeat = 3,
    Captured = 4,
    BuildingUpgraded = 5,
    BuildingDegraded = 6,
    /// Never sent: the news list's own line for a territory without news.
    NotUnderAttack = 7,
};

/// One piece of a territory's news.
struct DominionLatestInfo {
    uint16_t entryTag = 0;
    /// Server time.
    uint64_t time = 0;
    DominionLatestType type = DominionLatestType::None;
    /// JSON.
    std::string content;

    void fields(auto& io) { io(entryTag, time, as<uint8_t>(type), content); }
};

struct CMSG_DOMINION_LATEST_REQUEST : Message<CMSG_DOMINION_LATEST_REQUEST, 760> {
    uint16_t dominionId = 0;

    void fields(auto& io) { io(dominionId); }
};

struct CMSG_DOMINION_LATEST_RETURN : Message<CMSG_DOMINION_LATEST_RETURN, 761> {
    std::vector<DominionLatestInfo> news;

    void fields(auto& io) { io(listOf<uint16_t>(news)); }
};

/// The seconds until the player may share to each channel again.
struct CMSG_SHARE_COOL_DOWN : Message<CMSG_SHARE_COOL_DOWN, 628> {
    uint32_t leagueSeconds = 0;
    uint32_t worldSeconds = 0;

    void fields(auto& io) { io(leagueSeconds, worldSeconds); }
};
