#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/TutorialPlay.h"
#include "playback/stage/VideoBattleManager.h"

namespace {

// Each tutorial of the sample script, from a player who has finished the ones before it.
using TutorialScriptEarly = TutorialPlay;

TEST_F(TutorialScriptEarly, TheFirstBattleIsHeldForTheGuideAndBringsTheHeroes)
{
    enterBefore(3);
    playTutorial3();
}

} // namespace

namespace {

using TutorialBattleEnd = Journey;

// Under the sanitizers: the worker must not fight on past the battle tables when the game ends with the tutorial's
// first battle under way, right after the story. Nothing here stops the battle before the end of the process.
TEST_F(TutorialBattleEnd, TheGameEndsCleanlyWhileTheFirstBattleIsFought)
{
    player().state<sandbox::TutorialsDone>().ids.insert({1, 2});
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    logIn();
    ASSERT_TRUE(stepUntil([] { return VideoBattleManager::singleton()->isWorkerRunning(); }, 20s));
    step(3);
}

} // namespace
