#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "config/enums/LeagueEnums.h"
#include "net/messages/league.h"
#include "net/messages/leagueHelp.h"

#include <map>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr uint64_t kSampleLeagueId = 7'001;

/// The tag a founded league gets, since the founding names none: the initials of its name's words ("Night Watch"
/// is "NW"), at most three; a name of one word gives its first three letters, and one without letters "NEW".
std::string foundedTag(const std::string& name);
/// A member of the sample league as the table of sample people has him, with his rank. When he went offline is
/// worked out from the table as the list is sent.
SLeagueMemberSynInfo sampleMember(uint64_t id, uint32_t rank);

/// The territory that the sample league holds, and the office in it that the sample player holds.
inline constexpr uint32_t kSampleDominionId = 1;
inline constexpr uint32_t kSampleOfficeId = 1;

/// The one league of the sample server. Its members other than the players who log in are online or not as the
/// table of sample people says.
struct SampleLeague {
    static constexpr KeptName kKeptName{"sample league", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    SLeagueInfo info = [] {
        SLeagueInfo league;
        league.id = kSampleLeagueId;
        league.leaderId = 5'002;
        league.leaderHead = 2;
        league.leaderName = "Brenna";
        league.language = 1;
        league.banner = 3;
        league.name = "Ember Wardens";
        league.shortName = "EMB";
        league.declaration = "We keep the eastern fires burning.";
        league.notice = "Rally at the keep on war days.";
        league.memberLimit = 50;
        league.autoEnter = 1;
        league.power = 184'200;
        league.money = 42'000;
        league.minBattlePower = 5'000;
        league.questPoints = 1'250;
        league.questCount = 4;
        return league;
    }();
    /// By player id; the sample player 1001 is a member from the start, as is every sample lord whose castle the map
    /// shows under the league's tag. The marshals hold two titles under their rank, and two players wait to be let
    /// in.
    std::map<uint64_t, SLeagueMemberSynInfo> members = {
        {1'001, {1'001, "Aldric", 12'480, 1, 3, 8, 562, 561, 0, kSampleDominionId, kSampleOfficeId}},
        {5'002, sampleMember(5'002, 32)},
        {5'003, sampleMember(5'003, 2)},
        {5'004, sampleMember(5'004, kLeagueRank1)},
        {5'005, sampleMember(5'005, 64)},
        {5'006, sampleMember(5'006, 128)},
        {5'007, sampleMember(5'007, 4)},
        {5'008, sampleMember(5'008, kLeagueRankApplicant)},
        {5'009, sampleMember(5'009, kLeagueRankApplicant)},
    };
    /// The other members' open requests for help.
    std::vector<SLeagueHelpInfo> requests = {
        {5'003, "Cedric", 3, {EHelpType::Building, 21, 7}, 4, 10, 2},
        {5'002, "Brenna", 2, {EHelpType::Research, 0, 102}, 1, 8, 5},
    };

    void fields(auto& io)
    {
        io(info.id, info.leaderId, info.leaderHead, info.leaderName, info.language, info.banner, info.name);
        io(info.shortName, info.declaration, info.notice, info.memberLimit, info.memberCount, info.autoEnter);
        io(info.power, info.money, info.protectPermission, info.minBattlePower, info.closed, info.dominionAttacks);
        io(info.questPoints, info.questCount, info.extra, kept(members), kept(requests));
    }
};

/// A league that players may find, join, or be invited to, with its members.
struct ListedLeague {
    SLeagueInfo info;
    std::map<uint64_t, SLeagueMemberSynInfo> members;
    /// The territory colour it holds; 0 for none.
    uint32_t color = 0;

    void fields(auto& io)
    {
        io(info.id, info.leaderId, info.leaderHead, info.leaderName, info.language, info.banner, info.name);
        io(info.shortName, info.declaration, info.notice, info.memberLimit, info.memberCount, info.autoEnter);
        io(info.power, info.money, info.protectPermission, info.minBattlePower, info.closed, kept(members), color);
    }
};

/// Every league of the server but the one that SampleLeague holds, which it lists too; and the players without a
/// league whom a league may invite.
struct LeagueDirectory {
    static constexpr KeptName kKeptName{"league directory", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::vector<ListedLeague> leagues;
    std::vector<SLeagueInvitePlayerInfo> loners;
    /// The id that the next league founded takes.
    uint64_t nextId = 7'100;
    /// The colour that the player's league holds, wherever it comes from.
    uint32_t ownColor = 5;

    void fields(auto& io) { io(kept(leagues), kept(loners), nextId, ownColor); }
};

/// The directory, filled with the sample leagues when it is first asked for.
LeagueDirectory& leagueDirectory(Server& server);
/// Whether a league of that id is on the server: the one that SampleLeague holds or one of the directory.
bool leagueExists(Server& server, uint64_t leagueId);

/// What a player's own league standing is on the server.
struct LeagueStanding {
    static constexpr KeptName kKeptName{"league standing", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<SLeagueHelpInfo> ownRequests;
    /// No longer read: the count of requests left to help is that of the league's list. Kept so that stored states
    /// read as they were written.
    int undealtHelps = 2;

    void fields(auto& io) { io(kept(ownRequests), undealtHelps); }
};

/// A message with the fields that `fill` sets: made<CMSG_X>([](auto& m) { m.value = 1; }).
template <class Message, class Fill>
Message made(Fill fill)
{
    Message message;
    fill(message);
    return message;
}

/// Whether the player is a member, applicants left out.
bool isInSampleLeague(Player& player);
/// Whether the league he is a member of is the sample league itself, whose wars the sample world holds; one that he
/// founded or joined from the directory has none of them.
bool isInTheSampleLeaguesOwn(Player& player);
/// The league that holds the sample territory and fights the sample world's battles for it: the live league while it
/// is the sample league, and the sample league as it began once a player's own league has taken the live one's place,
/// which holds no territory.
const SampleLeague& sampleTerritoryLeague(Server& server);
/// A league of the directory invites the player, its leader writing at `time`: the invitation waits for his answer, in
/// place of an older one of that league, and he is told of it when he is online. False, and no invitation, for a
/// league that the directory does not hold.
bool inviteToLeague(Player& player, uint64_t leagueId, uint32_t time);
/// The player's member row and his league's power follow him as he now stands (his power, name, portrait and
/// level), and every member online is told at once, so that the league's screens show it without being reopened.
void leagueFollowsLord(Player& player);
/// Whether the player is a member whose rank holds the permission, in the league table that the game reads too: the
/// same rule by which the game shows or hides what a rank may do.
bool holdsLeaguePermission(Player& player, ELeagueQualityType permission);
/// Sends to every member of the sample league who is online, so that what changed in the league reaches all their
/// screens, the sender's among them.
void tellLeagueFrame(Server& server, const Frame& frame);
template <class Message>
void tellLeague(Server& server, const Message& message)
{
    tellLeagueFrame(server, frameOf(message));
}
/// The territories that the player's league holds, their offices, buildings, garrisons and yields; none without
/// a league. Sent at login and whenever the league, and with it what the player holds, changes.
void sendDominionBuildings(Player& player);
/// Every battle of the player's league with its status, which the game fetches the details of.
void sendBattleStatuses(Player& player);
/// The reinforcements in the player's own embassy.
void answerOwnEmbassy(Player& player);

/// Gives a member of the sample league an office, or with 0 and 0 takes it away, and tells the player.
void setMemberOffice(Player& player, uint64_t playerId, uint32_t dominionId, uint32_t placeId);

} // namespace sandbox
