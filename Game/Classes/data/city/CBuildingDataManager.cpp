/*
 * Holds the city's buildings by plot, answers questions and totals about them, sends the player's
 * building orders to the server and redraws plots in the city scene. Most single-plot methods find
 * their building through getBuilding, whose meaning of a plot changes while the city is being
 * edited. The plain order methods only send a request and leave the building data as it is.
 * Drawing needs the scene to exist and is skipped otherwise, so data and display are updated by
 * separate calls: change the building first, then show its plot.
 */
#include "data/city/CBuildingDataManager.h"

#include "UI/city/main/CMarqueeUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/windows/CLostReturn.h"
#include "app/windows/CPopWindowManager.h"
#include "base/Saturate.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CWorkerManger.h"
#include "data/city/WorkerHire.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/notify/NotifyMessage.h"
#include "data/player/CLogicStateManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

#include <cmath>
#include <cstdlib>

namespace {

// Free plots are looked for from 1 to 99, while drawing covers 0 to 199, so buildings beyond 99
// are shown but no new one is offered a place there.
constexpr int kLastEmptySlot = 99;
constexpr int kLastDrawnSlot = 199;
/// The key of the only resource-store notice.
constexpr int32_t kStoreNoticeKey = 1;

// Null while there is no city scene; callers check this before they draw.
CMainCityUI* scene()
{
    return CMainCityUI::_getDialog();
}

// What the two values mean depends on the operation: a build order carries the building type in
// the first, a speed-up with items carries the item id and the count. The plot travels as 16 bits.
void sendOperation(BuildingRequest operation, int slot, int32_t value1 = 0, int32_t value2 = 0)
{
    CMSG_BUILDING_OPERAT_REQUEST request;
    request.operation = operation;
    request.slot = static_cast<uint16_t>(slot);
    request.value1 = value1;
    request.value2 = value2;
    sendMessage(request);
}

// A worker without information gives 0, a plot that the search for free ground never returns, as
// it starts at 1.
int workerSlot(int worker)
{
    const ClientWorkerInfo* info = CWorkerManger::singleton()->getWorkerInfo(worker);
    return info ? info->slot : 0;
}

template <class... Values>
void showConfirmText(const char* textId, MessageBoxCallback callback, const Values&... values)
{
    TextConfigManager* texts = TextConfigManager::singleton();
    // The placeholders are filled in a copy, so the configured text stays usable for the next
    // message. The box only points at this copy, which ends with the function.
    TextInfo content = texts->getConfig(textId);
    content.text = content.filled(values...);
    const TextInfo& button = texts->getConfig("ui_msg_btn_confirm");
    ConfirmParam box;
    box.content = &content;
    box.buttonText = &button;
    CMessageBoxMgr::singleton()->showConfirm(box, std::move(callback));
}

} // namespace

void CBuildingDataManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CBuildingDataManager::onMsgSynBuildingBaseInfo);
    hub->registerListener(this, &CBuildingDataManager::onMsgSynSingleBuilding);
    hub->registerListener<CMSG_BUILDING_UP_REWARD>(this, [](const CMSG_BUILDING_UP_REWARD&) {});
    hub->registerListener(this, &CBuildingDataManager::onMsgEffect);
    // The returning player's window is registered with the pop-up manager rather than opened here,
    // so the manager decides when it appears.
    hub->registerListener<CMSG_LOST_RETURN>(this, [](const CMSG_LOST_RETURN&) {
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::ReturningPlayer,
                                                    CPopWindowManager::showDialog<CLostReturn>);
    });
    hub->registerListener<CMSG_LEAGUE_NPC_TIP>(this,
                                               [this](const CMSG_LEAGUE_NPC_TIP& message) { NpcTip(message.number); });
    // An exchange can affect more than one plot, so the whole city is drawn again.
    hub->registerListener<CMSG_EXCHANGE_BUILDING_RETURN>(
        this, [this](const CMSG_EXCHANGE_BUILDING_RETURN&) { showAllBuilding(); });

    CLogicStateManager::singleton()->addLogicState(this);
    // Only news of the league itself or leaving it redraws the plots listed in showHelpBuilding;
    // other league events pass without a redraw.
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::LeagueInfo || event == LeagueDataManager::eEvent::Left)
            showHelpBuilding();
    });
}

void CBuildingDataManager::OnGameReloaded()
{
    removeAllBuildings();
    // The next account does not hear of this one's levels.
    m_heldNewsType = BuildingType::None;
    resetEditor(false);
}

void CBuildingDataManager::removeAllBuildings()
{
    // The scene is cleared while the map still tells which plots were in use; emptying the map
    // first would leave the old buildings on display. Without a scene only the data goes.
    if (CMainCityUI* city = scene()) {
        for (const auto& [slot, building] : m_buildings)
            city->clearBuildingLay(slot);
    }
    m_pendingRemovals.clear();
    m_buildings.clear();
}

CMainCityBuilding* CBuildingDataManager::getBuilding(int slot)
{
    // Normally the map's key is the plot. While editing, a building keeps its key and its index
    // tells where it stands now: one stored under 5 with index 8 is found by asking for 8, and
    // asking for 5 gives null unless another building has that index. The result points into
    // m_buildings, so do not keep it past a removal.
    if (!m_editing) {
        const auto found = m_buildings.find(slot);
        return found != m_buildings.end() ? &found->second : nullptr;
    }
    for (auto& [key, building] : m_buildings) {
        if (building.getIndex() == slot)
            return &building;
    }
    return nullptr;
}

CMainCityBuilding* CBuildingDataManager::getBuildingByType(BuildingType type)
{
    // Gives the first match in the map's order. Where a type can stand several times, use
    // getHighestLvl or loop over all of them.
    for (auto& [slot, building] : m_buildings) {
        if (building.getBuildTpye() == type)
            return &building;
    }
    return nullptr;
}

int CBuildingDataManager::getHighestLvl(BuildingType type) const
{
    // 0 means that there is no building of the type, so a required level of 1 also demands that
    // one exists.
    int highest = 0;
    for (const auto& [slot, building] : m_buildings) {
        if (building.getBuildTpye() == type)
            highest = std::max(highest, building.getLevel());
    }
    return highest;
}

int CBuildingDataManager::getHighestLvlBuidingIndex(BuildingType type) const
{
    int best = kNoSlot;
    int bestLevel = 0;
    for (const auto& [slot, building] : m_buildings) {
        // Strictly greater, so the first of equals wins: of levels 3, 5 and 5 the first 5 is
        // returned. A building at level 0 is not chosen and leaves kNoSlot. The result is the
        // map's key, which while editing can differ from the plot where the building stands.
        if (building.getBuildTpye() == type && building.getLevel() > bestLevel) {
            best = slot;
            bestLevel = building.getLevel();
        }
    }
    return best;
}

int CBuildingDataManager::getBuildingNums(BuildingType type) const
{
    return static_cast<int>(std::count_if(m_buildings.begin(), m_buildings.end(),
                                          [type](const auto& entry) { return entry.second.getBuildTpye() == type; }));
}

// Returns the lowest free plot whose ground accepts the type. If 1 and 2 are taken, 3 does not
// accept it and 4 does, the answer is 4. Going through getBuilding means that during editing a
// plot counts as taken by where the buildings stand now.
int CBuildingDataManager::getEmtpyIndexByBuildingType(BuildingType type)
{
    const CBuildingAreaConfig* ground = CBuildingAreaConfig::singleton();
    for (int slot = 1; slot <= kLastEmptySlot; ++slot) {
        if (getBuilding(slot))
            continue;
        const std::vector<BuildingType>* accepted = ground->getBuildVec(slot);
        if (accepted && std::find(accepted->begin(), accepted->end(), type) != accepted->end())
            return slot;
    }
    return kNoSlot;
}

bool CBuildingDataManager::isBuildingInRepair(int slot) const
{
    return workerSlot(CWorkerManger::kOwnWorker) == slot || workerSlot(CWorkerManger::kRentedWorker) == slot;
}

bool CBuildingDataManager::getBuildingCanLevelUp(int slot)
{
    const CMainCityBuilding* building = getBuilding(slot);
    // An empty plot has no level to check, so nothing holds it back here.
    if (!building)
        return true;
    if (building->getBuildingRemainTime() > 0)
        return false;
    // No further row means that the building is at its highest level.
    const LevelUpInfo* next = building->getLevelUpInfo();
    if (!next)
        return false;
    // One building of the required type at the level is enough, since the highest one is compared.
    for (const auto& [type, level] : next->requirement_build_level) {
        if (getHighestLvl(static_cast<BuildingType>(type)) < level)
            return false;
    }
    // Without a main player the resource check is left out and the other requirements still
    // decide.
    if (const PlayerUser* player = GetMainPlayer()) {
        for (const auto& [resource, amount] : next->requirement_money) {
            if (player->getValue(static_cast<AttributeNumber>(resource)) < amount)
                return false;
        }
    }
    for (const auto& [type, count] : next->requirement_build_num) {
        if (getBuildingNums(static_cast<BuildingType>(type)) < count)
            return false;
    }
    for (const auto& [itemId, count] : next->requirement_item) {
        // An item that is not held at all does not hold the level back.
        const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
        if (item && item->info && item->count > 0 && item->count < count)
            return false;
    }
    return true;
}

int CBuildingDataManager::getResoureYieldSecond(AttributeNumber resource) const
{
    int total = 0;
    for (const auto& [slot, building] : m_buildings) {
        const ResourceFunction* row = building.getResourceFunction();
        // The total is cut to a whole number after each building, not once at the end: two rows of
        // 1.5 give 1 and then 2, not 3.
        if (row && row->harvest_type == resource)
            total = static_cast<int>(std::trunc(total + row->harvest_num));
    }
    return total;
}

int CBuildingDataManager::getAllResourceHavestNum(AttributeNumber resource) const
{
    int total = 0;
    for (const auto& [slot, building] : m_buildings) {
        const ResourceFunction* row = building.getResourceFunction();
        // Each row is multiplied before the cut, so two rows of 1.5 a second give 10800 an hour.
        // Multiplying getResoureYieldSecond by 3600 would give 7200 instead.
        if (row && row->harvest_type == resource)
            total = static_cast<int>(std::trunc(total + row->harvest_num * 3600));
    }
    return total;
}

bool CBuildingDataManager::isAnyResourceFull()
{
    return std::any_of(m_buildings.begin(), m_buildings.end(),
                       [](auto& entry) { return entry.second.isResourceMaxFull(); });
}

int CBuildingDataManager::getAllHostpitalCap() const
{
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    int total = 0;
    for (const auto& [slot, building] : m_buildings) {
        if (building.getBuildTpye() != BuildingType::Hospital)
            continue;
        // A hospital whose level has no row adds nothing to the total.
        if (const HospitalFunction* row = functions->getHospitalFnction(BuildingType::Hospital, building.getLevel()))
            total += row->max_cure;
    }
    return total;
}

int CBuildingDataManager::getAllHostpitalCapWithEffect() const
{
    // The effect is a fraction on top of the whole: 0.25 turns a capacity of 1000 into 1250. Call
    // this only once the main player exists.
    const float factor = 1.0f + GetMainPlayer()->getLordEffectPerValue(EffectType::HospitalCapacity);
    return saturate(static_cast<float>(getAllHostpitalCap()) * factor);
}

int CBuildingDataManager::getAllFairProduceMax() const
{
    int total = 0;
    for (const auto& [slot, building] : m_buildings) {
        const FariyFunction* row = building.getFariyFunction();
        // Only the first entry of a row is looked at, and it counts only when it is for reserve
        // soldiers.
        if (row && !row->fair_info.empty() &&
            row->fair_info.front().first == static_cast<int>(AttributeNumber::ReserveSoldiers)) {
            total += row->fair_info.front().second;
        }
    }
    return total;
}

void CBuildingDataManager::getAllFairProduceMax(std::vector<NumberValue>& limits) const
{
    // Adds exactly one pair to `limits` and keeps what is already there. The pair carries the sum
    // of the first entries and the kind of the last row met, so rows of 100 and 50 give one entry
    // of 150. Without a suitable building the pair is zero in both parts.
    NumberValue limit{};
    for (const auto& [slot, building] : m_buildings) {
        const FariyFunction* row = building.getFariyFunction();
        if (row && !row->fair_info.empty()) {
            limit.first = row->fair_info.front().first;
            limit.second += row->fair_info.front().second;
        }
    }
    limits.push_back(limit);
}

void CBuildingDataManager::sendBuild(int slot, BuildingType type, int targetLevel, bool withGold)
{
    // Level 1 or lower is a new building, anything above is an upgrade, and gold picks the
    // immediate form of either: level 1 with gold sends BuildWithGold, level 3 without gold sends
    // Upgrade. The type is sent in all four cases.
    BuildingRequest operation = BuildingRequest::Build;
    if (targetLevel > 1)
        operation = withGold ? BuildingRequest::UpgradeWithGold : BuildingRequest::Upgrade;
    else if (withGold)
        operation = BuildingRequest::BuildWithGold;
    sendOperation(operation, slot, static_cast<int32_t>(type));
}

void CBuildingDataManager::sendFinfishNow(int slot)
{
    if (const CMainCityBuilding* building = getBuilding(slot))
        building->sendFinfishNow();
}

void CBuildingDataManager::sendTimeOver(int slot)
{
    if (const CMainCityBuilding* building = getBuilding(slot))
        building->onTimeOver();
}

void CBuildingDataManager::sendCollect(int slot)
{
    if (CMainCityBuilding* building = getBuilding(slot)) {
        // The notice is worked out after the collection, so it uses the state that sendCollect
        // leaves behind.
        building->sendCollect();
        msgNotice(slot);
    }
}

void CBuildingDataManager::sendCancleBuiding(int slot)
{
    // Sent without looking at the building; cancelNowBuildingStatus is the way to cancel only when
    // the state still matches.
    sendOperation(BuildingRequest::CancelBuild, slot);
}

void CBuildingDataManager::sendCancleUpgrade(int slot)
{
    sendOperation(BuildingRequest::CancelUpgrade, slot);
}

void CBuildingDataManager::sendCancleRemove(int slot)
{
    sendOperation(BuildingRequest::CancelRemove, slot);
}

void CBuildingDataManager::sendRemoveBuilding(int slot)
{
    sendOperation(BuildingRequest::Remove, slot);
}

void CBuildingDataManager::sendIncreamOver(int slot)
{
    sendOperation(BuildingRequest::YieldBoostOver, slot);
}

void CBuildingDataManager::sendGoldResSpeedUp(int slot)
{
    sendOperation(BuildingRequest::BoostYieldWithGold, slot);
}

void CBuildingDataManager::sendGoldBuildSpeedUp(int slot)
{
    sendOperation(BuildingRequest::FinishWithGold, slot);
}

void CBuildingDataManager::sendItemResSpeedUp(int slot, int value)
{
    sendOperation(BuildingRequest::BoostYieldWithItem, slot, value);
}

void CBuildingDataManager::sendItemBuildSpeedUp(int slot, int itemId, int count)
{
    sendOperation(BuildingRequest::SpeedUpWithItems, slot, itemId, count);
}

void CBuildingDataManager::cancelNowBuildingStatus(BuildingState state, int slot)
{
    const CMainCityBuilding* building = getBuilding(slot);
    // `state` is what the caller believes to be going on. If the building has moved on since, for
    // instance because its upgrade has finished, nothing is sent, so an outdated cancel cannot
    // turn into a demolition.
    if (!building || building->getNowStatus() != state)
        return;
    switch (state) {
    case BuildingState::Building:
        sendOperation(BuildingRequest::CancelBuild, slot);
        break;
    case BuildingState::Upgrading:
        sendOperation(BuildingRequest::CancelUpgrade, slot);
        break;
    case BuildingState::Removing:
        sendOperation(BuildingRequest::CancelRemove, slot);
        break;
    case BuildingState::Idle:
        demolish(*building, slot);
        break;
    }
}

// Stops silently when the type may not be removed or its level or look is not configured. The
// request goes out only when a worker is free for the whole duration.
void CBuildingDataManager::demolish(const CMainCityBuilding& building, int slot)
{
    const BuildingType type = building.getBuildTpye();
    const LevelUpInfo* row = CBuildingLevelUpConfig::singleton()->getBuildInfo(type, building.getLevel());
    const ClientBuildingInfo* look = building.getClientInfo();
    if (!CBuildingLevelUpConfig::singleton()->isBuildingCanRemove(type) || !row || !look)
        return;

    // A negative time would become a huge number as unsigned, so it counts as 0. The result
    // includes the player's building speed.
    const uint64_t seconds =
        GetMainPlayer()->getTimeSpeed(EffectType::BuildSpeed, static_cast<unsigned>(std::max(row->remove_time, 0)));
    uint64_t rentLeft = 0;
    uint64_t shortfall = 0;
    const bool free = CWorkerManger::singleton()->isHaveWorkerFree(seconds, rentLeft, shortfall);
    // Not free with a shortfall means that a longer rent would help, so that is offered. Not free
    // without one means that the player can only wait, and the message box has no action behind
    // it.
    if (!free && shortfall != 0) {
        offerLongerRent(seconds, rentLeft, shortfall, look->name_tid);
    } else if (free) {
        sendOperation(BuildingRequest::Remove, slot);
    } else {
        showConfirmText("build_remove_cue_full", nullptr);
    }
}

void CBuildingDataManager::setFairyType(int slot, int troopKind)
{
    if (CMainCityBuilding* building = getBuilding(slot))
        building->setFairyType(troopKind);
}

void CBuildingDataManager::setBuildingRepairTime(int slot, int seconds)
{
    // Changes only the time left; while it is above 0, getBuildingCanLevelUp refuses the plot.
    if (CMainCityBuilding* building = getBuilding(slot))
        building->setBuildingRemainTime(seconds);
}

void CBuildingDataManager::updateBuilding(int slot, BuildingType type, int level)
{
    // Creates the entry when the plot was empty and otherwise reuses it for the new type and
    // level. The index is set to the key, which getBuilding relies on while editing.
    CMainCityBuilding& building = m_buildings[slot];
    building.init(type, level);
    building.setIndex(slot);
}

void CBuildingDataManager::clearBuilding(int slot)
{
    // Removes the data only. The plot keeps its picture until showBuilding runs for it, finds no
    // building and clears it.
    m_buildings.erase(slot);
}

void CBuildingDataManager::showBuilding(int slot)
{
    CMainCityUI* city = scene();
    if (!city)
        return;
    if (CMainCityBuilding* building = getBuilding(slot))
        city->setBuildingLay(slot, *building);
    else
        city->clearBuildingLay(slot);
}

void CBuildingDataManager::showAllBuilding()
{
    CMainCityUI* city = scene();
    if (!city)
        return;
    // Every plot is cleared before any is drawn: a building that was moved still hangs in another plot, and its
    // display would take the redraw for the one it already shows there.
    for (int slot = 0; slot <= kLastDrawnSlot; ++slot)
        city->clearBuildingLay(slot);
    // This pass goes through getBuilding, so while editing, a moved building is drawn in its new
    // plot.
    for (int slot = 0; slot <= kLastDrawnSlot; ++slot)
        showBuilding(slot);
}

void CBuildingDataManager::showbuildingByType(BuildingType type)
{
    CMainCityUI* city = scene();
    if (!city)
        return;
    for (auto& [slot, building] : m_buildings) {
        if (building.getBuildTpye() == type)
            city->setBuildingLay(slot, building);
    }
}

void CBuildingDataManager::showAllResourceBuilding()
{
    CMainCityUI* city = scene();
    if (!city)
        return;
    for (auto& [slot, building] : m_buildings) {
        if (building.isResourceBuilding())
            city->setBuildingLay(slot, building);
    }
}

void CBuildingDataManager::showBuildingInRepair()
{
    // A worker without information leads to plot 0, which is then simply drawn or cleared like any
    // other.
    showBuilding(workerSlot(CWorkerManger::kOwnWorker));
    showBuilding(workerSlot(CWorkerManger::kRentedWorker));
}

void CBuildingDataManager::showHelpBuilding()
{
    showBuildingInRepair();
    showbuildingByType(BuildingType::Hospital);
    showbuildingByType(BuildingType::Research);
}

void CBuildingDataManager::bindBuildingDataManager(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

void CBuildingDataManager::msgNotice(int slot)
{
    // Old entries go first, so a plot without a resource building ends with an empty notice, and
    // listeners are still told. A resource building without a row returns before telling them.
    noticeEntries.clear();
    if (const CMainCityBuilding* building = getBuilding(slot); building && building->isResourceBuilding()) {
        const ResourceFunction* row = building->getResourceFunction();
        if (!row)
            return;
        // A harvest of 0 counts as 1 to avoid dividing by zero. A capacity of 5000 gives 2500 with
        // a harvest of 2, and 5000 with a harvest of 0; fractions are dropped.
        const double harvest = building->getHarvestNum() != 0 ? building->getHarvestNum() : 1;
        noticeEntries[kStoreNoticeKey] = static_cast<int64_t>(row->max_capacity / harvest);
    }
    NotifyMessage::singleton()->onNotifyChanged(NoticeKind::ResourceStore);
}

void CBuildingDataManager::NpcTip(int number)
{
    TextConfigManager* texts = TextConfigManager::singleton();
    const TextInfo format = texts->getConfig("upshif_broadcas");
    const auto& leagues = CDominionNpcConfig::singleton()->getAllMap();
    // Shows one marquee line for each configured league, from the last key to the first, all with
    // the same number.
    for (auto league = leagues.rbegin(); league != leagues.rend(); ++league) {
        const SSString notice = format.filled(texts->getText(league->second.LeagueName), number);
        CMarqueeUI::showUI(false, {.notices = {{.value = 0, .text = notice}}});
    }
}

void CBuildingDataManager::calculateState()
{
    std::vector<int>& effectIds = getClearVec();
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    using Getter = const SoldierFunction* (CBuildingFunctionConfig::*)(BuildingType, int) const;
    // The four halls have separate getters with the same signature; pairing each type with its
    // getter lets one loop handle them. Only the first hall of each type counts.
    const std::pair<BuildingType, Getter> troopHalls[] = {
        {BuildingType::WalkTroops, &CBuildingFunctionConfig::getWalkFunction},
        {BuildingType::HorseTroops, &CBuildingFunctionConfig::getHorseFunction},
        {BuildingType::SkyTroops, &CBuildingFunctionConfig::getSkyFunction},
        {BuildingType::CarTroops, &CBuildingFunctionConfig::getCarFunction},
    };
    for (const auto& [type, getter] : troopHalls) {
        if (const CMainCityBuilding* hall = getBuildingByType(type)) {
            if (const SoldierFunction* row = (functions->*getter)(type, hall->getLevel()))
                effectIds.push_back(row->soldier_effect);
        }
    }
    // Unlike the halls, every training building adds its effect, so two of the same level put the
    // same id in the list twice.
    for (const auto& [slot, building] : m_buildings) {
        if (building.getBuildTpye() != BuildingType::TroopTraining)
            continue;
        if (const FariyFunction* row = functions->getFairyFunction(BuildingType::TroopTraining, building.getLevel()))
            effectIds.push_back(row->soldier_effect);
    }
}
