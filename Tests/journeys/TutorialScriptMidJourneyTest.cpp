#include "Engine/scene/Director.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "app/logic/CGameLogic.h"
#include "data/pve/CPveManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/march.h"
#include "net/messages/pve.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <string>

namespace {

// The campaign's guide and the world map's, from a player who has finished the city's guides.
struct TutorialScriptMid : TutorialPlay {
    /// Follows the campaign's guide from the city to the first stage and sends its team into the fight; `watched`
    /// is the count of results seen before it.
    void sendTheFirstStagesTeam(int& watched)
    {
        enterBefore(9);
        beginPlay(9);
        tapGuided("m_pLayerPagPve_map");
        awaitReplies();
        ASSERT_NE(awaitFocus("m_pPanelOrdinary"), nullptr);
        tapGuided("m_pPanelOrdinary");
        tapGuided("m_pBtn");
        ASSERT_NE(awaitFocus("m_pLayerHero"), nullptr);
        tapGuided("m_pLayerHero");
        watched = results;
        tapGuided("m_pButtonPull");
        awaitReplies();
    }

    /// Follows the campaign's guide from the city into the first stage's fight and watches its video to the end, to
    /// the fight's result.
    void fightTheFirstStage()
    {
        int watched = 0;
        sendTheFirstStagesTeam(watched);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(playedToTheEnd(watched + 1)) << "the video hangs";
        advance(5s);
    }
};

TEST_F(TutorialScriptMid, ANewPlayerIsLedThroughTheFirstStagesFightAndBackToTheCity)
{
    enterBefore(9);
    playTutorial9();
    EXPECT_TRUE(CPveManager::singleton()->isPassPoint(10101));
}

TEST_F(TutorialScriptMid, AConnectionDroppedOnTheFightsResultLeadsOnWithoutAnotherFight)
{
    ASSERT_NO_FATAL_FAILURE(fightTheFirstStage());
    ASSERT_TRUE(isShown("m_pButton_1")) << whereItStands();

    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    advance(1s);
    // The guide starts again over a stage already won: it leads on from the result to the chests and closes the
    // map, where it led the player through the stage to a second fight.
    ASSERT_EQ(runner().getCurrentId(), 9) << whereItStands();
    ASSERT_TRUE(isShown("m_pButton_1")) << whereItStands();
    tapAtRest("m_pButton_1");
    EXPECT_TRUE(stepUntil([] { return runner().isTutorialDone(9); }, 10s)) << whereItStands();
    EXPECT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 1U);
    EXPECT_FALSE(_findDialog("pve_map"));
}

/// A connection dropped this long after the player left the fight's result for the campaign's map, while the guide
/// to the chapter's chests runs.
struct TutorialNineDroppedOnTheWayToTheChests : TutorialScriptMid, testing::WithParamInterface<int> {};

TEST_P(TutorialNineDroppedOnTheWayToTheChests, LeadsOnToTheWorldMapsGuide)
{
    ASSERT_NO_FATAL_FAILURE(fightTheFirstStage());
    tapAtRest("m_pButton_1");
    advance(std::chrono::milliseconds(GetParam()));
    ASSERT_EQ(runner().getCurrentId(), 9) << whereItStands();
    ASSERT_FALSE(runner().isTutorialDone(9));

    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    // The stage is won and its guide, come again, ends at once; the chests' guide leads back to the campaign's map,
    // which the reconnect closed, and the world map's guide follows.
    tapGuided("m_pLayerPagPve_map");
    EXPECT_TRUE(stepUntil([] { return runner().isTutorialDone(9); }, 10s)) << whereItStands();
    EXPECT_TRUE(stepUntil([] { return runner().getCurrentId() == 10; }, 10s)) << whereItStands();
    EXPECT_FALSE(_findDialog("pve_map"));
    EXPECT_EQ(server.count<CMSG_PVE_FIGHT_REQUEST>(), 1U);
    EXPECT_EQ(reported(0).count(9), 1U);
}

INSTANTIATE_TEST_SUITE_P(TutorialScriptMid, TutorialNineDroppedOnTheWayToTheChests,
                         testing::Values(1, 20, 100, 250, 400),
                         [](const testing::TestParamInfo<int>& delay) { return std::to_string(delay.param) + "ms"; });

TEST_F(TutorialScriptMid, ANewPlayerGathersOnAFieldAndHuntsTheMonsterTheSearchFinds)
{
    enterBefore(10);
    playTutorial10();
    ASSERT_FALSE(HasFatalFailure());
    const CMSG_START_MARCH gathering = server.all<CMSG_START_MARCH>().front();
    const CMSG_START_MARCH hunt = server.last<CMSG_START_MARCH>();
    ASSERT_EQ(gathering.marchType, 1);
    ASSERT_EQ(hunt.marchType, 2);

    // The server's record, once both marches are there: the player gathers on the field, and the monster fell.
    sandbox::Realm& realm = sandbox::homeRealm(server);
    const auto gathersThere = [&] {
        const auto field = realm.resourceFields.find(gathering.targetId);
        return field != realm.resourceFields.end() &&
               field->second.occupantId == static_cast<uint64_t>(player().accountId());
    };
    const auto monsterFell = [&] { return !realm.monsters.contains(hunt.targetId); };
    for (int second = 0; second < 300 && !(gathersThere() && monsterFell()); ++second) {
        advance(1s);
        awaitReplies();
    }
    EXPECT_TRUE(gathersThere()) << "nobody gathers on the field";
    EXPECT_TRUE(monsterFell()) << "the monster still stands";
}

/// A narrow phone (20:9), the harness's phone (16:9) and a tablet (3:4).
const ScreenShape kScreens[] = {
    {"NarrowPhone", SceneTest::kNarrowPhoneScreen},
    {"Phone", SceneTest::kPhoneScreen},
    {"Tablet", {768, 1024}},
};

struct TutorialTenScreens : TutorialPlay, testing::WithParamInterface<ScreenShape> {
    TutorialTenScreens() : TutorialPlay(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

/// The world map's controls stand where the screen's shape puts them, the monster search's panel open as it opens by
/// default: the field, its menu, the search and the monster that the guide names each lie in the open, where the
/// player's tap reaches them and not a control over the map.
TEST_P(TutorialTenScreens, TheGuideLeadsToAFieldAndAMonsterThatAreInTheOpen)
{
    enterBefore(10);
    playTutorial10();
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialTenScreens, testing::ValuesIn(kScreens), ScreenShape::nameOf);

// The world map's tutorial ends when the list of leagues opens while it leads the player to the map: the watch for
// it, which the runner's news of the tutorial's start ended as soon as it was set, now begins a step later.
TEST_F(TutorialScriptMid, TheListOfLeaguesOpenedOnTheWayToTheWorldMapEndsItsTutorial)
{
    enterBefore(10);
    beginPlay(10);
    ASSERT_NE(awaitFocus("m_pLayerMap"), nullptr);
    LeagueJoinSearchUI::showUI(false);
    awaitDone(10);
    EXPECT_FALSE(RurerevMap::getInstance()->isVisible()) << "the tutorial went on to the map";
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0U);
}

TEST_F(TutorialScriptMid, TheFieldStaysUnderTheHoleWhenThePlayerZoomsDragsItAwayOrTapsAnotherTile)
{
    enterBefore(10);
    beginPlay(10);
    tapGuided("m_pLayerMap");
    RurerevMap& map = *RurerevMap::getInstance();
    engine::Widget* field = awaitFocus("m_pBtnTouch");
    ASSERT_NE(field, nullptr);
    engine::ScrollView& view = *map.getScrollView();
    const auto holeOnField = [&](const char* when) {
        EXPECT_EQ(mask()->getFocusWidget(), field) << when;
        const engine::Rect box = onScreen(*field);
        EXPECT_TRUE(standsInside(box, {{0, 0}, director().getWinSize()})) << "the field is off the screen " << when;
        EXPECT_TRUE(box.contains(mask()->getFocusRect().center())) << "the hole misses the field " << when;
        EXPECT_TRUE(standsInside(box, mask()->getFocusRect())) << when;
    };

    // The wheel over the field zooms the map beneath the mask.
    const float zoom = view.getZoomScale();
    turnWheel(middleOf(*field), 2);
    advance(1s);
    EXPECT_NE(view.getZoomScale(), zoom);
    holeOnField("at another zoom");
    shot("tutorial-10-field-zoomed");

    // A tap on another tile flashes the mask and opens nothing.
    const engine::Vec2 elsewhere = middleOf(*field) + engine::Vec2(-220, 160);
    ASSERT_FALSE(mask()->getFocusRect().contains(elsewhere));
    tapAt(elsewhere);
    step(2);
    EXPECT_TRUE(flashing());
    advance(1s);
    EXPECT_EQ(map.getOpenMenu(), nullptr);
    holeOnField("after a tap on another tile");

    // A drag that begins on the field moves the map and takes the field off the screen; the next touch brings it
    // back to the middle under the hole.
    const engine::Vec2 from = middleOf(*field);
    drag(from, from + engine::Vec2(0, 700), 20);
    advance(1s);
    EXPECT_EQ(map.getOpenMenu(), nullptr) << "the drag was taken for a tap";
    EXPECT_FALSE(standsInside(onScreen(*field), {{0, 0}, director().getWinSize()}));
    shot("tutorial-10-field-dragged-away");
    tapAt(from);
    advance(2s);
    holeOnField("after a drag");
    shot("tutorial-10-field-back");

    // And the guide goes on from there.
    tapGuided("m_pBtnTouch");
    EXPECT_NE(awaitFocus("button"), nullptr) << "the ring's gather button";
}

} // namespace

// The campaign's guide leaves the battle that it led to in the player's hands: Speed goes 1, 2, 4 as it does in any
// other battle, where the guide's mask took the taps.
TEST_F(TutorialScriptMid, TheGuidedStagesBattleTakesTheSpeedButton)
{
    int watched = 0;
    ASSERT_NO_FATAL_FAILURE(sendTheFirstStagesTeam(watched));
    ASSERT_TRUE(runUntil([] { return isShown("m_pButton_1"); })) << "the battle never shows";
    // Once the clouds of the scene change have gone.
    advance(3s);
    EXPECT_EQ(engine::Director::instance().getActionSpeed(), 1.0F);
    for (const float speed : {2.0F, 4.0F}) {
        tap("m_pButton_1");
        step(2);
        EXPECT_EQ(engine::Director::instance().getActionSpeed(), speed);
    }
    ASSERT_TRUE(playedToTheEnd(watched + 1)) << "the video hangs";
}
