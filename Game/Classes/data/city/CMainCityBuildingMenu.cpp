// The ring menu of a city building: what it offers in each state, and the prices and countdowns of its entries.

#include "Engine/widgets/Text.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/menu/tModelPopMenuInfo.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CCityPlusConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/daily/CDailySignManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

namespace {

// The key of the yield boost in the city-plus table; the idle menu and the day and stock labels
// look up the same row.
constexpr int kYieldBoost = 6;
/// The common icon of gold.
constexpr int kGoldIcon = 1;
constexpr int kClaimForegroundEffect = 1096;
constexpr int kClaimBackgroundEffect = 1097;

/// The text of an id with its "{1}" filled in.
template <class Value>
TextInfo textWith(const char* textId, const Value& value)
{
    // Filling a local copy leaves the configured template with its "{1}" for the next caller.
    TextInfo text = TextConfigManager::singleton()->getConfig(textId);
    text.text = text.filled(value);
    return text;
}

void setGoldLabel(OpearteAction& action, int64_t price)
{
    const UICommonIcon* gold = CClientGlobalConfig::singleton()->getUICommonIcon(kGoldIcon);
    // Without the icon row the entry keeps its label as it was: neither price nor icon is set.
    if (!gold)
        return;
    action.costText = textWith("build_operate_text_gold", price);
    action.costIcon = gold->Image;
}

// Callers may pass a time with the free seconds already taken off, which can fall below zero: 200
// left with 300 free gives -100, and that is priced as 0 seconds.
int64_t price(AttributeNumber kind, int seconds)
{
    return GetMainPlayer()->getSingleTimeCost(kind, std::max(seconds, 0));
}

int freeTime()
{
    return GetMainPlayer()->getBuildingFreeTime();
}

// A batch that has finished but still waits to be collected counts as false here, so it gets no
// speed-up entries.
bool hasBatchWithTimeLeft()
{
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    return batch && batch->getRemainTime() > 0;
}

bool trapsInProduction()
{
    return CTrapManager::singleton()->getNowCreateNum() > 0;
}

/// Counts down to the online reward, then has the menu offer it.
void countDownOnlineReward(const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell,
                           engine::Widget* cellWidget)
{
    menu.defaultCellLayout(entry, cellWidget);
    const int seconds = CDailySignManager::singleton()->getOnlineRewardTime();
    if (auto* title = dynamic_cast<engine::Text*>(cell.FindWidget("title"))) {
        // Ends whatever still runs on this title, so that two counters never write to it at once.
        title->stopAllActions();
        title->runAction(CTimeTextCounterAction::create(seconds, 0, 3));
    }
    // The menu may be gone by then; the call goes with the manager's lifetime.
    DelayCaller::callOnce(
        CBuildingDataManager::singleton(),
        [] {
            // The lambda captures no building and looks it up again when it fires, because a new
            // building list may have replaced the object during the wait.
            CBuildingDataManager* buildings = CBuildingDataManager::singleton();
            // Brings the centre into view before the tap below. Once getOnlineRewardTime() is
            // under 1, getNoneStatusOperator() lists the claim entry instead of the waiting one.
            buildings->showbuildingByType(BuildingType::EventCentre);
            if (CMainCityBuilding* centre = buildings->getBuildingByType(BuildingType::EventCentre))
                centre->onClickEvent();
        },
        delayOfSeconds(seconds));
}

// Turns the entry into a claimable one by adding effects on top of the default cell.
void decorateOnlineReward(const tModelPopMenuInfo& entry, ModelPopMenu& menu, SimpleCSReader& cell,
                          engine::Widget* cellWidget)
{
    menu.defaultCellLayout(entry, cellWidget);
    engine::Widget* foreground = cell.FindWidget("m_pEffForeground");
    engine::Widget* background = cell.FindWidget("m_pEffBackground");
    // The two effects belong together: if the cell lacks either widget, neither is created.
    if (foreground && background) {
        IEffect::createFromID(kClaimForegroundEffect, foreground);
        IEffect::createFromID(kClaimBackgroundEffect, background);
    }
}

} // namespace

CMainCityBuilding::Operations CMainCityBuilding::getNowOpearte()
{
    // One list for every building, as the menu copies what it shows.
    static Operations shared;
    // The list is static, so entries from the last building asked would still be in it.
    shared.clear();
    // The four state methods below read m_clientInfo without a check of their own and rely on this
    // one.
    if (!m_clientInfo)
        return shared;
    switch (m_state) {
    case BuildingState::Idle:
        getNoneStatusOperator(shared);
        break;
    case BuildingState::Building:
        getBuildStatusOperator(shared);
        break;
    case BuildingState::Upgrading:
        getUpgradeStatusOperator(shared);
        break;
    case BuildingState::Removing:
        getRemoveStatusOperator(shared);
        break;
    }
    return shared;
}

void CMainCityBuilding::addOperatorByItemSpeedUp(Operations& operations, itemSpeedUpType job,
                                                 BuildingOpearteType operation)
{
    const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(job);
    // Appending puts the item entry after the configured ones, and callers must have assigned the
    // configured list first, or it would be overwritten.
    if (items && ItemManager::singleton()->isHaveItem(items->ItemId))
        operations.push_back(operation);
}

void CMainCityBuilding::removeOperate(Operations& operations, BuildingOpearteType operation)
{
    // Only the first match goes, and an operation that is not in the list leaves it unchanged. The
    // end check matters because erasing end() is undefined.
    if (const auto found = std::find(operations.begin(), operations.end(), operation); found != operations.end())
        operations.erase(found);
}

void CMainCityBuilding::getBuildStatusOperator(Operations& operations) const
{
    // The assignment replaces the whole list, so it has to come before anything is added or
    // removed.
    operations = m_clientInfo->build_operate;
    addOperatorByItemSpeedUp(operations, itemSpeedUpType::Building, OPERATE_BUILD_ITEM_SPEEDUP);
    // Within the free time there is nothing to pay for, so the gold entry goes. The item entry
    // stays, unlike in an upgrade.
    if (isWithinFreeTime())
        removeOperate(operations, OPERATE_BUILD_GOLD_SPEEDUP);
    // Any batch hides the training entry, whether it is still running or waiting to be collected.
    if (CFairyManager::singleton()->getNormalFairyInfo())
        removeOperate(operations, OPERATE_TRAIN);
}

void CMainCityBuilding::getUpgradeStatusOperator(Operations& operations) const
{
    operations = m_clientInfo->upgrade_operate;
    // The two speed-ups go together here: outside the free time the item entry may join the gold
    // one, inside it neither is offered.
    if (!isWithinFreeTime())
        addOperatorByItemSpeedUp(operations, itemSpeedUpType::Building, OPERATE_BUILD_ITEM_SPEEDUP);
    else
        removeOperate(operations, OPERATE_BUILD_GOLD_SPEEDUP);
}

// Demolition ignores the free time, so a gold entry in the configured list stays to the end.
void CMainCityBuilding::getRemoveStatusOperator(Operations& operations) const
{
    operations = m_clientInfo->remove_operate;
    addOperatorByItemSpeedUp(operations, itemSpeedUpType::Building, OPERATE_BUILD_ITEM_SPEEDUP);
}

void CMainCityBuilding::getNoneStatusResource(Operations& operations)
{
    // m_stored dates from the last update, so it is brought up to now before it is judged. It is
    // fractional: 0.7 hides the collect entry, 1.0 keeps it.
    updateStorage();
    if (m_stored < 1)
        removeOperate(operations, OPERATE_COLLECT);
    if (CCityPlusConfig::singleton()->getCityPlusData(kYieldBoost))
        operations.push_back(OPERATE_PRODUCTION_BOOST);
}

// Starts from the configured idle list and adjusts it to what goes on inside, chosen by model type
// and not by building type. It cannot be const, because a resource building updates its stock on
// the way.
void CMainCityBuilding::getNoneStatusOperator(Operations& operations)
{
    operations = m_clientInfo->operate;
    switch (m_modelType) {
    case ModelType::Resource:
        getNoneStatusResource(operations);
        break;
    case ModelType::TroopTraining:
        if (hasBatchWithTimeLeft()) {
            operations.push_back(OPERATE_TRAIN_GOLD_SPEEDUP);
            addOperatorByItemSpeedUp(operations, itemSpeedUpType::Training, OPERATE_TRAIN_ITEM_SPEEDUP);
        }
        break;
    case ModelType::Hospital:
        operations.push_back(OPERATE_HEAL);
        // Healing itself is offered at all times; the speed-ups need a cure that is still counting
        // down.
        if (CFairyManager::singleton()->getCuredTime() > 0) {
            operations.push_back(OPERATE_HEAL_GOLD_SPEEDUP);
            addOperatorByItemSpeedUp(operations, itemSpeedUpType::Healing, OPERATE_HEAL_ITEM_SPEEDUP);
        }
        break;
    case ModelType::Trap:
        operations.push_back(OPERATE_BUILD_TRAPS);
        // Both tests are needed: traps that are finished but not collected still count as in
        // production, yet have no time left to shorten.
        if (CTrapManager::singleton()->getRemainTime() > 0 && trapsInProduction()) {
            operations.push_back(OPERATE_TRAP_GOLD_SPEEDUP);
            addOperatorByItemSpeedUp(operations, itemSpeedUpType::Traps, OPERATE_TRAP_ITEM_SPEEDUP);
        }
        break;
    case ModelType::Research:
        if (const CScienceManager* research = CScienceManager::singleton(); research->isResearchScienceNow()) {
            // Once the rest fits into the free time, paying is pointless. With 300 free seconds,
            // 301 left offers the speed-ups and 300 left offers only the cancel entry.
            if (freeTime() < research->getEndingTime()) {
                operations.push_back(OPERATE_RESEARCH_GOLD_SPEEDUP);
                addOperatorByItemSpeedUp(operations, itemSpeedUpType::Research, OPERATE_RESEARCH_ITEM_SPEEDUP);
            }
            operations.push_back(OPERATE_CANCEL_RESEARCH);
        }
        break;
    case ModelType::Market:
        if (!LeagueDataManager::singleton()->isSelfInLeague())
            removeOperate(operations, OPERATE_LEAGUE_MEMBERS);
        break;
    case ModelType::EventCentre:
        // Exactly one of the two is added, and modifyOperation() gives each its own cell
        // decoration.
        operations.push_back(CDailySignManager::singleton()->getOnlineRewardTime() < 1 ? OPERATE_ONLINE_REWARD
                                                                                       : OPERATE_ONLINE_REWARD_WAIT);
        break;
    default:
        break;
    }
}

void CMainCityBuilding::modifyOperation(OpearteAction& action, tModelPopMenuInfo& menuEntry) const
{
    switch (action.type) {
    case OPERATE_PRODUCTION_BOOST:
        // Needs both the boost's row and a resource row; otherwise the entry keeps its configured
        // texts.
        if (const CityPlus* boost = CCityPlusConfig::singleton()->getCityPlusData(kYieldBoost); boost && m_resource) {
            // The label shows one sum over every item that grants the boost: two of one and three
            // of another read as 5.
            int owned = 0;
            for (const CityPlus::Item& item : boost->items)
                owned += ItemManager::singleton()->getItemCount(item.ItemId);
            action.firstText = TextConfigManager::singleton()->getConfig("build_operate_text_day");
            action.secondText = textWith("build_operate_text_own", owned);
        }
        break;
    case OPERATE_PRODUCTION_GOLD_SPEEDUP:
        if (m_resource) {
            action.firstText = TextConfigManager::singleton()->getConfig("build_operate_text_day");
            setGoldLabel(action, m_resource->speed_up.second);
        }
        break;
    case OPERATE_BUILD_GOLD_SPEEDUP:
        // Only the seconds beyond the free time are charged: 900 left with 300 free is priced as
        // 600.
        if (isInRepair())
            setGoldLabel(action, price(AttributeNumber::BuildTime, getBuildingRemainTime() - freeTime()));
        break;
    case OPERATE_TRAIN_GOLD_SPEEDUP:
        if (m_training) {
            const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
            // With no batch the price reads 0, while a batch that has run out leaves the label
            // untouched.
            if (!batch)
                setGoldLabel(action, 0);
            else if (batch->getRemainTime() > 0)
                setGoldLabel(action, price(AttributeNumber::TroopTime, batch->getRemainTime()));
        }
        break;
    case OPERATE_HEAL_GOLD_SPEEDUP:
        // Healing, like training and traps, has no free time to take off, so the full remaining
        // time is priced.
        setGoldLabel(action, price(AttributeNumber::TroopTime, CFairyManager::singleton()->getCuredTime()));
        break;
    case OPERATE_TRAP_GOLD_SPEEDUP:
        setGoldLabel(action, price(AttributeNumber::TrapTime, CTrapManager::singleton()->getRemainTime()));
        break;
    case OPERATE_RESEARCH_GOLD_SPEEDUP:
        // Research shares the building free time, so it is deducted here as it is for building
        // work.
        setGoldLabel(action,
                     price(AttributeNumber::ResearchTime, CScienceManager::singleton()->getEndingTime() - freeTime()));
        break;
    case OPERATE_ONLINE_REWARD_WAIT:
        // Only stores the function; it does its work when it is called with the cell.
        menuEntry.cellModifier = countDownOnlineReward;
        break;
    case OPERATE_ONLINE_REWARD:
        menuEntry.cellModifier = decorateOnlineReward;
        break;
    default:
        break;
    }
}

// Hands over the slot instead of this object, since the slot stays valid when the building list is
// replaced.
void CMainCityBuilding::onOperater(BuildingOpearteType operation) const
{
    COpeatorBuilding::singleton()->command(operation, m_index);
}
