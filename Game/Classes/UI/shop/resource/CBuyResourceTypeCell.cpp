/*
 * Shows one shop entry as a row that either uses held items or buys new ones for gold. The creator
 * passes a shop type and a position, and initData() resolves them into the shop id and item id
 * that a later click works with. The held count given to initData() decides both the button's look
 * and the path of the click. Except for energy items and for a player short of gold, the click
 * opens the batch dialog, whose callback sends the use request or asks for the gold first.
 */
#include "Engine/widgets/Text.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "config/item/ItemConfig.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

namespace {

constexpr const char* kAskText = "bag_shop_check_are_you_sure";

// buyWithGold() treats these two types apart: they can still be bought from the question shown
// when gold is short, and their batch dialog goes without the 999 cap.
bool isVipEntry(ITEM_SHOP_TYPE type)
{
    return type == ITEM_SHOP_TYPE::VipPoints || type == ITEM_SHOP_TYPE::VipTime;
}

void sendItemUse(int itemId, int count)
{
    CMSG_ITEM_USE request;
    request.itemId = itemId;
    request.count = count;
    sendMessage(request);
}

const GoldAsk kBuyResource{"resource shop: buy", {.textId = kAskText, .askWhenFree = true}};

/// `pay` runs only on OK with enough gold.
void askToSpend(int64_t gold, std::function<void()> pay)
{
    askToSpendGold(kBuyResource, {.gold = gold}, std::move(pay));
}

} // namespace

// Only remembers which entry the row stands for; initData() has to follow before the row shows
// anything of it. The index is a position in the shop list of the type, not a shop id.
CBuyResourceTypeCell* CBuyResourceTypeCell::createCell(ITEM_SHOP_TYPE type, unsigned index)
{
    auto* cell = createFromFile<CBuyResourceTypeCell>("ui/shop_resources_cell.csb");
    cell->m_type = type;
    cell->m_index = index;
    return cell;
}

void CBuyResourceTypeCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pTextPoints, "m_pTextPoints");
    find(m_pBtnText, "m_pBtnText");
    find(m_pTextBuyUse, "m_pTextBuyUse");
    find(m_pImageStar, "m_pImageStar");
    find(m_pNodeItem, "m_pNodeItem");
    safeVisible(find.get("m_pTextNote"), false);
    onClick("m_pButtonSure", [this] { onClickBuyItem(); });
}

// Stops without touching the texts when there is no player, the index is past the end of the
// type's entries or the item has no config row. The ids for the click are stored only after these
// tests.
void CBuyResourceTypeCell::initData(int ownedCount)
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    m_ownedCount = ownedCount;
    const auto& entries = CItemShopManager::singleton()->getItemShopInfoByType(m_type);
    if (m_index >= entries.size())
        return;
    const ItemShopInfo& entry = entries[m_index];
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(entry.Value.first);
    if (!item)
        return;
    m_shopId = entry.ID;
    m_itemId = entry.Value.first;
    // The icon is added without taking an earlier one away. The resource dialog therefore makes a
    // new cell whenever counts change and runs this once on it.
    if (m_pNodeItem) {
        CActivityBagListCellItem* icon = CActivityBagListCellItem::createCell();
        icon->initData(m_itemId, ownedCount);
        m_pNodeItem->addChild(icon);
    }
    fillText(m_pTextName, TextConfigManager::singleton()->getText(item->NameID));
    const int64_t price = entry.Price.second;
    showShopPrice(m_pTextPoints, AttributeNumber::Gold, price);
    setRefreshUiInfo();
}

// Swaps between the two button looks: with 0 held the buy text and the star show, with 3 held only
// the use text. If either text is missing from the layout, nothing is switched.
void CBuyResourceTypeCell::setRefreshUiInfo()
{
    if (!m_pBtnText || !m_pTextBuyUse)
        return;
    const bool buy = m_ownedCount <= 0;
    safeVisible(m_pTextBuyUse, buy);
    safeVisible(m_pImageStar, buy);
    safeVisible(m_pBtnText, !buy);
    if (buy)
        setText(m_pTextBuyUse, "city_plus_ui_info_btn_2");
    else
        setText(m_pBtnText, "city_plus_ui_info_btn_1");
}

void CBuyResourceTypeCell::onClickBuyItem()
{
    // buyWithGold() dereferences the main player without a test of its own, so this one has to
    // stay ahead of it.
    if (!GetMainPlayer())
        return;
    // The entry is looked up again by id on the click instead of being kept as a pointer, so an
    // entry that has left the shop meanwhile makes the click do nothing.
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(m_shopId);
    if (!entry)
        return;
    if (m_ownedCount != 0)
        useOwned(*entry);
    else
        buyWithGold(*entry);
}

void CBuyResourceTypeCell::useOwned(const ItemShopInfo&) const
{
    // Energy items skip the batch dialog: one tap uses exactly one.
    if (m_type == ITEM_SHOP_TYPE::Energy) {
        sendItemUse(m_itemId, 1);
        return;
    }
    // The player picks from 1 up to the count that initData() was given, so the limit is as fresh
    // as the cell itself.
    UsedItemInBatches::showUI(false, {
                                         .itemId = m_itemId,
                                         .nameTextId = {},
                                         .nameText = nullptr,
                                         .confirmText = nullptr,
                                         .onUse =
                                             [](int itemId, int count) {
                                                 sendItemUse(itemId, count);
                                                 CIndependentShopListUI::closeUI();
                                             },
                                         .count = 1,
                                         .maxCount = m_ownedCount,
                                         .capAt999 = false,
                                         .showBoxValue = true,
                                         .onPreview = m_preview,
                                     });
}

void CBuyResourceTypeCell::buyWithGold(const ItemShopInfo& entry) const
{
    const int64_t price = entry.Price.second;
    // Whole pieces only: 1000 gold at a price of 300 gives 3, and 200 gold gives 0, which takes
    // the branch below.
    const int64_t affordable = affordableCount(GetMainPlayer()->getValue(AttributeNumber::Gold), price);
    // The callbacks copy these values and do not capture the cell, because they run after the
    // player's answer, when a rebuilt list may already have removed it.
    const int shopId = m_shopId;
    const bool vip = isVipEntry(m_type);
    if (affordable <= 0) {
        // The question names the price of a single piece. Its pay step sends a purchase only for
        // the VIP types; for the others it ends there.
        askToSpend(price, [shopId, vip] {
            if (!vip)
                return;
            CItemShopManager::singleton()->reqBuyShopItem(shopId, 1, SHOP_TYPE_BUY_CLICK::BuyAndUse, true);
            CIndependentShopListUI::closeUI();
        });
        return;
    }
    const TextInfo line = purchaseLine(m_itemId, AttributeNumber::Gold, price);
    UsedItemInBatches::showUI(false, {
                                         .itemId = m_itemId,
                                         .nameTextId = {},
                                         .nameText = &line,
                                         .confirmText = nullptr,
                                         .onUse =
                                             [shopId, price](int, int count) {
                                                 // The chosen count leads to a second question about
                                                 // the total, so 3 pieces at 300 ask for 900, and the
                                                 // request goes out only from that question's pay
                                                 // step.
                                                 askToSpend(shopCost(count, price), [shopId, count] {
                                                     CItemShopManager::singleton()->reqBuyShopItem(
                                                         shopId, count, SHOP_TYPE_BUY_CLICK::BuyAndUseBatch, true);
                                                 });
                                             },
                                         .count = 1,
                                         .maxCount = affordable,
                                         .capAt999 = !vip,
                                         .showBoxValue = true,
                                         .onPreview = m_preview,
                                     });
}
