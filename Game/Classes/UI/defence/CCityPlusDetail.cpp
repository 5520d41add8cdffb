/*
 * Shows one kind of city boost: a countdown row while it runs, then a row for each of its items on
 * sale. Show data first picks the layout in handleCustomData; initData then stores the type, end
 * time and total length and rebuilds the list from them. Each item row is given its ids before its
 * first refresh and works by itself from then on: it redraws when the player's gold changes, and
 * its buttons send the use or the gold purchase through CCityPlusManager. Whether a row's buttons
 * are live depends on the boost already running in the same group, so every item is judged against
 * the whole config row.
 */
#include "UI/defence/CCityPlusDetail.h"

#include "Engine/actions/Action.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/LongDelay.h"
#include "config/buff/CBuffConfig.h"
#include "config/city/CCityPlusConfig.h"
#include "config/enums/ItemShopType.h"
#include "data/defence/CCityPlusManager.h"
#include "data/item/ItemManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/boosts.h"

using namespace engine;

namespace {

constexpr int kLengthenedEffect = 1093;
constexpr int kTroopBoost = 1;
constexpr unsigned kThreeTimeParts = 3;

/// The item's record when the item manager knows it and the table has its row.
const ClientItem* knownItem(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    return item && item->info ? item : nullptr;
}

/// The running boost of the row's group: the first of its items that has one.
const CityPlusData* runningBoostOf(const CityPlus& row)
{
    for (const CityPlus::Item& item : row.items) {
        if (const CityPlusData* running = CCityPlusManager::singleton()->getDataByItemId(item.ItemId))
            return running;
    }
    return nullptr;
}

// Has a side effect: when it returns true it has already shown the tip, so callers just stop. A
// boost of type 1 is thus refused while every hero is at home.
bool allHeroesAtHome()
{
    if (!HeroQueueDataManager::singleton()->isAllHeroAtHome())
        return false;
    CSystemTip::showTid("msg_item_recall");
    return true;
}

// Only the shield kind reaches the map's check; other kinds pass without calling it.
bool shieldAllowed(int type)
{
    return type != kShieldBoostKind || RurerevMap::getInstance()->checkAndNoticeShieldUse();
}

} // namespace

void runBoostCountdown(Text* label, LoadingBar* bar, int secondsLeft, int totalSeconds)
{
    // The bar starts at the whole percentage still left: 1800 of 7200 seconds gives 25, and 100 of
    // 7200 gives 1 because the division drops the fraction. The test for zero guards that
    // division.
    if (bar && totalSeconds != 0) {
        // Long boosts times a hundred leave 32 bits behind.
        const auto share = static_cast<float>(int64_t{secondsLeft} * 100 / totalSeconds);
        bar->stopAllActions();
        bar->runAction(CArcLoadingBarProgressAction::create(share, 0, secondsLeft));
    }
    if (!label)
        return;
    const TextInfo& time = TextConfigManager::singleton()->getConfig("city_plus_ui_info_time");
    setStyledText(label, time, label->getString());
    // A label that is already counting gets its counter replaced, not a second one beside it.
    label->stopAllActions();
    label->runAction(CTimeTextCounterAction::create(time.text, secondsLeft, 0, kThreeTimeParts));
}

bool isBoostItemUsable(const CityPlus& row, int itemId)
{
    const ClientItem* item = knownItem(itemId);
    const BuffData* buff = item ? CBuffConfig::singleton()->getBuff(item->info->Value) : nullptr;
    // An unknown item or buff leaves no length to compare, and a Cover row lets a new boost
    // replace the running one, so neither case blocks the item.
    if (!buff || row.Cover)
        return true;
    const CityPlusData* running = runningBoostOf(row);
    if (!running)
        return true;
    const int left = running->secondsLeft();
    // For an item of 3600 seconds, a running boost with 7200 left blocks it, while one with 3000
    // or exactly 3600 left does not. A boost with less than a second left counts as over.
    return left < 1 || left <= buff->Time;
}

// The time cell

CCityPlusDetailTimeCell* CCityPlusDetailTimeCell::create()
{
    return createFromFile<CCityPlusDetailTimeCell>(kLayout);
}

void CCityPlusDetailTimeCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextPrompt, "m_pTextPrompt");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pNodeEffect, "m_pNodeEffect");
}

void CCityPlusDetailTimeCell::setTip(const std::string& textId)
{
    setText(m_pTextPrompt, "city_plus_ui_info_note", tableText(textId));
}

void CCityPlusDetailTimeCell::runTime(int secondsLeft, int totalSeconds)
{
    runBoostCountdown(m_pTextTime, m_pLoadingBar, secondsLeft, totalSeconds);
}

void CCityPlusDetailTimeCell::runEffect()
{
    if (m_pNodeEffect)
        IEffect::createFromID(kLengthenedEffect, m_pNodeEffect);
}

// An item row

CCityPlusDetailItemCell* CCityPlusDetailItemCell::create()
{
    return createFromFile<CCityPlusDetailItemCell>(kLayout);
}

CCityPlusDetailItemCell::CCityPlusDetailItemCell()
{
    CUserManager::singleton()->RegListener(this);
}

// Item rows are created anew at each rebuild of the list, so each must take itself off the user
// manager, which would otherwise keep a pointer to a destroyed row.
CCityPlusDetailItemCell::~CCityPlusDetailItemCell()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CCityPlusDetailItemCell::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    find(m_pTextAdd, "m_pTextAdd");
    find(m_pTextExplanation, "m_pTextExplanation");
    find(m_pButtonOne, "m_pButtonOne");
    find(m_pButtonTwo, "m_pButtonTwo");
    find(m_pTextGet, "m_pTextGet");
    find(m_pTextGold, "m_pTextGold");
    find(m_pTextUse, "m_pTextUse");
    find(m_pLayerItem, "m_pLayerItem");
    // The clicks are bound through the pointers, so they must come after the lookups above.
    onClickPtr(m_pButtonOne, [this] { onNormalClick(); });
    onClickPtr(m_pButtonTwo, [this] { onGoldClick(); });
}

// Only stores the ids; nothing is drawn until refreshUI is called.
void CCityPlusDetailItemCell::setItem(int type, int itemId, int shopId)
{
    m_type = type;
    m_itemId = itemId;
    m_shopId = shopId;
}

void CCityPlusDetailItemCell::refreshUI()
{
    const ClientItem* item = knownItem(m_itemId);
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(m_type);
    // Without a known item or a config row the cell keeps what it showed before.
    if (!item || !row)
        return;
    safeVisible(m_pTextUse, false);
    // Undoes an earlier graying first. The method runs again on every gold change, and a button
    // disabled once would otherwise stay so after the running boost became short enough.
    for (Button* button : {m_pButtonOne, m_pButtonTwo}) {
        SetButtonGray(button, false);
        safeEnableButton(button, true);
    }
    if (m_pLayerItem) {
        // Removes the previous icon, or each refresh would stack another on top.
        m_pLayerItem->removeAllChildren();
        ItemCellUI* icon = ItemCellUI::createItemCell();
        icon->setItemID(m_itemId);
        icon->setItemCount(item->count);
        addFitted(m_pLayerItem, icon);
    }
    setText(m_pTextAdd, "city_plus_ui_info_item_name", tableText(item->info->NameID));
    setText(m_pTextExplanation, "city_plus_ui_info_item_text", item->info->getDepictText());

    // Both buttons are disabled because the held count below decides which of them is visible.
    if (!isBoostItemUsable(*row, m_itemId)) {
        for (Button* button : {m_pButtonOne, m_pButtonTwo}) {
            SetButtonGray(button, true);
            safeEnableButton(button, false);
        }
    }
    // One button shows at a time: with a count of 1 or more the use button, with 0 the gold button
    // and its price.
    const bool held = item->count >= 1;
    safeVisible(m_pButtonOne, held);
    safeVisible(m_pButtonTwo, !held);
    if (held) {
        setText(m_pButtonOne, "city_plus_ui_info_btn_1");
        return;
    }
    setText(m_pTextGet, "city_plus_ui_info_btn_2");
    const int64_t price = CCityPlusManager::singleton()->getShop(ITEM_SHOP_TYPE::CityBoost, m_itemId).price;
    showPriceText(m_pTextGold, AttributeNumber::Gold, price, "city_plus_ui_info_gold", "city_plus_ui_info_gold_red");
}

void CCityPlusDetailItemCell::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // The price text is drawn against the player's gold, so a change of gold can alter its look.
    if (attribute == AttributeNumber::Gold)
        refreshUI();
}

void CCityPlusDetailItemCell::onNormalClick()
{
    const ClientItem* item = knownItem(m_itemId);
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(m_type);
    // The shield check stands last because it can notify the player, which should happen only for
    // an item that could be used at all.
    if (!item || !row || !shieldAllowed(m_type))
        return;
    // Copied so that the callbacks below do not touch this cell, which a rebuild of the list may
    // destroy before the player answers.
    const int type = m_type;
    // An item of this mode goes to the batch dialog, which sends the use through onUse; the hero
    // check and the replace question below are not reached.
    if (item->info->Use == ItemUseMode::InBatches) {
        UsedItemInBatches::UseParams params;
        params.itemId = m_itemId;
        params.onUse = [type](int itemId, int count) {
            CCityPlusManager::singleton()->sendNormalUse(type, itemId, count);
        };
        params.count = 1;
        params.maxCount = 1;
        params.capAt999 = false;
        params.showBoxValue = true;
        UsedItemInBatches::showUI(false, params);
        return;
    }
    // This kind is used straight away, without the question about a running boost.
    if (type == kTroopBoost) {
        if (!allHeroesAtHome())
            CCityPlusManager::singleton()->sendNormalUse(type, m_itemId, 1);
        return;
    }
    const CityPlusData* running = runningBoostOf(*row);
    const auto use = [type, itemId = m_itemId] { CCityPlusManager::singleton()->sendNormalUse(type, itemId, 1); };
    // With nothing left of a running boost there is nothing to ask about, so the item is used at
    // once. Otherwise the use waits for a confirmation.
    if (!running || running->secondsLeft() < 1)
        return use();
    // Held as locals because the parameter takes pointers to them; they must stay alive through
    // the call to showConfirm.
    const TextInfo question = TextConfigManager::singleton()->getConfig("city_plus_ui_use_note");
    const TextInfo button = TextConfigManager::singleton()->getConfig("item_pop_btn_01");
    ConfirmParam param;
    param.content = &question;
    param.buttonText = &button;
    CMessageBoxMgr::singleton()->showConfirm(param, [use](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            use();
    });
}

const GoldAsk kBoostWithGold{"city boost: use with gold",
                             {.textId = "city_plus_ui_buy_note", .buttonId = "item_pop_btn_01"}};

void CCityPlusDetailItemCell::onGoldClick()
{
    if (!knownItem(m_itemId))
        return;
    // The hero and shield checks come before the gold question, so a refused boost never asks the
    // player to pay.
    if (m_type == kTroopBoost && allHeroesAtHome())
        return;
    if (!shieldAllowed(m_type))
        return;
    const int64_t price = CCityPlusManager::singleton()->getShop(ITEM_SHOP_TYPE::CityBoost, m_itemId).price;
    askToSpendGold(kBoostWithGold, {.gold = price},
                   [type = m_type, itemId = m_itemId] { CCityPlusManager::singleton()->sendGoldUse(type, itemId); });
}

// The dialog

CCityPlusDetail::CCityPlusDetail()
{
    CUserManager::singleton()->RegListener(this);
}

// Relies on handleCustomData having run before the layout is loaded; until then the flag is false
// and the layout for a boost that is not running is named.
const char* CCityPlusDetail::getUIFilePath() const
{
    return m_runningAtOpen ? "ui/city_construction_2.csb" : "ui/city_construction_3.csb";
}

void CCityPlusDetail::handleCustomData(const ShowData& data)
{
    take(data);
    m_runningAtOpen = data.secondsLeft > 0;
}

void CCityPlusDetail::initData(const ShowData& data)
{
    // The order matters: the rows are built from the stored data, and the effect plays on the time
    // row that the refresh has just created.
    take(data);
    refresh();
    if (data.lengthened)
        timeCellRunEffect();
}

void CCityPlusDetail::take(const ShowData& data)
{
    setRemainTime(data.secondsLeft);
    setPlusId(data.type);
    m_totalSeconds = data.totalSeconds;
}

// Leaves the lengthened flag at false, so showing the dialog again from this data does not replay
// the effect.
CCityPlusDetail::ShowData CCityPlusDetail::getCityPlusDetailData() const
{
    return {.type = m_type, .secondsLeft = getRemainTime(), .totalSeconds = m_totalSeconds};
}

void CCityPlusDetail::setPlusId(int type)
{
    m_type = type;
    // Null for a type that the config lacks, in which case refresh and initList do nothing.
    // Setting the type alone does not redraw.
    m_row = CCityPlusConfig::singleton()->getCityPlusData(type);
}

void CCityPlusDetail::setRemainTime(int seconds)
{
    // Stores the moment of the end, not the seconds: after a set of 600, asking 40 seconds later
    // gives 560 without anything having to tick.
    m_endTime = endAfterSeconds(seconds);
}

int CCityPlusDetail::getRemainTime() const
{
    return secondsUntil(m_endTime);
}

void CCityPlusDetail::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    // Looked up as optional because a layout may lack it, as with the gold label below.
    m_pTextPrompt = find.optional<Text>("m_pTextPrompt");
    find(m_pListView, "m_pListView");
    m_pTextGoldnum = find.optional<Text>("m_pTextGoldnum");
}

void CCityPlusDetail::refresh()
{
    if (!m_row)
        return;
    setText(m_pTextInfo, "city_plus_ui_info_title", tableText(m_row->NameTid));
    setText(m_pTextPrompt, "city_plus_ui_info_note", tableText(m_row->NoteTid));
    initList();
    updateGold();
}

void CCityPlusDetail::initList()
{
    if (!m_pListView || !m_row)
        return;
    m_pListView->removeAllItems();
    // Passed by reference through both steps, so the rows stay in order: a running boost puts its
    // time at 0 and the items from 1 on; otherwise the first item takes 0.
    int index = 0;
    createTimeCell(index);
    createItemCell(index);
}

void CCityPlusDetail::createTimeCell(int& index)
{
    // Uses m_row without a check, relying on the one in initList.
    const int left = getRemainTime();
    if (left < 1)
        return;
    CCityPlusDetailTimeCell* cell = CCityPlusDetailTimeCell::create();
    cell->setTip(m_row->NoteTid);
    cell->runTime(left, m_totalSeconds);
    m_pListView->insertItem(cell, index++);
    // Once the boost has run out its time goes from the list.
    m_timeOut = callAfterSeconds(left, [] {
        // Looks the dialog up when the time comes instead of capturing this one, so a late call
        // after closing finds nothing to rebuild. The rebuild then sees less than a second left
        // and adds no time row.
        if (CCityPlusDetail* open = CCityPlusDetail::_getDialog())
            open->initList();
    });
}

void CCityPlusDetail::createItemCell(int& index)
{
    for (const CityPlus::Item& item : m_row->items) {
        // An item without a shop gets no row here, yet it still counts when the group's running
        // boost is looked up.
        if (item.ShopId == ItemShop::INVALID_SHOP_ID)
            continue;
        CCityPlusDetailItemCell* cell = CCityPlusDetailItemCell::create();
        cell->setItem(m_type, item.ItemId, item.ShopId);
        cell->refreshUI();
        m_pListView->insertItem(cell, index++);
    }
}

void CCityPlusDetail::updateGold()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !m_pTextGoldnum)
        return;
    setText(m_pTextGoldnum, "main_currency_gold", FormatThousandsSeparator(player->getValue(AttributeNumber::Gold)));
}

void CCityPlusDetail::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IBaseDialog::onMainPlayerAttrChange(attribute);
    // Redraws on a change of any attribute, not just gold; the item rows listen for gold
    // themselves.
    if (m_pTextGoldnum)
        updateGold();
}

void CCityPlusDetail::timeCellRunEffect()
{
    if (!m_pListView)
        return;
    for (const auto& item : m_pListView->getItems()) {
        // The list mixes time and item rows, so the cast picks out the time row. When no boost
        // runs there is none and nothing plays.
        if (auto* cell = dynamic_cast<CCityPlusDetailTimeCell*>(item.get()))
            cell->runEffect();
    }
}
