#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Research.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "data/science/CScienceManager.h"
#include "net/messages/tutorial.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>

namespace {

// Each tutorial of the sample script, from a player who has finished the ones before it.
using TutorialScriptEarly = TutorialPlay;

TEST_F(TutorialScriptEarly, TheFirstBattleIsHeldForTheGuideAndBringsTheHeroes)
{
    enterBefore(3);
    playTutorial3();
}

TEST_F(TutorialScriptEarly, AFarmIsBuiltOnTheEmptyFieldFromTheChooserTurnedToIt)
{
    enterBefore(4);
    playTutorial4();
}

TEST_F(TutorialScriptEarly, TheTownHallsUpgradeIsSpedUpWithAnItemAfterTheStorehousesLevels)
{
    enterBefore(5);
    playTutorial5();
}

// The storehouse's details and table, once read, are not led through again: a player who comes back before the town
// hall's upgrade has begun is led to the hall at once. The mark that the table was read reaches the server once, and
// the analytics with it, where the game started again told both once more.
TEST_F(TutorialScriptEarly, LoggingInAgainAfterTheStorehousesLevelsLeadsStraightToTheTownHall)
{
    const auto marksOfTheTable = [this] {
        return std::ranges::count_if(server.all<CMSG_COMPLETE_GUIDE_REQUEST>(),
                                     [](const CMSG_COMPLETE_GUIDE_REQUEST& done) { return done.guideId == 21; });
    };
    enterBefore(5);
    beginPlay(5);
    tapGuided("m_pLayerBuilding");
    ASSERT_EQ(city().getSelectedBuilding(), sample::kStorehouseSlot);
    tapGuided("button");
    tapGuided("m_pBtnBuildmid");
    tapGuided("m_pBtnClose");
    ASSERT_FALSE(_findDialog("building_message")) << whereItStands();
    ASSERT_TRUE(stepUntil([] { return !_findDialog("buildinginfo"); }));
    awaitReplies();
    ASSERT_EQ(marksOfTheTable(), 1);
    logInAgain();
    beginPlay(5);
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTownHallSlot) << "the storehouse is led to again";
    EXPECT_EQ(marksOfTheTable(), 1) << "the table's mark is sent again";
    tapGuided("button");
    EXPECT_TRUE(_findDialog("building")) << whereItStands();
    EXPECT_FALSE(_findDialog("buildinginfo"));
}

TEST_F(TutorialScriptEarly, AHeroIsCalledInAtTheCampAndTheTavernDrawsOnceAndTenTimes)
{
    enterBefore(6);
    playTutorial6();
}

// A player who spent his gold before the heroes' tutorial cannot pay its ten draws: the guide does not lead him to
// them, where their button would only say that he cannot afford them and the guide would wait for draws that never
// come. It closes the tavern after the single draw and is done.
TEST_F(TutorialScriptEarly, APlayerWhoCannotPayTheTenDrawsIsNotLedToThem)
{
    enterBefore(6);
    sandbox::setAttribute(player(), AttributeNumber::Gold, 899);
    awaitReplies();
    drawTheSingleDraw();
    ASSERT_FALSE(HasFatalFailure());
    awaitDone(6);
    EXPECT_TRUE(stepUntil([] { return !_findDialog("hero_draw"); })) << "the tavern stays open: " << whereItStands();
    EXPECT_FALSE(mask() && mask()->getFocusWidget() && mask()->getFocusWidget()->getName() == "m_BtnHero_ten")
        << "the guide points at the ten draws";
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), 899);
    EXPECT_NE(runner().getCurrentId(), 6) << whereItStands();
}

TEST_F(TutorialScriptEarly, TheListOfTheCitysBoostsLeftOpenGivesWayToTheTavernsGuide)
{
    // While the hall's free finish waits, the mask lets the player be: he opens the list of the city's boosts and
    // leaves it open. The heroes' guide that the hall's new level brings leads to the tavern's ring, whose buttons the
    // list stood over, with no way left to close it.
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_FALSE(HasFatalFailure());
    engine::Node* freeFinish = nullptr;
    for (int wait = 0; wait < 120 && !(freeFinish = markedFreeFinish()); ++wait)
        advance(500ms);
    ASSERT_NE(freeFinish, nullptr);
    tap("m_pImageBuild");
    advance(1s);
    ASSERT_TRUE(isShown("m_pLayerLinedAura"));
    ASSERT_TRUE(stepUntil([&] { return isReachable(freeFinish); }, 20s));
    tap(freeFinish);
    awaitReplies();
    tapAtRest("m_pBtnClose");
    playTutorial6();
    EXPECT_FALSE(isShown("m_pLayerLinedAura"));
}

TEST_F(TutorialScriptEarly, TheHeroesGuideBegunOverTheWorldMapWithItsBarsHiddenShowsThemAgain)
{
    // While the hall's free finish waits, the player goes to the world map and hides the screen's bars with its
    // Controls button; the hall finishes by itself there. The heroes' guide that its new level brings points at the
    // bottom bar's heroes button, which the bars took with them.
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s));
    tap("m_pLayerMap");
    ASSERT_TRUE(stepUntil([this] { return isReachable("m_pLayerCollect"); }, 10s));
    tap("m_pLayerCollect");
    advance(1s);
    ASSERT_FALSE(isShown("m_pLayerGuest"));
    ASSERT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; }, 600s));
    tapAtRest("m_pBtnClose");
    beginPlay(6);
    ASSERT_NE(awaitFocus("m_pLayerGuest"), nullptr);
    shot("tutorial-6-over-the-map-bars-hidden");
    EXPECT_TRUE(isReachable("m_pLayerGuest")) << "the guide points at the heroes button with the bars hidden";
    tapGuided("m_pLayerGuest");
    EXPECT_TRUE(_findDialog("hero_campsite")) << whereItStands();
}

TEST_F(TutorialScriptEarly, AHerosSkillTalentAndSoulGrowOnceTheTownHallOpensTheSouls)
{
    enterBefore(7);
    logInAgain();
    EXPECT_EQ(runner().getCurrentId(), 0) << "the souls wait for the town hall's fourth level";
    player().state<sandbox::City>().buildings[sample::kTownHallSlot].level = 4;
    logInAgain();
    playTutorial7();
}

TEST_F(TutorialScriptEarly, TheWallButtonComesWithAStudyAWishAndTheLandToTheWest)
{
    enterBefore(8);
    playTutorial8();
}

// The academy studies one science at a time. A player who began another study before the academy's guide came would
// be led to a Research button that cannot start the guide's, greyed while the other runs, and held there: the guide
// counts the study he began as the one it teaches, and leads on to the trap works.
TEST_F(TutorialScriptEarly, AStudyBegunBeforeTheAcademysGuideCameLetsItLeadOnToTheTrapWorks)
{
    sandbox::Research& research = player().state<sandbox::Research>();
    research.currentId = 201;
    research.end = sandbox::Server::now() + 3600;
    enterBefore(8);
    beginPlay(8);
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTrapWorksSlot) << whereItStands();
    EXPECT_EQ(CScienceManager::singleton()->getAllScienceInfo()->currentId, 201);
}

TEST_F(TutorialScriptEarly, LoggingInAgainResumesAfterTheLastFinishedTutorial)
{
    enterBefore(4);
    ASSERT_NE(awaitFocus("Button_058"), nullptr);
    logInAgain();
    EXPECT_TRUE(runner().isTutorialDone(3));
    EXPECT_EQ(runner().getCurrentId(), 4);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Heroes)) << "the battle's function brings it";
    EXPECT_NE(awaitFocus("Button_058"), nullptr) << "the farm's guide starts again from its first step";
    EXPECT_TRUE(reported(0).empty()) << "nothing is told done again";
}

} // namespace

namespace {

using TutorialBattleEnd = Journey;

// Under the sanitizers: the worker must not fight on past the battle tables when the game ends with the tutorial's
// first battle under way, right after the story. Nothing here stops the battle before the end of the process.
TEST_F(TutorialBattleEnd, TheGameEndsCleanlyWhileTheFirstBattleIsFought)
{
    player().state<sandbox::TutorialsDone>().ids.insert({1, 2});
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    logIn();
    ASSERT_TRUE(stepUntil([] { return VideoBattleManager::singleton()->isWorkerRunning(); }, 20s));
    step(3);
}

} // namespace
