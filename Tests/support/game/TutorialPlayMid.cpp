// The sample script's tutorials between the city's guides and the hunt's mail, played as a new player meets them.

#include "Tests/support/game/TutorialPlay.h"

#include "Sandbox/server/features/WorldMap.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "map/world/RurerevMap.h"
#include "net/messages/march.h"
#include "net/messages/pve.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <gmock/gmock.h>

void TutorialPlay::playTutorial9()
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
    tapAtRest("m_pButton_1");
    // Back on the campaign's map: the first box wants more stars than one stage gives, so the guide to it passes
    // over it and closes the map.
    ASSERT_TRUE(stepUntil([] { return runner().isTutorialDone(9); }, 10s)) << whereItStands();
    endPlay(9);
    EXPECT_EQ(server.count<CMSG_CHAPTER_REWARD_REQUEST>(), 0U);
    EXPECT_FALSE(_findDialog("pve_map"));
    shot("tutorial-9-done");
}

void TutorialPlay::playTutorial10()
{
    beginPlay(10);
    RurerevMap& map = *RurerevMap::getInstance();
    tapGuided("m_pLayerMap");
    ASSERT_TRUE(stepUntil([&] { return map.isVisible(); }, 10s)) << whereItStands();

    // A field near the castle, its ring menu's gather button, and a hero sent there.
    ASSERT_NE(awaitFocus("m_pBtnTouch"), nullptr);
    shot("tutorial-10-field");
    tapGuided("m_pBtnTouch");
    shot("tutorial-10-field-menu");
    tapGuided("button");
    shot("tutorial-10-gathering-dispatch");
    // The skip button stands in the figures' panel, clear of its edges and of the words in it.
    expectGuideClear("on the march-out");
    tapGuided("m_pLayerHero");
    tapGuided("m_pButtonGo");
    awaitReplies();
    ASSERT_GE(server.count<CMSG_START_MARCH>(), 1U);
    const CMSG_START_MARCH gathering = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(gathering.marchType, 1);
    EXPECT_THAT(gathering.heroIds, testing::ElementsAre(1001U));

    // The monster search: the panel's tab when it is closed, its search button, the monster it finds, its attack and
    // a hero sent on it.
    if (awaitFocus("m_pBtnInquire", 3s) == nullptr)
        tapGuided("m_pLayerFind");
    shot("tutorial-10-search");
    tapGuided("m_pBtnInquire");
    awaitReplies();
    ASSERT_NE(awaitFocus("m_pBtnTouch"), nullptr);
    shot("tutorial-10-monster");
    // The hand keeps off the monster's name plate, which the map draws above its models.
    expectHandHidesNothing("on the found monster");
    const uint64_t monster = map.getFoundMonsterId();
    ASSERT_NE(monster, 0U);
    tapGuided("m_pBtnTouch");
    shot("tutorial-10-monster-attack");
    tapGuided("m_pBtn");
    tapGuided("m_pLayerHero");
    shot("tutorial-10-hunt-dispatch");
    tapGuided("m_pButtonGo");
    awaitReplies();
    const CMSG_START_MARCH hunt = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(hunt.marchType, 2);
    EXPECT_EQ(hunt.targetId, monster);
    EXPECT_THAT(hunt.heroIds, testing::ElementsAre(1002U));

    // Home by the city button, which brings the world map's side button.
    tapGuided("m_pMainui");
    endPlay(10);
    EXPECT_FALSE(map.isVisible());
    shot("tutorial-10-done");

    // The hunt's result: the monster falls to the heroes, and is gone from the server's map.
    const sandbox::Realm& realm = sandbox::homeRealm(server);
    ASSERT_TRUE(stepUntil([&] { return !realm.monsters.contains(hunt.targetId); }, 180s)) << "the hunt never ends";
    shot("tutorial-10-hunted");
}
