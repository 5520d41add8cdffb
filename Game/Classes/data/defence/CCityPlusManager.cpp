/*
 * Holds the city's running boosts and their cool-downs, sends requests to use or buy boost items,
 * and keeps the boost screens up to date. The server's lists replace the stored records whole, so
 * a pointer from a look-up must not be kept past the next message. A use passes isCanSend first; a
 * shield goes to the server for a check, and onShieldChecked sends the real request later, after
 * the player's consent if there is a warning. Changes to the boosts reach the screens once, at the
 * end of the frame.
 */
#include "data/defence/CCityPlusManager.h"

#include "Engine/scene/Scheduler.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "config/buff/CBuffConfig.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CCityPlusConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CLogicStateManager.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"

namespace {

constexpr const char* kRefreshKey = "refresh";

// Finds the row of an item whether or not the bag holds one; heldItemRow is the stricter form.
const ItemCfgInfo* itemRow(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    return item ? item->info : nullptr;
}

/// The table row of an item that the bag holds at least one of; null for one that it does not hold.
const ItemCfgInfo* heldItemRow(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    return item && item->isOwned() ? item->info : nullptr;
}

/// The boosts that the items of a kind start, in table order. Items that the bag does not hold count too: a boost
/// bought and used at once leaves none behind, and it runs and cools down all the same.
std::vector<int> boostIdsOf(int kind)
{
    std::vector<int> ids;
    if (const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(kind)) {
        for (const CityPlus::Item& item : row->items) {
            if (const ItemCfgInfo* info = itemRow(item.ItemId))
                ids.push_back(info->Value);
        }
    }
    return ids;
}

template <class... Values>
void showConfirmBox(MessageBoxCallback callback, const std::string& textId, const Values&... values)
{
    // The text is copied before its placeholders are filled, so the values do not end up in the
    // shared text table.
    TextInfo content = TextConfigManager::singleton()->getConfig(textId);
    content.text = content.filled(values...);
    ConfirmParam param;
    param.content = &content;
    CMessageBoxMgr::singleton()->showConfirm(param, std::move(callback));
}

void explainCoolDown(int kind, int secondsLeft)
{
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(kind);
    // A kind without a row still gets its message, with an empty name.
    const SSString name = row ? TextConfigManager::singleton()->getText(row->NameTid) : SSString();
    showConfirmBox(nullptr, "city_plus_item_use_cd_note", name, FormatTime(secondsLeft, E_FormateTimeType::Seconds));
}

} // namespace

int CityPlusData::secondsLeft() const
{
    return secondsUntil(endTime);
}

int CityPlusCDData::secondsLeft() const
{
    return secondsUntil(endTime);
}

CCityPlusManager::~CCityPlusManager()
{
    // The scheduled refresh captures this object, so it must not run after the object is gone.
    engine::Scheduler::instance().unschedule(this, kRefreshKey);
}

void CCityPlusManager::init()
{
    CLogicStateManager::singleton()->addLogicState(this);
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CCityPlusManager::onBoosts);
    hub->registerListener(this, &CCityPlusManager::onItemUsed);
    hub->registerListener(this, &CCityPlusManager::onCoolDowns);
    hub->registerListener(this, &CCityPlusManager::onShieldChecked);

    // Gives each kind in the table an entry that ends now and has a total of 0. The first boost
    // list from the server clears these entries.
    for (const CityPlus& row : CCityPlusConfig::singleton()->getAllConfig())
        m_boosts[row.PlusType] = {row.PlusType, endAfterSeconds(0), 0};
}

// Matches by effect type, not by id: if 10 is stored and 20 is asked for, 10 is returned when both
// effects have the same Type. Among several matches the lowest id wins. Null when the effect table
// lacks the id asked for or no stored boost has its type.
const CityPlusData* CCityPlusManager::getData(int buffEffectId) const
{
    const CBuffEffect* effects = CBuffEffect::singleton();
    const Buff_Effect_Data* wanted = effects->getBuffEffectData(buffEffectId);
    if (!wanted)
        return nullptr;
    for (const auto& [id, boost] : m_boosts) {
        const Buff_Effect_Data* effect = effects->getBuffEffectData(id);
        if (effect && effect->Type == wanted->Type)
            return &boost;
    }
    return nullptr;
}

// Answers for an item that the bag holds; once the last one is used this returns null, even if its
// boost still runs. getDataByCityPlusType has no such condition.
const CityPlusData* CCityPlusManager::getDataByItemId(int itemId) const
{
    const ItemCfgInfo* item = heldItemRow(itemId);
    return item ? getData(item->Value) : nullptr;
}

// The record found may have run out already, so callers check its secondsLeft.
const CityPlusData* CCityPlusManager::getDataByCityPlusType(int kind) const
{
    for (const int id : boostIdsOf(kind)) {
        if (const CityPlusData* boost = getData(id))
            return boost;
    }
    return nullptr;
}

// Cool-downs are matched by exact id, unlike boosts, which getData matches by effect type. A
// cool-down that is over can still be returned.
const CityPlusCDData* CCityPlusManager::getCDDataByCityPlusID(int kind) const
{
    for (const int id : boostIdsOf(kind)) {
        if (const auto entry = m_coolDowns.find(id); entry != m_coolDowns.end())
            return &entry->second;
    }
    return nullptr;
}

// The result is a member that the next call overwrites, so a caller that needs two items must copy
// the first. Several entries may sell the same item: with prices 100 and 90 in that order, both
// ids are listed and the price is 90. Without a match, shopIds stays empty.
const ShopItem& CCityPlusManager::getShop(ITEM_SHOP_TYPE shop, int itemId)
{
    m_shopItem = {};
    for (const ItemShopInfo& entry : CItemShopManager::singleton()->getItemShopInfoByType(shop)) {
        if (entry.Value.first != itemId)
            continue;
        m_shopItem.itemId = itemId;
        m_shopItem.price = entry.Price.second;
        m_shopItem.shopIds.push_back(entry.ID);
    }
    return m_shopItem;
}

void CCityPlusManager::sendNormalUse(int kind, int itemId, int count)
{
    if (isCanSend(kind, itemId, count))
        realNormalMessage(kind, itemId, count);
}

void CCityPlusManager::sendGoldUse(int kind, int itemId)
{
    // A count of 0 marks a purchase with gold. The mark travels through the shield check and back,
    // where sendGoldAndNormalUse reads it.
    if (isCanSend(kind, itemId, 0))
        realGoldMessage(kind, itemId);
}

// False does not always mean refusal. During a cool-down the player gets an explanation and
// nothing is sent; for a shield the check goes out in place of the use, which follows from
// onShieldChecked.
bool CCityPlusManager::isCanSend(int kind, int itemId, int count)
{
    const CityPlusCDData* coolDown = getCDDataByCityPlusID(kind);
    if (coolDown && coolDown->secondsLeft() > 0) {
        explainCoolDown(kind, coolDown->secondsLeft());
        return false;
    }
    if (kind != kShieldBoostKind)
        return true;

    // The whole use is packed as kind, item and count, because nothing about it is remembered here
    // while the server checks. onShieldChecked reads the values back in the same order.
    CMSG_CHECK_CUP_FOR_SHIELD_REQUEST request;
    request.use = {kind, itemId, count};
    sendMessage(request);
    return false;
}

void CCityPlusManager::sendGoldAndNormalUse(int kind, int itemId, int count)
{
    if (count != 0)
        realNormalMessage(kind, itemId, count);
    else
        realGoldMessage(kind, itemId);
}

void CCityPlusManager::realNormalMessage(int kind, int itemId, int count)
{
    CMSG_CITY_BUFF_USE request;
    // The message carries the kind in one byte, so it must lie between 0 and 255; 256 would arrive
    // as 0.
    request.kind = static_cast<uint8_t>(kind);
    request.itemId = itemId;
    request.count = count;
    sendMessage(request);
}

void CCityPlusManager::realGoldMessage(int kind, int itemId)
{
    CMSG_CITY_BUFF_GET_USE request;
    request.kind = static_cast<uint8_t>(kind);
    request.itemId = itemId;
    sendMessage(request);
}

void CCityPlusManager::refreshPlusUI()
{
    // The main screen's boost marks redraw from the manager alone; the open boost dialogs are built again.
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->updateBuildBuffInfo();
    if (CCityPlusUI::_getDialog()) {
        CCityPlusUI::closeUI(true);
        CCityPlusUI::showUI(true);
    }
    reopenDetail();
}

void CCityPlusManager::refreshUI()
{
    // Every boost list the server sends asks for it, and the city's buildings each look the boosts up: the screens
    // are brought up to date once, when the frame ends, before it is drawn.
    engine::Scheduler::instance().scheduleFrameEndOnce(this, kRefreshKey, [this] { refreshUINow(); });
}

void CCityPlusManager::refreshUINow()
{
    refreshPlusUI();
    CBuildingDataManager::singleton()->showAllResourceBuilding();
}

void CCityPlusManager::reopenDetail() const
{
    const CCityPlusDetail* open = CCityPlusDetail::_getDialog();
    if (!open)
        return;
    // Taken as a copy before the dialog closes, since the values are still needed once it is gone.
    const CCityPlusDetail::ShowData before = open->getCityPlusDetailData();
    CCityPlusDetail::closeUI(true);

    // A record that has run out stays with the boosts; the detail shows it as no boost at all.
    const CityPlusData* boost = getDataByCityPlusType(before.type);
    // A missing boost counts as 0 seconds left. The test for more than 0 below therefore also
    // guards the access to boost->totalTime.
    const int secondsLeft = boost ? boost->secondsLeft() : 0;
    CCityPlusDetail::showUI(true, {.type = before.type,
                                   .secondsLeft = secondsLeft,
                                   .totalSeconds = secondsLeft > 0 ? boost->totalTime : 0,
                                   .lengthened = secondsLeft != before.secondsLeft});
}

// Rebuilds the list of effects that the boosts contribute. A boost known to the effect table but
// not to the buff table adds nothing here, though getData can still find it.
void CCityPlusManager::calculateState()
{
    std::vector<int>& effectIds = getClearVec();
    for (const auto& [id, boost] : m_boosts) {
        if (const BuffData* buff = CBuffConfig::singleton()->getBuff(id))
            effectIds.push_back(buff->EffectID);
    }
}

void CCityPlusManager::onBoosts(const CMSG_STATUS_INFO& message)
{
    // The message holds the full list, so a boost that it leaves out is gone. Clearing also
    // invalidates pointers that getData gave out.
    m_boosts.clear();
    // A boost is looked up by its buff and by its buff's effect; one that neither table knows is of no use, and
    // each look-up of a boost would walk past it.
    const CBuffConfig& buffs = *CBuffConfig::singleton();
    const CBuffEffect& effects = *CBuffEffect::singleton();
    for (const MSG_STATUS_INFO& boost : message.boosts) {
        // Being known to one of the two tables is enough. If an id occurs twice in the list, the
        // later entry replaces the earlier one.
        if (buffs.getBuff(boost.buffId) || effects.getBuffEffectData(boost.buffId))
            m_boosts[boost.buffId] = {boost.buffId, endAfterSeconds(boost.secondsLeft), boost.totalSeconds};
    }
    onChange();
    refreshUI();
}

void CCityPlusManager::onCoolDowns(const CMSG_STATUS_EXTRA_INFO& message)
{
    // The cool-downs are replaced whole as well, but no screen is refreshed; isCanSend reads them
    // at the next use.
    m_coolDowns.clear();
    for (const MSG_STATUS_COOL_DOWN& coolDown : message.coolDowns)
        m_coolDowns[coolDown.buffId] = {coolDown.buffId, endAfterSeconds(coolDown.secondsLeft)};
}

void CCityPlusManager::onItemUsed(const CMSG_STATUS_ITEM_USED& message)
{
    if (const ItemCfgInfo* item = itemRow(message.itemId))
        CSystemTip::showTid("city_plus_ui_use_item_note", TextConfigManager::singleton()->getText(item->NameID));
}

void CCityPlusManager::onShieldChecked(const CMSG_CHECK_CUP_FOR_SHIELD_RETURN& message)
{
    // The three values are read by index below, so an answer of another length is dropped and
    // nothing is used.
    if (message.use.size() != 3)
        return;
    // The values are copied into the lambda because the player may answer the box long after this
    // message is gone.
    const auto send = [this, use = message.use] { sendGoldAndNormalUse(use[0], use[1], use[2]); };
    if (!message.hasWarning())
        return send();

    // Any answer other than Confirm drops the use; the server has had nothing but the check, so
    // there is nothing to undo.
    const auto onAnswer = [send](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            send();
    };
    const auto& values = message.warning;
    showConfirmBox(onAnswer, "msg_useshield_rank_exceed", values[0], values[1], values[2], values[3]);
}
