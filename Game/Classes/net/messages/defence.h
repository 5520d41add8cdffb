#pragma once

#include "net/Message.h"

#include <compare>

struct CMSG_ADD_CITYDEFENSE_REQUEST : Message<CMSG_ADD_CITYDEFENSE_REQUEST, 466> {};

struct CMSG_OUTFIRE_REQUEST : Message<CMSG_OUTFIRE_REQUEST, 467> {};

/// How long the city still burns.
struct CMSG_SYN_FIRE_TIME : Message<CMSG_SYN_FIRE_TIME, 468> {
    int32_t seconds = 0;

    void fields(auto& io) { io(seconds); }
};

/// Together the two numbers identify a march.
struct MarchInfoKey {
    uint64_t first = 0;
    uint16_t second = 0;

    void fields(auto& io) { io(first, second); }
    auto operator<=>(const MarchInfoKey&) const = default;
};

/// One march that is heading for the player's city.
struct CMSG_SYN_MARCH_ON_ME : Message<CMSG_SYN_MARCH_ON_ME, 470> {
    int32_t serverId = 0;
    MarchInfoKey key;
    /// Empty when the march is gone.
    std::string json;

    void fields(auto& io) { io(serverId, key, json); }
};

struct CMSG_FIGHT_RECORD_REQUEST : Message<CMSG_FIGHT_RECORD_REQUEST, 825> {};

/// One fight of the league's war log.
struct FightRecordInfo {
    /// Both speak of the player's side.
    uint8_t isWin = 0;
    uint8_t isAttack = 0;
    int32_t recordType = 0;
    /// Server seconds.
    uint64_t fightTime = 0;
    std::string attackerName;
    std::string defenderName;
    std::string attackerLeague;
    std::string defenderLeague;

    void fields(auto& io)
    {
        io(isWin, isAttack, as<uint8_t>(recordType), fightTime);
        io(attackerName, defenderName, attackerLeague, defenderLeague);
    }
};

struct CMSG_SYN_FIGHT_RECORD : Message<CMSG_SYN_FIGHT_RECORD, 826> {
    std::vector<FightRecordInfo> records;

    /// A count larger than the frame holds yields the records that are there, not rows of empty fights.
    void fields(auto& io) { io(wholeElementsOf<uint16_t>(records)); }
};
