#include "Tests/support/game/TutorialPlay.h"
#include "data/pve/CPveManager.h"
#include "tutorial/CTutorialManager.h"

namespace {

// The campaign's guide and the world map's, from a player who has finished the city's guides.
using TutorialScriptMid = TutorialPlay;

TEST_F(TutorialScriptMid, ANewPlayerIsLedThroughTheFirstStagesFightAndBackToTheCity)
{
    enterBefore(9);
    playTutorial9();
    EXPECT_TRUE(CPveManager::singleton()->isPassPoint(10101));
}

} // namespace
