#include "Engine/widgets/Button.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/league.h"
#include "net/messages/leagueLatest.h"

namespace {

constexpr uint64_t kPlayerId = 1'001;

/// The league screens from the main screen's league button, with the sample server's leagues.
struct LeagueJourney : Journey {
    /// The player starts without a league.
    void leaveSampleLeague() { player().server().state<sandbox::SampleLeague>().members.erase(kPlayerId); }

    void openLeague()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
    }

    static const LeagueDataManager& leagues() { return *LeagueDataManager::singleton(); }
};

} // namespace

TEST_F(LeagueJourney, FoundingALeagueMakesThePlayerItsLeaderAndTheButtonThenOpensItsHome)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_EQ(server.count<CMSG_QUERY_LEAGUE>(), 1U);
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE>().text, "");
    EXPECT_FALSE(LeagueJoinSearchUI::_getDialog()->leagues().empty());
    shot("league-search");

    tap("m_pBtnCreateTitle");
    typeInto("m_pTextField_One", "  Dawn Guard  ");
    typeInto("m_pTextField_Two", "We rise early.");
    shot("league-create");
    tap("m_pBtnCreate");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CREATE_LEAGUE>().name, "Dawn Guard");
    EXPECT_EQ(server.last<CMSG_CREATE_LEAGUE>().declaration, "We rise early.\n") << "sent as typed";
    EXPECT_FALSE(isOpen<LeagueJoinSearchUI>());
    EXPECT_TRUE(shows("You have founded Dawn Guard!"));
    EXPECT_EQ(leagues().getLeagueInfo().leaderId, kPlayerId);
    EXPECT_EQ(leagues().getSelfRank(), kLeagueRankLeader);

    settle();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_GE(server.count<CMSG_LEAGUE_LATEST_REQUEST>(), 1U);
    EXPECT_EQ(textOf("m_pTextGuild_Name"), "[DAW] Dawn Guard");
    shot("league-home");
}

TEST_F(LeagueJourney, ATakenNameIsRefusedAndTheCreateButtonWorksAgain)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    tap("m_pBtnCreateTitle");
    typeInto("m_pTextField_One", "Stone Crows");
    tap("m_pBtnCreate");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_LEAGUE>(), 1U);
    EXPECT_TRUE(shows(text("guild_create_repeat")));
    EXPECT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_TRUE(control<engine::Button>("m_pBtnCreate").isEnabled());
    EXPECT_EQ(leagues().getLeagueId(), 0U);
}
