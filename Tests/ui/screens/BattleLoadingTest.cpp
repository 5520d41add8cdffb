/*
 * Plays the battle loading screen step by step and checks when it closes, with two counters that
 * its callbacks raise. The bar runs for the configured keep time while the replay report arrives
 * independently: an early report lets the bar fill first, and a late one finds it held at 85
 * percent and lets it run on. Other report types, a failed report, the hero card with its stars
 * and the tap that leaves the screen are checked as well.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "app/screens/BattleLoadingUI.h"
#include "config/display/BattleLoadingConfig.h"
#include "config/hero/HeroConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

namespace {

class BattleLoading : public UiTest {
public:
    /// Opens the screen with the given score on every hero that the table may pick.
    void open(float score = 3.5F)
    {
        // Scores are set before showUI so that the stars come from them whichever hero is picked.
        // An id without a hero is skipped.
        for (int id = 1001; id <= 1008; ++id)
            if (ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(id))
                hero->score = score;
        BattleLoadingUI::showUI([this] { ++entered; }, [this] { ++closed; }, true);
        ASSERT_TRUE(screen());
    }
    static BattleLoadingUI* screen() { return BattleLoadingUI::_getDialog(); }
    static float percent() { return control<engine::LoadingBar>("m_pLoadingBar").getPercent(); }

    int entered = 0;
    int closed = 0;
};

} // namespace

TEST_F(BattleLoading, AReplayReadyBeforeTheBarEndsClosesJustAfterIt)
{
    // The times below are worked out from this keep time: 1 s plus 1.4 s stops just short of the
    // bar's end at 2.5 s, and the window of 200 ms then reaches it.
    ASSERT_FLOAT_EQ(BattleLoadingConfig::getInstance()->keeptime, 2.5F);
    open();
    step();
    EXPECT_EQ(entered, 1);
    shot("battle-loading");
    // The card shows the hero it names, inside its quality frame.
    const HeroCfgInfo* named = nullptr;
    for (int id = 1001; id <= 1008; ++id)
        if (const HeroCfgInfo* row = HeroConfig::singleton()->getHeroCfgInfoByID(id); row && shows(text(row->Name)))
            named = row;
    ASSERT_NE(named, nullptr);
    const auto& portrait = control<engine::ImageView>("m_pImgHero");
    EXPECT_EQ(portrait.getPicture(), HeroDataManager::singleton()->getHeroInfoByID(named->ID)->iconBody);
    EXPECT_TRUE(portrait.isVisible());
    EXPECT_TRUE(standsInside(onScreen(portrait), onScreen(control<engine::Node>("m_pImgCardBox"))));

    advance(1s);
    screen()->onFinish(BattleReportFileType::Video, true, 0);
    EXPECT_EQ(screen()->loadState(), BattleLoadingUI::LoadState::ReadyEarly);
    EXPECT_LT(percent(), 85);

    advance(1400ms);
    ASSERT_TRUE(stepUntil([] { return percent() == 100; }, 200ms));
    // A full bar alone has not closed the screen yet; the callback follows within the next 150 ms.
    EXPECT_EQ(closed, 0);
    advance(150ms);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen());
}

TEST_F(BattleLoading, AReplayReadyLateRunsTheBarOnFromWhereItWaits)
{
    open();
    // 3 s is past the keep time of 2.5 s, so the bar has stopped at 85 and waits there for the
    // replay.
    advance(3s);
    EXPECT_EQ(screen()->loadState(), BattleLoadingUI::LoadState::WaitingForReplay);
    EXPECT_FLOAT_EQ(percent(), 85);
    EXPECT_EQ(textOf("m_pTextTroopnum"), "85%");

    advance(1s);
    screen()->finish();
    // The last 15 percent and the closing fit into these 300 ms, so the bar does not start again
    // from 0.
    advance(300ms);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen());
}

TEST_F(BattleLoading, OnlyAPlaybackReportCountsAndAFailedOneClosesAtOnce)
{
    open();
    screen()->onFinish(BattleReportFileType::Detail, true, 0);
    EXPECT_EQ(screen()->loadState(), BattleLoadingUI::LoadState::Running);

    // A failed playback report does not wait for the bar: the callback has run by the time this
    // call returns, and the dialog is gone two steps later.
    screen()->onFinish(BattleReportFileType::Video, false, IBattleReportListener::kCodeGeneral);
    EXPECT_EQ(closed, 1);
    step(2);
    EXPECT_FALSE(screen());
}

TEST_F(BattleLoading, TheStarsShowTheScoreWithAHalfStarForAFraction)
{
    // 3.05 gives three items, as its small fraction adds none. 3.5 gives three stars and a half
    // one, so 4, and 0 leaves the list empty. The close and two steps that end a round clear the
    // screen before the next open.
    for (const auto& [score, stars] : {std::pair{3.05F, 3}, {3.5F, 4}, {0.0F, 0}}) {
        open(score);
        EXPECT_EQ(control<engine::ListView>("m_pLayerDetailScore").getItemCount(), stars) << score;
        BattleLoadingUI::closeUI();
        step(2);
    }
}

TEST_F(BattleLoading, OnlyTheTapToClosePanelClosesAndOnlyAfterFiveSeconds)
{
    open();
    settle();
    EXPECT_FALSE(isShown("m_pPanelText"));
    tap("touchclose");
    EXPECT_TRUE(screen());

    advance(5s);
    ASSERT_TRUE(isShown("m_pPanelText"));
    tap("m_pPanelText");
    step(2);
    EXPECT_FALSE(screen());
    // Leaving by the tap is not a finished load, so the closed callback does not run.
    EXPECT_EQ(closed, 0);
}

TEST_F(BattleLoading, AnEmptyTableStillLetsAReadyReplayCloseTheScreen)
{
    // The table has a keep time of 1 s but no hero to show. 1.2 s covers the bar and the short
    // delay before the close.
    TestFiles::putAsset("resource/xml/battle_loading.xml",
                        "<BattleLoading><hero_info keeptime=\"1\"/></BattleLoading>");
    open();
    screen()->onFinish(BattleReportFileType::Video, true, 0);
    advance(1200ms);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen());
}
