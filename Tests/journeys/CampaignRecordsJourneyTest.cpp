/*
 * Drives the campaign and watch tower managers directly, without opening a screen, and checks both
 * the request that the sample server received and what the manager holds after the reply. The
 * fixture enters the city before a test body runs. A call to awaitReplies stands between a
 * manager's request and the check of its result, since that result comes with the server's answer.
 */
#include "Tests/support/game/Journey.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/pve/CPveManager.h"
#include "net/messages/defence.h"
#include "net/messages/pve.h"

namespace {

constexpr int kFirstChapter = 101;
constexpr int kWonStage = 10101;

/// The campaign's chapter chests and sweeps, and the city's war log, through their managers as the campaign and the
/// watch tower's screens reach them.
struct CampaignRecords : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    static CPveManager& campaign() { return *CPveManager::singleton(); }
};

} // namespace

TEST_F(CampaignRecords, AChapterChestOpensForItsStarsOnce)
{
    ASSERT_GE(campaign().getStarByChapter(kFirstChapter), 4) << "the sample has the first chest's stars";
    // Read before the claim so that the test does not depend on the sample's starting count: from
    // 0, it expects 1 after the first request and still 1 after the second.
    const int claimed = campaign().getChapterAward(kFirstChapter);

    campaign().requestAwaeditem(kFirstChapter);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAPTER_REWARD_REQUEST>().chapterId, kFirstChapter);
    EXPECT_EQ(campaign().getChapterAward(kFirstChapter), claimed + 1);

    campaign().requestAwaeditem(kFirstChapter);
    awaitReplies();
    EXPECT_EQ(campaign().getChapterAward(kFirstChapter), claimed + 1) << "too few stars for the next chest";
}

TEST_F(CampaignRecords, AStageWonWithAllStarsIsSweptWithOneDropForEachFight)
{
    campaign().requestAutoFight(kWonStage, 3);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_AUTO_PVE_FIGHT_REQUEST>().fights, 3U);
    EXPECT_EQ(CWorldTrendManager::singleton()->getPveFightResult().size(), 3U);
}

TEST_F(CampaignRecords, TheWarLogArrivesWhenAskedFor)
{
    CWatchTowerManager::singleton()->reqWarLog();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_FIGHT_RECORD_REQUEST>(), 1U);
    EXPECT_FALSE(CWatchTowerManager::singleton()->getWarLog().empty());
}
