/*
 * Drives the building detail dialogs in a running game against a test server, and checks their
 * texts, buttons and level tables. The first test is table-driven: the same rows build the pushed
 * city, choose the commands and give the expected counts, so a row's slot and type must agree with
 * each other. The remaining tests work on the city the fixture enters and go from a tap through
 * the confirmation to the request the server received. Dialogs are reached through their
 * singletons, so each must be open before its controls are read.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CBuildingDetailInfo.h"
#include "UI/city/building/CBuildingDetailListUI.h"
#include "UI/city/building/CHomeTownInfoUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "net/messages/city.h"

using namespace sample;

namespace {

// Used for the pushed buildings and for the row looked up in the level table. The expected title
// "Level 3" is a literal, so a change here has to be made there too.
constexpr int kLevel = 3;

/// A detail operation, the building that offers it and what its dialog and table show.
struct DetailCase {
    BuildingOpearteType operation;
    BuildingType type;
    // Serves both as the place of the pushed building and as the target of the command, so no two
    // rows may share a slot.
    int slot;
    /// Lines of the detail list.
    int lines;
    /// Columns of the level table, and whether it pages.
    int columns;
    // A row that leaves this out expects the table's next button to be hidden.
    bool pages = false;
};

// The values are positional: the wall's row reads as slot 2, one list line and four columns. An
// operation alone does not identify a row, since the farm and the silver mine share one; the type
// decides which name and how many levels are expected.
const DetailCase kCases[] = {
    {OPERATE_RESOURCE_INFO, BuildingType::Farm, 51, 2, 4},
    {OPERATE_RESOURCE_INFO, BuildingType::SilverMine, 55, 2, 4},
    {OPERATE_HOMETOWN_DETAIL, BuildingType::TownHall, 1, 3, 5},
    {OPERATE_TRAP_INFO, BuildingType::TrapWorks, 23, 1, 3},
    {OPERATE_WALL_INFO, BuildingType::Wall, 2, 1, 4},
    {OPERATE_TOWER_INFO, BuildingType::Tower, 3, 1, 3},
    {OPERATE_STORAGE_INFO, BuildingType::Storehouse, 5, 4, 5},
    {OPERATE_WATCH_TOWER_INFO, BuildingType::WatchTower, 4, 0, 3},
    {OPERATE_WISH_POOL_INFO, BuildingType::WishingPool, 24, 4, 5, true},
    {OPERATE_EMBASSY_INFO, BuildingType::Embassy, 25, 4, 5},
    {OPERATE_MARKET_INFO, BuildingType::Market, 26, 2, 4},
    {OPERATE_WAR_HALL_INFO, BuildingType::WarHall, 27, 1, 3},
    {OPERATE_HOSPITAL_INFO, BuildingType::Hospital, 57, 2, 3},
    {OPERATE_EXPEDITION_INFO, BuildingType::Expedition, 13, 1, 3},
    {OPERATE_WALK_INFO, BuildingType::WalkTroops, 28, 2, 4},
    {OPERATE_HORSE_INFO, BuildingType::HorseTroops, 29, 2, 4},
    {OPERATE_SKY_INFO, BuildingType::SkyTroops, 30, 2, 4},
    {OPERATE_CAR_INFO, BuildingType::CarTroops, 31, 2, 4},
    {OPERATE_FAIRY_INFO, BuildingType::TroopTraining, 56, 2, 4},
    {OPERATE_SCIENCE_INFO, BuildingType::Research, 21, 0, 4},
    {OPERATE_EQUIP_INFO, BuildingType::Forge, 22, 1, 3},
};

/// Every kind of building at the same level.
CMSG_BUILDING_INFO everyKind()
{
    CMSG_BUILDING_INFO city;
    // The slot is a run-time int, and braces refuse to narrow it to int16_t without the cast.
    for (const DetailCase& detail : kCases)
        city.buildings.push_back(
            {.slot = static_cast<int16_t>(detail.slot), .type = detail.type, .level = static_cast<int16_t>(kLevel)});
    return city;
}

struct BuildingDetail : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }

    static std::string name(BuildingType type)
    {
        // The entry for level 1 is enough, because the title is expected to be the same name at
        // level 3.
        return text(CClientBuildingConfigManager::singleton()->getInfo(type, 1)->name_tid);
    }
};

} // namespace

// Every kind's dialog and level table, filled from its own rows: a missing control or text fails the test.
TEST_F(BuildingDetail, EveryKindShowsItsOwnLinesAndLevelTable)
{
    push(everyKind());
    advance(1s);
    for (const DetailCase& detail : kCases) {
        SCOPED_TRACE(testing::Message() << "operation " << detail.operation);
        // The command is given directly instead of by tapping the building, so the loop does not
        // depend on where a building stands on the screen.
        COpeatorBuilding::singleton()->command(detail.operation, detail.slot);
        ASSERT_TRUE(isOpen<CBuildingDetailInfo>());
        step();
        settle();
        EXPECT_EQ(textOf("m_pTextBuildTitle"), name(detail.type));
        EXPECT_EQ(textOf("m_pTextBuildlevel"), "Level 3");
        EXPECT_EQ(control<engine::ListView>("m_pLayerBuildlist").getItemCount(), detail.lines);
        shot("building-detail-" + std::to_string(detail.operation));

        // The button that opens the table varies by kind: the middle one where it is shown,
        // otherwise the other. A farm, for example, has no middle button.
        tap(isShown("m_pBtnBuildmid") ? "m_pBtnBuildmid" : "m_pBtnBuildnow");
        ASSERT_TRUE(isOpen<CBuildingDetailListUI>());
        step();
        settle();
        // Fetched again for each row, because the table is closed at the end of every pass.
        CBuildingDetailListUI& table = *CBuildingDetailListUI::_getDialog();
        EXPECT_EQ(table.getColumnCount(), detail.columns);
        // The count must hold before the row at kLevel - 1 is read, so a mismatch ends the test
        // here.
        ASSERT_EQ(table.getRows().size(),
                  static_cast<size_t>(CBuildingLevelUpConfig::singleton()->getMaxLevel(detail.type)))
            << "one row per level";
        // Rows start at level 1, so level 3 is at index 2 and its first cell reads "3".
        EXPECT_EQ(table.getRows()[kLevel - 1]->getTexts().front().AsStdString(), std::to_string(kLevel));
        EXPECT_EQ(isShown("m_pBtnNext"), detail.pages);
        EXPECT_TRUE(isShown("m_pTextBuilding_info"));
        // The detail's own frame and ribbon, larger, would stand round the table's.
        EXPECT_FALSE(CBuildingDetailInfo::_getDialog()->isVisible()) << "the detail is hidden under its table";
        shot("building-levels-" + std::to_string(detail.operation));
        // The table closes first so that the detail's return can be seen; the detail then closes
        // too, and the next row starts with neither open.
        CBuildingDetailListUI::closeUI();
        step(2);
        ASSERT_TRUE(isOpen<CBuildingDetailInfo>());
        EXPECT_TRUE(CBuildingDetailInfo::_getDialog()->isVisible()) << "and back once the table closes";
        CBuildingDetailInfo::closeUI();
        step(2);
    }
}

TEST_F(BuildingDetail, ADemolitionIsAskedForAndSentFromTheFarmsDetail)
{
    tapBuilding(kSecondFarmSlot);
    tapMenu(OPERATE_RESOURCE_INFO);
    ASSERT_TRUE(isOpen<CBuildingDetailInfo>());
    // This button changes its role with the building's state: an idle farm offers demolition here,
    // an upgrading one offers to cancel.
    EXPECT_EQ(textOf("m_pBtnBuildonce"), text("build_ui_operate_btn_5"));
    EXPECT_TRUE(isShown("m_pBtnBuildnow"));
    EXPECT_FALSE(isShown("m_pBtnBuildmid"));
    // This tap only brings up the question. The request is expected after the confirm button.
    tap("m_pBtnBuildonce");
    settle();
    EXPECT_EQ(textOf("m_pTextshuoming"), text("build_remove_cue_un"));
    shot("building-detail-demolish");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::Remove);
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, kSecondFarmSlot);
    EXPECT_FALSE(isOpen<CBuildingDetailInfo>());
    advance(1s);
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(kSecondFarmSlot)->getNowStatus(), BuildingState::Removing);
}

TEST_F(BuildingDetail, AnUpgradeIsCancelledFromTheDetailAndAShowForAnotherBuildingRefillsIt)
{
    // The build asks for level 3, yet the dialog below still reads "Level 2", since the upgrade is
    // under way and not finished.
    CBuildingDataManager::singleton()->sendBuild(kFarmSlot, BuildingType::Farm, 3);
    awaitReplies();
    advance(1s);
    ASSERT_EQ(CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getNowStatus(), BuildingState::Upgrading);

    // First the idle farm, then the busy one while the dialog is open.
    COpeatorBuilding::singleton()->command(OPERATE_RESOURCE_INFO, kSecondFarmSlot);
    step();
    COpeatorBuilding::singleton()->command(OPERATE_RESOURCE_INFO, kFarmSlot);
    step();
    settle();
    // A farm has two lines, so a second show that added to the list without emptying it would give
    // four.
    EXPECT_EQ(control<engine::ListView>("m_pLayerBuildlist").getItemCount(), 2) << "no lines twice";
    EXPECT_EQ(textOf("m_pTextBuildlevel"), "Level 2");
    EXPECT_EQ(textOf("m_pBtnBuildonce"), text("build_ui_operate_btn_2"));
    tap("m_pBtnBuildonce");
    settle();
    EXPECT_EQ(textOf("m_pTextshuoming"), text("build_cancel_operate_up"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::CancelUpgrade);
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, kFarmSlot);
    EXPECT_FALSE(isOpen<CBuildingDetailInfo>());
}

TEST_F(BuildingDetail, TheTownHallShowsItsLevelsAndPower)
{
    tapBuilding(1);
    // From the building's menu this operation opens the town hall's own dialog, whereas the direct
    // command in the table-driven test opens the general detail.
    tapMenu(OPERATE_HOMETOWN_DETAIL);
    ASSERT_TRUE(isOpen<CHomeTownInfoUI>());
    EXPECT_EQ(textOf("m_pTextBuildtitle"), name(BuildingType::TownHall));
    EXPECT_TRUE(isShown("m_pBtnMore")) << "an idle town hall cannot be demolished";
    EXPECT_FALSE(isShown("m_pBtnBuildonce"));
    shot("town-hall-info");
    tap("m_pBtnMore");
    ASSERT_TRUE(isOpen<CBuildingDetailListUI>());
    step();
    settle();
    CBuildingDetailListUI& table = *CBuildingDetailListUI::_getDialog();
    // Two columns here, against the five expected when the table is opened from the general
    // detail.
    EXPECT_EQ(table.getColumnCount(), 2);
    ASSERT_EQ(table.getRows().size(), 10U);
    EXPECT_EQ(table.getHeaderCell()->getTexts().size(), 2U);
    shot("town-hall-levels");
}
