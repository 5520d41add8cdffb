/*
 * Runs the technology manager against the sandbox server: starting a study, being refused a second
 * one and making a critical donation. SetUp writes the leader's rank and an idle study into the
 * server's state before enterCity, so the client loads them as it comes in.
 */
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueTech.h"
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
        player().server().state<sandbox::SampleLeague>().members[1'001].rank = kLeagueRankLeader;
        auto& studies = player().server().state<sandbox::LeagueTechnology>();
        // 0 stands for no study, which the first test asserts before it starts one.
        studies.studyId = 0;
        studies.studyStarted = true;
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

    // Technology 1 is still under study, so 2 is refused. The refusal must leave the running study
    // as it is.
    tech().requestUpgrade(2);
    awaitReplies();
    EXPECT_EQ(tech().getStudyTechId(), 1) << "the running study stays";
    EXPECT_TRUE(shows("has already begun")) << "the player is told why";
    shot("league-study-refused");
}

TEST_F(LeagueStudies, ACriticalDonationIsAnswered)
{
    // Asserted first, since the false at the end proves nothing unless the flag was true before.
    ASSERT_TRUE(tech().isLeagueDonateCrit()) << "the sample player may make one";
    tech().requestLeagueDonate(ELeagueDonateType::E_LEAGUE_DONATE_THREE);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_DO_LEAGUE_DONATE_CRIT>(), 1U);
    EXPECT_FALSE(tech().isLeagueDonateCrit()) << "used up";
}
