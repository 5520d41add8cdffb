/*
 * Offers two speed-up items for one march, each to be used from the bag or bought with gold and
 * used. Binding attaches the widgets and fixes which shop entry each slot offers; initData then
 * ties the buttons to a march and draws each slot by what the player holds. A tap ends in useItem,
 * which looks up the entry and the item again and sends one request for either path. Binding has
 * to come before initData, which reads the widgets and entry ids stored there.
 */
#include "UI/league/war/LeagueWarSpeedUpCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/enums/ItemShopType.h"
#include "config/shop/CItemShopConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

namespace {

void sendUse(uint64_t marchId, uint8_t mode, int itemOrShopId)
{
    CMSG_MARCH_USE_ITEM request;
    request.marchId = marchId;
    request.useMode = mode;
    request.itemOrShopId = itemOrShopId;
    sendMessage(request);
}

} // namespace

LeagueWarSpeedUpCell* LeagueWarSpeedUpCell::create()
{
    return createFromFile<LeagueWarSpeedUpCell>(SC_UI_FILE_PATH);
}

void LeagueWarSpeedUpCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    setText(find.get<engine::Text>("m_pTextNote_1"), "i_i_n421");
    setText(find.get<engine::Text>("m_pTextNote_2"), "i_i_n422");
    // Slots count from 0 but the layout's names from 1: slot 0 takes m_pTextUse1, m_pButton_Use1
    // and m_pNodeItem_1. The icon is created only where its holder node exists, so itemIcon can
    // stay null.
    for (int slot = 0; slot < 2; ++slot) {
        CellInfo& info = m_slots[slot];
        const std::string n = std::to_string(slot + 1);
        find(info.useLabel, "m_pTextUse" + n);
        find(info.button, "m_pButton_Use" + n);
        find(info.goldIcon, "m_pImageGold" + n);
        find(info.priceLabel, "m_pTextPoints" + n);
        find(m_pNodeItem[slot], "m_pNodeItem_" + n);
        if (m_pNodeItem[slot]) {
            info.itemIcon = ItemCellUI::createItemCell();
            addFitted(m_pNodeItem[slot], info.itemIcon);
        }
    }
    // Which entries the slots offer is fixed; a shop with fewer than two leaves the rest hidden.
    const auto& entries = CItemShopManager::singleton()->getItemShopInfoByType(ITEM_SHOP_TYPE::MarchSpeedUp);
    // With a single entry in the shop list, slot 0 takes its ID and slot 1 gets 0.
    for (size_t slot = 0; slot < m_slots.size(); ++slot)
        m_slots[slot].shopEntryId = slot < entries.size() ? static_cast<unsigned>(entries[slot].ID) : 0;
}

void LeagueWarSpeedUpCell::initData(uint64_t marchId)
{
    m_marchId = marchId;
    for (CellInfo& slot : m_slots) {
        if (slot.button) {
            // Enabled again on each fill, because useItem disables the button after sending an
            // owned item.
            safeEnableButton(slot.button, true);
            const int entry = static_cast<int>(slot.shopEntryId);
            // The handler captures the button, entry and march by value and calls a static method,
            // so it does not depend on the cell's later state. A cell filled for another march
            // needs this new handler, or a tap would still speed up the old one.
            slot.button->onClick([button = slot.button, entry, marchId] { useItem(button, entry, marchId); });
        }
        initCell(slot, slot.shopEntryId);
    }
}

void LeagueWarSpeedUpCell::initCell(CellInfo& slot, unsigned shopEntryId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(static_cast<int>(shopEntryId));
    // Everything in the slot is shown or hidden first; the owned and unowned cases below then
    // narrow that down. The order matters, since this loop would otherwise bring back the label or
    // price just hidden.
    for (engine::Node* node :
         {static_cast<engine::Node*>(slot.button), static_cast<engine::Node*>(slot.priceLabel), slot.goldIcon,
          static_cast<engine::Node*>(slot.useLabel), static_cast<engine::Node*>(slot.itemIcon)})
        safeVisible(node, entry != nullptr);
    if (!entry)
        return;
    const ClientItem* item = ItemManager::singleton()->getItemByID(entry->Value.first);
    const bool owned = item && item->isOwned();
    // Exactly one of the two faces stays: the use label for an owned item, or gold icon and price
    // for one to buy. An entry whose item is unknown counts as not owned.
    safeVisible(slot.useLabel, owned);
    safeVisible(slot.goldIcon, !owned);
    safeVisible(slot.priceLabel, !owned);
    setNumber(slot.priceLabel, entry->Price.second);
    if (!owned)
        showPriceColour(slot.priceLabel, AttributeNumber::Gold, entry->Price.second,
                        TextConfigManager::singleton()->getConfig("shop_resources_gold_red").color);
    if (slot.itemIcon)
        slot.itemIcon->setItemID(entry->Value.first);
}

const GoldAsk kBuyWarSpeedUp{
    "league war speed-up: buy and use",
    {.textId = "bag_shop_check_are_you_sure", .buttonId = "item_pop_btn_01", .checkGold = false}};

void LeagueWarSpeedUpCell::useItem(engine::Widget* sender, int shopEntryId, uint64_t marchId)
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(shopEntryId);
    const ClientItem* item = entry ? ItemManager::singleton()->getItemByID(entry->Value.first) : nullptr;
    // Covers both a missing shop entry and an entry whose item is unknown; nothing is sent for
    // either.
    if (!item)
        return;
    // The two paths send different ids in the same field: the item's id with Owned, the shop
    // entry's id with Buy. The mode tells which one it is.
    if (item->count != 0) {
        sendUse(marchId, CMSG_MARCH_USE_ITEM::Owned, entry->Value.first);
        // Keeps a second tap from sending the request again before the cell is refilled.
        safeEnableButton(dynamic_cast<engine::Button*>(sender), false);
        return;
    }
    // Buy is sent from the callback, not here, and the button stays enabled meanwhile, so a player
    // who declines can tap again.
    askToSpendGold(kBuyWarSpeedUp, {.gold = entry->Price.second},
                   [marchId, shopEntryId] { sendUse(marchId, CMSG_MARCH_USE_ITEM::Buy, shopEntryId); });
}
