#include "Tests/support/game/TutorialPlay.h"

namespace {

// Each tutorial of the sample script, from a player who has finished the ones before it.
using TutorialScriptEarly = TutorialPlay;

TEST_F(TutorialScriptEarly, TheFirstBattleIsHeldForTheGuideAndBringsTheHeroes)
{
    enterBefore(3);
    playTutorial3();
}

} // namespace
