#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <set>

namespace {

/// The sample script from a new player's first tap to its end, then a login again; and a new player who skips.
struct TutorialWholeScript : TutorialPlay {
    /// What a new player of the sample world has and the sample player has not: no league, and a dock, which the
    /// expedition guide waits for, built in the first hour.
    void arrangeANewPlayer()
    {
        player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
        sandbox::Building& dock = player().state<sandbox::City>().buildings[sample::kDockSlot];
        dock.type = BuildingType::Expedition;
        dock.level = 1;
    }
};

TEST_F(TutorialWholeScript, ANewPlayerIsLedThroughEveryTutorialAndMeetsNoneAtTheNextLogin)
{
    arrangeANewPlayer();
    enterAsNewPlayer();
    // The welcome and the quests.
    beginPlay(1);
    hearOut("tutorial_talk_welcome");
    hearOut("tutorial_talk_quests");
    tapGuided("m_pBtnGuest");
    endPlay(1);
    // The story, behind the clouds, from the province map to the world map and home.
    beginPlay(2);
    hearOut("tutorial_story_realm");
    hearOut("tutorial_story_war");
    hearOut("tutorial_story_march");
    hearOut("tutorial_story_home");
    awaitDone(2, 30s);
    playTutorial3();
    // The guides from the first building to the world map's hunt are not played in order yet: the player is given
    // them done, and comes back.
    finishOnServer(10);
    logInAgain();
    playTutorial11();
    playTutorial12();
    playTutorial13();
    playTutorial14();
    playTutorial15();
    playTutorial16();
    playTutorial17();
    playTutorial18();
    playTutorial20();

    std::set<int> done = player().state<sandbox::TutorialsDone>().ids;
    for (int id = 1; id <= 18; ++id)
        EXPECT_TRUE(done.contains(id)) << id;
    EXPECT_FALSE(done.contains(19)) << "met only after a skip";

    logInAgain();
    EXPECT_EQ(runner().getCurrentId(), 0);
    EXPECT_FALSE(runner().isInAnyTutorial());
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;
    shot("tutorial-whole-script-again");
}

TEST_F(TutorialWholeScript, ANewPlayerWhoSkipsAtTheFirstChanceMeetsOnlyTheRingedBuildButton)
{
    arrangeANewPlayer();
    enterAsNewPlayer();
    ASSERT_EQ(runner().getCurrentId(), 1);
    advance(11s);
    tapBubble();
    ASSERT_TRUE(mask() && mask()->getNextButton() && mask()->getNextButton()->isVisible());
    tap(mask()->getNextButton());
    advance(500ms);
    tap("m_pButtonConfirm");
    advance(2s);
    std::set<int> skippable;
    for (int id = 1; id <= 16; ++id)
        skippable.insert(id);
    EXPECT_EQ(reported(1), skippable);
    EXPECT_FALSE(mask());
    for (int id = 0; id <= 8; ++id)
        EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << id;

    playTutorial19();
    playTutorial20();
}

} // namespace
