#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/PropBag.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/dominion/trend/CWorldTrendDetailUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroCell.h"
#include "UI/hero/growth/HeroSkillUpgread.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/pve/CPveFightResult.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/SceneChangeUI.h"
#include "base/SSTimer.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "map/world/RurerevMap.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <string_view>

namespace {

/// A player of the sample script who does what the guide has not asked for yet.
struct TutorialRestless : TutorialPlay {
    using TutorialPlay::TutorialPlay;

    /// Waits for the first battle's field and taps a button of its pause panel, which a tap on the field shows.
    void tapTheBattlesButton(std::string_view button)
    {
        enterBefore(3);
        beginPlay(3);
        ASSERT_TRUE(runUntil([this] { return isOpen<SceneCSBUI>() && isReachable("Panel_1"); }))
            << "the battle never shows";
        EXPECT_FALSE(video()->isHeld()) << "the battle holds before its second round";
        tap("Panel_1");
        ASSERT_TRUE(stepUntil([&] { return isShown(button); }));
        tap(button);
    }

    static bool guideSpeaks() { return overlay() && overlay()->isTouchEnabled(); }

    void openTheCampAtAldricsRow();
    void beginTheGrowthTutorialOnTheScreenOf(int hero);
    void expectTheTalentsGuideToLeadToAldric();

    /// Plays the first battle's tutorial through its battle and taps the guide's last words over the result away,
    /// which takes the player back to the city as the tutorial ends.
    void playTheFirstBattleToItsLastWords()
    {
        beginPlay(3);
        ASSERT_TRUE(runUntil([] { return isOpen<SceneCSBUI>(); })) << "the battle never shows";
        ASSERT_TRUE(runUntil(guideSpeaks)) << whereItStands();
        tap(overlay());
        ASSERT_TRUE(runUntil([] { return !video()->isHeld(); })) << whereItStands();
        const std::string result = text("tutorial_talk_result");
        ASSERT_TRUE(runUntil([&] { return guideSpeaks() && shows(result); })) << whereItStands();
        ASSERT_TRUE(runUntil([] { return isShown("Panel_16"); }));
        tap(overlay());
    }

    /// Brings on the league wars' war season, the only time when the world trend lists the territories' battles.
    void bringTheWarSeason()
    {
        uint32_t peaceLeft = 0;
        if (!LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), peaceLeft))
            advance(std::chrono::seconds(peaceLeft + 60));
    }

    /// Taps the name of the first territory in the open world trend, which takes the player to it on the world map.
    /// The mask lets the trend, a screen over the guided control, have the touch.
    void followTheTrendToTheWorldMap()
    {
        ASSERT_TRUE(isOpen<CWorldTrendUI>()) << "the trend closed as the guide began";
        awaitReplies();
        const auto* row = CWorldTrendUI::_getDialog()->getBattleTable()->itemAt<CWorldTrendDetailUI>(0);
        ASSERT_NE(row, nullptr) << "the trend lists no battle";
        const engine::Node* name = row->findController<engine::Node>("m_pTextDef");
        ASSERT_NE(name, nullptr);
        tapScreen(middleOf(*name));
        awaitReplies();
        ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance()->isVisible(); }, 10s)) << whereItStands();
    }

    /// Follows the guide from the world map home with a guided tap on the map's City button, at which it must point,
    /// `picture` naming the screen's picture there, and waits for the map to go.
    void followTheGuideHome(const std::string& picture)
    {
        ASSERT_NE(awaitFocus("m_pMainui"), nullptr) << "the guide points at nothing of the map in " << whereItStands();
        shot(picture);
        tapGuided("m_pMainui");
        ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); })) << "the map stays";
    }

    /// Opens the world trend as tutorial `tutorial` begins, so that its guide, on `firstControl`, begins under it,
    /// follows a territory's name there to the world map, and comes home through the map's City button, at which the
    /// guide must point by then, a guided tap that holds the guide's hand, bubble and skip button clear; `picture` is
    /// the name of the screen's picture there.
    void comeHomeFromTheWorldMapThatTheTrendTookHimTo(int tutorial, std::string_view firstControl,
                                                      const std::string& picture)
    {
        tap("m_pLayerworld");
        awaitReplies();
        ASSERT_TRUE(stepUntil([&] { return runner().getCurrentId() == tutorial; }, 10s)) << whereItStands();
        beginPlay(tutorial);
        ASSERT_NE(awaitFocus(firstControl), nullptr) << whereItStands();
        followTheTrendToTheWorldMap();
        if (HasFatalFailure())
            return;
        followTheGuideHome(picture);
    }

    /// Claims the first two rewards of the tip strip, the second of which begins the town hall's quest and, with it,
    /// the quest tip's guide a moment later.
    void claimTheRewardsThatBeginTheHallsQuest()
    {
        closeGreetings();
        tap("m_pBtnDraw");
        awaitReplies();
        advance(1s);
        ASSERT_EQ(runner().getCurrentId(), 0) << "the first reward begins the hall's quest in this world";
        ASSERT_TRUE(isShown("m_pBtnDraw"));
        tap("m_pBtnDraw");
        step(2);
    }

    /// Claims the reward that begins the town hall's quest and at once opens the world trend, with a war season on:
    /// the quest tip's guide begins under it, a territory's name in the trend takes the player to the world map, which
    /// hides the tip, and the guide leads him home through the map's City button and then to the tip.
    void followTheQuestTipsGuideHomeAfterTheWorldTrend()
    {
        enterBefore(16);
        bringTheWarSeason();
        claimTheRewardsThatBeginTheHallsQuest();
        if (HasFatalFailure())
            return;
        comeHomeFromTheWorldMapThatTheTrendTookHimTo(16, "m_pLayerTask_Tips",
                                                     "tutorial-restless-quest-tip-led-home-after-the-world-trend");
        if (HasFatalFailure())
            return;
        tapGuided("m_pLayerTask_Tips");
        endPlay(16);
    }

    /// Goes to the world map through the main screen's button, as a player whom no guide holds.
    void goToTheWorldMap()
    {
        tapAtRest("m_pLayerMap");
        ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance() && RurerevMap::getInstance()->isVisible(); }));
    }

    /// Taps the main screen's World button when a tap would reach it, as a player who makes for the world map the
    /// moment the guide lets him go.
    void makeForTheWorldMap()
    {
        if (isReachable("m_pLayerMap"))
            tap("m_pLayerMap");
    }

    /// Steps until tutorial `next` runs, making for the world map at every frame before, and until the clouds of a
    /// change of scene that took him there have gone.
    void makeForTheWorldMapUntil(int next)
    {
        ASSERT_TRUE(stepUntil(
            [&] {
                if (runner().getCurrentId() == next)
                    return true;
                makeForTheWorldMap();
                return false;
            },
            30s))
            << whereItStands();
        ASSERT_TRUE(stepUntil([] { return !SceneChangeUI::_getDialog() || !SceneChangeUI::_getDialog()->isVisible(); }))
            << "the clouds stay";
    }

    /// Makes for the world map until tutorial `next` runs, and holds that it began in the city with its guide on
    /// `firstControl`.
    void expectToBeginInTheCity(int next, std::string_view firstControl)
    {
        makeForTheWorldMapUntil(next);
        if (HasFatalFailure())
            return;
        shot("tutorial-restless-" + std::to_string(next) + "-begun-by-a-player-making-for-the-world-map");
        EXPECT_FALSE(RurerevMap::getInstance()->isVisible())
            << "tutorial " << next << " began on the world map: " << whereItStands();
        EXPECT_NE(awaitFocus(firstControl), nullptr) << whereItStands();
    }

    /// Waits for the guide to mark the Town Hall's free finish again, still in its tutorial and with one mark only;
    /// gives the marked control, or null when none came.
    engine::Node* awaitTheFreeFinishMarkedOnce(std::string_view how, Seconds within)
    {
        EXPECT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, within))
            << "the free finish " << how << " comes unmarked in " << whereItStands();
        EXPECT_EQ(runner().getCurrentId(), 5);
        engine::Node* freeFinish = markedFreeFinish();
        if (!freeFinish)
            return nullptr;
        int marks = 0;
        for (const auto& child : freeFinish->getChildren())
            marks += child->getName() == "__focus_node" ? 1 : 0;
        EXPECT_EQ(marks, 1);
        return freeFinish;
    }
};

TEST_F(TutorialRestless, TheFirstBattleStillStopsForTheGuideWhenThePlayerTapsNextRoundFirst)
{
    tapTheBattlesButton("m_pButton_2");
    EXPECT_TRUE(runUntil(guideSpeaks)) << "stalls in " << whereItStands();
    EXPECT_TRUE(video()->isHeld());
}

// Closed before the guide has spoken, the first battle shows its result; once the player has left it the tutorial
// plays the battle again from its start, where it waited for ever for a second round that never came.
TEST_F(TutorialRestless, AFirstBattleClosedBeforeTheGuideSpokePlaysAgainOnceItsResultIsLeft)
{
    tapTheBattlesButton("m_pButton_3");
    ASSERT_TRUE(runUntil([] { return isOpen<CPveFightResult>(); })) << "no result after the close";
    advance(2s);
    EXPECT_FALSE(runner().isInAnyTutorial()) << "the tutorial waits under the result in " << whereItStands();
    tapAtRest("m_pButton_1");
    ASSERT_TRUE(runUntil([] { return !isOpen<SceneCSBUI>(); })) << "the result does not leave the battle";
    ASSERT_TRUE(runUntil([] { return runner().getCurrentId() == 3 && isOpen<SceneCSBUI>(); }))
        << "the battle does not come again: " << whereItStands();
    EXPECT_TRUE(runUntil(guideSpeaks)) << "stalls in " << whereItStands();
    EXPECT_TRUE(video()->isHeld());
    tap(overlay());
    EXPECT_TRUE(runUntil([] { return !video()->isHeld(); }));
}

// A connection dropped in the first battle leaves the battle to play on without its guide, which a tutorial that
// plays a battle does not start over; once the player has left it, the tutorial starts again from its first step,
// where it waited for the next login.
TEST_F(TutorialRestless, AFirstBattleLeftByADroppedConnectionPlaysAgainWithItsGuideOnceItIsOver)
{
    enterBefore(3);
    beginPlay(3);
    ASSERT_TRUE(runUntil([this] { return isOpen<SceneCSBUI>() && isReachable("Panel_1"); }))
        << "the battle never shows";
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    ASSERT_TRUE(isOpen<SceneCSBUI>());
    EXPECT_FALSE(runner().isInAnyTutorial()) << "the guide goes on in " << whereItStands();
    tap("Panel_1");
    ASSERT_TRUE(stepUntil([] { return isShown("m_pButton_3"); }));
    tap("m_pButton_3");
    ASSERT_TRUE(runUntil([] { return isOpen<CPveFightResult>(); })) << "no result after the close";
    tapAtRest("m_pButton_1");
    ASSERT_TRUE(runUntil([] { return !isOpen<SceneCSBUI>(); })) << "the result does not leave the battle";
    ASSERT_TRUE(runUntil([] { return runner().getCurrentId() == 3 && isOpen<SceneCSBUI>(); }))
        << "the battle does not come again: " << whereItStands();
    EXPECT_TRUE(runUntil(guideSpeaks)) << "stalls in " << whereItStands();
}

// The league's guide ends as its page closes, which leaves the player on the list of leagues; the bag's guide that
// follows points at the main screen's bag under that list.
TEST_F(TutorialRestless, TheBagsGuideThatStartsOverTheListOfLeaguesLeadsThePlayerToTheBag)
{
    player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
    enterBefore(12);
    beginPlay(12);
    tapGuided("m_pLayerUnion");
    tapGuided("m_pLayer");
    ASSERT_TRUE(_findDialog("alliance_information"));
    pressBack();
    advance(1s);
    ASSERT_FALSE(_findDialog("alliance_information"));
    beginPlay(14);
    ASSERT_NE(_findDialog("alliance_create_1"), nullptr);
    shot("tutorial-restless-bag-under-the-leagues");
    // The list takes the back key, as it takes its taps, and the guide leads on to the bag.
    pressBack();
    advance(1s);
    EXPECT_EQ(_findDialog("alliance_create_1"), nullptr) << "the back key is dead under the guide";
    tapGuided("m_pLayerBag");
    EXPECT_TRUE(stepUntil([] { return _findDialog("bag") != nullptr; })) << whereItStands();
}

// The player drags the bag's grid by the food that the guide points at, and then by the use button under it, until
// each row leaves the grid: the guide pointed at nothing there while its mask held every touch, as the bag looked for
// the item only among the rows in sight. The bag brings the row back, and the guide leads on to the food's use.
TEST_F(TutorialRestless, TheBagsGuideFindsTheFoodAndItsUseButtonAgainAfterThePlayerDragsTheGridByThem)
{
    enterBefore(14);
    beginPlay(14);
    tapGuided("m_pLayerBag");
    const auto dragAway = [this](std::string_view name) {
        ASSERT_NE(awaitFocus(name), nullptr);
        const engine::Vec2 from = mask()->getFocusRect().center();
        drag(from, from + engine::Vec2{0, 400});
        advance(2s);
    };
    dragAway("m_pLayerBaglistback");
    auto* bag = dynamic_cast<AllBagShopUI*>(_findDialog("bag"));
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->getBag().getTable()->getContentOffset(), engine::Vec2{}) << "the drag scrolled the grid";
    ASSERT_NE(awaitFocus("m_pLayerBaglistback"), nullptr);
    shot("tutorial-restless-bag-dragged-by-the-food");
    tapGuided("m_pLayerBaglistback");
    ASSERT_EQ(bag->getBag().getSelectedItem(), 1001);
    dragAway("m_pBtnItemuse");
    tapGuided("m_pBtnItemuse");
    EXPECT_TRUE(stepUntil([] { return _findDialog("itemuselist") != nullptr; })) << whereItStands();
}

// The guide marks the Town Hall's free finish, which the player leaves for the world map and comes back to: the city
// made anew shows it marked again, where it came back without the mark and the guide waited with nothing shown.
TEST_F(TutorialRestless, TheMarkOnTheFreeFinishComesBackWithTheCityAfterAVisitToTheWorldMap)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    goToTheWorldMap();
    advance(2s);
    tapAtRest("m_pMainui");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); }));
    ASSERT_NE(awaitTheFreeFinishMarkedOnce("back from the map", 20s), nullptr);
    shot("tutorial-restless-free-finish-marked-again");
}

// The city draws the hall anew while the player stays in it, as it does a building whose record comes again or whose
// builder's work changes, and the free finish with it: the guide marks the new one, where the mark went with the old
// drawing and the guide waited with nothing shown.
TEST_F(TutorialRestless, TheMarkOnTheFreeFinishStaysWhenTheCityDrawsTheHallAgain)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    advance(1s);
    const engine::Node* first = markedFreeFinish();

    CBuildingDataManager::singleton()->showBuilding(sample::kTownHallSlot);
    step();
    ASSERT_NE(markedFreeFinish(), first) << "the hall was not drawn again";
    engine::Node* freeFinish = awaitTheFreeFinishMarkedOnce("drawn again", 2s);
    ASSERT_NE(freeFinish, nullptr);
    shot("tutorial-restless-free-finish-marked-again-in-the-city");
    tap(freeFinish);
    awaitReplies();
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot)->getLevel(), 4);
}

// The heroes' guide begins on the world map, where the player went while the free finish waited and the hall's new
// level reached him: before the tavern's draw it leads him home through the map's City button, where the mask held
// every touch over the map, pointed at nothing and offered only the skip button.
TEST_F(TutorialRestless, TheTavernsGuideBegunOnTheWorldMapLeadsThePlayerHomeFirst)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    goToTheWorldMap();
    for (int wait = 0; wait < 40 && !_findDialog("main_level_up_3"); ++wait) {
        advance(15s);
        awaitReplies();
    }
    ASSERT_NE(_findDialog("main_level_up_3"), nullptr) << "the hall's upgrade does not end: " << whereItStands();
    tapAtRest("m_pBtnClose");
    beginPlay(6);
    tapGuided("m_pLayerGuest");
    // The camp's hand is the looks journeys' to hold; here only the way on counts.
    engine::Widget* hero = awaitFocus("m_pPanelHero");
    ASSERT_NE(hero, nullptr) << whereItStands();
    shot("tutorial-restless-camp-on-the-world-map");
    tapAt(mask()->getFocusRect().center());
    awaitReplies();
    ASSERT_TRUE(stepUntil([] { return !_findDialog("e_ui_drow_hero_y"); }, 10s));
    ASSERT_TRUE(stepUntil([] { return !_findDialog("hero_campsite"); })) << whereItStands();
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());

    tapGuided("m_pMainui");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); })) << "the map stays";
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTavernSlot);
    tapGuided("button");
    EXPECT_TRUE(_findDialog("hero_draw")) << whereItStands();
}

// The player slides the main screen's work panel out while the hall's free finish leaves him free, and drags the
// city so that the tavern lies under its rows. The heroes' guide that follows points at the tavern, and slides the
// panel in again, as the list of the city's boosts gives way: the rows held the tavern's hole, and the mask every
// touch but the skip button's.
TEST_F(TutorialRestless, TheWorkPanelSlidOutOverTheTavernGivesWayToTheHeroesGuide)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    tapAtRest("m_pImageQueueIn");
    ASSERT_TRUE(stepUntil([] { return isShown("m_pImageQueueTo"); })) << "the work panel stays in";
    advance(1s);
    const engine::Rect rows = CMainUI::_getDialog()->getSlidOutPanelsBox();
    const engine::Widget* tavern = city().getBuildingLay(sample::kTavernSlot);
    ASSERT_NE(tavern, nullptr);
    const engine::Vec2 underTheRows{rows.maxX() - onScreen(*tavern).size.width / 2 - 2, rows.center().y};
    drag(middleOf(*tavern), underTheRows, 30);
    settle();
    ASSERT_TRUE(rows.contains(middleOf(*city().getBuildingLay(sample::kTavernSlot))))
        << "the tavern is not under the work panel";
    for (int wait = 0; wait < 40 && !_findDialog("main_level_up_3"); ++wait) {
        advance(15s);
        awaitReplies();
    }
    ASSERT_NE(_findDialog("main_level_up_3"), nullptr) << "the hall's upgrade does not end: " << whereItStands();
    tapAtRest("m_pBtnClose");
    beginPlay(6);
    tapGuided("m_pLayerGuest");
    ASSERT_NE(awaitFocus("m_pPanelHero"), nullptr) << whereItStands();
    tapAt(mask()->getFocusRect().center());
    awaitReplies();
    ASSERT_TRUE(stepUntil([] { return !_findDialog("e_ui_drow_hero_y"); }, 10s));
    ASSERT_TRUE(stepUntil([] { return !_findDialog("hero_campsite"); })) << whereItStands();

    ASSERT_NE(awaitFocus("m_pLayerBuilding"), nullptr) << whereItStands();
    shot("tutorial-restless-tavern-with-the-work-panel-in");
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTavernSlot);
}

// The academy's guide begins on the world map, where the player went while the hall's upgrade ran and where the hero
// guide that its new level brought left him, the camp closed: it leads him home through the map's City button before
// the academy, where it turned a city that was not shown and pointed at nothing while the mask held every touch.
TEST_F(TutorialRestless, TheAcademysGuideBegunOnTheWorldMapLeadsThePlayerHomeFirst)
{
    enterBefore(7);
    ASSERT_EQ(runner().getCurrentId(), 0) << "the souls' guide does not wait for the hall's fourth level";
    for (const char* greeting : {"vip_2", "ui5_registration"}) {
        if (_findDialog(greeting))
            tapAtRest("m_pBtnClose");
    }
    goToTheWorldMap();
    sandbox::Building& townHall = player().state<sandbox::City>().buildings[sample::kTownHallSlot];
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3600;
    ASSERT_TRUE(sandbox::finishBuilding(player(), sample::kTownHallSlot));
    awaitReplies();
    ASSERT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; })) << whereItStands();
    tapAtRest("m_pBtnClose");
    playTutorial7();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible()) << "the heroes' guide took the player home";

    beginPlay(8);
    followTheGuideHome("tutorial-restless-academy-led-home-from-the-world-map");
    if (HasFatalFailure())
        return;
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kAcademySlot);
    ASSERT_NE(awaitFocus("button"), nullptr);
    shot("tutorial-restless-academy-ring-after-the-world-map");
    tapGuided("button");
    EXPECT_TRUE(_findDialog("science_school_1")) << whereItStands();
    shot("tutorial-restless-academy-after-the-world-map");
}

// The first battle's tutorial ends as the player, back in the city, taps the World button at once: the farm's guide
// that follows begins on the world map, and leads him home through the map's City button before the field, where it
// turned a city that had gone and pointed at nothing while the mask held every touch.
TEST_F(TutorialRestless, TheFarmsGuideBegunAsThePlayerLeavesForTheWorldMapLeadsHimHomeFirst)
{
    enterBefore(3);
    playTheFirstBattleToItsLastWords();
    if (HasFatalFailure())
        return;
    // The World button, the moment the battle has left it within reach, before the battle's tutorial has ended.
    ASSERT_TRUE(stepUntil([this] { return isReachable("m_pLayerMap"); })) << whereItStands();
    ASSERT_EQ(runner().getCurrentId(), 3) << "the battle's tutorial ended before the World button could be reached";
    tap("m_pLayerMap");
    ASSERT_TRUE(stepUntil([] { return runner().getCurrentId() == 4; }, 10s)) << whereItStands();
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible());

    beginPlay(4);
    followTheGuideHome("tutorial-restless-farm-led-home-from-the-world-map");
    if (HasFatalFailure())
        return;
    tapGuided("Button_058");
    EXPECT_TRUE(_findDialog("create_page_building")) << whereItStands();
}

// The farm's guide points at the empty field; the player drags the city by the field until it lies under the main
// screen's Campaign button, which then stands in the hole. A tap on the button there flashes the mask and brings the
// field back into the open, where it opened the campaign over the guide; the guide then leads on from the field.
TEST_F(TutorialRestless, TheFarmsGuideKeepsATapOnAMainScreenButtonOverTheFieldFromThatButton)
{
    enterBefore(4);
    beginPlay(4);
    engine::Widget* field = awaitFocus("Button_058");
    ASSERT_NE(field, nullptr);
    settle();
    const engine::Rect button = onScreen(control<engine::Node>("m_pLayerPagPve_map"));
    const engine::Rect before = onScreen(*field);
    // The field's middle to the button's left edge, level with its middle: the button stands over the field's right.
    const engine::Vec2 from = before.center();
    drag(from, {button.minX(), button.center().y}, 20);
    advance(1s);
    const engine::Rect hole = mask()->getFocusRect();
    const engine::Vec2 onTheButton{button.minX() + 8, button.center().y};
    ASSERT_TRUE(hole.contains(onTheButton) && button.contains(onTheButton))
        << "the drag left the button off the hole: hole " << hole.minX() << ".." << hole.maxX() << ", button "
        << button.minX() << ".." << button.maxX();
    shot("tutorial-restless-field-under-the-campaign-button");
    tapAt(onTheButton);
    advance(1500ms);
    EXPECT_FALSE(_findDialog("pve_map")) << "the Campaign button over the field took the guided tap";
    ASSERT_EQ(mask() ? mask()->getFocusWidget() : nullptr, field) << whereItStands();
    // The city brings the field back out from under the button, and the mask flashes round it there.
    EXPECT_TRUE(flashing()) << "a tap on the button over the hole does not flash the mask";
    const engine::Rect back = onScreen(*field);
    EXPECT_TRUE(standApart(back, button)) << "the field stays under the Campaign button";
    EXPECT_TRUE(standsInside(back, mask()->getFocusRect()) || standsInside(mask()->getFocusRect(), back));
    shot("tutorial-restless-field-brought-back");
    tapGuided("Button_058");
    EXPECT_TRUE(_findDialog("create_page_building")) << whereItStands();
}

// The first battle's tutorial ends as the player, back in the city, opens the world trend at once: the farm's guide
// begins under it, and the trend, a screen over the guided field, takes his taps, until a territory's name there takes
// him to the world map. The guide leads him home through the map's City button and then to the field, where it had
// lost the field with the city and pointed at nothing while the mask held every touch.
TEST_F(TutorialRestless, TheFarmsGuideLeadsHomeAPlayerWhomTheWorldTrendTookToTheWorldMap)
{
    enterBefore(3);
    bringTheWarSeason();
    playTheFirstBattleToItsLastWords();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(stepUntil([this] { return isReachable("m_pLayerworld"); })) << whereItStands();
    comeHomeFromTheWorldMapThatTheTrendTookHimTo(4, "Button_058",
                                                 "tutorial-restless-farm-led-home-after-the-world-trend");
    if (HasFatalFailure())
        return;
    tapGuided("Button_058");
    EXPECT_TRUE(_findDialog("create_page_building")) << whereItStands();
}

// The reward that begins the town hall's quest is claimed on the tip strip, and at once the player taps the World
// button: the quest tip's guide, which the new quest brings as the clouds close over the city, leads him home before
// the tip, where it pointed at the tip that the world map hides and the mask held every touch.
TEST_F(TutorialRestless, TheQuestTipsGuideBroughtAsThePlayerLeavesForTheWorldMapLeadsHimHomeFirst)
{
    enterBefore(16);
    claimTheRewardsThatBeginTheHallsQuest();
    if (HasFatalFailure())
        return;
    tap("m_pLayerMap");
    awaitReplies();
    ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance()->isVisible(); })) << whereItStands();
    ASSERT_TRUE(stepUntil([] { return runner().getCurrentId() == 16; }, 10s)) << whereItStands();

    beginPlay(16);
    followTheGuideHome("tutorial-restless-quest-tip-led-home-from-the-world-map");
    if (HasFatalFailure())
        return;
    tapGuided("m_pLayerTask_Tips");
    endPlay(16);
}

// The guides whose first steps need the city begin there for a player who makes for the world map at every moment
// that the guide before lets him, from its last guided tap on: the town hall's after the farm's, whose farm takes a
// while to stand, and the campaign's after the research's, which ends on the opening of the land to the west. The
// mask holds every touch until the next guide begins.
TEST_F(TutorialRestless, TheTownHallsGuideBeginsInTheCityForAPlayerMakingForTheWorldMap)
{
    enterBefore(4);
    startTheFarm();
    if (HasFatalFailure())
        return;
    for (int wait = 0; wait < 40 && runner().getCurrentId() == 4; ++wait) {
        makeForTheWorldMap();
        advance(15s);
        awaitReplies();
    }
    expectToBeginInTheCity(5, "m_pLayerBuilding");
}

TEST_F(TutorialRestless, TheCampaignsGuideBeginsInTheCityForAPlayerMakingForTheWorldMap)
{
    enterBefore(8);
    openTheWestLand();
    if (HasFatalFailure())
        return;
    tapGuided("m_pBtnUnlock");
    expectToBeginInTheCity(9, "m_pLayerPagPve_map");
}

// The campaign's tutorial closes the campaign's map as it ends, and the World button is within reach before the world
// map's tutorial begins: a player who taps it then is on the map as the guide begins, which goes on there to the field
// near the castle, where it pointed at the World button that the map hides and the hole lay on the City button.
TEST_F(TutorialRestless, TheWorldMapsGuideBegunOnTheWorldMapGoesOnThereToTheField)
{
    enterBefore(9);
    fightTheFirstStage();
    if (HasFatalFailure())
        return;
    tapAtRest("m_pButton_1");
    makeForTheWorldMapUntil(10);
    ASSERT_TRUE(RurerevMap::getInstance()->isVisible())
        << "the World button came within reach only after the world map's tutorial began";

    beginPlay(10);
    ASSERT_NE(awaitFocus("m_pBtnTouch"), nullptr) << "the guide points at nothing in " << whereItStands();
    shot("tutorial-restless-field-after-the-world-map-reached-early");
    tapGuided("m_pBtnTouch");
    tapGuided("button");
    EXPECT_TRUE(_findDialog("hero_gust")) << whereItStands();
}

// The reward that begins the town hall's quest is claimed, and at once the player opens the world trend: the quest
// tip's guide begins under it, and a territory's name in the trend takes him to the world map, which hides the tip.
// The guide leads him home through the map's City button and then to the tip, where it pointed at the hidden tip
// while the mask held every touch.
TEST_F(TutorialRestless, TheQuestTipsGuideLeadsHomeAPlayerWhomTheWorldTrendTookToTheWorldMap)
{
    followTheQuestTipsGuideHomeAfterTheWorldTrend();
}

/// On a tablet's shorter screen, where the world map's controls stand nearer one another and the skill training shows
/// fewer rows of its grid than the phone's.
struct TutorialRestlessOnATablet : TutorialRestless {
    TutorialRestlessOnATablet() : TutorialRestless(Graphics::OnlyForShots, kTabletScreen) { setShotSuffix("-Tablet"); }
};

TEST_F(TutorialRestlessOnATablet, TheQuestTipsGuideLeadsHomeAPlayerWhomTheWorldTrendTookToTheWorldMap)
{
    followTheQuestTipsGuideHomeAfterTheWorldTrend();
}

// The main screen's march panel slides out by itself on the world map while a guide runs, so that the player sees his
// troops there; back home it slides in again, where it stayed out over the city's buildings.
TEST_F(TutorialRestless, TheMarchPanelThatTheWorldMapSlidOutGoesBackInWhenThePlayerComesHome)
{
    enterBefore(5);
    speedUpTheTownHall();
    ASSERT_TRUE(stepUntil([] { return markedFreeFinish() != nullptr; }, 60s)) << whereItStands();
    goToTheWorldMap();
    advance(2s);
    EXPECT_TRUE(isShown("m_pImageHorseTo")) << "the march panel stays in on the world map";
    tapAtRest("m_pMainui");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); }));
    advance(1s);
    EXPECT_TRUE(isShown("m_pImageHorseIn"));
    EXPECT_FALSE(isShown("m_pImageHorseTo"));
    const engine::Node* panel = findControl("m_pLayerBtnsb");
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(onScreen(*panel).maxX(), 8.f) << "the march rows stand over the city";
    shot("tutorial-restless-home-with-the-march-panel-in");
}

// The player taps the storehouse as the city comes back from the first battle, before the field's guide takes hold:
// its ring opens, and the guide then brings the empty field into sight. The view's move kept that other ring whole
// in sight instead, which left the field off the screen's right edge and the mask holding every touch. The ring
// gives way to the guide, whose field then opens at the first tap, where that tap closed the ring.
TEST_F(TutorialRestless, TheFieldsGuideBegunOverTheRingOfAnotherBuildingBringsTheFieldIntoSight)
{
    enterBefore(3);
    beginPlay(3);
    ASSERT_TRUE(runUntil([] { return isOpen<SceneCSBUI>(); })) << "the battle never shows";
    ASSERT_TRUE(runUntil([] { return guideSpeaks(); })) << "the guide never speaks";
    tap(overlay());
    const std::string said = text("tutorial_talk_result");
    ASSERT_TRUE(runUntil([&] { return guideSpeaks() && shows(said); })) << whereItStands();
    tap(overlay());
    // The ring opens in the frame that the guide begins in, and goes with it: the city tells when it opens.
    bool opened = false;
    for (int frame = 0; frame < 300 && !opened; ++frame) {
        step();
        CMainCityUI* shown = CMainCityUI::_getDialog();
        const engine::Widget* storehouse = shown ? shown->getBuildingLay(sample::kStorehouseSlot) : nullptr;
        if (!opened && storehouse && storehouse->isVisibleInTree()) {
            shown->setPopMenuShownCallback([&opened](ModelPopMenu*) {
                opened = true;
                CMainCityUI::_getDialog()->setPopMenuShownCallback(nullptr);
            });
            tapScreen(middleOf(*storehouse));
        }
    }
    if (CMainCityUI* shown = CMainCityUI::_getDialog(); shown && !opened)
        shown->setPopMenuShownCallback(nullptr);
    ASSERT_TRUE(opened) << "the storehouse's ring never opens";
    ASSERT_NE(awaitFocus("Button_058"), nullptr) << whereItStands();
    advance(2s);
    const engine::Rect hole = mask()->getFocusRect();
    EXPECT_TRUE(engine::Rect({0, 0}, director().getWinSize()).contains(hole.center()))
        << "the field's hole lies off the screen, at " << hole.center().x << ", " << hole.center().y;
    EXPECT_EQ(city().getPopMenu(), nullptr) << "the storehouse's ring stays over the field";
    tapGuided("Button_058");
    settle();
    EXPECT_TRUE(isOpen<CCreatePageNewBuildingUI>()) << whereItStands();
    shot("tutorial-restless-field-after-another-ring");
}

// The player opens the storehouse's ring while the town hall's guide leaves him free, and it stays open as the heroes'
// guide takes him through the camp. That ring's back layer, which draws nothing and closes the ring at a tap, lay over
// the tavern that the guide then points at, with the ring itself off the screen: the player's first tap on the tavern
// seemed to do nothing. The ring gives way to the guide, and the tavern opens at the first tap.
TEST_F(TutorialRestless, TheHeroesGuidesTavernPointedAtOverTheRingOfAnotherBuildingOpensAtTheFirstTap)
{
    enterBefore(5);
    beginPlay(5);
    speedUpTheTownHall();
    ASSERT_TRUE(runner().isTutorialDone(5));
    tapBuilding(sample::kStorehouseSlot);
    ASSERT_NE(city().getPopMenu(), nullptr) << "the storehouse's ring does not open";
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);
    for (int wait = 0; wait < 120 && townHall->getLevel() < 4; ++wait)
        advance(30s);
    ASSERT_EQ(townHall->getLevel(), 4) << "the hall's upgrade never ends";
    ASSERT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; }));
    tapAtRest("m_pBtnClose");
    awaitDone(5);
    beginPlay(6);
    tapGuided("m_pLayerGuest");
    ASSERT_NE(city().getPopMenu(), nullptr) << "the storehouse's ring went with the main screen's tap";
    tapGuided("m_pPanelHero");
    awaitReplies();
    ASSERT_TRUE(stepUntil([] { return !_findDialog("e_ui_drow_hero_y") && !_findDialog("hero_campsite"); }, 20s));
    engine::Widget* tavern = awaitFocus("m_pLayerBuilding");
    ASSERT_NE(tavern, nullptr);
    advance(1s);
    EXPECT_EQ(city().getPopMenu(), nullptr) << "the storehouse's ring stays over the tavern";
    EXPECT_TRUE(isReachable(tavern)) << "the tavern lies under another control";
    shot("tutorial-6-tavern-after-another-ring");
    tapGuided("m_pLayerBuilding");
    EXPECT_EQ(city().getSelectedBuilding(), sample::kTavernSlot) << "the first tap does not open the tavern's ring";
    tapGuided("button");
    EXPECT_TRUE(_findDialog("hero_draw")) << whereItStands();
}

/// The hero of the camp's row that the guide points at, or 0.
int guidedHero()
{
    for (const engine::Node* walk = s_tutorialUI ? s_tutorialUI->getFocusWidget() : nullptr; walk;
         walk = walk->getParent())
        if (const auto* cell = dynamic_cast<const HeroCell*>(walk))
            return cell->getHeroID();
    return 0;
}

/// Plays the growth tutorial to the camp, with the sample's other heroes, as the tavern's draws may bring them: more
/// rows than the list shows at once, Elder Rowan's, still to be called in, first among them. The guide points at Sir
/// Aldric's row.
void TutorialRestless::openTheCampAtAldricsRow()
{
    enterBefore(7);
    player().state<sandbox::City>().buildings[sample::kTownHallSlot].level = 4;
    for (const int hero : {1004, 1007, 1008})
        sandbox::giveHero(player(), hero);
    logInAgain();
    beginPlay(7);
    tapGuided("m_pLayerGuest");
    ASSERT_NE(awaitFocus("m_pPanelHero"), nullptr) << whereItStands();
}

// The growth guide points at Sir Aldric's row of the camp, and the player drags the list by that row before he taps it:
// to its end, where the list gives the row's cell to another hero, and a little, which leaves the row under the list's
// top. Once the list rests, the hole is on Aldric's row again, wholly in the list's sight; it stayed on the other hero,
// or under the list's top.
TEST_F(TutorialRestless, TheGrowthGuidesHeroRowStaysInSightWhenThePlayerScrollsTheCamp)
{
    openTheCampAtAldricsRow();
    const engine::Node* list = findControl("m_pLayerOpen");
    ASSERT_NE(list, nullptr);
    for (const float by : {900.f, 100.f, -60.f}) {
        const engine::Rect hole = mask()->getFocusRect();
        // Slowly, so that the list does not glide on.
        drag(hole.center(), hole.center() + engine::Vec2{0, by}, 60);
        advance(2s);
        shot("tutorial-7-camp-scrolled-by-" + std::to_string(static_cast<int>(by)));
        EXPECT_EQ(guidedHero(), sample::kHeroAldric) << "after a drag by " << by << ": " << whereItStands();
        ASSERT_TRUE(mask()->getFocusWidget()) << "after a drag by " << by << ": " << whereItStands();
        EXPECT_TRUE(standsInside(mask()->getFocusRect(), onScreen(*list)))
            << "after a drag by " << by << " the hole lies beyond the list's sight";
    }
    // A change to Aldric's record, a little experience, sorts the list anew: his row stays on top.
    sandbox::findHero(player(), sample::kHeroAldric)->exp += 1;
    sandbox::sendHeroes(player(), {sample::kHeroAldric});
    awaitReplies();
    advance(1s);
    EXPECT_EQ(guidedHero(), sample::kHeroAldric) << "once the list is sorted again: " << whereItStands();
    tapGuided("m_pPanelHero");
    ASSERT_TRUE(_findDialog("hero_interface")) << whereItStands();
}

// The town hall's tutorial is done before the hall's free finish, so that a player who comes back in the middle of the
// hall's wait meets the heroes' guide with the hall still rising. The hall's upgrade ends as the guide points at the
// Close of the ten draws, its last tap: the news of the new level waits until the growth guide lets the touches go,
// and that guide waits for the player to close it. He can, where the mask that the heroes' guide left held the news'
// close button, and only the skip button was left. Opened over the ten draws, the news took the player's taps there,
// and its links led away from the draws: a tap on the first opened the gift packs, and the heroes' guide stood at the
// draws' Close for good.
TEST_F(TutorialRestless, TheTownHallsNewsThatComesAsTheHeroesGuideEndsCanBeClosed)
{
    enterBefore(6);
    sandbox::Building& townHall = player().state<sandbox::City>().buildings[sample::kTownHallSlot];
    townHall.level = 3;
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3600;
    logInAgain();
    drawTheSingleDraw();
    if (HasFatalFailure())
        return;
    tapGuided("m_BtnHero_ten");
    awaitReplies();
    ASSERT_NE(awaitUsable("m_pBtndrow_hero_2"), nullptr);
    ASSERT_TRUE(sandbox::finishBuilding(player(), sample::kTownHallSlot));
    awaitReplies();
    advance(1s);
    EXPECT_FALSE(_findDialog("main_level_up_3")) << "the news opens over the ten draws";
    if (IBaseDialog* news = _findDialog("main_level_up_3")) {
        engine::Node* link = news->getRootNode()->findDescendant("m_pImgBuild");
        ASSERT_NE(link, nullptr);
        tapAt(middleOf(*link));
        advance(1s);
    }
    holdAt(mask()->getFocusRect().center(), 1s);
    awaitDone(6);
    ASSERT_TRUE(stepUntil([] { return runner().getCurrentId() == 7; })) << whereItStands();
    EXPECT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; }, 5s))
        << "the news does not come once the growth guide lets the touches go: " << whereItStands();
    advance(1s);
    shot("tutorial-7-behind-the-halls-news");
    ASSERT_TRUE(_findDialog("main_level_up_3"));
    EXPECT_TRUE(isReachable("m_pBtnClose")) << "the mask holds the news' close button: " << whereItStands();
    tapAtRest("m_pBtnClose");
    EXPECT_NE(awaitFocus("m_pLayerGuest"), nullptr) << whereItStands();
}

// The player flings the camp's list by Aldric's row, which the hole lets him touch, so that it glides on to its end and
// gives the row's cell to another hero on the way. The hole leaves the cell in the frame it changes hands, and while
// the list glides it lies on no other hero's row, where a tap opened that hero's screen and led the growth guides to a
// hero whose soldiers' skill could not grow. Once the list rests, the hole is on Aldric's row again.
TEST_F(TutorialRestless, AFlungCampListLeadsNoTapToAnotherHero)
{
    openTheCampAtAldricsRow();
    const engine::Rect hole = mask()->getFocusRect();
    drag(hole.center(), hole.center() + engine::Vec2{0, 900}, 3);
    int otherHeroFrames = 0;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        if (guidedHero() != 0 && guidedHero() != sample::kHeroAldric)
            ++otherHeroFrames;
    }
    EXPECT_EQ(otherHeroFrames, 0) << "frames in which the hole lay on another hero's row";
    advance(1s);
    EXPECT_EQ(guidedHero(), sample::kHeroAldric) << whereItStands();
    tapGuided("m_pPanelHero");
    const auto* detail = dynamic_cast<HeroInfoUI*>(_findDialog("hero_interface"));
    ASSERT_NE(detail, nullptr) << whereItStands();
    EXPECT_EQ(detail->getHeroId(), sample::kHeroAldric);
}

/// The row of a list that holds the control the guide points at, or `kNoIndex`.
int guidedRow()
{
    for (const engine::Node* walk = s_tutorialUI ? s_tutorialUI->getFocusWidget() : nullptr; walk;
         walk = walk->getParent())
        if (const auto* cell = dynamic_cast<const engine::TableViewCell*>(walk))
            return cell->getIndex();
    return engine::TableViewCell::kNoIndex;
}

// The league's guide points at the row of the league that takes the player at once, and the player flings the list by
// that row to its end, where the row's cell shows another league. Once the list rests, the guide brings the row back
// into sight and points at it, and a tap opens that league's page; the league's list, asked for the row while it lay
// out of sight, answered nothing, and the guide pointed at nothing with only the skip button left.
TEST_F(TutorialRestless, TheLeaguesRowComesBackWhenThePlayerFlingsTheListAway)
{
    player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
    enterBefore(12);
    beginPlay(12);
    tapGuided("m_pLayerUnion");
    ASSERT_NE(awaitFocus("m_pLayer"), nullptr) << whereItStands();
    const int row = guidedRow();
    ASSERT_NE(row, engine::TableViewCell::kNoIndex);
    const engine::Rect hole = mask()->getFocusRect();
    drag(hole.center(), hole.center() + engine::Vec2{0, 900}, 3);
    advance(2s);
    shot("tutorial-12-leagues-flung");
    ASSERT_NE(awaitFocus("m_pLayer"), nullptr) << "after the fling: " << whereItStands();
    EXPECT_EQ(guidedRow(), row);
    const auto* list = dynamic_cast<const LeagueJoinSearchUI*>(_findDialog("alliance_create_1"));
    ASSERT_NE(list, nullptr);
    const uint64_t league = list->leagues().at(static_cast<size_t>(row)).id;
    tapGuided("m_pLayer");
    const auto* page = dynamic_cast<const LeagueInfoUI*>(_findDialog("alliance_information"));
    ASSERT_NE(page, nullptr) << whereItStands();
    EXPECT_EQ(page->shownLeagueId(), league);
}

/// The player looks at a hero's screen, from the camp, as the Town Hall reaches its fourth level, which begins the
/// growth tutorial there; he closes the news of the hall's new level, and the skill's guide leads through that hero's
/// skill.
void TutorialRestless::beginTheGrowthTutorialOnTheScreenOf(int hero)
{
    enterBefore(7);
    sandbox::Building& townHall = player().state<sandbox::City>().buildings[sample::kTownHallSlot];
    townHall.level = 3;
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3600;
    sandbox::giveHero(player(), hero);
    logInAgain();
    closeGreetings();
    tapAtRest("m_pLayerGuest");
    ASSERT_TRUE(stepUntil([] { return _findDialog("hero_campsite") != nullptr; }));
    advance(1s);
    engine::Node* row = nullptr;
    scene()->forEachDescendant([&](engine::Node& node) {
        if (auto* cell = dynamic_cast<HeroCell*>(&node); cell && !row && cell->getHeroID() == hero)
            row = cell->findDescendant("m_pPanelHero");
    });
    ASSERT_NE(row, nullptr);
    tap(row);
    ASSERT_TRUE(stepUntil([] { return _findDialog("hero_interface") != nullptr; }));
    advance(1s);
    ASSERT_TRUE(sandbox::finishBuilding(player(), sample::kTownHallSlot));
    awaitReplies();
    beginPlay(7);
    ASSERT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; }));
    tapAtRest("m_pBtnClose");
    tapGuided("m_pBtnTable_1");
    tapGuided("m_pBtnKill_Add");
    tapGuided("m_pLayerBtn");
    tapGuided("m_pBtnOk");
    awaitReplies();
}

/// Then the talent's guide leads the player to Sir Aldric's screen and his soldiers' skill's upgrade.
void TutorialRestless::expectTheTalentsGuideToLeadToAldric()
{
    tapGuided("m_pPanelHero");
    const auto* detail = dynamic_cast<HeroInfoUI*>(_findDialog("hero_interface"));
    ASSERT_NE(detail, nullptr) << whereItStands();
    EXPECT_EQ(detail->getHeroId(), sample::kHeroAldric);
    tapGuided("m_pBtnTable_2");
    tapGuided("m_pBtntalent_5_Up");
    EXPECT_TRUE(stepUntil([] { return _findDialog("hero_arms_up_5") != nullptr; })) << whereItStands();
}

// The soldiers' skills of the hero whose screen the player looks at as the growth tutorial begins cannot grow yet:
// Borin has too few stars, and Queen Isolde's soldiers' building stands too low. The upgrade button that the talent's
// guide points at stays hidden, or greyed, where a tap tells only what is missing. The guide closes that hero's
// screen and leads the player to Sir Aldric's, whose soldiers' skill grows; it pointed at the hidden button with only
// the skip button left, or led the player to tap the greyed one for ever.
TEST_F(TutorialRestless, TheTalentsGuideBegunOnTheScreenOfAHeroOfTooFewStarsLeadsToAldric)
{
    beginTheGrowthTutorialOnTheScreenOf(1004);
    expectTheTalentsGuideToLeadToAldric();
}

TEST_F(TutorialRestless, TheTalentsGuideBegunOnTheScreenOfAHeroWhoseSoldiersBuildingIsTooLowLeadsToAldric)
{
    beginTheGrowthTutorialOnTheScreenOf(1007);
    expectTheTalentsGuideToLeadToAldric();
}

// On a tablet, whose skill training shows fewer rows of its grid than the phone's, a player who holds every hero and
// their chips drags the skill training's grid by the first cell, at which the guide points, until its row has left the
// view: the table gives that row's cell to another, and the guide, looking for the first cell again, found none and
// pointed at nothing, with only the skip button left. The row comes back into sight as the guide asks for it.
TEST_F(TutorialRestlessOnATablet, TheSkillGuidesCellComesBackWhenThePlayerScrollsItOutOfTheGrid)
{
    player().state<sandbox::City>().buildings[sample::kTownHallSlot].level = 4;
    for (const int drawn : sample::kHeroesNotYetRecruited)
        sandbox::giveHero(player(), drawn);
    // The eight heroes' chips, which the training lists with its books.
    for (int chip = 8001; chip <= 8008; ++chip)
        player().state<sandbox::Bag>().counts[chip] = 5;
    enterBefore(7);
    beginPlay(7);
    tapGuided("m_pLayerGuest");
    tapGuided("m_pPanelHero");
    tapGuided("m_pBtnTable_1");
    tapGuided("m_pBtnKill_Add");
    ASSERT_NE(awaitFocus("m_pLayerBtn"), nullptr) << whereItStands();
    const HeroSkillUpgread* training = HeroSkillUpgread::_getDialog();
    ASSERT_NE(training, nullptr);
    const engine::Node* grid = training->grid().table();
    ASSERT_NE(grid, nullptr);
    const engine::Rect hole = mask()->getFocusRect();
    drag(hole.center(), hole.center() + engine::Vec2{0, 900}, 60);
    advance(2s);
    shot("tutorial-restless-7-skill-grid-scrolled");
    ASSERT_NE(awaitFocus("m_pLayerBtn"), nullptr) << "the guide points at nothing in " << whereItStands();
    EXPECT_TRUE(standsInside(mask()->getFocusRect(), onScreen(*grid))) << "the hole lies beyond the grid's sight";
    tapGuided("m_pLayerBtn");
    tapGuided("m_pBtnOk");
    awaitReplies();
    EXPECT_GT(HeroDataManager::singleton()->getHeroInfoByID(sample::kHeroAldric)->skillExp, 0);
}

} // namespace
