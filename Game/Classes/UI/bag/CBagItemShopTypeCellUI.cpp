/*
 * Shows one row of a shop list, holding up to two entries, and carries a click on a price through
 * to the purchase request. initData picks the row's entries by number, fillEntry shows each of
 * them, and goldChange prices them again whenever a shop currency changes. A buy click is routed
 * by the row's currency, not by its shop type. Each of the three purchase paths looks the entry up
 * again by shop id, limits the count to what the balance pays for, and sends the request from a
 * callback. Those callbacks hold ids and prices but not the cell, so a dialog does not depend on
 * the row still being in the list.
 */
#include "UI/bag/CBagItemShopTypeCellUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "base/Formatting.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

#include <algorithm>

namespace {

constexpr const char* kAskText = "bag_shop_check_are_you_sure";

std::vector<ItemShopInfo> entriesOf(ITEM_SHOP_TYPE type)
{
    const CItemShopManager& shops = *CItemShopManager::singleton();
    // Hot entries come from a query of their own. For the other types this is the query that
    // bagShopRows counts, so row numbers and entries agree.
    return type == ITEM_SHOP_TYPE::Hot ? shops.getItemShopInfoByHotItem() : shops.getItemShopInfoShowItem(type);
}

SSString grouped(int64_t number)
{
    return SSString(FormatThousandsSeparator(number));
}

/// The count dialog of a purchase: at most 999 at a time, and no owned-count rule.
void askCount(int itemId, int64_t maximum, std::function<void(int, int)> onUse, std::string nameTextId = kAskText,
              const TextInfo* nameText = nullptr, const TextInfo* confirmText = nullptr)
{
    // The two texts are passed as pointers, and callers point them at local variables, which exist
    // only until this call returns to them. The callback receives the item id and the chosen
    // count, in that order.
    UsedItemInBatches::showUI(false, {.itemId = itemId,
                                      .nameTextId = std::move(nameTextId),
                                      .nameText = nameText,
                                      .confirmText = confirmText,
                                      .onUse = std::move(onUse),
                                      .count = 1,
                                      .maxCount = maximum,
                                      .capAt999 = true,
                                      .showBoxValue = false});
}

} // namespace

CBagItemShopTypeCellUI::CBagItemShopTypeCellUI()
{
    CUserManager::singleton()->RegListener(this);
}

CBagItemShopTypeCellUI::~CBagItemShopTypeCellUI()
{
    // Rows come and go with each change of tab, so every one has to take its own pointer back out
    // of the manager.
    CUserManager::singleton()->UnRegListener(this);
}

CBagItemShopTypeCellUI* CBagItemShopTypeCellUI::createCell()
{
    return createFromFile<CBagItemShopTypeCellUI>(SC_UI_FILE_PATH);
}

void CBagItemShopTypeCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    struct Names {
        ShopEntryControls::Names shown;
        const char* buy;
        const char* dragon;
        const char* league;
        const char* fresh;
        const char* hot;
    };
    // The names cannot be built from the index: the first price is m_pTextItemcost_0 but the
    // second m_pTextItemcost_2, and some first names carry no number. The table order gives the
    // index that the click handlers pass on.
    static constexpr Names kNames[] = {
        {{"Panel_1", "m_pLayerBaglistback_1", "m_pEffectText_1", "m_pTextItemname_1", "m_pTextItemcost_0"},
         "m_pButtonItemcost_1",
         "m_pDragonGoldFirst",
         "m_pLeagueGoldFirst",
         "m_pPanel_New",
         "m_pPanel_Hot"},
        {{"Panel_2", "m_pLayerBaglistback_2", "m_pEffectText_2", "m_pTextItemname_2", "m_pTextItemcost_2"},
         "m_pButtonItemcost_2",
         "m_pDragonGoldSecond",
         "m_pLeagueGoldSecond",
         "m_pPanel_New_2",
         "m_pPanel_Hot_2"},
    };
    for (size_t i = 0; i < 2; ++i) {
        const Names& names = kNames[i];
        Entry& entry = m_controls[i];
        entry.bind(find, names.shown);
        find(entry.dragonMark, names.dragon);
        find(entry.leagueMark, names.league);
        // The two badges are hidden here and not kept in the entry, so filling the row later does
        // not bring them back.
        safeVisible(find.get(names.fresh), false);
        safeVisible(find.get(names.hot), false);
        onClick(names.shown.holder, [this, i] { onClickItem(i); });
        onClick(names.buy, [this, i] { onClickBuy(i); });
    }
}

void CBagItemShopTypeCellUI::initData(ITEM_SHOP_TYPE shopType, unsigned row, AttributeNumber currency)
{
    m_shopType = shopType;
    m_row = row;
    m_currency = currency;
    for (Entry& entry : m_controls) {
        // The currency marks are set before the check for a player, so they match the shop even
        // when the rest stays unfilled.
        safeVisible(entry.dragonMark, currency == AttributeNumber::DragonTokens);
        safeVisible(entry.leagueMark, currency == AttributeNumber::LeagueHonour);
    }
    if (!GetMainPlayer())
        return;
    const std::vector<ItemShopInfo> entries = entriesOf(shopType);
    // Counts entries from 1: row 1 holds entries 1 and 2, row 3 holds 5 and 6. In a list of 5, row
    // 3 gets entry 5 at index 4 and has no second one. Row 0 would wrap around to a huge number
    // and is caught by the check below.
    const size_t first = 2 * static_cast<size_t>(row) - 1;
    if (row == 0 || first > entries.size()) {
        safeVisible(m_controls[0].panel, false);
        return;
    }
    if (first + 1 > entries.size()) {
        safeVisible(m_controls[1].panel, false);
        m_hasSecond = false;
    }
    // The entries are kept in the cell, as later price updates and buy clicks read them without
    // asking the manager for the list again.
    m_entries[0] = entries[first - 1];
    if (m_hasSecond)
        m_entries[1] = entries[first];
    fillEntry(0);
    if (m_hasSecond)
        fillEntry(1);
    // Comes last because it reads the prices from m_entries, which have just been set.
    goldChange();
}

void CBagItemShopTypeCellUI::fillEntry(size_t index)
{
    const int itemId = m_entries[index].Value.first;
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(itemId);
    if (!item)
        return;
    Entry& entry = m_controls[index];
    // Set only once the item is known to the item table. For an unknown item the method has
    // returned by now, and no id is stored for onClickItem to open.
    m_items[index] = itemId;
    IbaseBagList* icon = entry.showGoods(itemId, *item);
    if (!icon)
        return;
    if (entry.name) {
        setText(entry.name, entry.nameFormat, SSString(icon->getName()));
        runShowLongTextAction(entry.name);
    }
}

// Prices both halves in the row's currency and hands over two text ids, the second for a price
// shown in red. Without a player there is no balance to compare with, and the texts stay as they
// are.
void CBagItemShopTypeCellUI::goldChange()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    // Amounts and prices are compared in 64 bits: a large balance must not wrap below a price.
    for (size_t i = 0; i < 2; ++i) {
        const int64_t price = m_entries[i].Price.second;
        showPriceText(m_controls[i].price, m_currency, price, "shop_resources_gold", "shop_resources_gold_red",
                      grouped(price));
    }
}

void CBagItemShopTypeCellUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // Listens to all three shop currencies and not just the row's own. A change in another one
    // only repeats the same result, since goldChange compares with m_currency.
    if (attribute == AttributeNumber::Gold || attribute == AttributeNumber::DragonTokens ||
        attribute == AttributeNumber::LeagueHonour)
        goldChange();
}

void CBagItemShopTypeCellUI::onClickItem(size_t index)
{
    if (m_items[index] != 0)
        CItemViewUI::showUI(false, {.itemId = m_items[index], .anchor = m_controls[index].holder});
}

void CBagItemShopTypeCellUI::onClickBuy(size_t index) const
{
    // The second half may be empty in the last row of an odd list; its entry was not filled, so
    // there is nothing to buy.
    if (index == 1 && !m_hasSecond)
        return;
    buyItemLogic(m_entries[index].ID, m_entries[index].Value.first);
}

void CBagItemShopTypeCellUI::buyItemLogic(int shopId, int itemId) const
{
    // These are the three currencies that bagShopCurrency can return. A row given another one
    // shows its entries, but its buy button does nothing.
    switch (m_currency) {
    case AttributeNumber::Gold:
        itemShopLogic(shopId, itemId);
        return;
    case AttributeNumber::DragonTokens:
        dragonShopLogic(shopId, itemId);
        return;
    case AttributeNumber::LeagueHonour:
        leagueShopLogic(shopId, itemId);
        return;
    default:
        return;
    }
}

// A gold purchase asks twice: kBuyOne goes with the price of a single piece before the count
// dialog opens, kBuyCount with the cost of the whole count after it closes with a choice.
const GoldAsk kBuyOne{
    "item shop: buy, short of one", {.unasked = true}, GoldShortBox{.textId = kAskText, .buttonId = "item_pop_btn_01"}};
const GoldAsk kBuyCount{"item shop: buy the count chosen", {.textId = kAskText, .askWhenFree = true}};

void CBagItemShopTypeCellUI::itemShopLogic(int shopId, int itemId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(shopId);
    const PlayerUser* player = GetMainPlayer();
    if (!entry || !player)
        return;
    // A price of 0 or less is treated as 1, so that working out how many the balance buys has a
    // positive number to go by. The price is copied because the callbacks below run later and do
    // not hold the entry.
    const int64_t price = std::max<int64_t>(entry->Price.second, 1);
    // A player short of one is told so and offered gold; the count picked goes up to what the gold buys.
    askToSpendGold(kBuyOne, {.gold = price}, [itemId, shopId, price] {
        const TextInfo line = purchaseLine(itemId, AttributeNumber::Gold, price);
        // The balance is read at this point and not before the first ask, since the player may
        // have gained gold in between. The limit then follows the new amount.
        askCount(
            itemId, affordableCount(GetMainPlayer()->getValue(AttributeNumber::Gold), price),
            [shopId, price](int, int count) {
                askToSpendGold(kBuyCount, {.gold = shopCost(count, price)}, [shopId, count] {
                    // Reached only when the second ask has gone through; until then nothing has
                    // been sent.
                    CItemShopManager::singleton()->reqBuyShopItem(shopId, count, SHOP_TYPE_BUY_CLICK::ItemShop, false);
                });
            },
            {}, &line);
    });
}

void CBagItemShopTypeCellUI::dragonShopLogic(int shopId, int itemId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(shopId);
    const PlayerUser* player = GetMainPlayer();
    if (!entry || !player)
        return;
    const int64_t price = std::max<int64_t>(entry->Price.second, 1);
    const int64_t affordable = affordableCount(player->getValue(AttributeNumber::DragonTokens), price);
    // Short of even one piece, the player gets a tip and the count dialog does not open.
    if (affordable <= 0) {
        CSystemTip::showTid("dragonshop_less_info");
        return;
    }
    const TextInfo line = purchaseLine(itemId, AttributeNumber::DragonTokens, price);
    askCount(
        itemId, affordable,
        [shopId](int, int count) {
            // Sent straight from the count dialog, without the confirm box that the league shop
            // puts in between.
            CItemShopManager::singleton()->reqBuyShopItem(shopId, count, SHOP_TYPE_BUY_CLICK::DragonShop, false);
        },
        {}, &line);
}

void CBagItemShopTypeCellUI::leagueShopLogic(int shopId, int itemId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(shopId);
    const PlayerUser* player = GetMainPlayer();
    if (!entry || !player)
        return;
    const int64_t honour = player->getValue(AttributeNumber::LeagueHonour);
    // Also keeps the division below valid, as a price of 0 would otherwise be the divisor. With
    // 900 honour and a price of 400 the limit is 900 / 400 = 2, and the 100 left over buys
    // nothing.
    const int64_t price = std::max<int64_t>(entry->Price.second, 1);
    if (honour < price) {
        CSystemTip::showTid("honor_value_insufficient_tips");
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // The count is paid in honour, not gold: the line above it names what is bought, the confirm box the price.
    TextInfo title = texts.getConfig(kAskText);
    // The title is a copy of the configured text, so only this dialog gets the item's name, while
    // the other settings of that text are kept. An item missing from the table leaves the line
    // blank.
    const ItemCfgInfo* bought = ItemConfig::singleton()->getItemInofByID(itemId);
    title.text = bought ? texts.getText(bought->NameID) : SSString();
    askCount(
        itemId, honour / price,
        [shopId, price](int boughtId, int count) {
            // The name comes from the item table: buying an item the player holds none of is what a shop is for.
            const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(boughtId);
            const SSString name = item ? TextConfigManager::singleton()->getText(item->NameID) : SSString();
            ConfirmParam param;
            // Has to come before the fields are set, or it would clear them again.
            param.reset();
            TextInfo content;
            // The order of the arguments is fixed by the text: total cost, item name, count.
            content.text = tableText("guild_msg_shop_buy", grouped(shopCost(count, price)), name, grouped(count));
            param.content = &content;
            param.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
            CMessageBoxMgr::singleton()->showConfirm(param, [shopId, count](const eMessageBoxEvent& event) {
                // The box reports other events here as well. Only Confirm sends the request; after
                // any other the purchase is dropped.
                if (event == eMessageBoxEvent::Confirm)
                    CItemShopManager::singleton()->reqBuyShopItem(shopId, count, SHOP_TYPE_BUY_CLICK::LeagueShop,
                                                                  false);
            });
        },
        {}, &title, &texts.getConfig("ui_msg_quit_btn"));
}
