#include "Engine/core/Log.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/league.h"
#include "net/messages/leagueMembers.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using ApplyResult = CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT::Result;

constexpr int64_t kLeader = 2'001;
/// A league of the directory that lets players in at once.
constexpr uint64_t kOathId = 7'004;
/// Rows of members whom no account plays, to fill a league with.
constexpr uint64_t kFillers = 900'000;

class WireLeagueLimit : public SandboxWire {
protected:
    SampleLeague& live() { return server.state<SampleLeague>(); }
    static size_t countRank(const std::map<uint64_t, SLeagueMemberSynInfo>& rows, bool members)
    {
        return static_cast<size_t>(
            std::ranges::count_if(rows, [&](const auto& row) { return (row.second.rank >= kLeagueRank1) == members; }));
    }
    /// Adds rows at the rank until the league has `count` of that kind.
    static void fill(std::map<uint64_t, SLeagueMemberSynInfo>& rows, size_t count, uint32_t rank)
    {
        for (uint64_t id = kFillers + rows.size(); countRank(rows, rank >= kLeagueRank1) < count; ++id)
            rows[id] = {id, "Filler", 10, 1, 1, rank, 0, 0, 0, 0, 0};
    }
    static std::optional<ApplyResult> applyTo(WireClient& client, uint64_t leagueId)
    {
        CMSG_APPLY_ENTER_LEAGUE apply;
        apply.leagueId = leagueId;
        client.forget();
        client.send(apply);
        client.drain(20);
        const auto results = client.takenOf<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT>();
        return results.empty() ? std::nullopt : std::optional(results.back().result);
    }
    bool isMember(int64_t account)
    {
        const auto row = live().members.find(static_cast<uint64_t>(account));
        return row != live().members.end() && row->second.rank >= kLeagueRank1;
    }
};

TEST_F(WireLeagueLimit, NoWayIntoALeagueTakesItPastItsMemberLimit)
{
    engine::setLogSink([](std::string_view) {});
    // An invitation taken to a full league of the directory lets no one in.
    const auto invited = logIn(2'003);
    auto& oath = *std::ranges::find_if(leagueDirectory(server).leagues,
                                       [](const ListedLeague& entry) { return entry.info.id == kOathId; });
    fill(oath.members, oath.info.memberLimit, kLeagueRank1);
    ASSERT_TRUE(inviteToLeague(server.player(2'003), kOathId, 0));
    CMSG_HANDLE_INVITE_ENTER_LEAGUE take;
    take.leagueId = kOathId;
    take.accept = true;
    invited->send(take);
    invited->drain(20);
    EXPECT_NE(live().info.id, kOathId) << "the invited player was let into a full league";

    // The sample league lets players in at once, until it is full; then it keeps their applications.
    const auto leader = logInToTheSampleLeague(kLeader);
    live().members.at(kLeader).rank = kLeagueRankLeader;
    const uint32_t limit = live().info.memberLimit;
    fill(live().members, limit, kLeagueRank1);
    const auto late = logIn(2'002);
    EXPECT_EQ(applyTo(*late, kSampleLeagueId), ApplyResult::Applied);
    EXPECT_FALSE(isMember(2'002));

    // The leader lets no applicant in while the league is full, alone or several at once.
    CMSG_HANDLE_APPLY_ENTER_LEAGUE one;
    one.playerId = 2'002;
    one.accept = 1;
    leader->send(one);
    CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX several;
    several.playerIds = {2'002};
    several.accept = 1;
    leader->send(several);
    leader->drain(20);
    EXPECT_FALSE(isMember(2'002));
    EXPECT_EQ(countRank(live().members, true), limit);

    // As many applications wait as it has places; one more is turned away.
    fill(live().members, limit - 1, kLeagueRankApplicant);
    EXPECT_EQ(applyTo(*logIn(2'004), kSampleLeagueId), ApplyResult::Applied);
    EXPECT_EQ(applyTo(*logIn(2'005), kSampleLeagueId), std::nullopt);
    EXPECT_EQ(countRank(live().members, false), limit);

    // A place freed lets the waiting applicant in.
    live().members.erase(std::ranges::find_if(
        live().members, [](const auto& row) { return row.first >= kFillers && row.second.rank >= kLeagueRank1; }));
    leader->send(one);
    leader->drain(20);
    EXPECT_TRUE(isMember(2'002));
    engine::setLogSink({});
}

// The count of members that every member's home screen shows is that of those who remain once one leaves, and a
// player who is no member leaves it as it was.
TEST_F(WireLeagueLimit, ALeagueCountsThoseWhoRemainWhenOneLeaves)
{
    const auto staying = logInToTheSampleLeague(2'002);
    const auto leaving = logInToTheSampleLeague(2'003);
    const auto outsider = logIn(2'004);
    const auto countSeen = [&] {
        const auto client = logIn(2'002);
        client->drain();
        const auto told = client->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>();
        return told.empty() ? 0u : told.back().league.memberCount;
    };
    const uint32_t members = countSeen();
    EXPECT_EQ(members, countRank(live().members, true));

    outsider->send(CMSG_EXIT_LEAGUE{});
    outsider->drain();
    EXPECT_EQ(countSeen(), members);

    leaving->send(CMSG_EXIT_LEAGUE{});
    leaving->drain();
    EXPECT_EQ(countSeen(), members - 1);
}

TEST_F(WireLeagueLimit, ARecordTooLargeForOneMessageIsToldInTheLog)
{
    const auto member = logInToTheSampleLeague(kLeader);
    // As a store kept from before the limit held may have it.
    fill(live().members, 2'000, kLeagueRank1);
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const auto again = connect();
    ASSERT_TRUE(again->logIn(kLeader, keyOf(kLeader)));
    engine::setLogSink({});
    EXPECT_TRUE(again->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>().empty());
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr(
                           "message " + std::to_string(CMSG_NOTIFY_OWNER_LEAGUE_INFO::kId) + " too large")));
    live().members.clear();
}

} // namespace
} // namespace sandbox
