#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/city/main/CMainUI.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

namespace {

using TutorialMaskJourney = TutorialPlay;

/// A first tutorial that holds every touch and leads the player's tap to the bag.
constexpr const char* kScript = R"(<Tutorials skiptime="10000">
  <Tutorial id="1" cond="start" skip="1">
    <Step func="SetTouchSwallow"/>
    <Next func="Click" ui="main" node="m_pLayerBag" file="ui/guide_finger.csb"/>
  </Tutorial>
</Tutorials>)";

TEST_F(TutorialMaskJourney, TheFirstTutorialLetsOnlyTheBagBeTappedAndEndsWithTheTap)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    CTutorialManager::singleton()->useScript(kScript);
    enterCity();
    advance(1s);
    ASSERT_NE(s_tutorialUI, nullptr);
    engine::Widget& bag = control<engine::Widget>("m_pLayerBag");
    ASSERT_EQ(s_tutorialUI->getFocusWidget(), &bag);
    EXPECT_TRUE(standsInside(onScreen(bag), s_tutorialUI->getFocusRect()));
    shot("tutorial-journey-click");

    EXPECT_FALSE(isReachable("m_pLayerPagSet"));
    tapOn(&control<engine::Node>("m_pLayerPagSet"));
    advance(0.4s);
    shot("tutorial-journey-flash");
    EXPECT_TRUE(flashing()) << "a tap elsewhere flashes the mask";
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 0U);

    tap(&bag);
    awaitReplies();
    advance(1s);
    EXPECT_TRUE(isOpen<AllBagShopUI>());
    ASSERT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 1);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 0);
    EXPECT_EQ(s_tutorialUI, nullptr) << "the mask leaves with the tutorial";
    EXPECT_FALSE(s_touchSwallow);
}

/// A damaged first tutorial, which may not be skipped: its guided tap names a screen that the game has not.
constexpr const char* kDamagedScript = R"(<Tutorials skiptime="10000">
  <Tutorial id="1" cond="start">
    <Step func="SetTouchSwallow"/>
    <Next func="Click" ui="no_such_screen" node="m_pLayerBag" file="ui/guide_finger.csb"/>
  </Tutorial>
</Tutorials>)";

TEST_F(TutorialMaskJourney, AGuidedTapWhoseControlNeverComesEndsItsTutorialAsSkippedAndThePlayerPlays)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    CTutorialManager::singleton()->useScript(kDamagedScript);
    enterCity();
    advance(1s);
    ASSERT_NE(s_tutorialUI, nullptr);
    EXPECT_FALSE(isReachable("m_pLayerBag"));

    advance(30s);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 1);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 1);
    EXPECT_EQ(s_tutorialUI, nullptr);
    tap("m_pLayerBag");
    awaitReplies();
    advance(1s);
    EXPECT_TRUE(isOpen<AllBagShopUI>());
}

} // namespace
