/*
 * Fills the dragon shop from the shop manager's entry list and turns a tap on a buy button into a
 * purchase request. Choosing a tab clears the list view and builds one row for each pair of
 * entries. A row remembers its shop type and its number, so it can fill itself again without the
 * dialog. Buying goes from the tap through buyItemLogic to the batch dialog, whose callback sends
 * the request. Two refreshes exist side by side: the shop manager's callback rewrites the token
 * count, and a change of the token attribute refills the rows.
 */
#include "UI/bag/CDragonShopUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

#include <algorithm>
#include <string>

namespace {

// Gives 0 while there is no main player, so the result can go straight into sums and texts.
int64_t tokens()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(AttributeNumber::DragonTokens) : 0;
}

} // namespace

// Row 3 gives 5 and 6; the caller subtracts 1 to index the entries. Row 0 would wrap the unsigned
// first around to the largest value, which is why initData turns row 0 away by itself.
void calculateDragonIndex(unsigned cell, unsigned& first, unsigned& second)
{
    first = 2 * cell - 1;
    second = 2 * cell;
}

// Rounds up, so that an odd last entry still gets a row: 5 entries give 2 + 1 = 3 rows, and an
// empty list gives none.
unsigned calculateDragonCellAmount(ITEM_SHOP_TYPE type)
{
    const size_t entries = CItemShopManager::singleton()->getItemShopInfoShowItem(type).size();
    return static_cast<unsigned>(entries / 2 + entries % 2);
}

// Registering brings token changes to onMainPlayerAttrChange. The destructor has to undo it, or
// the manager would be left with a pointer to a destroyed row.
CDragonShopCellUI::CDragonShopCellUI()
{
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CDragonShopCellUI::~CDragonShopCellUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

CDragonShopCellUI* CDragonShopCellUI::createCell()
{
    return createFromFile<CDragonShopCellUI>(SC_UI_FILE_PATH);
}

void CDragonShopCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    struct Names {
        ShopEntryControls::Names shown;
        const char* buy;
        const char* value;
    };
    // The order here is that of m_sides, m_items and m_shopIds: one index means the same half of
    // the row in all of them.
    static constexpr Names kNames[] = {
        {{"Panel_17", "m_pLayerBaglistback_1", "m_pEffectText_1", "m_pTextItemname_1", "m_pTextItemcost_0"},
         "m_pButtonItemcost_1",
         "m_pTextItemvalue_1"},
        {{"Panel_17_0", "m_pLayerBaglistback_2", "m_pEffectText_2", "m_pTextItemname_2", "m_pTextItemcost_2"},
         "m_pButtonItemcost_2",
         "m_pTextItemvalue_2"},
    };
    for (size_t i = 0; i < 2; ++i) {
        Side& side = m_sides[i];
        const Names& names = kNames[i];
        side.bind(find, names.shown);
        // The wording from the layout is kept as the format, because fillSide writes over the text
        // at each refill.
        side.valueFormat = findSavedText(find, side.value, names.value);
        onClick(names.shown.holder, [this, i] { showItem(i); });
        // The entry is looked up when the button is tapped, so that a refill needs no new binding.
        onClick(names.buy, [this, i] {
            // An id of 0 means that the half has not been filled yet, and the tap does nothing.
            if (m_shopIds[i] != 0)
                buyItemLogic(m_shopIds[i], m_items[i]);
        });
    }
}

void CDragonShopCellUI::initData(ITEM_SHOP_TYPE type, unsigned cell)
{
    // Stored ahead of the player check, so that a later token change can fill the row even if this
    // call stops early.
    m_type = type;
    m_cell = cell;
    if (!GetMainPlayer())
        return;
    const std::vector<ItemShopInfo> entries = CItemShopManager::singleton()->getItemShopInfoShowItem(type);
    unsigned first = 0;
    unsigned second = 0;
    calculateDragonIndex(cell, first, second);
    // With 5 entries, row 3 asks for 5 and 6: the first half is filled and the second hidden. Row
    // 4 asks for 7 and stops here.
    if (cell == 0 || entries.size() < first) {
        safeVisible(m_sides[0].panel, false);
        return;
    }
    const bool hasSecond = entries.size() >= second;
    safeVisible(m_sides[1].panel, hasSecond);
    const ItemShopInfo& one = entries[first - 1];
    fillSide(0, one.ID, one.Value.first, one.Price.second, one.Value.second);
    if (hasSecond) {
        const ItemShopInfo& two = entries[second - 1];
        fillSide(1, two.ID, two.Value.first, two.Price.second, two.Value.second);
    }
}

void CDragonShopCellUI::fillSide(size_t index, int shopId, int itemId, int64_t price, int64_t goods)
{
    // An item missing from the table leaves the half with its former ids and widgets.
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(itemId);
    if (!item)
        return;
    Side& side = m_sides[index];
    // Both ids change together and only after the item is found, so a tap works with a matching
    // pair.
    m_shopIds[index] = shopId;
    m_items[index] = itemId;
    side.showGoods(itemId, *item);
    setText(side.name, side.nameFormat, TextConfigManager::singleton()->getText(item->NameID));
    setText(side.value, side.valueFormat, goods);
    // The amount of goods is written but stays hidden.
    safeVisible(side.value, false);
    showShopPrice(side.price, AttributeNumber::DragonTokens, price);
}

void CDragonShopCellUI::showItem(size_t side)
{
    if (m_items[side] != 0)
        CItemViewUI::showUI(false, {.itemId = m_items[side], .anchor = m_sides[side].holder});
}

// Works from ids alone and is static, so the callback handed to the dialog holds just the shop id
// and does not depend on the row living on.
void CDragonShopCellUI::buyItemLogic(int shopId, int itemId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(shopId);
    if (!entry || !GetMainPlayer())
        return;
    // The floor of 1 keeps a price of zero or less out of the affordable count and out of the
    // purchase line.
    const int64_t price = std::max<int64_t>(entry->Price.second, 1);
    // Taken from the tokens held at the moment of the tap; it also becomes the dialog's upper
    // limit.
    const int64_t affordable = affordableCount(tokens(), price);
    if (affordable <= 0) {
        CSystemTip::showTid("dragonshop_less_info");
        return;
    }
    const TextInfo line = purchaseLine(itemId, AttributeNumber::DragonTokens, price);
    UsedItemInBatches::showUI(false, {.itemId = itemId,
                                      .nameTextId = {},
                                      .nameText = &line,
                                      .confirmText = nullptr,
                                      .onUse =
                                          [shopId](int, int count) {
                                              CItemShopManager::singleton()->reqBuyShopItem(
                                                  shopId, count, SHOP_TYPE_BUY_CLICK::DragonShop, false);
                                          },
                                      .count = 1,
                                      .maxCount = affordable,
                                      .capAt999 = true,
                                      .showBoxValue = false});
}

// Other attributes are ignored, since the row shows no other currency. The refill reads the entry
// list again for the remembered type and row.
void CDragonShopCellUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::DragonTokens)
        initData(m_type, m_cell);
}

CDragonShopUI::CDragonShopUI()
{
    // The callback captures this dialog, so the destructor must unbind it before the object is
    // gone.
    CItemShopManager::singleton()->bindDragonShop(this, [this] { buySuccessBack(); });
}

CDragonShopUI::~CDragonShopUI()
{
    CItemShopManager::singleton()->unBindDragonShop(this);
}

void CDragonShopUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    static constexpr Tab kTabs[] = {
        {"m_pButton_1", "m_pImageBtn_1", ITEM_SHOP_TYPE::DragonTab1},
        {"m_pButton_2", "m_pImageBtn_2", ITEM_SHOP_TYPE::DragonTab2},
        {"m_pButton_3", "m_pImageBtn_3", ITEM_SHOP_TYPE::DragonTab3},
        {"m_pButton_4", "m_pImageBtn_4", ITEM_SHOP_TYPE::DragonTab4},
    };
    // Choosing a tab rebuilds the list through this callback; showTab only selects and leaves the
    // building to it.
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { createItemShopCell(tab.type); });
    m_tokenTextId = findSavedText(find, m_pTextTokennum, "m_pTextTokennum");
    find(m_pListViewAll, "m_pListViewAll");
    for (const char* caption : {"m_pTextTitle", "m_pTextInfo", "m_pTextAssistanttitle1", "m_pTextAssistanttitle2",
                                "m_pTextAssistanttitle3", "m_pTextAssistanttitle4"})
        fillText(find.get<engine::Text>(caption));
}

void CDragonShopUI::initControls()
{
    if (!GetMainPlayer())
        return;
    buySuccessBack();
    showTab(0);
}

void CDragonShopUI::showTab(size_t tab)
{
    m_tabs.select(tab);
}

void CDragonShopUI::createItemShopCell(ITEM_SHOP_TYPE type)
{
    if (!m_pListViewAll)
        return;
    // The old rows go first, since the new ones are appended; otherwise the tabs' entries would
    // pile up.
    m_pListViewAll->removeAllItems();
    const unsigned cells = calculateDragonCellAmount(type);
    // Counts from 1, as calculateDragonIndex expects. Each row is filled before it joins the list.
    for (unsigned cell = 1; cell <= cells; ++cell) {
        CDragonShopCellUI* row = CDragonShopCellUI::createCell();
        row->initData(type, cell);
        m_pListViewAll->pushBackItem(row);
    }
}

// Rewrites just the token text, also when the dialog opens. The rows are not touched here, as they
// listen for the token change themselves.
void CDragonShopUI::buySuccessBack()
{
    if (GetMainPlayer() && m_pTextTokennum)
        setText(m_pTextTokennum, m_tokenTextId, tokens());
}
