#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/PropBag.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/pve/CPveFightResult.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/SceneChangeUI.h"
#include "data/hero/ClientDrawInfo.h"
#include "data/hero/HeroDataManager.h"
#include "map/world/RurerevMap.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <tinyxml.h>

#include <chrono>
#include <limits>
#include <ostream>
#include <string>

using namespace engine;

namespace {

/// Where the connection drops: while the step at `step` (counted from 0) of tutorial `tutorial` runs, or, for a step
/// that ends within the frame it begins in, at the first frame after it.
struct DropAt {
    const char* name;
    int tutorial;
    int step;
    /// Only once the clouds of a scene change stand over the step.
    bool behindTheClouds = false;
    /// Only once this holds as the step runs (a screen of the step open, its answer come); null: at once.
    bool (*when)() = nullptr;
    /// How many times it drops: again at that moment of each run that starts the tutorial again.
    int times = 1;
    /// What the runs started again leave as the first one left it, checked at the tutorial's end; null: nothing.
    bool (*kept)() = nullptr;
};

void PrintTo(const DropAt& drop, std::ostream* out)
{
    *out << drop.name;
}

/// A player who does what the guide asks, and whose connection drops once in the middle of a tutorial's step. The
/// tutorial starts again from its first step once the game has reconnected, and leads him on to its end.
struct DroppedMidStep : TutorialPlay, testing::WithParamInterface<DropAt> {
    /// The place of the step that runs in `tutorial`, or -1 while another tutorial, or none, runs.
    static int runningStep(int tutorial)
    {
        if (runner().getCurrentId() != tutorial || !runner().isInAnyTutorial())
            return -1;
        const TiXmlElement* next = runner().getNextStep();
        if (!next)
            return std::numeric_limits<int>::max(); // its last step runs
        int place = -1;
        for (const TiXmlNode* before = next->PreviousSibling(); before; before = before->PreviousSibling())
            place += before->ToElement() ? 1 : 0;
        return place;
    }

    static bool talkWaits() { return overlay() && overlay()->isVisibleInTree() && overlay()->isTouchEnabled(); }

    /// One move: a tap on the control that the guide points at (a swipe across it when taps leave it there, as for a
    /// page view), or on the words that wait for one; now and then, when the guide asks nothing, the screen that it
    /// left to the player is left, as the player does in his own time.
    void followTheGuide()
    {
        Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        if (focus && mask()->isHoleActive() && focus->isVisibleInTree()) {
            m_idle = 0;
            m_sameFocus = focus == m_lastFocus ? m_sameFocus + 1 : 0;
            m_lastFocus = focus;
            const Vec2 middle = mask()->getFocusRect().center();
            if (m_sameFocus >= 2 && m_sameFocus % 2 == 0)
                drag(middle, middle + Vec2{-220, 0});
            else
                tapAt(middle);
        } else if (talkWaits()) {
            m_idle = 0;
            tapAt(middleOf(*overlay()));
        } else if (++m_idle % 20 == 0) {
            if (isOpen<CPveFightResult>() && isReachable("m_pButton_1"))
                tap("m_pButton_1");
            else if (isReachable("m_pBtnClose"))
                tap("m_pBtnClose");
            else
                pressBack();
        }
        step(m_idle == 0 ? 20 : 15);
    }

protected:
    /// A frame begins once the battle's fight waits for what it fought to be shown (`Journey`), so that a drop falls
    /// at the same moment of each run.
    void beforeFrame() override
    {
        TutorialPlay::beforeFrame();
        const SceneChangeUI* clouds = SceneChangeUI::_getDialog();
        const bool cloudsStand = clouds && clouds->isVisible();
        const DropAt& drop = GetParam();
        const int running = runningStep(drop.tutorial);
        // A drop starts the tutorial again: the next one waits for the run that reaches the step anew.
        if (running < drop.step)
            m_armed = true;
        if (m_armed && m_drops < drop.times && running >= drop.step && (cloudsStand || !drop.behindTheClouds) &&
            (!drop.when || drop.when()) && !CGameLogic::singleton()->isQuickLogin()) {
            m_armed = false;
            m_dropped = true;
            ++m_drops;
            m_droppedIn = whereItStands();
            server.dropConnections();
        }
    }

    bool m_dropped = false;
    bool m_armed = true;
    int m_drops = 0;
    std::string m_droppedIn;

private:
    Widget* m_lastFocus = nullptr;
    int m_sameFocus = 0;
    int m_idle = 0;
};

TEST_P(DroppedMidStep, TheTutorialStartsAgainAndLeadsOnToItsEnd)
{
    const int tutorial = GetParam().tutorial;
    if (tutorial == 1)
        enterAsNewPlayer();
    else
        enterBefore(tutorial);
    for (int move = 0; move < 4000 && !(m_dropped && runner().isTutorialDone(tutorial)); ++move)
        followTheGuide();
    ASSERT_TRUE(m_dropped) << "the step never ran: " << whereItStands();
    EXPECT_TRUE(runner().isTutorialDone(tutorial)) << "dropped in " << m_droppedIn << ", now " << whereItStands();
    if (GetParam().kept) {
        EXPECT_TRUE(GetParam().kept()) << "dropped " << m_drops << " times in " << m_droppedIn;
    }
    // Once it is done, the next tutorial takes over, or the mask leaves the city to the player.
    const auto handedOn = [tutorial] {
        return runner().getCurrentId() != tutorial || !mask() || !mask()->isVisibleInTree() ||
               !mask()->isTouchEnabled();
    };
    for (int move = 0; move < 4000 && !handedOn(); ++move)
        followTheGuide();
    EXPECT_TRUE(handedOn()) << "dropped in " << m_droppedIn << ", the mask stays over " << whereItStands();
}

/// The item that the bag's guide leads to, whose cell the bag has chosen.
bool bagChoseTheFood()
{
    auto* bag = dynamic_cast<AllBagShopUI*>(_findDialog("bag"));
    return bag && bag->getBag().getSelectedItem() == 1001;
}

// Each drop once stalled its tutorial.
const DropAt kDrops[] = {
    // The story started again while the game reconnected, on the province map that the reconnect then closed.
    {"TheStorysFirstStep", 2, 0},
    {"TheStorysMarch", 2, 12},
    {"TheStorysWayHome", 2, 21},
    // Started again, the speed-up guide led to the town hall while its upgrade ended, and kept pointing at it under
    // the news of its new level.
    {"TheSpeedUpsClose", 5, 9},
    // The farm's build waited for, its first level guided, and the city's menu closed as the building tutorial ends.
    {"TheFarmsBuild", 4, 5},
    {"TheFarmsFirstLevel", 4, 6},
    {"TheBuildingTutorialsEnd", 4, 7},
    // The campaign's tutorial could not start again over its stage won.
    {"TheChaptersChests", 9, 3},
    // The clouds that take the player to the world map brought the map back over the city that the reconnect had
    // returned him to, and the guide started again there pointed at the World button, which the map hides.
    {"TheWorldMapsClouds", 10, 1, true},
    // The ten draws were paid for and shown, and each run started again asked for them once more, until the gold
    // was gone. The tutorial is done once they show.
    {"TheTenDrawsShown", 6, 8, false, [] { return _findDialog("e_ui_drow_hero_10") != nullptr; }, 2,
     [] { return HeroDataManager::singleton()->getClientDrawInfo().tenDrawsToday == 1; }},
    // The bag's guide, at each of its screens: the bag's button, the bag, the food chosen, and the count list.
    {"TheBagsButton", 14, 0, false, [] { return !_findDialog("bag"); }},
    {"TheBagsFood", 14, 0, false, [] { return _findDialog("bag") && !bagChoseTheFood(); }},
    {"TheFoodsUse", 14, 0, false, [] { return bagChoseTheFood(); }},
    {"TheCountList", 14, 1, false, [] { return _findDialog("itemuselist") != nullptr; }},
};

INSTANTIATE_TEST_SUITE_P(TutorialScriptMid, DroppedMidStep, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<DropAt>& drop) { return std::string(drop.param.name); });

using TutorialScriptMidDrop = TutorialPlay;

// The guide holds the first battle while it speaks; the drop ends the guide, and the battle stayed held with nothing
// to let it go: the player had no way on.
TEST_F(TutorialScriptMidDrop, AFirstBattleHeldWhileTheGuideSpeaksPlaysOnAndComesAgainOnceItsResultIsLeft)
{
    enterBefore(3);
    beginPlay(3);
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    ASSERT_TRUE(video()->isHeld());

    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    EXPECT_FALSE(video()->isHeld()) << "the battle stays held with no guide";
    ASSERT_TRUE(runUntil([] { return isOpen<CPveFightResult>(); })) << "the battle never ends";
    tapAtRest("m_pButton_1");
    EXPECT_TRUE(runUntil([] { return runner().getCurrentId() == 3 && isOpen<SceneCSBUI>(); }))
        << "the battle does not come again: " << whereItStands();
}

// The connection drops as the clouds take the guided player to the world map: the reconnect brings him back to the
// city, whose button names the world again, and the guide starts again there.
TEST_F(TutorialScriptMidDrop, ADropOnTheWayToTheWorldMapBringsThePlayerBackToTheCityAndItsGuideStartsAgainThere)
{
    enterBefore(10);
    beginPlay(10);
    tapGuided("m_pLayerMap");
    ASSERT_TRUE(SceneChangeUI::_getDialog() && SceneChangeUI::_getDialog()->isVisible());
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    ASSERT_TRUE(stepUntil([] { return !CGameLogic::singleton()->isQuickLogin() && runner().isInAnyTutorial(); }, 30s));
    advance(3s);
    EXPECT_FALSE(RurerevMap::getInstance()->isVisible());
    EXPECT_TRUE(isOpen<CMainCityUI>());
    EXPECT_EQ(textOf("m_pTextMap"), text("main_btn_world"));
    shot("tutorial-10-dropped-on-the-way-to-the-map");

    tapGuided("m_pLayerMap");
    EXPECT_TRUE(stepUntil([] { return RurerevMap::getInstance()->isVisible() && runner().getCurrentId() == 10; }))
        << whereItStands();
    EXPECT_EQ(textOf("m_pTextMap"), text("main_btn_city"));
}

// The ten draws are paid for and shown, and the player closes the game there and comes back the next day, when the
// server's count of the day's ten draws has gone back to 0: the heroes' tutorial, done once their result showed, does
// not start again and ask for them once more.
TEST_F(TutorialScriptMidDrop, TheTenDrawsShownAreNotAskedForAgainWhenThePlayerComesBackAnotherDay)
{
    enterBefore(6);
    drawTheSingleDraw();
    tapGuided("m_BtnHero_ten");
    awaitReplies();
    ASSERT_TRUE(_findDialog("e_ui_drow_hero_10"));
    const int64_t gold = sandbox::attribute(player(), AttributeNumber::Gold);
    constexpr int64_t kDay = 24 * 60 * 60;
    advance(std::chrono::seconds(kDay - sandbox::Server::now() % kDay + 60));
    awaitReplies();
    ASSERT_EQ(HeroDataManager::singleton()->getClientDrawInfo().tenDrawsToday, 0) << "the server's day has not turned";
    logInAgain();
    advance(5s);
    EXPECT_TRUE(runner().isTutorialDone(6));
    EXPECT_NE(runner().getCurrentId(), 6) << "the heroes' tutorial starts again: " << whereItStands();
    for (int frame = 0; frame < 300; ++frame) {
        step();
        const Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        ASSERT_FALSE(focus && focus->getName() == "m_BtnHero_ten") << "the ten draws are asked for again";
    }
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), gold);
}

// The quest list's guide starts when the list opens: the connection drops under it, and the reconnect closes the
// list as the player's state comes back. The guide started again on the list that stood, closed, until the next frame,
// and then pointed at nothing, its mask holding every touch. It waits for the list, and comes back with it.
TEST_F(TutorialScriptMidDrop, TheQuestListsGuideDroppedUnderItsListComesBackWithTheList)
{
    enterBefore(16);
    playTutorial16();
    openTheQuestList();
    beginPlay(17);
    ASSERT_NE(awaitFocus("m_pButtonInfo"), nullptr);
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    ASSERT_TRUE(stepUntil([] { return !CGameLogic::singleton()->isQuickLogin(); }, 30s));
    advance(3s);
    ASSERT_FALSE(_findDialog("taskui")) << "the reconnect closes the quest list";
    EXPECT_FALSE(runner().isInAnyTutorial()) << whereItStands();
    EXPECT_FALSE(mask() && mask()->isVisibleInTree() && mask()->isTouchEnabled()) << "the mask holds the city";
    shot("tutorial-17-after-a-drop-under-the-quest-list");

    openTheQuestList();
    beginPlay(17);
    tapGuided("m_pButtonInfo");
    endPlay(17);
}

} // namespace
