#include "Tests/support/game/TutorialPlay.h"
#include "UI/pve/CPveFightResult.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"

#include <string_view>

namespace {

/// A player of the sample script who does what the guide has not asked for yet.
struct TutorialRestless : TutorialPlay {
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

} // namespace
