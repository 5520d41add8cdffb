#pragma once

#include "net/Message.h"
#include "net/messages/marchArmy.h"

/// A player or league id from here on stands for a league that the computer runs: its table id is the rest.
inline constexpr uint64_t kNpcLeagueIdOffset = 1'000'000'000'000'000'000;

/// A player with the heroes that he brings to a rally, a garrison or a reinforcement.
struct SLeagueBattlePlayerInfo {
    uint64_t playerId = 0;
    std::string name;
    uint8_t head = 0;
    std::vector<SMarchArmyInfo> heroes;

    bool isNpc() const { return playerId >= kNpcLeagueIdOffset; }
    /// The key in the table of the computer's leagues.
    uint64_t npcId() const { return playerId - kNpcLeagueIdOffset; }

    void fields(auto& io)
    {
        io(playerId, name, head);
        heroFields(io);
    }

protected:
    /// Here the capacity comes before the power, unlike in a march.
    void heroFields(auto& io)
    {
        io(countOf<uint16_t>(heroes));
        for (SMarchArmyInfo& hero : heroes) {
            io(idOf(IdKind::Hero, hero.heroId), hero.armyFlag, hero.heroLevel, hero.soldierLevel);
            io(hero.soldierCount, hero.maxSoldierCount, hero.power);
        }
    }
};

/// The same with the march that brought the heroes.
struct SLeagueBattlePlayerInfoEx : SLeagueBattlePlayerInfo {
    uint16_t queueId = 0;
    /// Server time.
    uint32_t arrivalTime = 0;

    void fields(auto& io)
    {
        io(playerId, name, head, queueId, arrivalTime);
        heroFields(io);
    }
};

/// What a rally or a defence aims at. Any value but Dominion means a castle.
enum class EDefendType : uint8_t { Castle = 0, Dominion = 1 };

/// What all forms of a rally begin with. Times are server times.
struct LeagueRallyHeader {
    EDefendType kind = EDefendType::Castle;
    uint64_t battleId = 0;
    /// Which of the gathering times the leader chose.
    uint8_t gatherChoice = 0;
    int32_t gatherEnd = 0;
    int32_t arrivalTime = 0;

    void fields(auto& io) { io(kind, battleId, gatherChoice, gatherEnd, arrivalTime); }
};

/// A rally on the own server, whole.
struct SLeagueBuildupBattleSyncInfo : LeagueRallyHeader {
    int16_t attackerX = 0;
    int16_t attackerY = 0;
    int16_t attackerHeroLimit = 0;
    int16_t defenderHeroLimit = 0;
    /// A packed map position, or the id of the territory.
    uint32_t defenderPosition = 0;
    /// Further values, separated by ';'.
    std::string extension;
    /// The first leads the rally.
    std::vector<SLeagueBattlePlayerInfo> attackers;
    std::vector<SLeagueBattlePlayerInfo> defenders;

    void fields(auto& io)
    {
        LeagueRallyHeader::fields(io);
        io(attackerX, attackerY, attackerHeroLimit, defenderHeroLimit, defenderPosition, extension);
        io(listOf<uint16_t>(attackers), listOf<uint16_t>(defenders));
    }
};

/// One side of a rally across servers; each server reports its own.
struct LeagueRallyHalf : LeagueRallyHeader {
    int16_t x = 0;
    int16_t y = 0;
    int16_t heroLimit = 0;
    int32_t serverId = 0;
    std::string extension;
    std::vector<SLeagueBattlePlayerInfo> players;

    void fields(auto& io)
    {
        LeagueRallyHeader::fields(io);
        io(x, y, heroLimit, serverId, extension, listOf<uint16_t>(players));
    }
};

struct SLeagueBuildupBattleHalfAtkSyncInfo : LeagueRallyHalf {};
struct SLeagueBuildupBattleHalfDefSyncInfo : LeagueRallyHalf {};

/// What all forms of a battle of one march against one target begin with.
struct LeagueBattleHeader {
    uint8_t kind = 0;
    uint64_t battleId = 0;
    int32_t arrivalTime = 0;

    void fields(auto& io) { io(kind, battleId, arrivalTime); }
};

struct LeagueBattleLord {
    uint64_t playerId = 0;
    std::string name;
    uint8_t head = 0;
    int16_t x = 0;
    int16_t y = 0;

    void fields(auto& io) { io(playerId, name, head, x, y); }
};

struct SLeagueNormalBattleSyncInfo : LeagueBattleHeader {
    LeagueBattleLord attacker;
    LeagueBattleLord defender;
    std::string extension;

    void fields(auto& io)
    {
        LeagueBattleHeader::fields(io);
        io(attacker, defender, extension);
    }
};

struct LeagueBattleHalf : LeagueBattleHeader {
    LeagueBattleLord lord;
    int32_t serverId = 0;
    std::string extension;

    void fields(auto& io)
    {
        LeagueBattleHeader::fields(io);
        io(lord, serverId, extension);
    }
};

struct SLeagueNormalBattleHalfAtkSyncInfo : LeagueBattleHalf {};
struct SLeagueNormalBattleHalfDefSyncInfo : LeagueBattleHalf {};

struct CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME : Message<CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME, 135> {
    uint64_t battleId = 0;
    int32_t arrivalTime = 0;

    void fields(auto& io) { io(battleId, arrivalTime); }
};

struct CMSG_SYNC_LEAGUE_BATTLE_INFO : Message<CMSG_SYNC_LEAGUE_BATTLE_INFO, 425> {
    /// Not checked by the client.
    int32_t serial = 0;
    std::vector<SLeagueBuildupBattleSyncInfo> rallies;
    std::vector<SLeagueNormalBattleSyncInfo> battles;

    void fields(auto& io) { io(serial, listOf<uint16_t>(rallies), listOf<uint16_t>(battles)); }
};

struct CMSG_QUERY_LEAGUE_BATTLE : Message<CMSG_QUERY_LEAGUE_BATTLE, 426> {
    int32_t serial = 0;
    std::vector<uint64_t> battleIds;

    void fields(auto& io) { io(serial, listOf<uint16_t>(battleIds)); }
};

struct CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO : Message<CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO, 433> {
    /// That of the query which this answers.
    int32_t serial = 0;
    std::vector<SLeagueBuildupBattleHalfAtkSyncInfo> rallyAttackers;
    std::vector<SLeagueBuildupBattleHalfDefSyncInfo> rallyDefenders;
    std::vector<SLeagueNormalBattleHalfAtkSyncInfo> attackers;
    std::vector<SLeagueNormalBattleHalfDefSyncInfo> defenders;

    void fields(auto& io)
    {
        io(serial, listOf<uint16_t>(rallyAttackers), listOf<uint16_t>(rallyDefenders));
        io(listOf<uint16_t>(attackers), listOf<uint16_t>(defenders));
    }
};

struct LeagueBattleStatus {
    uint64_t battleId = 0;
    uint32_t status = 0;

    void fields(auto& io) { io(battleId, status); }
};

/// Every battle that the league is in. Sent again unchanged, it asks the client to fetch all details anew.
struct CMSG_SYNC_LEAGUE_BATTLE_COUNT : Message<CMSG_SYNC_LEAGUE_BATTLE_COUNT, 529> {
    std::vector<LeagueBattleStatus> battles;
    bool isAttacked = false;

    void fields(auto& io) { io(listOf<uint16_t>(battles), isAttacked); }
};

/// Leaves a rally while it gathers.
struct CMSG_EXIT_BUILDUP : Message<CMSG_EXIT_BUILDUP, 524> {
    uint64_t rallyId = 0;

    void fields(auto& io) { io(rallyId); }
};

/// The heroes that stand in a player's embassy, and how many it holds.
struct CMSG_SYNC_DEFEND_HERO_INFO : Message<CMSG_SYNC_DEFEND_HERO_INFO, 528> {
    uint64_t playerId = 0;
    uint16_t heroPlaces = 0;
    std::vector<SLeagueBattlePlayerInfoEx> players;
    uint32_t version = 0;
    /// Server seconds; the k-th belongs to the k-th player.
    std::vector<uint32_t> startTimes;

    /// Heroes of all the players.
    int heroCount() const
    {
        int count = 0;
        for (const SLeagueBattlePlayerInfoEx& player : players)
            count += static_cast<int>(player.heroes.size());
        return count;
    }

    void fields(auto& io)
    {
        io(playerId, heroPlaces, listOf<uint16_t>(players), version, listOf<uint16_t>(startTimes));
    }
};

/// Joins a rally with heroes.
struct CMSG_JOIN_BUILDUP : Message<CMSG_JOIN_BUILDUP, 521> {
    /// An EMarchType: an attack on a territory or on a player.
    uint8_t marchType = 0;
    uint64_t rallyId = 0;
    /// In the order the dispatch dialog chose them.
    std::vector<uint32_t> heroIds;

    void fields(auto& io) { io(marchType, rallyId, listOf<uint8_t>(heroIds)); }
};

/// The rally's leader removes one member's heroes.
struct CMSG_KICK_BUILDUP_HERO : Message<CMSG_KICK_BUILDUP_HERO, 871> {
    uint64_t rallyId = 0;
    uint64_t playerId = 0;

    void fields(auto& io) { io(rallyId, playerId); }
};

/// Asks when each participant's march arrives.
struct CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME : Message<CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME, 872> {
    uint64_t rallyId = 0;

    void fields(auto& io) { io(rallyId); }
};

struct BuildupMoveTime {
    uint64_t playerId = 0;
    /// Server time.
    uint32_t arrivalTime = 0;

    void fields(auto& io) { io(playerId, arrivalTime); }
};

/// When the participants' marches arrive and set out, and their queues, by participant.
struct CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME : Message<CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME, 873> {
    uint64_t rallyId = 0;
    std::vector<BuildupMoveTime> players;
    std::vector<uint32_t> startTimes;
    std::vector<uint16_t> queueIds;

    void fields(auto& io)
    {
        io(rallyId, listOf<uint16_t>(players), listOf<uint16_t>(startTimes), listOf<uint16_t>(queueIds));
    }
};

/// One battle of the league's records.
struct SLeagueBattleRecordInfo {
    /// 1: the league attacked.
    uint8_t side = 0;
    uint8_t result = 0;
    /// Server time.
    int32_t time = 0;
    std::string attackerName;
    std::string defenderName;

    /// The result counts from the league's side.
    bool attackerWon() const { return (result != 0) != (side == 1); }

    void fields(auto& io) { io(side, result, time, attackerName, defenderName); }
};

/// Asks for a page of the league's battle records.
struct CMSG_QUERY_LEAGUE_BATTLE_RECORD : Message<CMSG_QUERY_LEAGUE_BATTLE_RECORD, 428> {
    /// The pages received so far.
    uint16_t page = 0;

    void fields(auto& io) { io(page); }
};

struct CMSG_SYNC_LEAGUE_BATTLE_RECORD : Message<CMSG_SYNC_LEAGUE_BATTLE_RECORD, 429> {
    /// Non-zero: no further page follows.
    uint8_t last = 0;
    std::vector<SLeagueBattleRecordInfo> records;

    void fields(auto& io) { io(last, listOf<uint16_t>(records)); }
};
