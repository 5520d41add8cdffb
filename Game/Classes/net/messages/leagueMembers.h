#pragma once

#include "net/messages/league.h"

// What officers do to members and applicants, and the member lists of other leagues. The server answers a change
// with the member records it touched (219) or a member's leaving (227).

/// Accepts or refuses one applicant.
struct CMSG_HANDLE_APPLY_ENTER_LEAGUE : Message<CMSG_HANDLE_APPLY_ENTER_LEAGUE, 218> {
    uint64_t playerId = 0;
    uint8_t accept = 0;

    void fields(auto& io) { io(playerId, accept); }
};

/// Accepts or refuses several applicants at once; 472 follows when the server is done.
struct CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX : Message<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX, 471> {
    uint32_t serial = 0;
    uint8_t accept = 0;
    std::vector<uint64_t> playerIds;

    void fields(auto& io) { io(serial, accept, listOf<uint16_t>(playerIds)); }
};

struct CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX : Message<CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX, 472> {
    uint32_t result = 0;

    void fields(auto& io) { io(result); }
};

/// Hands the leadership to another member.
struct CMSG_CHANGE_LEAGUE_LEADER : Message<CMSG_CHANGE_LEAGUE_LEADER, 419> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct CMSG_KICK_MEMBER : Message<CMSG_KICK_MEMBER, 420> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// Gives a member a rank; whoever held that seat, if anyone, is displaced.
struct CMSG_CHANGE_MEMBER_POWER_NEW : Message<CMSG_CHANGE_MEMBER_POWER_NEW, 437> {
    /// A LeagueRank, or a title below one.
    uint32_t rank = 0;
    uint64_t playerId = 0;
    /// 0 for a free seat.
    uint64_t displacedId = 0;

    void fields(auto& io) { io(rank, playerId, displacedId); }
};

struct CMSG_QUERY_OTHER_LEAGUE_MEMBER : Message<CMSG_QUERY_OTHER_LEAGUE_MEMBER, 423> {
    uint64_t leagueId = 0;

    void fields(auto& io) { io(leagueId); }
};

/// A member of another league as its list carries him: shorter than the own league's record, whose castle and
/// office stay 0.
struct SOtherLeagueMember {
    SLeagueMemberSynInfo member;

    void fields(auto& io)
    {
        io(member.playerId, member.name, member.power, member.head, member.level, member.rank, member.offlineSince);
    }
};

/// The members of the league last asked for. It does not say which league that was.
struct CMSG_SYNC_OTHER_LEAGUE_MEMBER : Message<CMSG_SYNC_OTHER_LEAGUE_MEMBER, 424> {
    uint8_t flag = 0;
    /// Here `rankIndex` holds a rank's bit, not its index.
    std::vector<SLeagueLevelInfo> titles;
    std::vector<SOtherLeagueMember> members;

    void fields(auto& io) { io(flag, listOf<uint16_t>(titles), listOf<uint16_t>(members)); }
};

/// Asks how long each of the league's offices must stay empty.
struct CMSG_REQUEST_OFFICIAL_COOLDOWN : Message<CMSG_REQUEST_OFFICIAL_COOLDOWN, 604> {};

struct SOfficialCoolDown {
    uint32_t dominionId = 0;
    uint32_t placeId = 0;
    /// Seconds from now; 0 for none.
    uint32_t remaining = 0;

    void fields(auto& io) { io(dominionId, placeId, remaining); }
};

struct CMSG_RESPONSE_OFFICIAL_COOLDOWN : Message<CMSG_RESPONSE_OFFICIAL_COOLDOWN, 605> {
    std::vector<SOfficialCoolDown> coolDowns;

    void fields(auto& io) { io(listOf<uint16_t>(coolDowns)); }
};

/// Asks for what a player's card shows of him.
struct CMSG_REQUEST_PLAYER_INFO : Message<CMSG_REQUEST_PLAYER_INFO, 834> {
    uint64_t playerId = 0;
    uint32_t serverId = 0;
    /// 1 from the applicant's view.
    uint32_t kind = 1;

    void fields(auto& io) { io(playerId, serverId, kind); }
};

struct CMSG_RESPONSE_PLAYER_INFO : Message<CMSG_RESPONSE_PLAYER_INFO, 835> {
    uint64_t playerId = 0;
    int32_t first = 0;
    int32_t second = 0;
    std::string text;
    int32_t third = 0;
    /// An E_LANGUAGE_TYPE.
    uint8_t language = 0;
    uint8_t fourth = 0;
    /// 0 for none.
    uint8_t vipLevel = 0;
    uint8_t fifth = 0;

    void fields(auto& io) { io(playerId, first, second, text, third, language, fourth, vipLevel, fifth); }
};
