/*
 * Walks a simulated session to the league's contribution ranking and checks its order, its period
 * menu, its detail row and what a tap on a row opens. The fixture sets the player's rank on the
 * server, enters the city and goes through the management menu, so each test starts with the
 * dialog asked for and answered. The tests then read the dialog's own rows and selections beside
 * the widgets on screen, and the first one also counts the request that the server received.
 */
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueContribution.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/contribution/GuildContributionMenu.h"
#include "UI/league/contribution/GuildContributionPlayer.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "config/enums/LeagueEnums.h"
#include "net/messages/leagueContribution.h"

namespace {

constexpr uint64_t kPlayerId = 1'001;
constexpr uint64_t kBrenna = 5'002;

/// The contribution ranking from the league's management menu, with the sample league's figures.
struct LeagueContributionJourney : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Set before the city is entered, so that the session starts with this rank.
        player().server().state<sandbox::SampleLeague>().members[kPlayerId].rank = kLeagueRankLeader;
        enterCity();
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueManager");
        settle();
        tap("m_pBtnContribution");
        settle();
        awaitReplies();
    }

    static GuildContributionRankUI& ranking() { return *GuildContributionRankUI::_getDialog(); }
};

} // namespace

TEST_F(LeagueContributionJourney, RanksThisWeekThenAllTimeAndOpensADetailRow)
{
    ASSERT_TRUE(isOpen<GuildContributionRankUI>());
    EXPECT_EQ(server.count<CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST>(), 1U);
    EXPECT_EQ(ranking().selectedType(), kContributionComprehensive);
    EXPECT_EQ(ranking().selectedPeriod(), kContributionThisWeek);
    // This week Brenna has 1,160, Cedric 700, Aldric 570; the applicants are listed with nothing.
    ASSERT_EQ(ranking().rows().size(), 9U);
    EXPECT_EQ(ranking().rows()[0], kBrenna);
    EXPECT_EQ(ranking()._getRankNum(kPlayerId), 3);
    shot("league-contribution");

    tap("m_pBtnTime_Week");
    advance(std::chrono::milliseconds(500));
    ASSERT_NE(findControl("m_pNodeTime_Week/menu"), nullptr);
    shot("league-contribution-menu");
    // The menu's entries and the ranking's rows share the name Cell1; the first match here is the
    // menu's all-time entry, as the period shows afterwards.
    tap(findAll("Cell1").front());
    advance(std::chrono::seconds(1));
    EXPECT_EQ(ranking().selectedPeriod(), kContributionAllTime);
    EXPECT_EQ(findControl("m_pNodeTime_Week/menu"), nullptr) << "the menu slides away and removes itself";
    EXPECT_EQ(ranking().rows()[0], kBrenna) << "10,900 all told";
    EXPECT_EQ(ranking().rows()[1], 5'003U);

    tap("m_pImageCollapse");
    settle();
    // Nine members and one inserted detail row, which is why 5'003 still ranks second below it.
    ASSERT_EQ(ranking().rows().size(), 10U);
    EXPECT_TRUE(ranking()._isExInfoShow(kBrenna));
    EXPECT_EQ(ranking()._getRankNum(5'003), 2) << "the detail row takes no place";
    shot("league-contribution-detail");

    tap("m_pBtnRanking");
    settle();
    EXPECT_TRUE(ranking().showsMe());
    EXPECT_EQ(ranking().rows().size(), 9U) << "a new ranking closes the detail row";
}

TEST_F(LeagueContributionJourney, TappingAnotherMembersRowOpensHisCardButTheOwnRowNothing)
{
    // Cell1 is looked up by name, so the parent's type and player id pick out the player's own
    // row.
    for (engine::Node* row : findAll("Cell1")) {
        auto* player = dynamic_cast<GuildContributionPlayer*>(row->getParent());
        if (player && player->playerId() == kPlayerId)
            tap(row);
    }
    settle();
    EXPECT_FALSE(isOpen<LeagueViewMemberUI>());
    // The first row is Brenna's, who leads this week.
    tap(findAll("Cell1").front());
    settle();
    ASSERT_TRUE(isOpen<LeagueViewMemberUI>());
}
