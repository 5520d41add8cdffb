/*
 * Opens level tables, an army cell and the town hall dialog in the scene and compares what they
 * hold and show with fixed values. The fixture looks up a config row, opens the table for an
 * operation and returns the dialog, whose cells the cases then read. A cell has two readings: the
 * full texts stored in it, and the text its widgets show, which depends on the page. The open
 * table is reached through a static accessor, so a case that opens several closes each one and
 * steps before the next.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/building/BuildingLevelTables.h"
#include "UI/city/building/CArmCellUI.h"
#include "UI/city/building/CBuildingDetailListUI.h"
#include "UI/city/building/CHomeTownInfoUI.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/text/TextConfigManager.h"

namespace {

class LevelTables : public UiTest {
public:
    // The lookup is dereferenced unchecked, so the type and level must name a configured row. It
    // hands out a reference rather than a copy, which lets callers pass the row's address on to a
    // dialog.
    static const ClientBuildingInfo& row(BuildingType type, int level)
    {
        return *CClientBuildingConfigManager::singleton()->getInfo(type, level);
    }
    /// Opens the table of a detail operation for a building at a level.
    CBuildingDetailListUI& open(BuildingOpearteType operation, BuildingType type, int level)
    {
        // The operation picks the kind of table and the row gives the building and its present
        // level, so both must fit each other.
        levelTables::open(levelTables::forOperation(operation), row(type, level));
        step();
        settle();
        // The reference is good only while this dialog is open; fetch it anew after a close.
        return *CBuildingDetailListUI::_getDialog();
    }
    // Reads the stored texts, not the widgets, so the current page has no influence. A row with
    // too few texts yields "" instead of reading past its end, and the result still has one entry
    // per row.
    static std::vector<std::string> column(const CBuildingDetailListUI& table, size_t index)
    {
        std::vector<std::string> texts;
        for (const CBuildingDetailCell* cell : table.getRows())
            texts.push_back(index < cell->getTexts().size() ? cell->getTexts()[index].AsStdString() : "");
        return texts;
    }
    // Reads the widget, so the result follows the page: on the second page of the wishing pool
    // column 1 shows stored text 5, while getTexts() stays as it was.
    static std::string shownIn(const CBuildingDetailCell& cell, unsigned column)
    {
        return textOf(cell.getText(column));
    }
};

} // namespace

// Six texts meet five visible columns: the first page shows texts 0 to 4, the second keeps the
// level in column 0 and puts text 5 into column 1.
TEST_F(LevelTables, TheWishingPoolPagesBetweenItsGiftsAndThePowerAndBackAgain)
{
    CBuildingDetailListUI& table = open(OPERATE_WISH_POOL_INFO, BuildingType::WishingPool, 2);
    ASSERT_EQ(table.getRows().size(), 5U);
    EXPECT_EQ(table.getHeaderCell()->getTexts().size(), 6U) << "six titles in five columns";
    ASSERT_TRUE(isShown("m_pBtnNext"));
    // Row index 1 is level 2. The reference is kept across both taps, so the later checks also
    // need paging to refill the same cells rather than build new ones.
    const CBuildingDetailCell& second = *table.getRows()[1];
    EXPECT_EQ(shownIn(second, 0), "2");
    EXPECT_EQ(shownIn(second, 1), "1,800");
    EXPECT_EQ(shownIn(second, 4), "4") << "free wishes";

    tap("m_pBtnNext");
    EXPECT_EQ(table.getPage(), 1);
    EXPECT_EQ(control<engine::ImageView>("m_pimgBtn").getRotation(), 180);
    EXPECT_EQ(shownIn(second, 0), "2") << "the level stays";
    EXPECT_EQ(shownIn(second, 1), second.getTexts()[5].AsStdString()) << "the power";
    // Only one text is left over for the second page, so the columns after it must be cleared of
    // the first page's values.
    EXPECT_EQ(shownIn(second, 2), "");
    EXPECT_EQ(shownIn(*table.getHeaderCell(), 1), text("build_info_sub_4"));
    shot("level-table-second-page");

    // The same button leads back, so with two pages a second tap must restore the page, the
    // picture's rotation and the values.
    tap("m_pBtnNext");
    EXPECT_EQ(table.getPage(), 0);
    EXPECT_EQ(control<engine::ImageView>("m_pimgBtn").getRotation(), 0);
    EXPECT_EQ(shownIn(second, 1), "1,800");
}

// Each kind puts its own numbers in its own form.
TEST_F(LevelTables, TheFillersFormTheirNumbersAsTheirKindsDo)
{
    // The column counts the stored texts, with the level at 0, and each expected list has one
    // entry per table row. An expected "" matches an empty text as well as a missing one, because
    // column() returns the same for both.
    const struct {
        BuildingOpearteType operation;
        BuildingType type;
        size_t column;
        std::vector<std::string> expected;
    } cases[] = {
        {OPERATE_EXPEDITION_INFO, BuildingType::Expedition, 1, {"5%", "10%", "15%", "20%", "25%"}},
        {OPERATE_WALK_INFO, BuildingType::WalkTroops, 1, {"2%", "4%", "6%", "8%", "10%"}},
        {OPERATE_FAIRY_INFO, BuildingType::TroopTraining, 1, {"50", "100", "150", "200", "250"}},
        {OPERATE_FAIRY_INFO, BuildingType::TroopTraining, 2, {"100%", "200%", "300%", "400%", "500%"}},
        {OPERATE_STORAGE_INFO, BuildingType::Storehouse, 1, {"5.00K", "10.00K", "15.00K", "20.00K", "25.00K"}},
        {OPERATE_RESOURCE_INFO, BuildingType::Farm, 1, {"600", "1,200", "1,800", "2,400", "3,000"}},
        {OPERATE_TRAP_INFO, BuildingType::TrapWorks, 1, {"Spike Pit", "", "Rolling Stones", "", "Net Thrower"}},
        {OPERATE_EMBASSY_INFO, BuildingType::Embassy, 2, {"30 s", "60 s", "90 s", "120 s", "150 s"}},
    };
    for (const auto& [operation, type, columnIndex, expected] : cases) {
        // Names the case in each failure message, since the checks in the loop share the same
        // lines.
        SCOPED_TRACE(testing::Message() << "operation " << operation << ", column " << columnIndex);
        CBuildingDetailListUI& table = open(operation, type, 1);
        EXPECT_EQ(column(table, columnIndex), expected);
        // Without the close, the next pass would open its table while the previous one is still
        // up.
        CBuildingDetailListUI::closeUI();
        step(2);
    }
}

TEST_F(LevelTables, OnlyThePresentLevelIsHighlightedAndTheResearchTableKeepsTwoColumnsEmpty)
{
    // The building is at level 3, which is row index 2, the one row that may be highlighted.
    CBuildingDetailListUI& table = open(OPERATE_SCIENCE_INFO, BuildingType::Research, 3);
    EXPECT_EQ(table.getColumnCount(), 4);
    EXPECT_FALSE(isShown("m_pBtnNext"));
    const CBuildingDetailCell& third = *table.getRows()[2];
    EXPECT_EQ(shownIn(third, 2), "");
    EXPECT_EQ(shownIn(third, 3), "");
    // The highlight colour comes from the text config, so a restyled entry does not break the
    // test.
    const engine::Color now = TextConfigManager::singleton()->getConfig("build_info_more_now").color;
    // Comparing the two conditions catches both errors: a highlight missing from row 2 and one on
    // any other row.
    for (size_t index = 0; index < table.getRows().size(); ++index)
        EXPECT_EQ(table.getRows()[index]->getText(0)->getColor() == now, index == 2) << index;
    CBuildingDetailListUI::closeUI();
    step(2);

    // A level of 0 lights no row.
    ClientBuildingInfo unbuilt = row(BuildingType::Research, 1);
    // The row was copied into a local, so this change does not reach the shared config.
    unbuilt.level = 0;
    // Opened directly, because the fixture's open() takes its row from the config and could not
    // pass the altered one.
    levelTables::open(levelTables::ScienceDetail, unbuilt);
    step();
    for (const CBuildingDetailCell* cell : CBuildingDetailListUI::_getDialog()->getRows())
        EXPECT_NE(cell->getText(0)->getColor(), now);
}

TEST_F(LevelTables, ATroopBuildingListsItsOwnKindsInOrderAndOthersNone)
{
    CArmCellData army;
    getArmyData(army, BuildingType::WalkTroops);
    ASSERT_FALSE(army.list.empty());
    // The list may also hold kinds of other buildings, so only those without the flag are counted.
    int own = 0;
    for (const CArmCellSingleData& kind : army.list)
        own += kind.otherBuilding ? 0 : 1;
    EXPECT_EQ(own, 2) << "the swordsmen and the grove wardens";
    EXPECT_EQ(army.list.front().place, 5);

    CArmCellData none;
    getArmyData(none, BuildingType::Farm);
    EXPECT_TRUE(none.list.empty());

    // The slots fill without gaps, whatever stands between; a fifth kind has no slot.
    CArmCellData mixed;
    // Five of the six entries are the building's own. The flagged second one is skipped, so the
    // third entry lands in slot 2, the fourth and fifth fill slots 3 and 4, and the sixth is left
    // out.
    mixed.list = {{false, "icon/soldier/1.png", "soldier_name_1_5", 12},
                  {true, "", "soldier_name_2_5", 15},
                  {false, "icon/soldier/5.png", "soldier_name_5_5", 10},
                  {false, "", "soldier_name_1_5", 5},
                  {false, "", "soldier_name_1_5", 5},
                  {false, "", "soldier_name_1_5", 5}};
    CArmCellUI* cell = CArmCellUI::create(mixed);
    scene()->addChild(cell);
    step();
    EXPECT_EQ(textOf(cell->findWidget("m_pTextArmy_1")), text("attackui_help_place_2"));
    EXPECT_EQ(textOf(cell->findWidget("m_pTextArmy_name2")), text("soldier_name_5_5"));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_TRUE(cell->findWidget("m_pimgarmyback_" + std::to_string(slot))->isVisible()) << slot;
}

// A second show for another building must not leave the first one's name and level beside the new one's buttons.
TEST_F(LevelTables, TheTownHallDialogShowsTheBuildingOfTheLatestShow)
{
    CHomeTownInfoUI::showUI(false, {.slot = 1, .info = &row(BuildingType::TownHall, 3)});
    step();
    EXPECT_EQ(textOf("m_pTextBuildtitle"), text("building_name_1"));
    // Two shows follow each other with no step between them, the first repeating what is already
    // open. The later one, slot 2 with the wall at level 2, must decide both name and level.
    CHomeTownInfoUI::showUI(false, {.slot = 1, .info = &row(BuildingType::TownHall, 3)});
    CHomeTownInfoUI::showUI(false, {.slot = 2, .info = &row(BuildingType::Wall, 2)});
    step();
    EXPECT_EQ(textOf("m_pTextBuildtitle"), text("building_name_2"));
    EXPECT_EQ(textOf("m_pTextBuildlevel"), "Level 2");
    // No building stands on the slot here, so the buttons stay as the layout has them.
    tap("m_pBtnBuildnow");
    ASSERT_TRUE(isOpen<CBuildingDetailListUI>());
    EXPECT_EQ(CBuildingDetailListUI::_getDialog()->getColumnCount(), 2);
    // The button has to act on the latest show too: the table it opens is the wall's, not the town
    // hall's.
    EXPECT_EQ(textOf("m_pTextBuilding_info"), text("building_name_2"));
}
