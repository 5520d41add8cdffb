/*
 * Drives one material cell in a running UI: the fixture announces the held items by a message and
 * puts the cell on the effect layer, and the test then refills that same cell with a held, an
 * unheld and an unknown item. Controls are found by their layout names, so the checks cover what
 * the cell shows and what a tap on it opens.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/framework/UIManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

namespace {

constexpr int kMaterial = 15012;
constexpr int kUnheldMaterial = 15014;

struct EquipMaterialCell : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // The manager is touched before the dispatch so that it exists when the message with six
        // of kMaterial goes out.
        ItemManager::singleton();
        CMSG_ITEM_INFO message;
        message.items = {{kMaterial, 6}};
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }

    static CEquipBagListCellItem* placed()
    {
        CEquipBagListCellItem* cell = CEquipBagListCellItem::createCell();
        cell->setPosition(200, 900);
        UIManager::singleton()->getEffectLayer()->addChild(cell);
        return cell;
    }
};

} // namespace

TEST_F(EquipMaterialCell, ShowsAMaterialWithItsCountOrWithoutAndRunsItsOwnersTap)
{
    CEquipBagListCellItem* cell = placed();
    cell->initData(kMaterial, 6, true);
    EXPECT_EQ(textOf("m_pTextCount"), "6");
    EXPECT_TRUE(isShown("m_pTextCount"));
    EXPECT_TRUE(isShown("m_pLayerBaglist_2"));
    EXPECT_FALSE(isShown("m_pLayerBaglist_3"));
    shot("equip-material-cell");

    // A table item the player has none of is still pictured; the count may be hidden.
    cell->initData(kUnheldMaterial, 0, false);
    EXPECT_TRUE(isShown("m_pLayerBaglist_2"));
    EXPECT_FALSE(isShown("m_pTextCount"));

    tap(cell);
    EXPECT_TRUE(isOpen<CItemViewUI>()) << "without an action of its owner the tap shows the item";
    CItemViewUI::closeUI();

    // The two actions add 1 and 10, so the total tells them apart: 10 means that only the second
    // ran, 11 would mean both.
    int taps = 0;
    cell->setShowMaterialFun([&] { ++taps; });
    cell->setShowMaterialFun([&] { taps += 10; });
    tap(cell);
    EXPECT_EQ(taps, 10) << "the later action replaces the earlier";
    EXPECT_FALSE(isOpen<CItemViewUI>());

    cell->initData(99999, 3, true);
    EXPECT_FALSE(isShown("m_pLayerBaglist_1"));
    EXPECT_FALSE(isShown("m_pLayerBaglist_2"));
    EXPECT_EQ(cell->getItemId(), 99999);
}
