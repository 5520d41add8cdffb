#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"

namespace {

// The new player's first hour between the guides: what the sample leaves him to wait for.
using GuidedWait = TutorialPlay;

TEST_F(GuidedWait, TheTownHallsGuidedSpeedUpBringsItWithinTheFreeFinish)
{
    // The hero's growth waits for the Town Hall's next level, whose upgrade the guide speeds up with the bag's
    // items: what they leave of it is soon free, and the guide offers it, rather than half an hour with nothing to
    // guide.
    enterBefore(5);
    playTutorial5();
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(sample::kTownHallSlot);
    ASSERT_NE(townHall, nullptr);
    EXPECT_EQ(townHall->getNowStatus(), BuildingState::Idle);
    EXPECT_EQ(townHall->getLevel(), 4);
}

} // namespace
