/*
 * Checks the equipment grid from its index arithmetic up to the widgets drawn from it. The plain
 * tests cover how positions map to rows of four and how an unfolded detail shifts the table rows
 * below it. The fixture tests then fill real row cells, a piece table and a detail row, and
 * compare child counts, sizes and tap results with the same arithmetic. The last tests check
 * level-up and re-roll prices and the order of store materials. Positions and selections count
 * from 1, while grid rows, table rows and tapped columns count from 0.
 */
#include "UI/equip/wear/EquipGrid.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/equip/strengthen/EquipPrices.h"
#include "UI/equip/strengthen/HeroEquipLvUp.h"
#include "UI/equip/wear/EquipPieceTable.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/framework/UIManager.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

using namespace sample;

namespace {

// Key ids run from 1 to count, so pieces sharing one config and level can still be told apart.
std::vector<EquipData> swords(int count)
{
    std::vector<EquipData> pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back({.keyID = i + 1,
                          .level = 2,
                          .configID = kPlainSword,
                          .heroID = 0,
                          .extraAttributes = {},
                          .rerolledAttributes = {}});
    return pieces;
}

struct EquipCells : UiTest {
    template <class Cell>
    static Cell* placed(Cell* cell)
    {
        cell->setPosition(30, 600);
        UIManager::singleton()->getEffectLayer()->addChild(cell);
        return cell;
    }

    // Counts the children of the four slots together, so an icon stacked on an old one would raise
    // the total just as an extra filled slot would.
    static int iconsIn(const HeroEquipWearCell& cell)
    {
        int icons = 0;
        for (unsigned i = 0; i < kEquipRowWidth; ++i)
            icons += cell.getNodeEquip(i)->getChildrenCount();
        return icons;
    }
};

} // namespace

TEST(EquipGridRules, PlacesPositionsFourToARow)
{
    struct Case {
        unsigned position, row, column;
    };
    // Rows and columns count from 1 here, so the edges are the multiples of four: position 4
    // closes row 1, while position 5 gives row (5 - 1) / 4 + 1 = 2 and column (5 - 1) % 4 + 1 = 1.
    for (const Case& c : {Case{3, 1, 3}, Case{4, 1, 4}, Case{5, 2, 1}, Case{8, 2, 4}, Case{9, 3, 1}}) {
        unsigned row = 0, column = 0;
        getEquipIndexInfo(c.position, row, column);
        EXPECT_EQ(row, c.row) << c.position;
        EXPECT_EQ(column, c.column) << c.position;
        getEquipMaterialIndexInfo(c.position, row, column);
        EXPECT_EQ(row, c.row) << c.position;
    }
    EXPECT_EQ(equipGridRows(0), 0U);
    EXPECT_EQ(equipGridRows(4), 1U);
    EXPECT_EQ(equipGridRows(5), 2U);
    // The row argument counts from 0: five pieces leave 5 - 4 = 1 on row 1, and a row past the end
    // has length 0 instead of wrapping below zero.
    EXPECT_EQ(equipGridRowLength(5, 1), 1U);
    EXPECT_EQ(equipGridRowLength(8, 1), 4U);
    EXPECT_EQ(equipGridRowLength(5, 2), 0U);
}

TEST(EquipGridRules, ADetailRowUnfoldsUnderItsRowMovesAndFoldsOnASecondTap)
{
    EquipDetailGrid grid;
    grid.reset(12);
    ASSERT_EQ(grid.tableRows(), 3);

    // A tap names the grid row and column from 0 and returns true when it unfolds a detail. Row 0,
    // column 1 selects position 0 * 4 + 1 + 1 = 2, and the detail takes table row 1, directly
    // under the tapped row.
    EXPECT_TRUE(grid.tap(0, 1));
    EXPECT_EQ(grid.tableRows(), 4);
    EXPECT_EQ(grid.detailRow(), 1);
    EXPECT_EQ(grid.selected(), 2);
    EXPECT_TRUE(grid.isDetail(1));
    EXPECT_EQ(grid.gridRowAt(0), 0);
    EXPECT_EQ(grid.gridRowAt(2), 1) << "rows under the detail shift by one";

    // Another piece two rows down takes the detail under its own row; the table keeps one extra row.
    EXPECT_TRUE(grid.tap(2, 3));
    EXPECT_EQ(grid.tableRows(), 4);
    EXPECT_EQ(grid.detailRow(), 3);
    // The tap's row is a grid row, not a table row: 2 * 4 + 3 + 1 = 12. Read as a table row under
    // the old detail it would have meant grid row 1 and position 8.
    EXPECT_EQ(grid.selected(), 12);
    // Table row 2 now lies above the detail, so it is no longer shifted.
    EXPECT_EQ(grid.gridRowAt(2), 2);

    EXPECT_FALSE(grid.tap(2, 3)) << "the same piece again folds it";
    EXPECT_EQ(grid.tableRows(), 3);
    // Zero can stand for "no detail" because an unfolded one lies under a grid row and so starts
    // at table row 1.
    EXPECT_EQ(grid.detailRow(), 0);
    EXPECT_EQ(grid.selected(), -1);

    // A new list (another tab or kind) forgets the selection, so that the first tap on that place opens it.
    grid.tap(0, 0);
    grid.reset(12);
    EXPECT_EQ(grid.selected(), -1);
    EXPECT_TRUE(grid.tap(0, 0));
}

TEST_F(EquipCells, AGridRowShowsItsShareOfTheListWithTheChosenOneLit)
{
    HeroEquipWearCell* const cell = placed(HeroEquipWearCell::createCell());
    cell->initData({}, 0, -1, false, true);
    EXPECT_EQ(iconsIn(*cell), 0);

    // The chosen position 6 counts through the whole list, not within the row, so row 0 with
    // positions 1 to 4 must not light its second slot.
    cell->initData(swords(5), 0, 6, false, true);
    EXPECT_EQ(iconsIn(*cell), 4);
    EXPECT_FALSE(isShown("m_pImgEffect_2")) << "the sixth piece is not on the first row";
    shot("equip-grid-row");

    cell->initData(swords(6), 1, 6, false, true);
    EXPECT_EQ(iconsIn(*cell), 2);
    EXPECT_EQ(cell->getNodeEquip(0)->getChildrenCount(), 1) << "a refill replaces the icons";
    // Row 1 starts at position 5, so position 6 is its second slot.
    EXPECT_TRUE(isShown("m_pImgEffect_2"));
    EXPECT_EQ(cell->getRow(), 1);

    // A row past the list only puts the highlights out.
    cell->initData(swords(6), 2, 6, false, true);
    EXPECT_EQ(iconsIn(*cell), 2);
    EXPECT_FALSE(isShown("m_pImgEffect_2"));
    // Slot indices run from 0 to 3; the first one past the row yields null.
    EXPECT_EQ(cell->getNodeEquip(4), nullptr);
    // The index counts from 0 while the control names count from 1, so 1 lights m_pImgEffect_2.
    cell->showChoiceEffect(1);
    cell->showChoiceEffect(4);
    EXPECT_TRUE(isShown("m_pImgEffect_2")) << "past the fourth nothing changes";
}

// The catalogue, a hero's slot and the forge's store share one table: each tells it what a tap chooses and which
// buttons a detail carries, and the table does the rest alike for all three.
TEST_F(EquipCells, APieceTableUnfoldsTheChosenPieceUnderItsRowAndDressesOnlyAPieceTheTablesKnow)
{
    engine::Node* const panel = placed(engine::create<engine::Node>());
    panel->setContentSize({600, 900});
    int dressed = 0;
    std::vector<std::pair<int, int>> taps;
    EquipPieceTable pieces;
    pieces.create(panel, {.catalogue = false,
                          .onTap = [&](int row, int column) { taps.emplace_back(row, column); },
                          .dressDetail = [&](HeroEquipClickDeatailInfo&) { ++dressed; }});
    ASSERT_NE(pieces.table(), nullptr);
    pieces.list(swords(6), EquipType::Weapon);
    pieces.table()->reloadData();
    EXPECT_EQ(pieces.table()->getRowCount(), 2);

    // The test plays the owner's part by hand: the grid decides which row unfolds, selected()
    // supplies the piece that the detail describes, and the reload rebuilds the cells from both.
    // Grid row 0, column 1 is index 1 of the list, so the two agree.
    ASSERT_TRUE(pieces.grid().tap(0, 1));
    pieces.selected() = pieces.pieces()[1];
    pieces.table()->reloadData();
    ASSERT_EQ(pieces.table()->getRowCount(), 3);
    EXPECT_EQ(dressed, 1);
    engine::TableViewCell* const unfolded = pieces.table()->cellAtIndex(1);
    ASSERT_NE(unfolded, nullptr);
    // The detail hangs under a wrapper node inside the table cell, so it is reached in two steps.
    engine::Node* const wrapper = unfolded->getChildByTag(kGridHolderTag);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->getChildByTag(EquipPieceTable::kDetailTag), pieces.detail());
    EXPECT_FLOAT_EQ(pieces.detail()->getPositionX(), 300) << "centred across the panel";
    // The table asks for the row's height separately from filling it; both must come from the same
    // measurement or the detail would not fit its row.
    EXPECT_EQ(pieces.tableCellSizeForIndex(pieces.table(), 1).height,
              pieces.detail()->getDolayOutSize(pieces.selected()).height);

    // The row under the detail shows the grid's second row, and a tap on it reaches the owner as that row.
    engine::TableViewCell* const below = pieces.table()->cellAtIndex(2);
    ASSERT_NE(below, nullptr);
    // The wrapper and the grid row inside it carry the same tag, hence the repeated lookup.
    auto* const row =
        dynamic_cast<HeroEquipWearCell*>(below->getChildByTag(kGridHolderTag)->getChildByTag(kGridHolderTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getRow(), 1);
    EXPECT_EQ(iconsIn(*row), 2);
    tap(row->getNodeEquip(1)->getChildren().front().get());
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 1}}));

    // A piece that the tables lack unfolds the detail as it was, with none of the owner's buttons.
    pieces.selected().configID = 999'999;
    pieces.table()->reloadData();
    EXPECT_EQ(dressed, 1);
    EXPECT_EQ(pieces.table()->cellAtIndex(1)->getChildByTag(kGridHolderTag)->getChildByTag(EquipPieceTable::kDetailTag),
              pieces.detail());
}

TEST_F(EquipCells, TheDetailRowListsItsAttributesGrowsWithThemAndReplacesItsIcon)
{
    HeroEquipClickDeatailInfo* const detail = placed(HeroEquipClickDeatailInfo::createCell());
    const engine::Size base = detail->getContentSize();
    EXPECT_EQ(
        detail->getDolayOutSize(
            {.keyID = 1, .level = 1, .configID = 99, .heroID = 0, .extraAttributes = {}, .rerolledAttributes = {}}),
        base)
        << "a piece without a row keeps the base size";

    const EquipData plain{
        .keyID = 1, .level = 2, .configID = kPlainSword, .heroID = 0, .extraAttributes = {}, .rerolledAttributes = {}};
    // Filled twice on purpose: a second fill must leave one icon and one set of attribute rows.
    detail->initData(EquipType::Weapon, plain, 0, 0);
    detail->initData(EquipType::Weapon, plain, 0, 0);
    EXPECT_EQ(control<engine::Node>("FileNode_2").getChildrenCount(), 1) << "the icon is replaced, not stacked";
    auto& list = control<engine::ListView>("m_pListViewAttributes");
    EXPECT_EQ(list.getItems().size(), 2U) << "the base heading and its one attribute";
    EXPECT_EQ(detail->getCurrentSize(), base);

    // Many extra attributes make the row taller by what they need beyond the list, and the measurement agrees.
    EquipData rich = plain;
    rich.extraAttributes = {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5001};
    // Measured before the fill, while the detail still shows the plain piece, so the result has to
    // come from the argument and not from the current contents.
    const engine::Size measured = detail->getDolayOutSize(rich);
    detail->initData(EquipType::Weapon, rich, 0, 0);
    // Eight extras take the list from 2 rows to 11, one more than the extras themselves.
    EXPECT_EQ(list.getItems().size(), 11U);
    float rows = 0;
    for (const auto& item : list.getItems())
        rows += item->getContentSize().height;
    // The list fills the grown panel: the room it had is that of a row just made.
    const float listHeight = HeroEquipClickDeatailInfo::createCell()
                                 ->findController<engine::ListView>("m_pListViewAttributes")
                                 ->getContentSize()
                                 .height;
    // The growth formula below holds only when the rows overflow the list, so the test first makes
    // sure that they do.
    ASSERT_GT(rows, listHeight);
    EXPECT_FLOAT_EQ(detail->getCurrentSize().height, base.height + rows - listHeight);
    EXPECT_EQ(measured, detail->getCurrentSize());
    EXPECT_FALSE(isShown("m_pBtnWear")) << "buttons show only when the owner asks";

    int worn = 0;
    detail->setShowWearButton("equiphandbook_equipcue_button_geton", kPlainSword, [&] { ++worn; });
    detail->setShowCompare("equiphandbook_equipcue_button_compare", [&] { worn += 10; });
    // The caption and its glyph sit inside their button.
    const auto& button = control<engine::Node>("m_pBtnStrengthen");
    // Edges are compared in world space, which holds whatever node each part is attached to.
    const float left = button.convertToWorldSpace({0, 0}).x;
    const float right = button.convertToWorldSpace({button.getContentSize().width, 0}).x;
    for (const char* part : {"m_pTextStrengthen", "m_pImgCompared"}) {
        const auto& shown = control<engine::Node>(part);
        EXPECT_GE(shown.convertToWorldSpace({0, 0}).x, left) << part;
        EXPECT_LE(shown.convertToWorldSpace({shown.getContentSize().width, 0}).x, right) << part;
    }
    shot("equip-detail-row");
    tap("m_pBtnWear");
    tap("m_pBtnStrengthen");
    // 1 + 10 is reached only if each button ran its own action exactly once.
    EXPECT_EQ(worn, 11);
    EXPECT_EQ(detail->getForgeConfigId(), kPlainSword);
}

TEST_F(EquipCells, TheLevelUpCostIsTheStageRowOfEachLevelPassed)
{
    const Stu_Equip_Cfg& row = *HeroEquipConfig::singleton()->getEquipConfig(kPlainSword);
    EXPECT_EQ(equipLevelUpCost(row, 3, 4), 150);
    // Steps add up: 2 to 3 costs 100 and 3 to 4 costs 150. Equal levels pass no step and cost 0.
    EXPECT_EQ(equipLevelUpCost(row, 2, 4), 100 + 150);
    EXPECT_EQ(equipLevelUpCost(row, 5, 7), 250) << "a level without a row costs nothing";
    EXPECT_EQ(equipLevelUpCost(row, 4, 4), 0);
}

TEST_F(EquipCells, AReRollPricesTheMissingResourceAndOneUnitOfAShortMaterial)
{
    ItemManager::singleton();
    CMSG_ITEM_INFO items;
    items.items = {{kRerollStone, 2}};
    MessageSubject::singleton()->dispatch(items.toFrame().data());
    PlayerUser& player = *GetMainPlayer();
    // A copy of the configured row, so the costs set below do not leak into the shared table.
    Stu_Equip_Cfg row = *HeroEquipConfig::singleton()->getEquipConfig(kPlainSword);
    row.Extra_NeedCost = {{static_cast<int>(AttributeNumber::Silver), 200}};
    row.Extra_NeedITem = {{kRerollStone, 5}};

    // 500 silver covers the 200 needed, which leaves the short stones as the only thing to price.
    player.setValue(AttributeNumber::Silver, 500);
    std::optional<RerollPrice> price = rerollPrice(row, player);
    ASSERT_TRUE(price);
    const int unitPrice = ItemConfig::singleton()->getItemInofByID(kRerollStone)->Price;
    EXPECT_EQ(price->gold, unitPrice) << "three stones short cost one stone's price";
    EXPECT_FALSE(price->affordable());

    player.setValue(AttributeNumber::Silver, 100);
    price = rerollPrice(row, player);
    // With 100 silver against 200 both parts are priced and added. The full cost of 200 is handed
    // over here, not the missing 100.
    EXPECT_EQ(price->gold,
              unitPrice + player.getResourceAndTimeCost({{static_cast<int>(AttributeNumber::Silver), 200}}));

    // Holding exactly the two stones needed counts as enough.
    row.Extra_NeedITem = {{kRerollStone, 2}};
    player.setValue(AttributeNumber::Silver, 500);
    EXPECT_EQ(rerollPrice(row, player)->gold, 0);
    EXPECT_TRUE(rerollPrice(row, player)->affordable());

    row.Extra_NeedCost.clear();
    // Without a resource cost there is no price at all, which differs from a price of 0 gold, even
    // though the stones are still listed.
    EXPECT_FALSE(rerollPrice(row, player));
}

TEST_F(EquipCells, TheStoreListsOnlyMaterialsScrollsAndPiecesByTidyingOrder)
{
    // 2004 is left out, and 15012 comes before 15011 in the input so that the result shows a sort
    // and not just a filter.
    EXPECT_EQ(storeMaterialOrder({15012, 16001, 2004, 15011, 17001}), (std::vector<int>{15011, 15012, 16001, 17001}));
}
