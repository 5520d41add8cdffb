#include "Engine/core/Log.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "net/messages/city.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace sample;

namespace {

/// A server that names buildings by types or levels that the tables do not hold while the only builder works on
/// them, with the upgrade dialog of another building open, whose first row is that busy builder.
class HostileRecords : public StressJourney {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        enterCity();
        tapBuilding(kFarmSlot);
        tapMenu(OPERATE_UPGRADE);
        ASSERT_TRUE(isOpen<CNewBuildingDetail>());
        // The one builder is at work on the town hall.
        CMSG_WORKER_INFO workers;
        workers.workers = {{0, kTownHallSlot, 0}};
        server.pushFrame(workers.toFrame());
        step();
    }

    void TearDown() override
    {
        engine::setLogSink(nullptr);
        StressJourney::TearDown();
    }

    /// The reply to an upgrade of the town hall's slot, ten minutes from its end, that names this building.
    void upgradeOnTheTownHallsSlot(BuildingType type, int level)
    {
        CMSG_BUILDING_OPERAT_RETURN reply;
        reply.operation = BuildingRequest::Upgrade;
        reply.building = {kTownHallSlot, type, static_cast<int16_t>(level), 0, 0, 600, BuildingState::Upgrading};
        server.pushFrame(reply.toFrame());
        step();
        advance(1s);
    }

    std::vector<std::string> logged;
};

} // namespace

TEST_F(HostileRecords, ABuildingOfATypeTheTablesDoNotHoldIsDroppedWithALineAndTheDialogStays)
{
    upgradeOnTheTownHallsSlot(static_cast<BuildingType>(-1), 1);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    const CMainCityBuilding* townHall = CBuildingDataManager::singleton()->getBuilding(kTownHallSlot);
    ASSERT_NE(townHall, nullptr);
    EXPECT_EQ(townHall->getBuildTpye(), BuildingType::TownHall) << "the record that names no table's type is dropped";
    EXPECT_THAT(logged, testing::Contains(testing::AllOf(
                            testing::StartsWith("message 158: "),
                            testing::HasSubstr("record of id -1, which the building table does not hold"))));
}

// A level beyond the tables leaves a building without its looks: the builder's row still names its type.
TEST_F(HostileRecords, ABuildingAtALevelTheTablesDoNotHoldLeavesTheBuildersRowNamingItsType)
{
    upgradeOnTheTownHallsSlot(BuildingType::TownHall, 999);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    EXPECT_TRUE(shows("Builder busy on Town Hall", CNewBuildingDetail::_getDialog()));
}
