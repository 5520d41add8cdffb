#pragma once

#include "net/Message.h"

/// Asks when a rally will arrive.
struct CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME : Message<CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME, 134> {
    uint64_t battleId = 0;
    uint8_t flag = 0;

    void fields(auto& io) { io(battleId, flag); }
};

struct CMSG_QUERY_ALL_DOMINION_BATTLE : Message<CMSG_QUERY_ALL_DOMINION_BATTLE, 613> {};

/// The number on the world trend button.
struct CMSG_SYN_WORLD_TREND_COUNT : Message<CMSG_SYN_WORLD_TREND_COUNT, 615> {
    uint16_t count = 0;

    void fields(auto& io) { io(count); }
};

/// One territory battle of the kingdom. The wire puts "on the way" after the attacker's tile and the second value
/// after the attacker's text.
struct SDominionBattleInfoBase {
    uint64_t battleId = 0;
    uint32_t dominionId = 0;
    /// The computer's league that defends it; 0 when the defender is a player's league or nobody.
    uint8_t defenderNpc = 0;
    /// Empty when nobody holds the territory.
    std::string defenderName;
    /// Server time; 0 while the battle is being fought.
    uint32_t battleTime = 0;
    /// Not 0: the attack is under way; 0: it is scheduled.
    uint8_t onTheWay = 0;
    uint32_t valueA = 0;
    std::string attackerName;
    uint16_t attackerX = 0;
    uint16_t attackerY = 0;
    /// A league id, or from the offset of the computer's leagues on one of theirs.
    uint64_t attackerId = 0;
    uint32_t valueB = 0;
    /// A league's attacker shows it first; the computer's lists its attack waves in it.
    std::string attackerExtra;

    void fields(auto& io)
    {
        io(battleId, dominionId, defenderNpc, defenderName, battleTime, valueA, attackerName, attackerX, attackerY);
        io(onTheWay, attackerId, attackerExtra, valueB);
    }
};

/// One page of the kingdom's territory battles; the last one has `lastPage` set.
struct CMSG_SYNC_ALL_DOMINION_BATTLE : Message<CMSG_SYNC_ALL_DOMINION_BATTLE, 614> {
    uint8_t lastPage = 0;
    std::vector<SDominionBattleInfoBase> battles;

    void fields(auto& io) { io(lastPage, listOf<uint16_t>(battles)); }
};

/// One force of the kingdom's ranking: a league, or from the offset of the computer's leagues on one of theirs.
struct LeagueForce {
    uint64_t forceId = 0;
    uint32_t flag = 0;
    std::string leagueName;
    /// Where the leader holds his office.
    uint32_t officeDominion = 0;
    uint32_t dominionId = 0;
    uint32_t officePlace = 0;
    uint32_t dominionCount = 0;
    uint32_t memberCount = 0;
    uint64_t value = 0;
    std::string leaderName;
    uint32_t leaderHead = 0;

    bool isNpc() const { return forceId >= kNpcForceOffset; }

    static constexpr uint64_t kNpcForceOffset = 1'000'000'000'000'000'000ULL;

    void fields(auto& io)
    {
        io(forceId, flag, leagueName, officeDominion, dominionId, officePlace, dominionCount, memberCount, value);
        io(leaderName, leaderHead);
    }
};

struct CMSG_LEAGUE_FORCE_REQUEST : Message<CMSG_LEAGUE_FORCE_REQUEST, 840> {};

/// The kingdom's forces, strongest first.
struct CMSG_LEAGUE_RANK_RETURN : Message<CMSG_LEAGUE_RANK_RETURN, 841> {
    std::vector<LeagueForce> forces;

    void fields(auto& io) { io(listOf<uint16_t>(forces)); }
};
