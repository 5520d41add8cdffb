/*
 * Runs the operations offered by a city building's menu. `init` fills a table from operation to
 * handler in four groups: detail dialogs, feature dialogs, requests and speed-ups. `command` then
 * finds the building in a slot and passes it to the handler of the chosen operation, so `init`
 * must come first. Handlers read timers, batches and research state when they run, not when they
 * are registered. Cancelling and paying with gold first go through a confirm box, whose callback
 * sends the request later and so keeps a copy of the slot instead of the building.
 */
#include "data/city/COpeatorBuilding.h"

#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/CDragonShopExchangeUI.h"
#include "UI/city/army/MainCityFlagUI.h"
#include "UI/city/building/CBuildingDetailInfo.h"
#include "UI/city/building/CHomeTownInfoUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/defence/CCityDurableUI.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/defence/WallUI.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/hero/HandbookCampsite.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/war/LeagueReinforcementsUI.h"
#include "UI/march/HeroQueueShowUI.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "UI/troops/CFairyingUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "UI/troops/CSacrificeUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "UI/troops/CreateTrapPageSpeedUI.h"
#include "app/settings/CGlobalControl.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/daily/CDailySignManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

namespace {

// Key of the production boost, used both to look up its data and to tell the detail dialog which
// boost to show.
constexpr int kYieldBoost = 6;
constexpr const char* kCancelButton = "item_pop_btn_01";

/// Offers a confirm box without a price; only its confirm button runs `confirmed`. A price is asked with
/// askToSpendGold.
void confirm(const TextInfo& content, const char* buttonId, std::function<void()> confirmed)
{
    // A button id without a text entry is allowed: the box then keeps its own default button text.
    const TextInfo* button = TextConfigManager::singleton()->tryGetConfig(buttonId);
    ConfirmParam box;
    box.content = &content;
    if (button)
        box.buttonText = button;
    // The callback is moved into the box's handler, so it does not depend on this call's arguments
    // still being there when the player answers. Events other than a confirm are dropped.
    CMessageBoxMgr::singleton()->showConfirm(box, [confirmed = std::move(confirmed)](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            confirmed();
    });
}

void confirmCancel(const char* textId, std::function<void()> confirmed)
{
    // Unlike the button text in `confirm`, the content is taken by reference with no fallback, so
    // `textId` should name an existing entry.
    const TextInfo& content = TextConfigManager::singleton()->getConfig(textId);
    confirm(content, kCancelButton, std::move(confirmed));
}

// Shared by building, research, training, healing and trap jobs, so a change of its text or button
// shows in all five confirm boxes.
const GoldAsk kBuildingFinishNow{
    "building: finish now", {.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .askWhenFree = true}};

/// The gold price of a job's remaining time, with its countdown.
void confirmGoldSpeedUp(AttributeNumber timeKind, int pricedSeconds, int countdown, std::function<void()> confirmed)
{
    // Both times are raised to at least 0. For the price, this covers a job shorter than the free
    // time; for the countdown, it keeps a negative value from turning into a huge one in the
    // unsigned cast, where -1 would become 4294967295.
    askToSpendGold(kBuildingFinishNow,
                   {.gold = GetMainPlayer()->getSingleTimeCost(timeKind, std::max(pricedSeconds, 0)),
                    .countdown = static_cast<uint32_t>(std::max(countdown, 0))},
                   std::move(confirmed));
}

void openItemSpeedUp(itemSpeedUpType job, int target)
{
    // `target` is the building's slot for a building job; the other jobs pass 0.
    CItemSpeedUpUI::showUI(false, {target, false, job, nullptr});
}

// Seconds of a building or research job that cost no gold. Training, healing and trap jobs are
// priced in full and do not use it.
int freeTime()
{
    return GetMainPlayer()->getBuildingFreeTime();
}

} // namespace

void COpeatorBuilding::init()
{
    // Each group assigns with `operator[]`, so if one operation were registered twice, the later
    // handler would silently replace the earlier one.
    addDetailDialogs();
    addFeatureDialogs();
    addRequests();
    addSpeedUps();
}

void COpeatorBuilding::command(BuildingOpearteType operation, int slot) const
{
    // An empty slot gives no building. Handlers take a reference and do not check it, so this test
    // has to stay ahead of the call.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
    if (!building)
        return;
    // `find` is used because `operator[]` would insert an empty handler and cannot be called in a
    // const method. An operation without a handler is ignored silently.
    const auto handler = m_handlers.find(operation);
    if (handler != m_handlers.end())
        handler->second(*building);
}

void COpeatorBuilding::addDetailDialogs()
{
    // These operations share one dialog, which is told by `kind` what to show. A new detail page
    // of this sort only needs its operation added to the list.
    for (const BuildingOpearteType kind :
         {OPERATE_RESOURCE_INFO,   OPERATE_HOMETOWN_DETAIL, OPERATE_TRAP_INFO,        OPERATE_WALL_INFO,
          OPERATE_TOWER_INFO,      OPERATE_STORAGE_INFO,    OPERATE_WATCH_TOWER_INFO, OPERATE_WISH_POOL_INFO,
          OPERATE_EMBASSY_INFO,    OPERATE_MARKET_INFO,     OPERATE_WAR_HALL_INFO,    OPERATE_HOSPITAL_INFO,
          OPERATE_EXPEDITION_INFO, OPERATE_WALK_INFO,       OPERATE_HORSE_INFO,       OPERATE_SKY_INFO,
          OPERATE_CAR_INFO,        OPERATE_FAIRY_INFO,      OPERATE_SCIENCE_INFO,     OPERATE_EQUIP_INFO}) {
        // `kind` is captured by value, since the loop variable is gone by the time the handler
        // runs.
        m_handlers[kind] = [kind](const CMainCityBuilding& building) {
            CBuildingDetailInfo::showUI(false, {building.getIndex(), building.getClientInfo(), kind});
        };
    }
}

void COpeatorBuilding::addFeatureDialogs()
{
    // For dialogs that need nothing from the building. `show` is a plain function pointer, so the
    // lambdas passed in cannot capture anything; the wrapper is needed to drop the building
    // argument.
    const auto open = [this](BuildingOpearteType operation, void (*show)()) {
        m_handlers[operation] = [show](const CMainCityBuilding&) { show(); };
    };
    open(OPERATE_HERO_CAMP, [] { HeroCampsite::showUI(); });
    open(OPERATE_WISH_POOL, [] { CWishPoolUI::showUI(); });
    open(OPERATE_CITY_BOOST, [] { CCityPlusUI::showUI(); });
    open(OPERATE_WALL, [] { WallUI::showUI(); });
    open(OPERATE_HERO_DRAW, [] { HeroDrawUI::showUI(); });
    open(OPERATE_WATCH_TOWER, [] { CWatchTowerUI::showUI(); });
    open(OPERATE_LEAGUE_MEMBERS, [] { LeagueMemberUI::showUI(); });
    open(OPERATE_DAILY, [] { CDailyMainUI::showUI(); });
    open(OPERATE_SACRIFICE, [] { CSacrificeUI::showUI(); });
    open(OPERATE_CITY_DURABILITY, [] { CCityDurableUI::showUI(); });
    open(OPERATE_HERO_QUEUES, [] { HeroQueueShowUI::showUI(); });
    open(OPERATE_CITY_ARMY, [] { MainCityFlagUI::showUI(); });
    open(OPERATE_DRAGON_EXCHANGE, [] { CDragonShopExchangeUI::showUI(); });
    open(OPERATE_REINFORCEMENTS, [] { LeagueReinforcementsUI::showUI(); });
    open(OPERATE_HANDBOOK, [] { HandbookCampsite::showUI(); });
    open(OPERATE_EQUIP_PICTURE, [] { HeroEquipPicture::showUI(); });
    open(OPERATE_EQUIP_STORE, [] { HeroEquipStore::showUI(); });
    open(OPERATE_DRAGON_SHOP, [] { AllBagShopUI::showUI(false, {.tab = BagShopType::DragonShop}); });
    open(OPERATE_ITEM_SHOP, [] { AllBagShopUI::showUI(false, {.tab = BagShopType::ItemShop}); });
    // The flag is read on each tap, so the page follows its current value: 1 when it is set, 0
    // when it is not.
    open(OPERATE_EVENTS, [] { ActivityUI::showUI(false, {CGlobalControl::singleton()->getActiveFlag() ? 1 : 0}); });

    m_handlers[OPERATE_UPGRADE] = [](const CMainCityBuilding& building) {
        CNewBuildingDetail::showUI(false, {building.getIndex(), building.getClientInfo(), building.getLvlUpInfo()});
    };
    m_handlers[OPERATE_HOMETOWN_INFO] = [](const CMainCityBuilding& building) {
        CHomeTownInfoUI::showUI(false, {building.getIndex(), building.getClientInfo()});
    };
    m_handlers[OPERATE_RESEARCH] = [](const CMainCityBuilding& building) {
        CScienceMainUI::showUI(false, {building.getIndex(), building.getClientInfo()});
    };
    m_handlers[OPERATE_TRAIN] = [](const CMainCityBuilding& building) {
        // A building without a fairy function opens neither dialog.
        if (!building.getFariyFunction())
            return;
        // Only a batch with time left leads to the progress view. No batch, or one whose time has
        // run out, leads to the produce dialog for this building.
        const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
        if (batch && batch->getRemainTime() > 0)
            CFairyingUI::showUI(false, {CFairyingUI::View::Training});
        else
            CFariyProduceUI::showUI(false, {building.getIndex(), building.getFairyType()});
    };
    m_handlers[OPERATE_HEAL] = [](const CMainCityBuilding&) {
        if (CFairyManager::singleton()->getCuredTime() < 1)
            CFariyReliveUI::showUI();
        else
            CFairyingUI::showUI(false, {CFairyingUI::View::Healing});
    };
    // Three states are told apart: time left opens the speed-up page, no time and a count of 0
    // opens the page for building traps, and no time with a count above 0 opens nothing. That last
    // state is the one `CMainTips::isCanCollectTrap` reports, and its tip collects the traps.
    m_handlers[OPERATE_BUILD_TRAPS] = [](const CMainCityBuilding&) {
        const CTrapManager* traps = CTrapManager::singleton();
        if (traps->getRemainTime() > 0)
            CreateTrapPageSpeedUI::showUI();
        else if (traps->getNowCreateNum() == 0)
            CreateTrapPageDetailUI::showUI();
    };
    m_handlers[OPERATE_PRODUCTION_BOOST] = [](const CMainCityBuilding&) {
        // Missing boost data counts as 0 seconds left, so the detail dialog opens whether or not a
        // boost is known.
        const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kYieldBoost);
        const int left = boost ? boost->secondsLeft() : 0;
        CCityPlusDetail::showUI(false, {kYieldBoost, left, left});
    };
}

void COpeatorBuilding::addRequests()
{
    m_handlers[OPERATE_COLLECT] = [](const CMainCityBuilding& building) {
        CBuildingDataManager::singleton()->sendCollect(building.getIndex());
    };
    m_handlers[OPERATE_EXPEDITION] = [](const CMainCityBuilding&) {
        CLaunchExpedition::singleton()->requestExpeditionInfo();
    };
    m_handlers[OPERATE_ONLINE_REWARD] = [](const CMainCityBuilding&) {
        CDailySignManager::singleton()->sendOnlineRewardRequestWithNotice();
    };
    m_handlers[OPERATE_WAR_LOG] = [](const CMainCityBuilding&) { CWatchTowerManager::singleton()->reqWarLog(); };
    m_handlers[OPERATE_EDIT_LAYOUT] = [](const CMainCityBuilding&) {
        // Edit mode belongs to the main screen, so the choice has no effect while that screen is
        // not open.
        if (CMainUI* mainScreen = CMainUI::_getDialog())
            mainScreen->enterEdit();
    };
    // The menu shows its price, but choosing it does nothing.
    m_handlers[OPERATE_PRODUCTION_GOLD_SPEEDUP] = [](const CMainCityBuilding&) {};

    // Builds a handler around one of the manager's cancel methods, so that cancelling a build and
    // cancelling a removal share the same confirmation. The method pointer is copied into the
    // handler, which outlives this function.
    const auto cancelByState = [](void (CBuildingDataManager::*cancel)(int)) {
        return [cancel](const CMainCityBuilding& building) {
            const bool removable = CBuildingLevelUpConfig::singleton()->isBuildingCanRemove(building.getBuildTpye());
            // The text depends on the building's status at the moment of the tap and on whether
            // its type can be removed. No text means there is nothing to cancel in that status, so
            // neither a box nor a request follows.
            const char* textId = getCancleButonTid(building.getNowStatus(), removable);
            if (!textId)
                return;
            // The slot is copied because the answer comes after this handler has returned, when
            // the building reference may no longer be valid.
            const int slot = building.getIndex();
            confirmCancel(textId, [cancel, slot] { (CBuildingDataManager::singleton()->*cancel)(slot); });
        };
    };
    m_handlers[OPERATE_CANCEL_BUILD] = cancelByState(&CBuildingDataManager::sendCancleBuiding);
    m_handlers[OPERATE_CANCEL_REMOVE] = cancelByState(&CBuildingDataManager::sendCancleRemove);
    // Its text is fixed, so it needs neither the status nor the removable check of the other two
    // cancels.
    m_handlers[OPERATE_CANCEL_UPGRADE] = [](const CMainCityBuilding& building) {
        const int slot = building.getIndex();
        confirmCancel("build_cancel_operate_up",
                      [slot] { CBuildingDataManager::singleton()->sendCancleUpgrade(slot); });
    };
    m_handlers[OPERATE_CANCEL_RESEARCH] = [](const CMainCityBuilding&) {
        // Research is tracked for the player and not per building, so the building argument is
        // unused. Either a missing state or an unknown science id ends the handler without a box.
        const ScienceState* state = CScienceManager::singleton()->getAllScienceInfo();
        if (!state)
            return;
        const Science_Info* science = ScienceConfig::singleton()->getScienceInfoByScienceId(state->currentId);
        if (!science)
            return;
        // A copy on purpose: the next line writes the science's return value into the text, and
        // doing that on the shared config entry would change it for every later use.
        TextInfo content = TextConfigManager::singleton()->getConfig("mesbox_queue_research_check");
        content.text = content.filled(SSStringForUI::fromVariant(science->Return));
        confirm(content, kCancelButton, [] { CScienceManager::singleton()->sendMsgToCancelScienceResearch(); });
    };
}

void COpeatorBuilding::addSpeedUps()
{
    // The whole remaining time is priced here, so price and countdown start from the same number.
    m_handlers[OPERATE_HEAL_GOLD_SPEEDUP] = [](const CMainCityBuilding&) {
        const int left = CFairyManager::singleton()->getCuredTime();
        confirmGoldSpeedUp(AttributeNumber::TroopTime, left, left,
                           [] { CFairyManager::singleton()->sendGoldCureSpeedUp(); });
    };
    m_handlers[OPERATE_TRAP_GOLD_SPEEDUP] = [](const CMainCityBuilding&) {
        const int left = CTrapManager::singleton()->getRemainTime();
        confirmGoldSpeedUp(AttributeNumber::TrapTime, left, left, [] { CTrapManager::singleton()->sendGoldSpeedUp(); });
    };
    m_handlers[OPERATE_BUILD_GOLD_SPEEDUP] = [](const CMainCityBuilding& building) {
        const int left = building.getBuildingRemainTime();
        const int slot = building.getIndex();
        // The free time lowers the price but not the countdown. With 900 seconds left and 300
        // free, 600 are priced and 900 are shown; with 200 left, the difference of -100 is raised
        // to 0 and 200 are shown.
        confirmGoldSpeedUp(AttributeNumber::BuildTime, left - freeTime(), left,
                           [slot] { CBuildingDataManager::singleton()->sendGoldBuildSpeedUp(slot); });
    };
    m_handlers[OPERATE_TRAIN_GOLD_SPEEDUP] = [](const CMainCityBuilding& building) {
        const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
        // With no batch there is no remaining time to price, so no box is opened.
        if (!batch)
            return;
        const int left = batch->getRemainTime();
        const int slot = building.getIndex();
        confirmGoldSpeedUp(AttributeNumber::TroopTime, left, left,
                           [slot] { CFairyManager::singleton()->sendNormalGoldSpeed(slot); });
    };
    m_handlers[OPERATE_RESEARCH_GOLD_SPEEDUP] = [](const CMainCityBuilding&) {
        const int left = CScienceManager::singleton()->getEndingTime();
        // Priced like a building job, with the free time taken off, but the request needs no slot.
        confirmGoldSpeedUp(AttributeNumber::ResearchTime, left - freeTime(), left,
                           [] { CScienceManager::singleton()->sendGoldSpeedUp(); });
    };

    // Item speed-ups open their dialog directly, with no confirm box here. The building job passes
    // its slot because several buildings share that job kind; the other four are identified by the
    // kind alone and pass 0.
    m_handlers[OPERATE_BUILD_ITEM_SPEEDUP] = [](const CMainCityBuilding& building) {
        openItemSpeedUp(itemSpeedUpType::Building, building.getIndex());
    };
    m_handlers[OPERATE_TRAP_ITEM_SPEEDUP] = [](const CMainCityBuilding&) {
        openItemSpeedUp(itemSpeedUpType::Traps, 0);
    };
    m_handlers[OPERATE_TRAIN_ITEM_SPEEDUP] = [](const CMainCityBuilding&) {
        openItemSpeedUp(itemSpeedUpType::Training, 0);
    };
    m_handlers[OPERATE_HEAL_ITEM_SPEEDUP] = [](const CMainCityBuilding&) {
        openItemSpeedUp(itemSpeedUpType::Healing, 0);
    };
    m_handlers[OPERATE_RESEARCH_ITEM_SPEEDUP] = [](const CMainCityBuilding&) {
        openItemSpeedUp(itemSpeedUpType::Research, 0);
    };
}
