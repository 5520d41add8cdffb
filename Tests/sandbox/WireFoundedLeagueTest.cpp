/*
 * Lets a player found a league and then checks who gets into it, what its founder is told, and
 * that nothing other players do takes it from him. The server holds one live league, and after the
 * founding that is the founder's; the tests read and change it through info() and members(). The
 * fixture logs the founder in, gives him gold, founds the league and then brings in a newcomer who
 * has none. Requests go out from one client, and their effects are looked for on both clients and
 * in the server's state.
 */
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/league.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/player.h"
#include "net/messages/worldTrend.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sandbox {
namespace {

using ApplyResult = CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT::Result;

constexpr int64_t kFounder = 1'002;
constexpr int64_t kNewcomer = 1'003;
constexpr int64_t kThird = 1'004;
/// A league of the directory that lets players in at once, and one that invites every player without a league.
constexpr uint64_t kOathId = 7'004;

/// A player who has founded a league of his own, which the server now holds as its live league, and a second one
/// without a league.
struct WireFoundedLeague : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        founder = logIn(kFounder);
        // Founding costs gold, so it has to be in his purse before the request is sent.
        setAttribute(server.player(kFounder), AttributeNumber::Gold, 100'000);
        CMSG_CREATE_LEAGUE create;
        create.name = "Hearth Guard";
        founder->send(create);
        ASSERT_TRUE(founder->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>());
        foundedId = info().id;
        ASSERT_EQ(info().leaderId, static_cast<uint64_t>(kFounder));
        newcomer = logIn(kNewcomer);
        // The founder's messages from the founding and from the newcomer's login are dropped, so
        // each test starts with an empty inbox and can count what reaches him.
        founder->drain();
        founder->forget();
    }

    // This and members() give references into the server's own state: a change made through them,
    // such as opening the league to all, holds for the next request.
    SLeagueInfo& info() { return server.state<SampleLeague>().info; }
    std::map<uint64_t, SLeagueMemberSynInfo>& members() { return server.state<SampleLeague>().members; }
    // Three things must hold together: the live league still has the id it was founded with, the
    // founder has a row in it, and that row has the leader's rank. Another league put in its place
    // would fail on the id.
    bool founderLeadsHisLeague()
    {
        const auto row = members().find(kFounder);
        return info().id == foundedId && row != members().end() && row->second.rank == kLeagueRankLeader;
    }
    // Gives the latest answer to an application, or nothing if none came. It leaves the messages
    // with the client, so a test forgets them before applying again.
    static std::optional<ApplyResult> applyResult(const WireClient& client)
    {
        const auto results = client.takenOf<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT>();
        return results.empty() ? std::nullopt : std::optional(results.back().result);
    }

    /// The founder online has heard of the member's row at his rank and of the league's power with him.
    void expectFounderToldOfMember(int64_t member)
    {
        const auto rows = founder->takenOf<CMSG_SYNC_LEAGUE_MEMBER>();
        ASSERT_FALSE(rows.empty()) << "the founder hears of the new member";
        EXPECT_EQ(rows.back().member.playerId, static_cast<uint64_t>(member));
        EXPECT_EQ(rows.back().member.rank, kLeagueRank1);
        // It starts empty so that a founder who was told no power fails the comparison below, even
        // where the league's power is 0. If several changes came, the last one counts.
        std::optional<int64_t> power;
        for (const auto& change : founder->takenOf<CMSG_SYNC_LEAGUE_NUMBER_VALUE>())
            if (change.type == ELeagueAttrType::Power)
                power = change.value;
        EXPECT_EQ(power, info().power) << "and of the league's power with him";
        // The sum holds for a league of just these two: 1,200 and 800 must make 2,000. An
        // applicant who is not yet let in does not belong in this check.
        EXPECT_EQ(info().power, members().at(kFounder).power + members().at(static_cast<uint64_t>(member)).power);
    }

    std::unique_ptr<WireClient> founder;
    std::unique_ptr<WireClient> newcomer;
    uint64_t foundedId = 0;
};

TEST_F(WireFoundedLeague, AnApplicationWaitsInTheLeagueForItsLeaderWhoLetsTheApplicantIn)
{
    CMSG_APPLY_ENTER_LEAGUE apply;
    apply.leagueId = foundedId;
    newcomer->send(apply);
    newcomer->drain();
    founder->drain();

    EXPECT_EQ(applyResult(*newcomer), ApplyResult::Applied);
    ASSERT_TRUE(members().contains(kNewcomer)) << "the application is kept in the league";
    EXPECT_EQ(members().at(kNewcomer).rank, kLeagueRankApplicant);
    const auto told = founder->takenOf<CMSG_SYNC_LEAGUE_MEMBER>();
    ASSERT_EQ(told.size(), 1u) << "the leader online hears of the applicant";
    EXPECT_EQ(told[0].member.playerId, static_cast<uint64_t>(kNewcomer));
    EXPECT_EQ(told[0].member.rank, kLeagueRankApplicant);

    // The first answer is forgotten, so that the result read next belongs to the second
    // application.
    newcomer->forget();
    newcomer->send(apply);
    newcomer->drain();
    EXPECT_EQ(applyResult(*newcomer), ApplyResult::AlreadyApplied);

    newcomer->forget();
    CMSG_HANDLE_APPLY_ENTER_LEAGUE letIn;
    letIn.playerId = kNewcomer;
    letIn.accept = 1;
    founder->send(letIn);
    founder->drain();
    newcomer->drain();

    EXPECT_EQ(members().at(kNewcomer).rank, kLeagueRank1);
    // The founder's inbox still holds the row that showed the newcomer as an applicant. The check
    // reads the last row, so it passes when a newer one with the member's rank has followed.
    expectFounderToldOfMember(kNewcomer);
    const auto own = newcomer->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>();
    ASSERT_FALSE(own.empty()) << "the applicant let in is told of the league he is now in";
    EXPECT_EQ(own.back().league.id, foundedId);
}

TEST_F(WireFoundedLeague, APlayerWhoJoinsAtOnceIsMetByTheMembersOnline)
{
    // With this set the application needs no leader: the result is Joined, and the newcomer's row
    // has the ordinary rank from the start.
    info().autoEnter = 1;
    CMSG_APPLY_ENTER_LEAGUE apply;
    apply.leagueId = foundedId;
    newcomer->send(apply);
    newcomer->drain();
    founder->drain();

    EXPECT_EQ(applyResult(*newcomer), ApplyResult::Joined);
    ASSERT_TRUE(members().contains(kNewcomer));
    expectFounderToldOfMember(kNewcomer);
    EXPECT_TRUE(founderLeadsHisLeague());
}

TEST_F(WireFoundedLeague, APlayerJoiningOrFoundingAnotherLeagueLeavesTheFoundersLeagueAsItWas)
{
    CMSG_APPLY_ENTER_LEAGUE join;
    join.leagueId = kOathId;
    newcomer->send(join);
    newcomer->drain();
    EXPECT_TRUE(founderLeadsHisLeague()) << "a league that lets players in at once took the founder's away";
    EXPECT_EQ(applyResult(*newcomer), ApplyResult::Applied) << "the newcomer's application waits instead";
    EXPECT_TRUE(newcomer->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>().empty());

    // An invitation is a second way into the same league, tried after the application, and it too
    // must leave the founder's league in place.
    CMSG_HANDLE_INVITE_ENTER_LEAGUE accept;
    accept.leagueId = kOathId;
    accept.accept = 1;
    newcomer->send(accept);
    newcomer->drain();
    EXPECT_TRUE(founderLeadsHisLeague()) << "an invitation taken took the founder's league away";

    auto third = logIn(kThird);
    setAttribute(server.player(kThird), AttributeNumber::Gold, 100'000);
    CMSG_CREATE_LEAGUE create;
    create.name = "Night Watch";
    third->send(create);
    third->drain();
    EXPECT_TRUE(founderLeadsHisLeague()) << "a second founding took the founder's league away";
    const auto errors = third->takenOf<CMSG_LEAGUE_ERROR>();
    // A single error and an untouched purse of 100,000 show that the founding was refused before
    // anything was paid.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].error, LeagueError::CreationFailed);
    EXPECT_EQ(attribute(server.player(kThird), AttributeNumber::Gold), 100'000) << "a refused founding costs nothing";

    founder->forget();
    CMSG_MODIFY_LEAGUE_STRING_VALUE notice;
    notice.type = ELeagueAttrType::Notice;
    notice.value = "Hold fast.";
    founder->send(notice);
    founder->drain();
    EXPECT_EQ(info().notice, "Hold fast.") << "the founder still runs his league";
}

// A league just founded holds no territory: the world's trend, its forces, the sample territory's detail and news
// name the sample league as its holder and the attacker of its neighbour, where they named the founder's league.
TEST_F(WireFoundedLeague, TheSampleTerritoryStaysTheSampleLeaguesOnceAPlayerHasFoundedHisOwn)
{
    const std::string founded = info().name;
    // A freshly made SampleLeague still carries the sample's name, while the one in the server's
    // state now carries the founder's.
    const std::string sample = SampleLeague{}.info.name;
    ASSERT_NE(founded, sample);
    const auto seenBy = [this](WireClient& client) {
        client.forget();
        client.send(CMSG_QUERY_ALL_DOMINION_BATTLE{});
        client.send(CMSG_LEAGUE_FORCE_REQUEST{});
        CMSG_QUERY_DOMINION_DETAIL_INFO detail;
        detail.dominionId = kSampleDominionId;
        client.send(detail);
        CMSG_DOMINION_LATEST_REQUEST news;
        news.dominionId = static_cast<uint16_t>(kSampleDominionId);
        client.send(news);
        // The news is the last of the four requests. Once it has come, the drain gathers what else
        // was sent, and the names from all four answers go into one list.
        EXPECT_TRUE(client.await<CMSG_DOMINION_LATEST_RETURN>());
        client.drain();
        std::vector<std::string> names;
        for (const auto& page : client.takenOf<CMSG_SYNC_ALL_DOMINION_BATTLE>())
            for (const SDominionBattleInfoBase& battle : page.battles)
                names.insert(names.end(), {battle.attackerName, battle.defenderName});
        for (const auto& ranking : client.takenOf<CMSG_LEAGUE_RANK_RETURN>())
            for (const LeagueForce& force : ranking.forces)
                names.push_back(force.leagueName);
        for (const auto& held : client.takenOf<CMSG_SYNC_DOMINION_DETAIL_INFO>())
            names.push_back(held.leagueName);
        for (const auto& told : client.takenOf<CMSG_DOMINION_LATEST_RETURN>())
            for (const DominionLatestInfo& entry : told.news)
                names.push_back(entry.content);
        return names;
    };
    // The world must look the same to the league's own leader and to a player without a league.
    for (WireClient* client : {founder.get(), newcomer.get()}) {
        const std::vector<std::string> names = seenBy(*client);
        // The founder's name is searched for inside each text, because a news entry may hold it
        // within a longer sentence. The sample's name is compared whole, and one match among the
        // names is enough.
        EXPECT_TRUE(std::ranges::none_of(names, [&](const std::string& name) {
            return name.find(founded) != std::string::npos;
        })) << "the founder's league is named as a holder or attacker of the sample world's territories";
        EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) { return name == sample; }));
    }
}

} // namespace
} // namespace sandbox
