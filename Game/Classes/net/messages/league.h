#pragma once

#include "net/Message.h"

#include <map>

/// The changeable values of a league's record.
enum class ELeagueAttrType : uint8_t {
    None = 0,
    LeaderId = 1,
    LeaderName = 2,
    LeaderHead = 3,
    Language = 4,
    Banner = 5,
    Name = 6,
    ShortName = 7,
    Declaration = 8,
    Notice = 9,
    MemberLimit = 10,
    MemberCount = 11,
    AutoEnter = 12,
    Power = 13,
    Money = 14,
    ProtectPermission = 15,
    MinBattlePower = 16,
    Closed = 17,
    DominionAttacks = 18,
    QuestPoints = 19,
    QuestCount = 20,
    Extra = 21,
};

struct SLeagueInfo {
    /// 0 for no league.
    uint64_t id = 0;
    uint64_t leaderId = 0;
    uint8_t leaderHead = 0;
    std::string leaderName;
    uint32_t language = 0;
    uint32_t banner = 0;
    std::string name;
    std::string shortName;
    /// The public text, and the one for members.
    std::string declaration;
    std::string notice;
    uint32_t memberLimit = 0;
    /// Without the applicants.
    uint32_t memberCount = 0;
    /// Players join without approval.
    uint8_t autoEnter = 0;
    int64_t power = 0;
    int64_t money = 0;
    uint8_t protectPermission = 0;
    /// What a player needs to apply.
    int64_t minBattlePower = 0;
    /// The league takes no applications.
    uint8_t closed = 0;
    /// Attacks declared on territories; each raises the price of the next.
    uint32_t dominionAttacks = 0;
    uint64_t questPoints = 0;
    uint32_t questCount = 0;
    uint32_t extra = 0;
};

/// The part of a league's record that a list of leagues carries.
struct SLeagueListEntry {
    SLeagueInfo info;

    void fields(auto& io)
    {
        io(info.id, info.leaderId, info.leaderHead, info.leaderName, info.language, info.banner, info.name);
        io(info.shortName, info.declaration, info.notice, info.memberLimit, info.memberCount, info.autoEnter);
        io(info.power, info.money);
    }
};

/// What a league asks of those who would join it.
struct SLeagueJoinCondition {
    int64_t minBattlePower = 0;
    uint8_t closed = 0;

    void fields(auto& io) { io(minBattlePower, closed); }
};

/// A member of a league, or an applicant.
struct SLeagueMemberSynInfo {
    uint64_t playerId = 0;
    std::string name;
    int64_t power = 0;
    uint8_t head = 0;
    uint8_t level = 0;
    /// A LeagueRank.
    uint32_t rank = 0;
    /// The castle's tile; both 0 when it is not known.
    int16_t x = 0;
    int16_t y = 0;
    /// Server time; 0 while online.
    uint32_t offlineSince = 0;
    /// The office held; both 0 for none.
    uint32_t dominionId = 0;
    uint32_t placeId = 0;

    void fields(auto& io) { io(playerId, name, power, head, level, rank, x, y, offlineSince, dominionId, placeId); }
};

struct SLeagueLevelInfo {
    uint8_t rankIndex = 0;
    /// Empty for the default title.
    std::string title;

    void fields(auto& io) { io(rankIndex, title); }
};

/// The player's own league in full.
struct CMSG_NOTIFY_OWNER_LEAGUE_INFO : Message<CMSG_NOTIFY_OWNER_LEAGUE_INFO, 211> {
    SLeagueInfo league;
    std::vector<SLeagueMemberSynInfo> members;

    void fields(auto& io)
    {
        io(league.id, league.leaderId, league.leaderHead, league.leaderName, league.language, league.banner);
        io(league.name, league.shortName, league.declaration, league.notice, league.memberLimit, league.memberCount);
        io(league.autoEnter, league.power, league.money, league.protectPermission, listOf<uint16_t>(members));
        io(league.minBattlePower, league.closed, league.dominionAttacks, league.questPoints, league.questCount);
        io(league.extra);
    }
};

/// Founds a league with the player as its leader.
struct CMSG_CREATE_LEAGUE : Message<CMSG_CREATE_LEAGUE, 210> {
    std::string name;
    std::string declaration;

    void fields(auto& io) { io(name, declaration); }
};

/// Looks for leagues to join; an empty text finds any.
struct CMSG_QUERY_LEAGUE : Message<CMSG_QUERY_LEAGUE, 212> {
    std::string text;
    uint8_t language = 0;
    /// The player is new to the game, and is offered leagues that take newcomers.
    uint8_t newcomer = 0;

    void fields(auto& io) { io(text, language, newcomer); }
};

/// The next page of the last search; the first after a search is page 1.
struct CMSG_QUERY_LEAGUE_PAGE : Message<CMSG_QUERY_LEAGUE_PAGE, 213> {
    uint16_t page = 0;
    uint8_t newcomer = 0;

    void fields(auto& io) { io(page, newcomer); }
};

/// One page of leagues. The i-th join condition belongs to the i-th league.
struct CMSG_RESP_LEAGUE_INFO_LIST : Message<CMSG_RESP_LEAGUE_INFO_LIST, 214> {
    uint8_t lastPage = 0;
    std::vector<SLeagueListEntry> leagues;
    std::vector<SLeagueJoinCondition> conditions;

    void fields(auto& io) { io(lastPage, listOf<uint16_t>(leagues), listOf<uint16_t>(conditions)); }
};

struct CMSG_APPLY_ENTER_LEAGUE : Message<CMSG_APPLY_ENTER_LEAGUE, 216> {
    uint64_t leagueId = 0;

    void fields(auto& io) { io(leagueId); }
};

/// Invites a player who belongs to no league.
struct CMSG_INVITE_ENTER_LEAGUE : Message<CMSG_INVITE_ENTER_LEAGUE, 220> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// A member was added or has changed.
struct CMSG_SYNC_LEAGUE_MEMBER : Message<CMSG_SYNC_LEAGUE_MEMBER, 219> {
    SLeagueMemberSynInfo member;

    void fields(auto& io) { io(member); }
};

struct CMSG_MODIFY_LEAGUE_NUMBER_VALUE : Message<CMSG_MODIFY_LEAGUE_NUMBER_VALUE, 222> {
    ELeagueAttrType type = ELeagueAttrType::None;
    int64_t value = 0;

    void fields(auto& io) { io(type, value); }
};

struct CMSG_MODIFY_LEAGUE_STRING_VALUE : Message<CMSG_MODIFY_LEAGUE_STRING_VALUE, 223> {
    ELeagueAttrType type = ELeagueAttrType::None;
    std::string value;

    void fields(auto& io) { io(type, value); }
};

struct CMSG_SYNC_LEAGUE_NUMBER_VALUE : Message<CMSG_SYNC_LEAGUE_NUMBER_VALUE, 224> {
    ELeagueAttrType type = ELeagueAttrType::None;
    int64_t value = 0;

    void fields(auto& io) { io(type, value); }
};

struct CMSG_SYNC_LEAGUE_STRING_VALUE : Message<CMSG_SYNC_LEAGUE_STRING_VALUE, 225> {
    ELeagueAttrType type = ELeagueAttrType::None;
    std::string value;

    void fields(auto& io) { io(type, value); }
};

struct CMSG_EXIT_LEAGUE : Message<CMSG_EXIT_LEAGUE, 226> {};

/// A member has left or was removed.
struct CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE : Message<CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE, 227> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

enum class LeagueError : uint32_t {
    None = 0,
    NameTaken = 6,
    CannotAfford = 51,
    CreationFailed = 53,
    CityLevelTooLow = 54,
    /// Not a refusal: the announcement is paid for, and the client is to post it.
    AnnounceInWorldChat = 55,
};

struct CMSG_LEAGUE_ERROR : Message<CMSG_LEAGUE_ERROR, 229> {
    LeagueError error = LeagueError::None;

    void fields(auto& io) { io(error); }
};

struct CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME : Message<CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME, 417> {
    std::vector<SLeagueLevelInfo> titles;

    void fields(auto& io) { io(listOf<uint16_t>(titles)); }
};

struct CMSG_QUERY_OTHER_LEAGUE_INFO : Message<CMSG_QUERY_OTHER_LEAGUE_INFO, 421> {
    uint64_t leagueId = 0;

    void fields(auto& io) { io(leagueId); }
};

/// Another league's record, for its card; it is filled only when the result is 0.
struct CMSG_SYNC_OTHER_LEAGUE_INFO : Message<CMSG_SYNC_OTHER_LEAGUE_INFO, 422> {
    uint8_t result = 0;
    SLeagueInfo league;

    void fields(auto& io)
    {
        io(result, league.id, league.leaderId, league.leaderHead, league.leaderName, league.language, league.banner);
        io(league.name, league.shortName, league.declaration, league.notice, league.memberLimit, league.memberCount);
        io(league.autoEnter, league.power, league.money, league.minBattlePower, league.closed);
    }
};

/// A player whom the league may invite.
struct SLeagueInvitePlayerInfo {
    uint64_t playerId = 0;
    std::string name;
    int8_t language = 0;
    uint32_t power = 0;
    uint8_t head = 0;
    uint8_t level = 0;

    void fields(auto& io) { io(playerId, name, power, language, head, level); }
};

/// Looks for players without a league.
struct CMSG_QUERY_LEAGUE_INVITE : Message<CMSG_QUERY_LEAGUE_INVITE, 413> {
    std::string text;
    uint8_t language = 0;

    void fields(auto& io) { io(text, language); }
};

/// The players of the same search after the last one received.
struct CMSG_QUERY_LEAGUE_INVITE_PAGE : Message<CMSG_QUERY_LEAGUE_INVITE_PAGE, 414> {
    std::string text;
    uint8_t language = 0;
    uint64_t lastPlayerId = 0;

    void fields(auto& io) { io(text, language, lastPlayerId); }
};

/// A page of players to invite; an empty one ends the search.
struct CMSG_RESP_LEAGUE_INVITE_LIST : Message<CMSG_RESP_LEAGUE_INVITE_LIST, 415> {
    std::vector<SLeagueInvitePlayerInfo> players;

    void fields(auto& io) { io(listOf<uint16_t>(players)); }
};

/// Pays for the league's invitation to be announced to all.
struct CMSG_REQUEST_BROADCAST_INVITE : Message<CMSG_REQUEST_BROADCAST_INVITE, 436> {};

/// The answer to the player's application. The league itself follows once the player has joined.
struct CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT : Message<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT, 431> {
    enum class Result : uint8_t { Joined = 0, Applied = 1, AlreadyApplied = 2 };

    uint64_t leagueId = 0;
    Result result = Result::Joined;

    void fields(auto& io) { io(leagueId, result); }
};

/// A change of the league's record was refused.
struct CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT : Message<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT, 432> {
    enum class Result : uint8_t { None = 0, Invalid = 1, Taken = 2, CannotAfford = 3 };

    ELeagueAttrType type = ELeagueAttrType::None;
    Result result = Result::None;

    void fields(auto& io) { io(type, result); }
};

struct CMSG_LEAGUE_SHOP_BUY_RETURN : Message<CMSG_LEAGUE_SHOP_BUY_RETURN, 511> {
    int32_t entryId = 0;

    void fields(auto& io) { io(entryId); }
};

/// A league's invitation to the player.
struct SLeagueInviteSyncInfo {
    uint64_t leagueId = 0;
    uint64_t extraId = 0;
    std::string leaderName;
    uint32_t extra1 = 0;
    std::string inviterName;
    uint32_t extra2 = 0;
    uint16_t extra3 = 0;
    uint16_t extra4 = 0;
    uint32_t language = 0;
    uint32_t banner = 0;
    std::string name;
    std::string shortName;
    std::string extraText;
    uint32_t memberLimit = 0;
    uint32_t memberCount = 0;
    uint32_t power = 0;
    bool isRead = false;
    /// The server time at which it was sent.
    uint32_t time = 0;

    void fields(auto& io)
    {
        io(leagueId, extraId, leaderName, extra1, inviterName, extra2, extra3, extra4, language, banner);
        io(name, shortName, extraText, memberLimit, memberCount, power, isRead, time);
    }
};

struct CMSG_HANDLE_INVITE_ENTER_LEAGUE : Message<CMSG_HANDLE_INVITE_ENTER_LEAGUE, 221> {
    uint64_t leagueId = 0;
    bool accept = false;

    void fields(auto& io) { io(leagueId, accept); }
};

struct CMSG_ADD_LEAGUE_INVITE : Message<CMSG_ADD_LEAGUE_INVITE, 410> {
    SLeagueInviteSyncInfo invite;

    void fields(auto& io) { io(invite); }
};

struct CMSG_SYNC_LEAGUE_INVITE : Message<CMSG_SYNC_LEAGUE_INVITE, 411> {
    std::vector<SLeagueInviteSyncInfo> invites;

    void fields(auto& io) { io(listOf<uint16_t>(invites)); }
};

struct CMSG_READ_LEAGUE_INVITE : Message<CMSG_READ_LEAGUE_INVITE, 418> {
    uint64_t leagueId = 0;

    void fields(auto& io) { io(leagueId); }
};

/// Somebody has refused the player's invitation.
struct CMSG_NOTIFY_REFUSE_INVITE : Message<CMSG_NOTIFY_REFUSE_INVITE, 434> {
    uint64_t playerId = 0;

    void fields(auto& io) { io(playerId, padding<1>()); }
};

/// Asks for the league's place in the power ranking and which league holds each territory colour.
struct CMSG_LEAGUE_RANK_REQUEST : Message<CMSG_LEAGUE_RANK_REQUEST, 843> {};

struct CMSG_LEAGUE_RANK_RESPONSE : Message<CMSG_LEAGUE_RANK_RESPONSE, 844> {
    /// The own league's place; 0 when it is not ranked.
    uint32_t rank = 0;
    /// Territory colour id to the league that holds it; a later entry for a colour replaces an earlier one.
    std::map<uint32_t, uint64_t> colorHolders;

    void fields(auto& io) { io(rank, listOf<uint16_t>(colorHolders)); }
};

/// Sets the colour of the league's territories; 0 gives up the one held.
struct CMSG_LEAGUE_SET_COLOR_REQUEST : Message<CMSG_LEAGUE_SET_COLOR_REQUEST, 845> {
    uint32_t colorId = 0;

    void fields(auto& io) { io(colorId); }
};

struct CMSG_LEAGUE_SET_COLOR_RETURN : Message<CMSG_LEAGUE_SET_COLOR_RETURN, 846> {
    enum class Result : uint8_t { Done = 0, NotPermitted = 1, Failed = 2 };

    Result result = Result::Done;

    void fields(auto& io) { io(result); }
};
