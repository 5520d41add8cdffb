#include "Engine/core/Log.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/city/main/CMainUI.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

namespace {

struct TutorialMaskJourney : TutorialPlay {
    /// A first tutorial that may not be skipped holds every touch from the city's start, and after `wait` has ended as
    /// a skipped one is reported: the mask is gone, and the bag opens at a tap.
    void expectHeldAndThenEndedAsSkipped(const char* script, std::chrono::seconds wait)
    {
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        CTutorialManager::singleton()->useScript(script);
        enterCity();
        advance(1s);
        ASSERT_NE(s_tutorialUI, nullptr);
        EXPECT_FALSE(isReachable("m_pLayerBag"));

        advance(wait);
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
};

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
    expectHeldAndThenEndedAsSkipped(kDamagedScript, 30s);
}

/// A first tutorial with a damaged step between its welcome and its guided tap: one without a "func", and one that
/// names a step that the game does not have.
constexpr const char* kBadStepScript = R"(<Tutorials skiptime="10000">
  <Tutorial id="1" cond="start" skip="1">
    <Step func="LoadFile" file="ui/tutorial_talk.csb"/>
    <Next func="PlayFile" timeline="talk" wait_for_touch="1"><SetText ctrl="m_pTextTalk" tid="tutorial_talk_welcome"/></Next>
    <Next ctrl="m_pTextTalk"/>
    <Next func="NoSuchStep"/>
    <Next func="SetTouchSwallow"/>
    <Next func="Click" ui="main" node="m_pLayerBag" file="ui/guide_finger.csb"/>
  </Tutorial>
</Tutorials>)";

// Ended at a step that cannot run, undone, the tutorial would start again at once from its welcome, over and over:
// the step is passed over, said once, and the guide leads on to its tap.
TEST_F(TutorialMaskJourney, AStepThatCannotRunIsPassedOverAndTheGuideLeadsOnToItsEnd)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) {
        if (line.find("tutorial script") != std::string_view::npos)
            lines.emplace_back(line);
    });
    CTutorialManager::singleton()->useScript(kBadStepScript);
    enterCity();
    advance(2s);
    EXPECT_TRUE(shows(text("tutorial_talk_welcome")));
    tapBubble();
    advance(1s);
    engine::Widget& bag = control<engine::Widget>("m_pLayerBag");
    ASSERT_NE(s_tutorialUI, nullptr);
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), &bag) << "the guide reached its tap";
    advance(5s);
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), &bag) << "the welcome did not begin again";
    tap(&bag);
    awaitReplies();
    advance(1s);
    engine::setLogSink({});
    ASSERT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 0);
    EXPECT_TRUE(isOpen<AllBagShopUI>());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("the step on line 5 cannot run, as it has no \"func\"; it is passed over"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("the step on line 6 cannot run, as the game has no step \"NoSuchStep\""), std::string::npos)
        << lines[1];
}

/// A first tutorial that may not be skipped, whose step waits far longer than any player would: the mask holds every
/// touch while it waits.
constexpr const char* kHeldScript = R"(<Tutorials skiptime="10000">
  <Tutorial id="1" cond="start">
    <Step func="SetTouchSwallow" swallow="1"/>
    <Next func="Delay" time="100000"/>
  </Tutorial>
</Tutorials>)";

TEST_F(TutorialMaskJourney, AStepThatLeavesThePlayerNothingToDoEndsItsTutorialAndThePlayerPlays)
{
    expectHeldAndThenEndedAsSkipped(kHeldScript, 40s);
}

} // namespace
