// The sample script's tutorials between the city's guides and the hunt's mail, played as a new player meets them.

#include "Tests/support/game/TutorialPlay.h"

#include "UI/framework/dialog/IBaseDialog.h"
#include "net/messages/pve.h"
#include "tutorial/CTutorialManager.h"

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
    shot("tutorial-9-dispatch");
    tapGuided("m_pLayerHero");
    tapGuided("m_pButtonPull");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_PVE_FIGHT_REQUEST>().stageId, 10101);
    EXPECT_THAT(server.last<CMSG_PVE_FIGHT_REQUEST>().heroIds, testing::ElementsAre(1001U));
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    advance(5s);
    shot("tutorial-9-result");
    ASSERT_TRUE(isShown("m_pButton_1")) << whereItStands();
    tap("m_pButton_1");
    // Back on the campaign's map: the first box wants more stars than one stage gives, so the guide to it passes
    // over it and closes the map.
    ASSERT_TRUE(stepUntil([] { return runner().isTutorialDone(9); }, 10s)) << whereItStands();
    endPlay(9);
    EXPECT_EQ(server.count<CMSG_CHAPTER_REWARD_REQUEST>(), 0U);
    EXPECT_FALSE(_findDialog("pve_map"));
    shot("tutorial-9-done");
}
