/*
 * Fills single rows that compare what a player needs with what he has, and checks the answer, the
 * labels, the colour and the add button. A test makes a row in the scene and passes it a
 * CellParams, which setCellInfo both reads and completes: have, name and the text ids are looked
 * at afterwards. A resource row also records its need outside itself until the row goes.
 */
#include "UI/hero/cells/UpgradeResourceCell.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/PlayerUser.h"

using namespace sample;

namespace {

using Kind = UpgradeResourceCell::Kind;

struct UpgradeResourceCellTest : UiTest {
    UpgradeResourceCell& makeCell()
    {
        UpgradeResourceCell* const cell = UpgradeResourceCell::create();
        scene()->addChild(cell);
        return *cell;
    }
    static std::string textIn(UpgradeResourceCell& cell, const char* name) { return textOf(cell.findWidget(name)); }
    static bool addShown(UpgradeResourceCell& cell) { return cell.findWidget("m_pBtnAdd")->isVisible(); }
};

} // namespace

TEST_F(UpgradeResourceCellTest, ARowSaysWhetherThePlayerHasEnoughAndShowsTheAddButtonOnlyWhenShort)
{
    GetMainPlayer()->setValue(AttributeNumber::Food, 1'500);
    struct Case {
        Kind kind;
        int id;
        int64_t need;
        int64_t have;
        bool enough;
    };
    // The first case is the boundary: 1'500 needed against 1'500 held is enough. A need of 0 is
    // met by a count of 0, as the hero's case shows.
    const Case cases[] = {
        {Kind::Resource, static_cast<int>(AttributeNumber::Food), 1'500, 1'500, true},
        {Kind::Resource, static_cast<int>(AttributeNumber::Food), 12'000, 1'500, false},
        // Every table item has a record; one not held counts 0.
        {Kind::Item, kLionSoulItem, 1, 0, false},
        {Kind::Building, static_cast<int>(BuildingType::SkyTroops), 3, 0, false},
        {Kind::Hero, 1001, 0, 0, true},
    };
    for (const Case& test : cases) {
        // Rows of earlier cases stay in the scene, so each case makes its own and the picture
        // check below names that row.
        UpgradeResourceCell& cell = makeCell();
        UpgradeResourceCell::CellParams params{.type = test.kind, .id = test.id, .need = test.need};
        EXPECT_EQ(cell.setCellInfo(params, nullptr), test.enough) << static_cast<int>(test.kind);
        EXPECT_EQ(params.have, test.have);
        EXPECT_EQ(addShown(cell), !test.enough);
        // Empty text ids take the other label's layout text.
        EXPECT_EQ(params.needTid, "hero_arms_need");
        EXPECT_EQ(params.haveTid, "hero_arms_have");
        // A hero's row counts his stars, and shows one beside the count; the others show their thing's icon.
        EXPECT_EQ(showsPicture("ui/theme/star.png", &cell), test.kind == Kind::Hero) << static_cast<int>(test.kind);
    }
}

TEST_F(UpgradeResourceCellTest, AShortResourceIsRedRecordsItsNeedAndItsAddButtonOpensThePurchase)
{
    GetMainPlayer()->setValue(AttributeNumber::Wood, 2'000);
    UpgradeResourceCell& cell = makeCell();
    // Counts runs of the callback: filling the row must not run it, and one click on the add
    // button must run it once.
    int callbacks = 0;
    UpgradeResourceCell::CellParams params{
        .type = Kind::Resource, .id = static_cast<int>(AttributeNumber::Wood), .need = 12'345};
    EXPECT_FALSE(cell.setCellInfo(params, [&] { ++callbacks; }));
    EXPECT_EQ(textIn(cell, "m_pTextNeed"), "Needs 12,345");
    EXPECT_EQ(textIn(cell, "m_pTextHave"), "You have 2,000");
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell.findWidget("m_pTextHave"))->getTextColor(),
              CClientGlobalConfig::singleton()->RedTidStyle);
    EXPECT_FALSE(params.name.empty());
    // The whole need is recorded, not the 10'345 still missing after the 2'000 in stock.
    EXPECT_EQ(recordedResourceNeed(AttributeNumber::Wood), 12'345);

    cell.onAddButtonClicked();
    EXPECT_TRUE(isOpen<CBuyResourceUI>());
    EXPECT_EQ(callbacks, 1);

    // Enough again: the add button goes and the text takes its own colour back.
    UpgradeResourceCell::CellParams enough{.type = Kind::Resource,
                                           .id = static_cast<int>(AttributeNumber::Wood),
                                           .need = 2'000,
                                           .needTid = "hero_arms_have",
                                           .haveTid = "hero_arms_need"};
    EXPECT_TRUE(cell.setCellInfo(enough, nullptr));
    EXPECT_FALSE(addShown(cell));
    EXPECT_NE(dynamic_cast<engine::Text*>(cell.findWidget("m_pTextHave"))->getTextColor(),
              CClientGlobalConfig::singleton()->RedTidStyle);
    // With the ids swapped, the need label is filled from the text for what is held. Both numbers
    // are 2'000 here, so the words alone tell the two labels apart.
    EXPECT_EQ(textIn(cell, "m_pTextNeed"), "You have 2,000") << "the caller's text ids win";

    cell.removeFromParent();
    // The removal gets a frame to take effect before the recorded need is read.
    step();
    EXPECT_EQ(recordedResourceNeed(AttributeNumber::Wood), 0) << "a row that goes takes its needs with it";
}

TEST_F(UpgradeResourceCellTest, AnItemThatTheTableLacksLeavesTheRowAsItWas)
{
    UpgradeResourceCell& cell = makeCell();
    // Filled first with a known item, so that there is a text to compare: after the unknown id the
    // label must still speak of 2, not 5, and setCellInfo answers false.
    UpgradeResourceCell::CellParams first{.type = Kind::Item, .id = kLionSoulItem, .need = 2};
    cell.setCellInfo(first, nullptr);
    const std::string before = textIn(cell, "m_pTextNeed");
    UpgradeResourceCell::CellParams unknown{.type = Kind::Item, .id = 999'999, .need = 5};
    EXPECT_FALSE(cell.setCellInfo(unknown, nullptr));
    EXPECT_EQ(textIn(cell, "m_pTextNeed"), before);
}
