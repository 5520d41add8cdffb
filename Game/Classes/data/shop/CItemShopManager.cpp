/*
 * Keeps the item shop's entries in memory and turns shop, VIP, march item and rare find messages
 * into windows, tips and listener calls. Entries come first from the local config table at VIP
 * login, then from the server's reply, and both pass through setItemShopData, which rebuilds the
 * lookups by id and by type. A purchase runs from reqBuyShopItem to onBought, linked by the
 * remembered click. init has to run before the rest, since it registers the message handlers and
 * creates the march timer.
 */
#include "data/shop/CItemShopManager.h"

#include "UI/city/main/CMarqueeUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/CMarchBackUI.h"
#include "UI/march/CMarchSpeedUpUI.h"
#include "UI/shop/vip/VipLoginUI.h"
#include "UI/shop/vip/VipLvUpUI.h"
#include "app/audio/AudioManager.h"
#include "app/windows/CPopWindowManager.h"
#include "base/Countdown.h"
#include "config/display/CImagePathConfig.h"
#include "config/notice/NoctiveGetConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CLogicStateManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/itemShop.h"

#include <algorithm>

namespace {

constexpr uint16_t kPurchaseSound = 88;
constexpr int kMarchSpeedUpMessageBox = 7;

/// The entries that have a price and that the town hall's level unlocks.
std::vector<ItemShopInfo> onOffer(std::vector<ItemShopInfo> entries)
{
    // Both levels are compared as unsigned, so a negative entry level would become huge and drop
    // the entry. With a town hall at 10, an entry for level 10 stays and one for 11 goes.
    const auto hallLevel =
        static_cast<unsigned>(CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
    std::erase_if(entries, [&](const ItemShopInfo& entry) {
        return static_cast<unsigned>(entry.Castle) > hallLevel || entry.Price.second == 0;
    });
    return entries;
}

// Decides whether onBought plays the reward effect. Purchases from other places still reach the
// listeners.
bool showsGoods(SHOP_TYPE_BUY_CLICK click)
{
    using enum SHOP_TYPE_BUY_CLICK;
    return click == ItemShop || click == LeagueShop || click == DragonShop;
}

} // namespace

// Fills the notice's text by the kind of its config row. A type without a row gives an empty
// string, while a hero or item id that is not found falls through to the text with nothing filled
// in.
SSString describeNoticeGet(const CMSG_NOTICE_GET& find)
{
    const Stu_NoticeGet* const row =
        NoctiveGetConfig::singleton()->getNoctiveConfigByID(static_cast<NoticeGetType>(find.type));
    if (!row)
        return {};
    const Stu_NoticeGet& notice = *row;
    const SSStringForUI text(tableText(notice.ContentTid));
    if (notice.ID == NoticeGetType::Hero) {
        if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(find.id))
            return text.format(find.playerName, hero->getNameText());
    }
    if (notice.ID == NoticeGetType::Item) {
        if (const ClientItem* const item = ItemManager::singleton()->getItemByID(find.id)) {
            // The item text takes three arguments in the order player, way of getting it, item
            // name; the hero text takes two.
            const SSString how = tableText(find.flag == 1 ? "system_broadcas_text_5" : "system_broadcas_text_4");
            return text.format(find.playerName, how, tableText(item->info->NameID));
        }
    }
    return text.text();
}

void CItemShopManager::init()
{
    CLogicStateManager::singleton()->addLogicState(this);
    CUserManager::singleton()->RegListener(this);

    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CItemShopManager::onShopList);
    hub->registerListener(this, &CItemShopManager::onBought);
    hub->registerListener(this, &CItemShopManager::onVipLogin);
    hub->registerListener(this, &CItemShopManager::onVipItemUsed);
    hub->registerListener(this, &CItemShopManager::onMarchItemUsed);
    hub->registerListener(this, &CItemShopManager::onRareFind);

    // The callback captures nothing and only closes the speed-up window. setMarchSpeedEndingTime
    // uses this timer without a null check, so it must exist by then.
    m_marchArrival = DelayCaller::create([](int) { CMarchSpeedUpUI::closeUI(); });
}

// Returns every entry of the type, including those locked or without a price. The reference points
// into the map that setItemShopData clears, so don't hold it across a reload.
const std::vector<ItemShopInfo>& CItemShopManager::getItemShopInfoByType(ITEM_SHOP_TYPE type) const
{
    return findRowOrEmpty(m_entriesByType, type);
}

std::vector<ItemShopInfo> CItemShopManager::getItemShopInfoByHotItem() const
{
    // Works on a filtered copy, so erasing here leaves the stored entries alone. What remains is
    // unlocked, priced, hot and sold for gold.
    std::vector<ItemShopInfo> entries = onOffer(m_entries);
    std::erase_if(entries, [](const ItemShopInfo& entry) {
        return !entry.hot || entry.Price.first != static_cast<int>(AttributeNumber::Gold);
    });
    return entries;
}

std::vector<ItemShopInfo> CItemShopManager::getItemShopInfoShowItem(ITEM_SHOP_TYPE type) const
{
    return onOffer(getItemShopInfoByType(type));
}

void CItemShopManager::setItemShopData(std::vector<ItemShopInfo> entries)
{
    // The parameter is empty after the move, so the loop below has to read the member. If an id
    // occurs twice, the later entry wins in the id lookup, but both stay in the type list.
    m_entries = std::move(entries);
    m_entriesById.clear();
    m_entriesByType.clear();
    for (const ItemShopInfo& entry : m_entries) {
        m_entriesById[entry.ID] = entry;
        m_entriesByType[entry.Type].push_back(entry);
    }
}

void CItemShopManager::reqItemShopInfo() const
{
    CMSG_ITEM_SHOP_INFO_REQUEST request;
    request.version = m_version;
    sendMessage(request);
}

void CItemShopManager::onShopList(const CMSG_SYN_ITEM_SHOP_INFO& message)
{
    std::vector<ItemShopInfo> entries;
    for (const CMSG_SYN_ITEM_SHOP_INFO::Entry& entry : message.entries) {
        // Price holds kind then amount, and Value holds item id then count. The filters rely on
        // this order: Price.second is tested for zero and Price.first for gold.
        entries.push_back({.ID = entry.shopId,
                           .Type = static_cast<ITEM_SHOP_TYPE>(entry.type),
                           .Castle = entry.hallLevel,
                           .hot = entry.hot,
                           .Price = {entry.priceKind, entry.price},
                           .Value = {entry.itemId, entry.itemCount}});
    }
    setItemShopData(std::move(entries));
}

void CItemShopManager::reqBuyShopItem(int shopId, int count, SHOP_TYPE_BUY_CLICK click, bool useAtOnce)
{
    // Stored before sending, because onBought reads it to choose whether to show the goods.
    m_lastClick = click;
    CMSG_ITEM_SHOP_BUY_REQUEST request;
    request.shopId = shopId;
    request.count = count;
    request.useAtOnce = useAtOnce;
    sendMessage(request);
    AudioManager::singleton()->PlayEffect(kPurchaseSound);
}

void CItemShopManager::onBought(const CMSG_ITEM_SHOP_BUY_RETURN& message)
{
    const ItemShopInfo* const entry = getItemShopInfoByShopId(message.shopId);
    if (entry && showsGoods(m_lastClick))
        RewardEffect::showReward({{.kind = RewardInfo::Kind::Item, .id = entry->Value.first, .amount = message.count}});
    // Runs even when the shop id is unknown, so listeners hear of every purchase reply.
    m_purchaseListeners.notify();
}

void CItemShopManager::bindDragonShop(const CallbackOwner* owner, std::function<void()> callback)
{
    // These listeners are called after a purchase from any shop, not just the dragon shop.
    m_purchaseListeners.bind(owner, std::move(callback));
}

void CItemShopManager::bindMarchSpeedItem(const CallbackOwner* owner, std::function<void()> callback)
{
    m_marchItemListeners.bind(owner, std::move(callback));
}

// Finds out what the used item does from the shop type that sells it. The search covers the
// unfiltered lists, so the hall level doesn't matter, and the first matching type wins: an item
// listed under both MarchSpeedUp and MarchRecall gets the speed-up tip.
void CItemShopManager::onMarchItemUsed(const CMSG_ANSWER_USE_SPECIAL_ITEM& message)
{
    using enum ITEM_SHOP_TYPE;
    if (message.result != 0)
        return;
    const auto sellsIt = [&](const ItemShopInfo& entry) { return entry.Value.first == message.itemId; };
    for (const ITEM_SHOP_TYPE type : {MarchSpeedUp, MarchRecall, LeagueRecall}) {
        const std::vector<ItemShopInfo>& entries = getItemShopInfoByType(type);
        if (std::any_of(entries.begin(), entries.end(), sellsIt)) {
            showSysTemTipByMarchAction(type);
            return;
        }
    }
}

void CItemShopManager::showSysTemTipByMarchAction(ITEM_SHOP_TYPE type)
{
    // Fetched before the type is looked at, so without this row a recall also shows no tip,
    // notifies nobody and leaves the march window open.
    const MessageBoxConfig* const box = CClientGlobalConfig::singleton()->getMessageConfig(kMarchSpeedUpMessageBox);
    if (!box)
        return;

    SSString title;
    SSString text;
    if (type == ITEM_SHOP_TYPE::MarchSpeedUp) {
        title = tableText(box->title);
        text = tableText(box->content);
    } else if (type == ITEM_SHOP_TYPE::MarchRecall || type == ITEM_SHOP_TYPE::LeagueRecall) {
        title = tableText("world_march_recall_title");
        text = tableText(type == ITEM_SHOP_TYPE::MarchRecall ? "world_march_recall_text" : "world_legion_recall_text");
    }
    const std::string& image = CImagePathConfig::singleton()->getPath("item_421");
    CSystemTip::show({.imagePath = image.c_str(), .firstLine = &title, .secondLine = &text});

    m_marchItemListeners.notify();
    CMarchBackUI::closeUI();
}

void CItemShopManager::setMarchSpeedEndingTime(int seconds)
{
    // Zero or a negative time returns early and leaves a countdown already running untouched.
    if (seconds < 1)
        return;
    // Stops the earlier countdown so that the latest time counts: 90 followed by 30 closes the
    // window 30 seconds after the second call.
    m_marchArrival->pause();
    m_marchArrival->start(delayOfSeconds(seconds));
}

void CItemShopManager::onVipLogin(const CMSG_VIP_LOGIN_INFO& message)
{
    m_vipLogin = {message.show, message.loginDays, message.points, message.nextPoints};
    if (message.show)
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::VipLogin, CPopWindowManager::showDialog<VipLoginUI>);
    onChange();

    // Fills the shop from the local table first, so there are entries to show while the request is
    // under way. The reply then replaces them all.
    const CItemShopConfig* const table = CItemShopConfig::singleton();
    setCurItemShopVersion(table->getCurItemShopVersion());
    setItemShopData(table->getVecItemshopCfgInfo());
    reqItemShopInfo();
}

void CItemShopManager::onVipItemUsed(const CMSG_VIP_ITEM_RESULT& message)
{
    if (const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(message.itemId))
        CSystemTip::showTid("vip_time_get_tip", tableText(item->NameID), message.value);
}

void CItemShopManager::setVipEndingTime(int seconds)
{
    m_vipEnd = endAfterSeconds(seconds);
}

void CItemShopManager::calculateState()
{
    // This is a reference, so assigning to it below is what delivers the effects. A VIP level
    // without a config row assigns nothing.
    std::vector<int>& effectIds = getClearVec();
    const auto level = static_cast<int>(GetMainPlayer()->getValue(AttributeNumber::VipLevel));
    if (const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level))
        effectIds = row->effectIds;
}

void CItemShopManager::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute != AttributeNumber::VipLevel)
        return;
    onChange();
    VipLvUpUI::showUI();
}

void CItemShopManager::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    if (attribute == ExtraAttributeNumber::VipEndTime)
        onChange();
}

void CItemShopManager::onRareFind(const CMSG_NOTICE_GET& message)
{
    // Checked here because describeNoticeGet returns an empty string for an unknown type, which
    // would run a blank line across the marquee.
    if (!NoctiveGetConfig::singleton()->getNoctiveConfigByID(static_cast<NoticeGetType>(message.type)))
        return;
    CMarqueeUI::showUI(true, {.notices = {{.value = 0, .text = describeNoticeGet(message)}}});
}
