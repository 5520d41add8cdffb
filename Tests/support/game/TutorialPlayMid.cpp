// The sample script's tutorials between the city's guides and the hunt's mail, played as a new player meets them.

#include "Tests/support/game/TutorialPlay.h"

#include "Sandbox/server/features/WorldMap.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/messages/march.h"
#include "net/messages/pve.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace {

/// The middle of a control on the world map, where the player taps it, lies clear of the map's own controls, so that
/// the tap reaches the map and not a control over it.
void expectClearOfTheMapsControls(const engine::Widget& control, std::string_view what)
{
    const CMapSwitchUI* controls = CMapSwitchUI::_getDialog();
    ASSERT_NE(controls, nullptr);
    std::vector<engine::Rect> boxes;
    controls->addBoxesOverTheMap(boxes);
    const engine::Vec2 middle = UiTest::onScreen(control).center();
    for (const engine::Rect& box : boxes)
        EXPECT_FALSE(box.contains(middle))
            << "a control of the map at " << testing::PrintToString(box) << " covers " << what;
}

/// Nor does the main screen's march panel, which slides out over the map for a guided player with a march, cover any
/// of it: its tab, or its list, which grows downwards with the marches.
void expectClearOfTheMarchPanel(const engine::Widget& control, std::string_view what)
{
    const engine::Rect target = UiTest::onScreen(control);
    for (const char* part : {"m_pLayerLinedMarch", "m_pLayerBtnsb"}) {
        const engine::Node* panel = UiTest::findControl(part);
        ASSERT_NE(panel, nullptr) << part;
        const engine::Rect box = UiTest::onScreen(*panel);
        EXPECT_FALSE(box.intersects(target)) << part << " at " << testing::PrintToString(box) << " covers " << what
                                             << " at " << testing::PrintToString(target);
    }
}

} // namespace

void TutorialPlay::playTutorial9()
{
    fightTheFirstStage();
    if (HasFatalFailure())
        return;
    tapAtRest("m_pButton_1");
    // Back on the campaign's map: the first box wants more stars than one stage gives, so the guide to it passes
    // over it and closes the map.
    ASSERT_TRUE(stepUntil([] { return runner().isTutorialDone(9); }, 10s)) << whereItStands();
    endPlay(9);
    EXPECT_EQ(server.count<CMSG_CHAPTER_REWARD_REQUEST>(), 0U);
    EXPECT_FALSE(_findDialog("pve_map"));
    shot("tutorial-9-done");
}

void TutorialPlay::fightTheFirstStage()
{
    beginPlay(9);
    tapGuided("m_pLayerPagPve_map");
    awaitReplies();
    ASSERT_NE(awaitFocus("m_pPanelOrdinary"), nullptr);
    advance(1s);
    shot("tutorial-9-campaign");
    tapGuided("m_pPanelOrdinary");
    shot("tutorial-9-stage");
    tapGuided("m_pBtn");
    // Pictured once the hand has settled beside the hero, where the list has come.
    ASSERT_NE(awaitFocus("m_pLayerHero"), nullptr);
    shot("tutorial-9-dispatch");
    expectSkipButtonClear("on the dispatch");
    tapGuided("m_pLayerHero");
    // The videos a player in order has already watched count too: this one is the next.
    const int watched = results;
    tapGuided("m_pButtonPull");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_PVE_FIGHT_REQUEST>().stageId, 10101);
    EXPECT_THAT(server.last<CMSG_PVE_FIGHT_REQUEST>().heroIds, testing::ElementsAre(1001U));
    ASSERT_TRUE(playedToTheEnd(watched + 1)) << "the video hangs";
    advance(5s);
    shot("tutorial-9-result");
    ASSERT_TRUE(isShown("m_pButton_1")) << whereItStands();
}

void TutorialPlay::playTutorial10()
{
    sendTheHunt();
    if (HasFatalFailure())
        return;

    // Home by the city button, which brings the world map's side button.
    tapGuided("m_pMainui");
    endPlay(10);
    EXPECT_FALSE(RurerevMap::getInstance()->isVisible());
    shot("tutorial-10-done");

    // The hunt's result: the monster falls to the heroes, and is gone from the server's map.
    const sandbox::Realm& realm = sandbox::homeRealm(server);
    const uint64_t monster = server.last<CMSG_START_MARCH>().targetId;
    ASSERT_TRUE(stepUntil([&] { return !realm.monsters.contains(monster); }, 180s)) << "the hunt never ends";
    shot("tutorial-10-hunted");
}

void TutorialPlay::sendTheHunt()
{
    beginPlay(10);
    RurerevMap& map = *RurerevMap::getInstance();
    tapGuided("m_pLayerMap");
    // Sent to the world map by the guide, the player is not led home from it.
    bool ledHome = false;
    const auto pointsAt = [&](std::string_view name) {
        const engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        ledHome = ledHome || (focus && focus->getName() == "m_pMainui");
        return focus && focus->getName() == name;
    };
    ASSERT_TRUE(stepUntil([&] { return map.isVisible() && pointsAt("m_pBtnTouch"); }, 20s)) << whereItStands();
    EXPECT_FALSE(ledHome) << "the guide that sent the player to the world map pointed at its City button";

    // A field near the castle, its ring menu's gather button, and a hero sent there.
    const engine::Widget* field = awaitFocus("m_pBtnTouch");
    ASSERT_NE(field, nullptr);
    expectClearOfTheMapsControls(*field, "the field");
    expectClearOfTheMarchPanel(*field, "the field");
    shot("tutorial-10-field");
    tapGuided("m_pBtnTouch");
    shot("tutorial-10-field-menu");
    tapGuided("button");
    shot("tutorial-10-gathering-dispatch");
    // The skip button stands clear of the figures' lines, which the player reads from a figure's name to its value.
    expectGuideClear("on the march-out");
    tapGuided("m_pLayerHero");
    tapGuided("m_pButtonGo");
    awaitReplies();
    ASSERT_GE(server.count<CMSG_START_MARCH>(), 1U);
    const CMSG_START_MARCH gathering = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(gathering.marchType, 1);
    EXPECT_THAT(gathering.heroIds, testing::ElementsAre(1001U));

    // The monster search: the panel's tab when it is closed, as the guide to the field closed it, its search button,
    // the monster it finds, its attack and a hero sent on it.
    const auto focusNamed = [](const char* name) {
        const engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        return focus && focus->getName() == name;
    };
    ASSERT_TRUE(stepUntil([&] { return focusNamed("m_pLayerFind") || focusNamed("m_pBtnInquire"); }, 10s))
        << whereItStands();
    if (focusNamed("m_pLayerFind"))
        tapGuided("m_pLayerFind");
    shot("tutorial-10-search");
    tapGuided("m_pBtnInquire");
    awaitReplies();
    const engine::Widget* found = awaitFocus("m_pBtnTouch");
    ASSERT_NE(found, nullptr);
    expectClearOfTheMapsControls(*found, "the monster");
    expectClearOfTheMarchPanel(*found, "the monster");
    shot("tutorial-10-monster");
    // The hand keeps off the monster's name plate, which the map draws above its models, on a tablet too, where the
    // skip button stands on the one side of the monster that is free of other controls.
    expectHandHidesNothing("on the found monster");
    const uint64_t monster = map.getFoundMonsterId();
    ASSERT_NE(monster, 0U);
    tapGuided("m_pBtnTouch");
    shot("tutorial-10-monster-attack");
    tapGuided("m_pBtn");
    // The hunt's hero may be the second of his kind: with every hero called in, cards like his stand above, below and
    // to his right, and his kind's name to his left, which the hand passes by at his lower corner.
    tapGuided("m_pLayerHero");
    shot("tutorial-10-hunt-dispatch");
    tapGuided("m_pButtonGo");
    awaitReplies();
    const CMSG_START_MARCH hunt = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(hunt.marchType, 2);
    EXPECT_EQ(hunt.targetId, monster);
    EXPECT_THAT(hunt.heroIds, testing::ElementsAre(1002U));
}
