/*
 * Shows how long a march still takes and offers items that shorten it; the item list and its cells
 * also serve the recall dialog. A tap sends a use request, and the answer comes back in two
 * separate ways: the shop manager's callback rebuilds the list and plays the effect, while the
 * march message brings new times for the counter and the bar. The dialog computes those times from
 * the march's distance and speed, and closes itself when hardly any time is left. The cells hold
 * their own march id and shop entry, so they do not need to know which dialog they are in.
 */
#include "UI/march/CMarchSpeedUpUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/march/CMarchBackUI.h"
#include "base/Formatting.h"
#include "config/item/ItemConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"

#include <cmath>

namespace {

constexpr int kUseEffect = 1093;
constexpr unsigned kTimeFields = 3;

void showGold(engine::Text* text)
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !text)
        return;
    setStyledText(text, TextConfigManager::singleton()->getConfig("main_currency_gold"),
                  FormateNumber(player->getValue(AttributeNumber::Gold)));
}

} // namespace

MarchSeconds marchSecondsOf(const SMarchSyncInfo& march)
{
    // Guards the divisions below. The zeros returned for a march without speed make updateUiInfo
    // close the dialog.
    if (march.speed <= 0)
        return {};
    const float dx = static_cast<float>(march.fromX) - static_cast<float>(march.toX);
    const float dy = static_cast<float>(march.fromY) - static_cast<float>(march.toY);
    // The straight line and extraDistance are in tiles, while speed and coveredDistance count
    // thousandths of a tile. From (0, 0) to (30, 40) with no extra distance and a speed of 500,
    // the total is 50 / 0.5 = 100 seconds; with 20000 covered, 40 have passed and 60 remain.
    const float total = (std::sqrt(dx * dx + dy * dy) + march.extraDistance) / (static_cast<float>(march.speed) / 1000);
    const float past = static_cast<float>(march.coveredDistance) / static_cast<float>(march.speed);
    return {.total = static_cast<int>(total), .remain = static_cast<int>(total - past)};
}

float marchBarStart(int total, int remain)
{
    const int elapsed = total - remain;
    // Of 200 seconds with 150 remaining, 50 have passed, a share of 25, so the bar starts at 75.
    // If less than one second has passed or the total is not positive, the share is 1 and the bar
    // starts at 99, which also avoids a division by zero.
    const float share = elapsed >= 1 && total > 0 ? static_cast<float>(elapsed) / static_cast<float>(total) * 100 : 1;
    return 100 - share;
}

std::vector<MarchItemOffer> marchItemOffers(ITEM_SHOP_TYPE type)
{
    std::vector<MarchItemOffer> offers;
    const int townHall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    for (const ItemShopInfo& entry : CItemShopManager::singleton()->getItemShopInfoByType(type)) {
        const int owned = ItemManager::singleton()->getItemCount(entry.Value.first);
        // Items that the player holds are listed whatever their price or level. One that has to be
        // bought needs a price other than 0 and a high enough town hall: with Castle 10 and a town
        // hall of 9 it is left out, but owning two of it brings it in.
        if (owned != 0 || (entry.Price.second != 0 && townHall >= entry.Castle))
            offers.push_back({.shopId = entry.ID, .owned = owned});
    }
    return offers;
}

void fillMarchItemList(engine::ListView* list, ITEM_SHOP_TYPE type, uint64_t marchId,
                       const std::function<void()>& onUsed)
{
    if (!list)
        return;
    // Emptying the list first lets the same call refresh it after each use, with new counts and
    // without doubled rows.
    list->removeAllItems();
    for (const MarchItemOffer& offer : marchItemOffers(type)) {
        CMarchSpeedUpItemUI* cell = CMarchSpeedUpItemUI::CreateCell(offer.shopId, offer.owned, marchId);
        // Set after the cell is made, which is early enough, as the callback is only read on a
        // tap.
        cell->onUsed = onUsed;
        list->pushBackItem(cell);
    }
}

CMarchSpeedUpUI::CMarchSpeedUpUI()
{
    // Each of the three registrations refers to this object, so each needs its counterpart in the
    // destructor. One added here without it would leave a call into a destroyed dialog.
    MessageSubject::singleton()->registerListener(this, &CMarchSpeedUpUI::onRevServerMarchMsg);
    CItemShopManager::singleton()->bindMarchSpeedItem(this, [this] { onRevMarchSpeedActionBack(); });
    CUserManager::singleton()->RegListener(this);
}

CMarchSpeedUpUI::~CMarchSpeedUpUI()
{
    MessageSubject::singleton()->unregisterListener(this);
    CItemShopManager::singleton()->unBindMarchSpeedItem(this);
    CUserManager::singleton()->UnRegListener(this);
}

void CMarchSpeedUpUI::handleCustomData(const ShowData& data)
{
    m_marchId = data.marchId;
    m_remainSeconds = data.remainSeconds;
    m_totalSeconds = data.totalSeconds;
}

// The argument is ignored: march and times come from handleCustomData and later from server
// messages. A show while the dialog is open therefore redraws the march it already has.
void CMarchSpeedUpUI::initData(const ShowData&)
{
    updateUiInfo();
}

void CMarchSpeedUpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    if (auto* title = find.get<engine::Text>("Text_6"))
        TextConfigManager::singleton()->getConfig("map_walk_speed_title").applyTo(title);
    safeVisible(find.get<engine::Text>("m_pTextBuildspeedload"), false);
    find(m_pTextBuildspeedloadper, "m_pTextBuildspeedloadper");
    find(m_pLoadingBar, "LoadingBar_1");
    find(m_pLayerBuildspeedlist, "m_pLayerBuildspeedlist");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pTextGoldnum, "m_pTextGoldnum");
}

void CMarchSpeedUpUI::initControls()
{
    updateGoldNum();
    createListCell();
}

void CMarchSpeedUpUI::updateGoldNum()
{
    showGold(m_pTextGoldnum);
}

void CMarchSpeedUpUI::createListCell()
{
    // Speed-ups keep the dialog open: the server's new times redraw it.
    fillMarchItemList(m_pLayerBuildspeedlist, ITEM_SHOP_TYPE::MarchSpeedUp, m_marchId, nullptr);
}

void CMarchSpeedUpUI::updateUiInfo()
{
    if (!m_pTextBuildspeedloadper)
        return;
    // Covers a march about to arrive as well as the zero or negative times that marchSecondsOf can
    // give, so no counter is started with them.
    if (m_remainSeconds <= 1) {
        close();
        return;
    }
    const TextInfo& style = TextConfigManager::singleton()->getConfig("map_walk_speed_time");
    style.applyTo(m_pTextBuildspeedloadper);
    // Each server message comes through here again, so the running action has to stop first, or
    // the old and the new counter would both write to this text.
    m_pTextBuildspeedloadper->stopAllActions();
    m_pTextBuildspeedloadper->runAction(CTimeTextCounterAction::create(style.text, m_remainSeconds, 0, kTimeFields));
    if (m_pLoadingBar) {
        m_pLoadingBar->stopAllActions();
        // The bar runs from its starting share down to 0 in exactly the remaining seconds, so it
        // empties when the counter reaches 0.
        m_pLoadingBar->runAction(
            CArcLoadingBarProgressAction::create(marchBarStart(m_totalSeconds, m_remainSeconds), 0, m_remainSeconds));
    }
    CItemShopManager::singleton()->setMarchSpeedEndingTime(m_remainSeconds);
}

void CMarchSpeedUpUI::onRevServerMarchMsg(const CMSG_SYNC_MARCH& message)
{
    // The search below returns an iterator into this member, so the copy has to be made before it.
    m_marches = message.marches;
    const auto mine = std::find_if(m_marches.begin(), m_marches.end(),
                                   [this](const SMarchSyncInfo& march) { return march.marchId == m_marchId; });
    // A message that does not mention this march leaves the times and the running counter alone.
    if (mine == m_marches.end())
        return;
    const MarchSeconds seconds = marchSecondsOf(*mine);
    m_totalSeconds = seconds.total;
    m_remainSeconds = seconds.remain;
    updateUiInfo();
}

void CMarchSpeedUpUI::onRevMarchSpeedActionBack()
{
    // The use has changed how many items are held, and a cell's count is fixed when it is made, so
    // the cells are built anew. The times are not touched here; they follow with the march
    // message.
    createListCell();
    playEffect();
}

void CMarchSpeedUpUI::playEffect()
{
    if (m_pNodeEffect)
        IEffect::createFromID(kUseEffect, m_pNodeEffect);
}

void CMarchSpeedUpUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Gold)
        updateGoldNum();
}

CMarchSpeedUpItemUI* CMarchSpeedUpItemUI::CreateCell(int shopEntryId, int ownedCount, unsigned long long marchId)
{
    // bindController finds the shop entry through m_shopId, so the data is handed to create as a
    // set-up step and not set on the finished cell.
    return create([&](CMarchSpeedUpItemUI& cell) { cell.setData(shopEntryId, ownedCount, marchId); });
}

bool CMarchSpeedUpItemUI::initControls(int shopEntryId, int ownedCount, unsigned long long marchId)
{
    setData(shopEntryId, ownedCount, marchId);
    return initialize();
}

void CMarchSpeedUpItemUI::setData(int shopEntryId, int ownedCount, unsigned long long marchId)
{
    m_shopId = shopEntryId;
    m_ownedCount = ownedCount;
    m_marchId = marchId;
}

void CMarchSpeedUpItemUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // Bound before the lookup, so the button has its handler even when the entry or item is
    // unknown; the handler looks the entry up again and does nothing without it.
    onClick("m_pButtonTwo", [this] { onClickBuyMarchSpeedUpItem(); });
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(m_shopId);
    const ItemCfgInfo* item = entry ? ItemConfig::singleton()->getItemInofByID(entry->Value.first) : nullptr;
    if (!item)
        return;
    setText(find.get<engine::Text>("m_pTextAdd"), "map_walk_speed_item_name", tableText(item->NameID));
    setText(find.get<engine::Text>("m_pTextExplanation"), "map_walk_speed_item_text", item->getDepictText());
    find(m_pTextGet, "m_pTextGet");
    find(m_pTextGold, "m_pTextGold");
    find(m_pImage_2, "Image_2");
    if (find(m_pTextUse, "m_pTextUse"))
        fillText(m_pTextUse);
    if (auto* holder = find.get<engine::Node>("m_pLayerItem")) {
        m_icon = ItemCellUI::createItemCell();
        m_icon->setItemID(entry->Value.first);
        holder->addChild(m_icon);
    }
    // Has to come last: it writes to the icon and the labels found above and skips those that are
    // still null.
    updateUiInfo();
}

void CMarchSpeedUpItemUI::updateUiInfo()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    if (m_icon)
        m_icon->setItemCount(m_ownedCount);
    // A held item shows the use label in place of the buy label, the price and its picture.
    // Nothing below makes those visible again, which works because fillMarchItemList replaces
    // cells instead of giving them a new count.
    if (m_ownedCount > 0) {
        safeVisible(m_pTextUse, true);
        safeVisible(m_pTextGet, false);
        safeVisible(m_pTextGold, false);
        safeVisible(m_pImage_2, false);
        return;
    }
    if (m_pTextGet)
        TextConfigManager::singleton()->getConfig(m_buyTextId).applyTo(m_pTextGet);
    safeVisible(m_pTextUse, false);
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(m_shopId);
    if (m_pTextGold && entry) {
        showPriceText(m_pTextGold, AttributeNumber::Gold, entry->Price.second, "shop_resources_gold",
                      "shop_resources_gold_red");
    }
}

// The mode decides what the id means: Owned takes the item's id, Buy the id of the shop entry.
// Passing one with the other mode would name the wrong thing.
void CMarchSpeedUpItemUI::sendUse(uint8_t mode, int itemOrShopId) const
{
    CMSG_MARCH_USE_ITEM request;
    request.marchId = m_marchId;
    request.useMode = mode;
    request.itemOrShopId = itemOrShopId;
    MessageSubject::singleton()->sendMessage(request);
}

const GoldAsk kBuyMarchSpeedUp{"march speed-up: buy and use",
                               {.textId = "bag_shop_check_are_you_sure", .buttonId = "item_pop_btn_01"}};

void CMarchSpeedUpItemUI::onClickBuyMarchSpeedUpItem()
{
    const ItemShopInfo* entry = CItemShopManager::singleton()->getItemShopInfoByShopId(m_shopId);
    if (!entry)
        return;
    if (m_ownedCount != 0) {
        sendUse(CMSG_MARCH_USE_ITEM::Owned, entry->Value.first);
        // In the recall dialog this callback closes the dialog that holds the cell. The static
        // close after it touches no member, so it does not matter whether the cell still exists.
        engine::callCopyOf(onUsed);
        CMarchBackUI::closeUI();
        return;
    }
    if (!GetMainPlayer())
        return;
    const uint64_t marchId = m_marchId;
    const int shopId = m_shopId;
    // The flag is set below once the player has confirmed a purchase; while it holds, further
    // purchases are sent without the question.
    if (CWatchTowerManager::singleton()->isMarchSpeedTip()) {
        sendUse(CMSG_MARCH_USE_ITEM::Buy, shopId);
        CMarchBackUI::closeUI();
        engine::callCopyOf(onUsed);
        return;
    }
    // The box may outlive this cell: it keeps what it needs to send the request itself.
    askToSpendGold(kBuyMarchSpeedUp, {.gold = entry->Price.second}, [marchId, shopId, used = onUsed] {
        // Written out instead of calling sendUse, which would need the cell for its march id.
        CMSG_MARCH_USE_ITEM request;
        request.marchId = marchId;
        request.useMode = CMSG_MARCH_USE_ITEM::Buy;
        request.itemOrShopId = shopId;
        MessageSubject::singleton()->sendMessage(request);
        // Set only here, after the player has agreed, so turning the question down leaves it in
        // place for the next tap.
        CWatchTowerManager::singleton()->setMarchSpeedTip(true);
        CMarchBackUI::closeUI();
        engine::callCopyOf(used);
    });
}
