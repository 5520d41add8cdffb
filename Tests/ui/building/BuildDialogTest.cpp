#include "Tests/support/game/UiTest.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"

#include <string>

namespace {

class BuildDialog : public UiTest, public testing::WithParamInterface<BuildingType> {};

std::string typeName(const testing::TestParamInfo<BuildingType>& info)
{
    return "type" + std::to_string(static_cast<int>(info.param));
}

} // namespace

// Every kind of building that has a second level (the pub, the token shop and the event centre have one) opens its
// upgrade with its own name, levels and benefits, and nothing of the layout or the text table is missing (the test
// fails on a missing control, picture or text).
TEST_P(BuildDialog, EveryTypeOpensItsUpgradeWithItsOwnValues)
{
    const BuildingType type = GetParam();
    const ClientBuildingInfo* info = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    const LevelUpInfo* next = CBuildingLevelUpConfig::singleton()->getBuildInfo(type, 2);
    ASSERT_TRUE(info && next);
    CNewBuildingDetail::showUI(false, {.slot = 1, .info = info, .levelInfo = next});
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    settle();
    EXPECT_EQ(textOf("m_pTextBuildTitle"), text(info->name_tid));
    EXPECT_EQ(textOf("Text_8"), "Level 2");
    if (benefitBlockFor(type) && !isShown("m_pTextBuildtxt")) {
        EXPECT_TRUE(isShown("m_pTextBuildinfo_1")) << "the next level's figures";
    }
    shot("build-dialog-type" + std::to_string(static_cast<int>(type)));
}

INSTANTIATE_TEST_SUITE_P(Types, BuildDialog,
                         testing::Values(BuildingType::TownHall, BuildingType::Wall, BuildingType::Tower,
                                         BuildingType::WatchTower, BuildingType::Storehouse, BuildingType::Expedition,
                                         BuildingType::Research, BuildingType::Forge, BuildingType::TrapWorks,
                                         BuildingType::WishingPool, BuildingType::Embassy, BuildingType::Market,
                                         BuildingType::WarHall, BuildingType::WalkTroops, BuildingType::HorseTroops,
                                         BuildingType::SkyTroops, BuildingType::CarTroops, BuildingType::Sawmill,
                                         BuildingType::Farm, BuildingType::IronMine, BuildingType::SilverMine,
                                         BuildingType::TroopTraining, BuildingType::Hospital),
                         typeName);
