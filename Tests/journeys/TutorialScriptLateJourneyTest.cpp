#include "Engine/core/Clock.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "config/enums/LeagueEnums.h"
#include "map/world/RurerevMap.h"
#include "net/messages/expedition.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <functional>

namespace {

/// Players of the sample script who have finished the tutorials before the one a test plays.
struct TutorialScriptLate : TutorialPlay {
    using TutorialPlay::TutorialPlay;

    /// A new player belongs to no league; the sample player is a member of the sample league from the start.
    void leaveTheLeague() { player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf); }
    /// The expedition dock on its plot, which the sample city leaves empty, and the town hall's level at which the
    /// dock finds matches.
    void buildTheDock()
    {
        auto& buildings = player().state<sandbox::City>().buildings;
        buildings[sample::kTownHallSlot].level = 10;
        buildings[sample::kDockSlot].type = BuildingType::Expedition;
        buildings[sample::kDockSlot].level = 1;
    }
    /// Enters before the quests' guide with the screens that the login opens closed, and claims the first quest's
    /// reward, which begins the town hall's quest; `beforeTheQuest` runs at once after the second claim, before the
    /// new quest reaches the game.
    void claimTheRewardThatBeginsTheHallsQuest(const std::function<void()>& beforeTheQuest = {})
    {
        enterBefore(16);
        closeGreetings();
        tap("m_pBtnDraw");
        awaitReplies();
        advance(std::chrono::seconds(1));
        ASSERT_EQ(runner().getCurrentId(), 0) << "the first reward begins the hall's quest in this world";
        ASSERT_TRUE(isShown("m_pBtnDraw"));
        tap("m_pBtnDraw");
        if (beforeTheQuest)
            beforeTheQuest();
        awaitReplies();
    }

    /// Brings the quests' guide to the quest tip and taps, where the guide's hole holds it, the tip's control named
    /// `inTheHole`.
    void tapInTheQuestTipsHole(const char* inTheHole)
    {
        claimTheRewardThatBeginsTheHallsQuest();
        if (HasFatalFailure())
            return;
        beginPlay(16);
        ASSERT_NE(awaitFocus("m_pLayerTask_Tips"), nullptr);
        settle();
        const engine::Vec2 point = middleOf(control<engine::Node>(inTheHole));
        ASSERT_TRUE(mask()->getFocusRect().contains(point)) << inTheHole << " lies outside the guide's hole";
        tapScreen(point);
    }
};

/// An hour into a war season of the sample league war cycle, which begins 2024-01-01 with two days of war a week.
constexpr int64_t kWarSeason = 1'704'067'200 + 54 * 604'800 + 3'600;

TEST_F(TutorialScriptLate, TheHuntsMailBringsTheMailButtonAndEndsWhenTheMailboxCloses)
{
    enterBefore(11);
    playTutorial11();
}

TEST_F(TutorialScriptLate, APlayerWithoutALeagueIsLedToTheLeagueThatTakesHimAtOnce)
{
    leaveTheLeague();
    enterBefore(12);
    playTutorial12();
}

TEST_F(TutorialScriptLate, TheExpeditionGuideWaitsForTheDockAndPassesOverTheRallyOfARecruit)
{
    player().server().state<sandbox::SampleLeague>().members.at(sample::kSelf).rank = kLeagueRank1;
    enterBefore(13);
    EXPECT_EQ(runner().getCurrentId(), 14) << "without a dock the bag comes first";
    EXPECT_FALSE(runner().isTutorialDone(13));
}

TEST_F(TutorialScriptLate, AMemberWithADockIsLedToAMatchAndARecruitNoFurther)
{
    player().server().state<sandbox::SampleLeague>().members.at(sample::kSelf).rank = kLeagueRank1;
    buildTheDock();
    enterBefore(13);
    playTutorial13();
    EXPECT_TRUE(RurerevMap::getInstance() == nullptr || !RurerevMap::getInstance()->isVisible());
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 1U) << "the match shown was asked for from the dock";
}

TEST_F(TutorialScriptLate, TheDocksGuideBegunOnTheWorldMapLeadsThePlayerHomeFirst)
{
    // The player joins a league from the world map: the dock's guide that his league brings points into the city,
    // which the map hides, and said nothing.
    leaveTheLeague();
    buildTheDock();
    enterBefore(13);
    playTutorial14();
    playTutorial15();
    tap("m_pLayerMap");
    ASSERT_TRUE(stepUntil([this] { return isReachable("m_pLayerCollect"); }, 10s)) << "the world map's controls";
    // The last buttons may have turned the bottom bar to its other page.
    if (!isReachable("m_pLayerUnion")) {
        tap("m_pBtnOptions");
        advance(1s);
    }
    tap("m_pLayerUnion");
    awaitReplies();
    tapAtRest("m_pLayer");
    ASSERT_TRUE(stepUntil([] { return _findDialog("alliance_information") != nullptr; }, 10s));
    tap("m_pBtnApplication");
    awaitReplies();
    beginPlay(13);
    tapGuided("m_pMainui");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); }, 10s));
    playTutorial13();
}

TEST_F(TutorialScriptLate, ALeaderInTheWarSeasonIsLedOnToARallyOnTheNearestTerritory)
{
    player().server().state<sandbox::SampleLeague>().members.at(sample::kSelf).rank = kLeagueRankLeader;
    buildTheDock();
    engine::Clock::setCalendarSeconds(kWarSeason);
    enterBefore(13);
    playTutorial13();
    EXPECT_TRUE(RurerevMap::getInstance()->isVisible());
}

TEST_F(TutorialScriptLate, TheBagGuideLeadsToTheFoodAndUsesOneThroughTheCountList)
{
    enterBefore(14);
    playTutorial14();
}

TEST_F(TutorialScriptLate, AFinishedQuestBringsTheLastButtonsOnceTheBagGuideIsDone)
{
    enterBefore(14);
    playTutorial14();
    playTutorial15();
    EXPECT_EQ(runner().getCurrentId(), 0) << "the quest guides wait for their quests";
}

TEST_F(TutorialScriptLate, TheQuestGuidesPointAtTheTipAndAtGoInTheQuestList)
{
    enterBefore(16);
    playTutorial16();
    playTutorial17();
}

TEST_F(TutorialScriptLate, TheQuestTipPutAwayAsItsGuideComesIsBroughtOutAgain)
{
    // The player claims the reward that begins the town hall's quest and at once slides the tip away by its arrow:
    // the guide that the new quest starts points at the tip, which stood all but off the screen's left edge.
    claimTheRewardThatBeginsTheHallsQuest([this] {
        step(2);
        tap("m_pImageTask_Tips_Left");
    });
    if (HasFatalFailure())
        return;
    beginPlay(16);
    ASSERT_NE(awaitFocus("m_pLayerTask_Tips"), nullptr);
    shot("tutorial-16-quest-tip-put-away");
    EXPECT_TRUE(standsInside(onScreen(*findControl("m_pLayerTask_Tips")), {{0, 0}, director().getWinSize()}))
        << "the guide points at the tip where it lies put away";
    tapGuided("m_pLayerTask_Tips");
    endPlay(16);
}

TEST_F(TutorialScriptLate, TheQuestTipThatItsGuidePointsAtStaysOutWhenThePlayerTapsItsArrow)
{
    // The tip's arrow lies in the guide's hole: a tap on it slid the tip away, the hole went with it off the
    // screen's left edge, and the mask left the player nothing to tap but the skip button. A tap in the hole is the
    // tip's, as the guide asks.
    tapInTheQuestTipsHole("m_pImageTask_Tips_Left");
    if (HasFatalFailure())
        return;
    advance(1s);
    EXPECT_TRUE(standsInside(onScreen(*findControl("m_pLayerTask_Tips")), {{0, 0}, director().getWinSize()}))
        << "the tip slid away under the guide's hole";
    endPlay(16);
}

TEST_F(TutorialScriptLate, GoOnTheQuestTipThatItsGuidePointsAtEndsTheGuideAndGoesToTheQuest)
{
    // The hand stands over the tip's Go: a tap there went to the quest and left the guide waiting on the tip, its
    // mask over the town hall's menu that Go opened.
    tapInTheQuestTipsHole("m_pBtnAccess");
    if (HasFatalFailure())
        return;
    endPlay(16);
}

TEST_F(TutorialScriptLate, TheSecondStageIsMarchedOnWithAHeroChosenFirst)
{
    enterBefore(18);
    playTutorial18();
}

TEST_F(TutorialScriptLate, AfterASkipTheDragonShopsBuildButtonIsRingedOnceAndTheLastTutorialNeverStarts)
{
    enterAsNewPlayer();
    advance(11s);
    tapBubble();
    skipTheGuide();
    if (HasFatalFailure())
        return;
    playTutorial19();
    playTutorial20();
}

/// A tablet (3:4, 768 x 1024 points) and a narrow phone (20:9, 768 x 1706.67 points), the shortest and the tallest
/// screens that the layouts are made for.
const ScreenShape kScreens[] = {
    {"Tablet", SceneTest::kTabletScreen},
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
};

/// The tutorials after the hunt on a screen of each shape: every guided tap reaches what the guide points at, as the
/// play functions check at each.
struct TutorialScriptLateScreens : TutorialScriptLate, testing::WithParamInterface<ScreenShape> {
    TutorialScriptLateScreens() : TutorialScriptLate(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

TEST_P(TutorialScriptLateScreens, TheMailAndTheLeagueAreReachedTapByTap)
{
    leaveTheLeague();
    enterBefore(11);
    playTutorial11();
    playTutorial12();
}

TEST_P(TutorialScriptLateScreens, TheDockLeadsToAMatch)
{
    player().server().state<sandbox::SampleLeague>().members.at(sample::kSelf).rank = kLeagueRank1;
    buildTheDock();
    enterBefore(13);
    playTutorial13();
}

TEST_P(TutorialScriptLateScreens, TheBagIsReachedTapByTapAndTheLastButtonsCome)
{
    enterBefore(14);
    playTutorial14();
    playTutorial15();
}

TEST_P(TutorialScriptLateScreens, TheQuestGuidesPointAtTheTipAndAtGo)
{
    enterBefore(16);
    playTutorial16();
    playTutorial17();
}

TEST_P(TutorialScriptLateScreens, TheSecondStageIsMarchedOn)
{
    enterBefore(18);
    playTutorial18();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialScriptLateScreens, testing::ValuesIn(kScreens), ScreenShape::nameOf);

} // namespace
