#pragma once

#include "net/Message.h"

/// The rankings that the server keeps.
enum class RankType : int32_t {
    Hero = 1,
    Power = 2,
    Kill = 3,
    CityLevel = 4,
    LordLevel = 5,
    LeaguePower = 6,
    LeagueKill = 7,
    /// The members of the player's own league.
    LeagueDonation = 8,
    WorldHero = 9,
    WorldPower = 10,
    WorldLeaguePower = 11,
    Expedition = 12,
    LeagueCall = 13,
};

/// One place of a ranking.
struct RankInfo {
    /// A player's or a league's.
    uint64_t id = 0;
    /// A head, a banner or a hero, by the ranking.
    int16_t iconId = 0;
    int16_t serverId = 0;
    std::string name;
    std::string secondText;
    int64_t value = 0;

    void fields(auto& io) { io(id, iconId, serverId, name, secondText, value); }
};

struct CMSG_RANK_INFO_REQUEST : Message<CMSG_RANK_INFO_REQUEST, 670> {
    RankType type = RankType::LeaguePower;

    void fields(auto& io) { io(type); }
};

struct CMSG_RANK_INFO_RETURN : Message<CMSG_RANK_INFO_RETURN, 671> {
    uint64_t extra1 = 0;
    RankType type = RankType::LeaguePower;
    /// From 1.
    int32_t ownPosition = 0;
    uint64_t extra2 = 0;
    std::vector<RankInfo> entries;

    void fields(auto& io) { io(extra1, type, ownPosition, extra2, listOf<uint16_t>(entries)); }
};
