/*
 * Tests the campaign's progress: which stages count as passed, how many stars they have, chapter
 * rewards and the saved hero team. Frames go through MessageSubject into CPveManager, and the
 * fixture listens for the events that the manager sends on. Stage ids carry their place: 10105 is
 * stage 5 of chapter 101, and ids from 20000 on belong to another difficulty with its own best
 * stage. The last tests use a chapter of 99 stages and check the byte layout of the fight
 * messages.
 */
#include "Engine/io/FileSystem.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "config/campaign/CPveConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"

#include <fstream>
#include <sstream>

namespace {

void receive(const std::string& frame)
{
    MessageSubject::singleton()->dispatch(frame.data());
}

// Builds the message that carries the whole progress: the best stages, and the stars only for
// stages that are listed.
std::string progress(std::vector<int32_t> best, std::map<int32_t, uint8_t> stars = {})
{
    CMSG_SYN_ALL_PVE message;
    message.bestStages = std::move(best);
    message.stars = std::move(stars);
    return message.toFrame();
}

struct Campaign : UiTest, IPveListener {
    void SetUp() override
    {
        UiTest::SetUp();
        campaign.RegListener(this);
    }
    void TearDown() override
    {
        // The listener is taken off while the game still stands, before the base class ends it.
        campaign.UnRegListener(this);
        UiTest::TearDown();
    }
    void onPveEvent(E_PVE_EVENT event, int value) override { events.emplace_back(event, value); }

    CPveManager& campaign = *CPveManager::singleton();
    std::vector<std::pair<E_PVE_EVENT, int>> events;
};

TEST_F(Campaign, IdsOutsideTheCampaignCountAsPassedAndEachDifficultyHasItsOwnBest)
{
    // The second value puts the other difficulty before its first stage, so 20101 is open although
    // 10105 is passed.
    receive(progress({10105, 20000}));
    for (const int passed : {0, 9999, 40000, -5, 10105, 10099})
        EXPECT_TRUE(campaign.isPassPoint(passed)) << passed;
    for (const int open : {10106, 10201, 20101})
        EXPECT_FALSE(campaign.isPassPoint(open)) << open;

    // Later values win, even when they are lower.
    receive(progress({10105, 10103}, {{10102, 0}, {10103, 1}}));
    EXPECT_FALSE(campaign.isPassPoint(10104));
    // A passed stage with no stars listed, or with 0 listed, counts as 3: that covers 10101 and
    // 10102. 10103 keeps its listed 1, and 10104 is not passed and has 0.
    EXPECT_EQ(campaign.getStarByPoint(10101), 3);
    EXPECT_EQ(campaign.getStarByPoint(10102), 3);
    EXPECT_EQ(campaign.getStarByPoint(10103), 1);
    EXPECT_EQ(campaign.getStarByPoint(10104), 0);
    EXPECT_EQ(events.back(), std::pair(E_PVE_EVENT::Refresh, 0));
}

TEST_F(Campaign, StarsNeverGoDownAndAStageUpdateOnlyRaisesTheBest)
{
    receive(progress({10103}, {{10103, 3}}));
    CMSG_PVE_FIGHT_RESULT result;
    result.stageId = 10103;
    result.stars = 2;
    receive(result.toFrame());
    EXPECT_EQ(campaign.getStarByPoint(10103), 3);

    // 0x2776 is stage 10102, below the best stage 10103: its 4 attacks are stored and the best
    // stays. The second frame names 10104 and raises it.
    receive(frameOf(906, "76270000 04000000"));
    EXPECT_EQ(campaign.getCurHasAttack(10102), 4);
    EXPECT_TRUE(campaign.isPassPoint(10103));
    EXPECT_EQ(events.back(), std::pair(E_PVE_EVENT::StageChanged, 10102));
    receive(frameOf(906, "78270000 01000000"));
    EXPECT_TRUE(campaign.isPassPoint(10104));
}

TEST_F(Campaign, AChapterFinishedPlaysOnlyAfterAFightOnTheEasyDifficulty)
{
    // Chapter 101's four stages are passed, so chapter 102 opens.
    receive(progress({10104, 20101}));
    const CheckpointInfo* const hardStage = CPveConfig::singleton()->getPointInfo(20102);
    ASSERT_NE(hardStage, nullptr);
    // Chapter 101 is already complete here, but the last fight is on the harder difficulty, so
    // nothing is to be played.
    campaign.doFightRevenge(hardStage, {1001});
    EXPECT_FALSE(campaign.isPassEndChapter());

    // This takes the best stage back to 10103, so 10104 is open again. The fight has to come
    // before the progress that completes the chapter, as it does in play.
    receive(progress({10103, 20101}));
    campaign.doFightRevenge(CPveConfig::singleton()->getPointInfo(10104), {1001});
    receive(progress({10104, 20101}));
    EXPECT_TRUE(campaign.isPassEndChapter());
}

TEST_F(Campaign, AChapterRewardNotifiesAndKeepsItsClaimedBoxes)
{
    receive(frameOf(908, "65000000 02 0000"));
    EXPECT_EQ(campaign.getChapterAward(101), 2);
    EXPECT_EQ(events.back(), std::pair(E_PVE_EVENT::ChapterRewardChanged, 101));
    unsigned most = 0;
    // An unknown chapter gives 0 stars and also sets the most to 0.
    EXPECT_EQ(campaign.getStarByChapter(424242, &most), 0);
    EXPECT_EQ(most, 0U);
    campaign.getStarByChapter(101, &most);
    // Four stages with 3 stars each.
    EXPECT_EQ(most, 12U);
}

TEST_F(Campaign, TheLastTeamIsSavedOncePerSetAndReadAgainAfterASoftRestart)
{
    GetMainPlayer()->setJOVID(77);
    const std::string path = engine::FileSystem::instance().writableDir() + "pve_77.tmp";
    // The heroes are kept as a set, so they are written in rising order whatever order they were
    // given in.
    campaign.savePveHero({7, 3});
    std::stringstream saved;
    saved << std::ifstream(path).rdbuf();
    EXPECT_NE(saved.str().find(R"(hero="3,7")"), std::string::npos) << saved.str();

    // With the file removed, saving the same set must not bring it back, which shows that an
    // unchanged team is not written.
    std::remove(path.c_str());
    campaign.savePveHero({3, 7});
    EXPECT_FALSE(std::ifstream(path).good());

    campaign.savePveHero({3});
    // The team is read once before the restart, so the read after it is a repeated one and must
    // still go to the file.
    campaign.readLastPveHero();
    campaign.OnGameReloaded();
    EXPECT_TRUE(campaign.getLastSelectHero().empty());
    campaign.readLastPveHero();
    EXPECT_EQ(campaign.getLastSelectHero(), (std::set<unsigned>{3}));
}

/// One chapter of 99 stages, the most that its stage ids allow.
struct LongChapter : Campaign {
    void startGame() override
    {
        std::string stages;
        for (int stage = 1; stage <= 99; ++stage)
            stages += "<List LengthID=\"" + std::to_string(10100 + stage) + "\"/>";
        // The configuration has to be in place before the base class starts the game and loads it.
        TestFiles::putAsset("resource/xml/pve_config.xml",
                            "<Pve><Chapters Chapter=\"101\">" + stages + "</Chapters></Pve>");
        Campaign::startGame();
    }
};

TEST_F(LongChapter, ItsStarsAreCountedInFull)
{
    // No stars are listed, so each of the 99 passed stages counts 3. The sum of 297 is more than
    // eight bits can hold.
    receive(progress({10199}));
    unsigned most = 0;
    EXPECT_EQ(campaign.getStarByChapter(101, &most), 297);
    EXPECT_EQ(most, 297U);
}

TEST(CampaignMessages, FightResultsAndSweepsAsTheServerWritesThem)
{
    const auto result = CMSG_PVE_FIGHT_RESULT::fromFrame(
        frameOf(903, "65270000 01 01000000 02000000 03000000 04000000 05000000 06000000 32000000"
                     "0100 00000000 a10f0000 02000000 0000 0200 7231 03 0000000000000000"
                     "0100 e9030000 01 0a000000")
            .data());
    EXPECT_EQ(result.stageId, 10085);
    EXPECT_EQ(result.figures[5], 6U);
    EXPECT_EQ(result.heroExp, 50U);
    ASSERT_EQ(result.firstClearRewards.size(), 1U);
    EXPECT_EQ(result.firstClearRewards[0].id, 4001);
    EXPECT_TRUE(result.normalRewards.empty());
    EXPECT_EQ(result.reportName, "r1");
    EXPECT_EQ(result.stars, 3);
    ASSERT_EQ(result.heroGrowth.size(), 1U);
    EXPECT_EQ(result.heroGrowth[0].expBefore, 10U);

    const auto sweep =
        CMSG_SYN_AUTO_PVE_FIGHT::fromFrame(frameOf(905, "09000000 0200 0100 00000000 a10f0000 01000000 0000").data());
    ASSERT_EQ(sweep.dropsByFight.size(), 2U);
    EXPECT_EQ(sweep.dropsByFight[0].size(), 1U);
    EXPECT_TRUE(sweep.dropsByFight[1].empty());

    CMSG_PVE_FIGHT_REQUEST fight;
    fight.stageId = 10101;
    fight.heroIds = {1001, 1002};
    // The size is 2 + 2 + 4 for the stage, 2 for the hero count and 8 for two heroes, 18 or 0x12
    // in all.
    EXPECT_EQ(fight.toFrame(), bytesOf("1200 8603 75270000 0200 e9030000 ea030000"));
}

} // namespace
