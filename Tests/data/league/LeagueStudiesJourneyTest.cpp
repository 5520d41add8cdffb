#include "Tests/support/game/Journey.h"
#include "data/league/CLeagueTechManager.h"
#include "net/messages/leagueTech.h"

namespace {

/// The league's technologies, which one member at a time starts studying, through the technology manager as the
/// league's screens reach it.
struct LeagueStudies : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    static CLeagueTechManager& tech() { return *CLeagueTechManager::singleton(); }
};

} // namespace

TEST_F(LeagueStudies, AStudyRunsAloneAndASecondStartSaysThatOneRunsAlready)
{
    ASSERT_FALSE(tech().isStudyingTech());

    tech().requestUpgrade(1);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_SCIENCE_UPGRADE>().techId, 1);
    EXPECT_EQ(tech().getStudyTechId(), 1);
    EXPECT_GT(tech().getStudyTechTime(), 0);

    tech().requestUpgrade(2);
    awaitReplies();
    EXPECT_EQ(tech().getStudyTechId(), 1) << "the running study stays";
    EXPECT_TRUE(shows("has already begun")) << "the player is told why";
    shot("league-study-refused");
}

TEST_F(LeagueStudies, ACriticalDonationIsAnswered)
{
    tech().requestLeagueDonate(ELeagueDonateType{});
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_DO_LEAGUE_DONATE_CRIT>(), 1U);
    EXPECT_FALSE(tech().isLeagueDonateCrit());
}
