// The sample script's tutorials from the first battle to the world map's gathering and hunt, played as a new player
// meets them.

#include "Tests/support/game/TutorialPlay.h"

#include "UI/city/main/CMainUI.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"

void TutorialPlay::playTutorial3()
{
    // The battle runs on its worker in real time: the waits are the video's.
    beginPlay(3);
    ASSERT_TRUE(runUntil([] { return overlay() && overlay()->isTouchEnabled(); })) << "the guide never speaks";
    EXPECT_TRUE(video()->isHeld()) << "the battle goes on while the guide speaks";
    EXPECT_TRUE(shows(text("tutorial_talk_battle")));
    shot("tutorial-3-battle-held");
    tap(overlay());
    ASSERT_TRUE(runUntil([] { return !video()->isHeld(); })) << "the battle stays held: " << whereItStands();

    // The result is the guide's: it speaks of the victory over it, and a tap leaves the battle.
    const std::string victory = text("tutorial_talk_victory");
    ASSERT_TRUE(runUntil([&] { return overlay() && overlay()->isTouchEnabled() && shows(victory); }))
        << "the result is not spoken of: " << whereItStands();
    shot("tutorial-3-result");
    tap(overlay());
    awaitDone(3);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Heroes));
    shot("tutorial-3-done");
}
