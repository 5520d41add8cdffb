/*
 * Holds the state of one city building and derives from it the time left on its job, the contents
 * of its store, the response to a tap, gold prices and level-up figures. init looks up the config
 * rows for a type and level, and the other methods read a null row as "this building has no such
 * function". The store is not ticked: it is brought up to date from the elapsed seconds when a
 * fullness check or a collection asks. The end of a job is scheduled on the client and reported
 * through the building manager by slot. Troops, traps and research keep their timers in their own
 * managers, which this code queries.
 */
#include "data/city/CMainCityBuilding.h"

#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "app/audio/AudioManager.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/shop/CTradeConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/CDailySignManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/leagueHelp.h"

#include <algorithm>
#include <cmath>

namespace {

/// The city boost that raises the yield of resource buildings.
constexpr int kYieldBoost = 6;
/// Demolition this close to its end takes no more taps.
constexpr int kDemolitionEndingSeconds = 2;

int now()
{
    return SSTimer::getTimeCountSEC();
}

const LevelUpInfo* levelRow(BuildingType type, int level)
{
    return CBuildingLevelUpConfig::singleton()->getBuildInfo(type, level);
}

int buildSeconds(const LevelUpInfo& row)
{
    // A negative time is raised to 0 before the cast, since -1 as unsigned would become over four
    // billion seconds.
    return static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::BuildSpeed,
                                                          static_cast<unsigned>(std::max(row.requirement_time, 0))));
}

void sendOperation(BuildingRequest operation, int slot)
{
    CMSG_BUILDING_OPERAT_REQUEST request;
    request.operation = operation;
    request.slot = static_cast<uint16_t>(slot);
    sendMessage(request);
}

/// The amount of the first pair of a training row when it is of the city's reserve troops.
int reserveTroopLimit(const FariyFunction* row)
{
    if (!row || row->fair_info.empty())
        return 0;
    // Only the front pair counts. A missing row, an empty list or another kind in front gives 0.
    const NumberValue& first = row->fair_info.front();
    return first.first == static_cast<int>(AttributeNumber::ReserveSoldiers) ? first.second : 0;
}

EffectType yieldEffectOf(AttributeNumber resource)
{
    switch (resource) {
    case AttributeNumber::Food:
        return EffectType::FoodYield;
    case AttributeNumber::Wood:
        return EffectType::WoodYield;
    case AttributeNumber::Iron:
        return EffectType::IronYield;
    case AttributeNumber::Silver:
        return EffectType::SilverYield;
    default:
        // None tells getHarvestNum to apply the general yield bonus alone.
        return EffectType::None;
    }
}

/// A troop building's tip: the level of the troops it trains, or, where that stays, the bonus it gives them.
LevelUpTipKind troopBuildingTip(BuildingType type, int level, int& oldValue, int& newValue, float& oldPercent,
                                float& newPercent)
{
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    const auto row = [&](int l) -> const SoldierFunction* {
        switch (type) {
        case BuildingType::WalkTroops:
            return functions->getWalkFunction(type, l);
        case BuildingType::HorseTroops:
            return functions->getHorseFunction(type, l);
        case BuildingType::SkyTroops:
            return functions->getSkyFunction(type, l);
        default:
            // The caller passes only the four troop types, so this branch serves CarTroops.
            return functions->getCarFunction(type, l);
        }
    };
    // A missing row leaves its pair at the zeros that getLevelUpTip has set.
    if (const SoldierFunction* current = row(level)) {
        // The attribute is stored in hundredths: 250 reads as 2.5.
        newPercent = static_cast<float>(current->soldier_attribute) / 100;
        newValue = current->soldier_lv;
    }
    if (const SoldierFunction* previous = row(level - 1)) {
        oldPercent = static_cast<float>(previous->soldier_attribute) / 100;
        oldValue = previous->soldier_lv;
    }
    // Troops at level 3 before and after show the percentages; going from 3 to 4 shows the levels.
    return oldValue == newValue ? LevelUpTipKind::Percentages : LevelUpTipKind::Values;
}

// A resource building and the hospital show the city's whole figure, and what it was with this building one level
// lower. Nothing is shown for a level without a row.

void resourceBuildingTip(BuildingType type, int level, int& oldValue, int& newValue)
{
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    const ResourceFunction* current = functions->getResourctFunction(type, level);
    if (!current)
        return;
    const ResourceFunction* previous = functions->getResourctFunction(type, level - 1);
    newValue = CBuildingDataManager::singleton()->getAllResourceHavestNum(current->harvest_type);
    // harvest_num is per second, hence the 3600. Without a lower row, as may happen at the first
    // level, the building counted for nothing before.
    const double before = previous ? std::trunc(previous->harvest_num * 3600) : 0;
    // Takes this building's present share out of the city's figure and puts the former one in.
    // With a city total of 9000 and a yield going from 0.25 to 0.5 a second, that is 900 + 9000 -
    // 1800 = 8100.
    oldValue = saturate<int>(std::trunc(before + newValue - current->harvest_num * 3600));
}

void hospitalTip(BuildingType type, int level, int& oldValue, int& newValue)
{
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    const HospitalFunction* current = functions->getHospitalFnction(type, level);
    if (!current)
        return;
    const HospitalFunction* previous = functions->getHospitalFnction(type, level - 1);
    // The city's figure includes the effect, so this building's share must be scaled by it too
    // before the two are combined.
    const double factor = 1.0 + GetMainPlayer()->getLordEffectPerValue(EffectType::HospitalCapacity);
    newValue = CBuildingDataManager::singleton()->getAllHostpitalCapWithEffect();
    const double before = previous ? std::trunc(previous->max_cure * factor) : 0;
    // With a factor of 1.5, a capacity going from 200 to 300 and a city total of 1200, the former
    // total is 300 + 1200 - 450 = 1050.
    oldValue = saturate<int>(std::trunc(before + newValue - current->max_cure * factor));
}

} // namespace

// The model is made with the building, so setIndex and playRemoveEffect use it without a null
// check.
CMainCityBuilding::CMainCityBuilding() : m_model(std::make_unique<CBuildingModel>()) {}

// Defined here, where CBuildingModel is a complete type, as unique_ptr needs in order to delete
// it.
CMainCityBuilding::~CMainCityBuilding() = default;

// Resets what depends on type and level, and the end of the work. The slot, the state, the stored
// amount and the model are left alone.
void CMainCityBuilding::clear()
{
    m_type = BuildingType::Uninitialised;
    m_level = 0;
    m_workEnd = 0;
    m_nextLevel = nullptr;
    m_resource = nullptr;
    m_clientInfo = nullptr;
    m_training = nullptr;
    m_fairyType = kDefaultFairyType;
    m_modelType = ModelType::Plain;
}

// Can be run again on the same object when its type or level changes. m_resource stays null for a
// building without a store and m_training for one that trains no troops; later checks rely on
// that.
void CMainCityBuilding::init(BuildingType type, int level)
{
    clear();
    m_type = type;
    m_level = level;
    m_clientInfo = CClientBuildingConfigManager::singleton()->getInfo(type, level);
    m_nextLevel = levelRow(type, level + 1);
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    m_resource = functions->getResourctFunction(type, level);
    m_training = functions->getFairyFunction(type, level);
    specialTypeInit();
}

void CMainCityBuilding::specialTypeInit()
{
    m_modelType = CClientBuildingConfigManager::singleton()->getModelType(m_type);
}

// The model keeps its own copy of the slot, so the two have to change together.
void CMainCityBuilding::setIndex(int slot)
{
    m_index = slot;
    m_model->setIndex(slot);
}

bool CMainCityBuilding::isInRepair() const
{
    return m_state == BuildingState::Building || m_state == BuildingState::Upgrading ||
           m_state == BuildingState::Removing;
}

bool CMainCityBuilding::isCanRemove() const
{
    return CBuildingLevelUpConfig::singleton()->isBuildingCanRemove(m_type);
}

// There is one normal batch for the whole city, so every building with a training row gives the
// same answer.
bool CMainCityBuilding::isFaryProduceOver() const
{
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    return m_training && batch && batch->getRemainTime() <= 0;
}

bool CMainCityBuilding::isTrapBuildOver() const
{
    const CTrapManager* traps = CTrapManager::singleton();
    // The count is needed as well, because the remaining time is also 0 when no traps were
    // ordered.
    return traps->getRemainTime() <= 0 && traps->getNowCreateNum() > 0;
}

// Covers the building's own job and the two timers that run elsewhere, for traps and for research.
bool CMainCityBuilding::isHaveTimeCounter() const
{
    if (m_workEnd > now())
        return true;
    if (m_type == BuildingType::TrapWorks && CTrapManager::singleton()->getRemainTime() > 0)
        return true;
    return m_type == BuildingType::Research && CScienceManager::singleton()->isResearchScienceNow();
}

void CMainCityBuilding::setBuildingRemainTime(int seconds)
{
    // A zero changes nothing: the end time and the planned call stay as they are.
    if (seconds == 0)
        return;
    m_workEnd = endAfterSeconds(seconds);
    // A negative time moves the end into the past and drops the planned call, so no report is sent
    // for it.
    if (seconds < 1) {
        m_workEndCall = {};
        return;
    }
    // The call captures the slot and not this object, so it does not depend on the building still
    // existing when it fires. Assigning it replaces the call of an earlier job.
    const int slot = m_index;
    m_workEndCall = callAfterSeconds(seconds, [slot] { CBuildingDataManager::singleton()->sendTimeOver(slot); });
}

int CMainCityBuilding::getBuildingRemainTime() const
{
    return secondsUntil(m_workEnd);
}

// Building and demolishing go by the present level's row, upgrading by the next one: at level 3,
// demolition reads row 3 and an upgrade row 4. Null when idle or when the table has no such row.
const LevelUpInfo* CMainCityBuilding::getWorkInfo() const
{
    switch (m_state) {
    case BuildingState::Building:
    case BuildingState::Removing:
        return levelRow(m_type, m_level);
    case BuildingState::Upgrading:
        return m_nextLevel;
    default:
        return nullptr;
    }
}

int CMainCityBuilding::getBuildingAllTime() const
{
    const LevelUpInfo* row = getWorkInfo();
    if (!row)
        return 0;
    // The player's build speed shortens construction and upgrades only; demolition takes the
    // table's time as it stands.
    return m_state == BuildingState::Removing ? row->remove_time : buildSeconds(*row);
}

int CMainCityBuilding::getSpeedUpRemainTime() const
{
    // The boost belongs to the city, so each building reports the same time left.
    const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kYieldBoost);
    return boost ? boost->secondsLeft() : 0;
}

bool CMainCityBuilding::isWithinFreeTime() const
{
    // The limit is inclusive: with 300 free seconds, a job with exactly 300 left counts as free.
    // So does one with no time left.
    return GetMainPlayer()->getBuildingFreeTime() >= getBuildingRemainTime();
}

// The state picks the request, since the server has a separate finish operation for each kind of
// work. An idle building sends nothing.
void CMainCityBuilding::sendFinfishNow() const
{
    switch (m_state) {
    case BuildingState::Building:
        sendOperation(BuildingRequest::FinishBuild, m_index);
        break;
    case BuildingState::Upgrading:
        sendOperation(BuildingRequest::FinishUpgrade, m_index);
        break;
    case BuildingState::Removing:
        sendOperation(BuildingRequest::FinishRemove, m_index);
        break;
    default:
        break;
    }
}

void CMainCityBuilding::setStorage(int amount)
{
    if (!m_resource)
        return;
    m_stored = amount;
    // Restamped with the amount, so that updateStorage adds only the yield from this moment on.
    m_storedAt = now();
}

int CMainCityBuilding::getStorage() const
{
    // The amount as of the last update; yield since then is not included, unlike in the fullness
    // checks.
    return saturate<int>(m_stored);
}

double CMainCityBuilding::getHarvestNum() const
{
    if (!m_resource)
        return 0;
    const PlayerUser* player = GetMainPlayer();
    double factor = 1.0 + player->getLordEffectPerValue(EffectType::AllYield);
    // The bonuses are added before multiplying: 10 percent on all yield and 20 on this resource
    // give a factor of 1.3, not 1.32.
    if (const EffectType own = yieldEffectOf(m_resource->harvest_type); own != EffectType::None)
        factor += player->getLordEffectPerValue(own);
    return m_resource->harvest_num * factor;
}

void CMainCityBuilding::updateStorage()
{
    if (!m_resource)
        return;
    const int time = now();
    // The store is kept as a fraction, so slow yields are not lost between calls: 0.25 a second
    // over 10 seconds adds 2.5. The present rate is applied to the whole span, and nothing caps
    // the sum here.
    m_stored += getHarvestNum() * (time - m_storedAt);
    m_storedAt = time;
}

int64_t CMainCityBuilding::getFullThreshold() const
{
    if (!m_resource)
        return 0;
    // resource_full is a percentage: 80 with a capacity of 5000 gives 4000. The product is taken
    // in 64 bits so that it cannot overflow an int.
    return int64_t{CClientGlobalConfig::singleton()->resource_full} * m_resource->max_capacity / 100;
}

// Full here means that the configured share of the capacity is reached, which is when a tap
// collects. isResourceMaxFull asks for the whole capacity.
bool CMainCityBuilding::isResourceFull()
{
    if (!m_resource)
        return false;
    updateStorage();
    return m_stored >= static_cast<double>(getFullThreshold());
}

bool CMainCityBuilding::isResourceMaxFull()
{
    if (!m_resource)
        return false;
    updateStorage();
    return m_stored >= m_resource->max_capacity;
}

void CMainCityBuilding::sendCollect()
{
    if (!m_resource)
        return;
    updateStorage();
    const double capacity = m_resource->max_capacity;
    // updateStorage lets the amount run past the capacity, so it is cut back before the share is
    // worked out.
    m_stored = std::min(m_stored, capacity);

    const CClientGlobalConfig* settings = CClientGlobalConfig::singleton();
    // Gives 0 to 10 extra icons by how full the store is. Half full with a minimum of 3 makes 8,
    // unless the configured maximum is lower. A capacity of 0 would otherwise divide by zero.
    const double share = capacity > 0 ? m_stored * 10 / capacity : 0;
    const int icons =
        std::min(settings->fly_resource_num_max, saturate<int>(std::trunc(settings->fly_resource_num_min + share)));
    const AttributeNumber resource = m_resource->harvest_type;
    if (CMainCityUI* scene = CMainCityUI::_getDialog())
        scene->flyResource(m_index, resource, icons);

    const bool hasOwnSound =
        resource == AttributeNumber::Food || resource == AttributeNumber::Wood || resource == AttributeNumber::Iron;
    // The sound number is derived from the resource's enum value, so renumbering those resources
    // would change their sounds.
    AudioManager::singleton()->PlayEffect(hasOwnSound ? static_cast<uint16_t>(static_cast<int>(resource) + 80) : 0);

    sendOperation(BuildingRequest::Collect, m_index);
    // Emptied at once without waiting for the reply, so that another tap does not find the store
    // full. The server's next record sets the amount again.
    m_stored = 0;
    m_storedAt = now();
}

void CMainCityBuilding::sendFairyCollect() const
{
    CFairyManager::singleton()->sendNormalCollect(m_index);
}

void CMainCityBuilding::sendTrapCollect() const
{
    CTrapManager::singleton()->sendNormalCollect(m_index);
}

// Answers whether the tap was used up. Demolition gets no help, and a refusal lets onClickEvent
// try its next step.
bool CMainCityBuilding::askLeagueForHelp() const
{
    if (m_state != BuildingState::Building && m_state != BuildingState::Upgrading)
        return false;
    const LeagueHelpDataManager* help = LeagueHelpDataManager::singleton();
    if (!help->canISendHelp(EHelpType::Building, this))
        return false;
    help->snedBuildingHelp(m_index);
    return true;
}

// Collects at most one thing and answers whether it did. Only an idle building gives anything up
// here, so a full store waits while its building is being upgraded.
bool CMainCityBuilding::collectWhatIsReady()
{
    if (m_state != BuildingState::Idle)
        return false;
    if (m_resource && isResourceFull()) {
        sendCollect();
        return true;
    }
    if (m_type == BuildingType::TrapWorks && isTrapBuildOver()) {
        sendTrapCollect();
        return true;
    }
    if (m_type == BuildingType::EventCentre) {
        CDailySignManager* daily = CDailySignManager::singleton();
        // Both are needed: the waiting time must have run out and there must be a reward to claim.
        if (daily->getOnlineRewardTime() == 0 && daily->getCurrentOnlineReward()) {
            daily->sendOnlineRewardRequestWithNotice();
            return true;
        }
    }
    return false;
}

// The first step that applies takes the tap and the rest are skipped, so their order is the
// priority. The menu opens only when none of them does.
void CMainCityBuilding::onClickEvent()
{
    if (!m_clientInfo)
        return;
    // Comes before any check of the state, so finished troops are collected even while the
    // building is being upgraded.
    if (isFaryProduceOver()) {
        CFairyManager::singleton()->sendNormalCollect(m_index);
        return;
    }
    if (m_state == BuildingState::Removing && getBuildingRemainTime() < kDemolitionEndingSeconds)
        return;
    // The two cannot compete: collecting needs an idle building, and asking for help needs one
    // under construction or upgrade.
    if (collectWhatIsReady() || askLeagueForHelp())
        return;

    // Healing and research have timers apart from the building's own state, so askLeagueForHelp
    // does not cover them.
    const LeagueHelpDataManager* help = LeagueHelpDataManager::singleton();
    if (m_type == BuildingType::Hospital && CFairyManager::singleton()->getCuredTime() > 0 &&
        help->canISendHelp(EHelpType::Healing, this)) {
        help->sendHealFair();
        return;
    }
    if (m_type == BuildingType::Research && CScienceManager::singleton()->isResearchScienceNow() &&
        help->canISendHelp(EHelpType::Research, this)) {
        help->sendScieceHelp();
        return;
    }
    // Comes after the help request, so an upgrade short enough to finish for free still asks the
    // league first if it can. A new construction in its free time goes on to the menu.
    if (m_state == BuildingState::Upgrading && isWithinFreeTime()) {
        CBuildingDataManager::singleton()->sendFinfishNow(m_index);
        return;
    }
    realClick(true);
}

void CMainCityBuilding::realClick(bool scroll)
{
    const Operations operations = getNowOpearte();
    AudioManager::singleton()->PlayEffect(
        static_cast<uint16_t>(CClientBuildingConfigManager::singleton()->getSoundId(m_type)));
    // The sound above plays in any case; the menu and the scrolling need an open city scene.
    CMainCityUI* scene = CMainCityUI::_getDialog();
    if (!scene)
        return;
    scene->showPopMenu(m_index, operations, this);
    if (scroll) {
        float time = 0;
        scene->moveScrollViewToBuidling(time, m_index, false);
    }
}

void CMainCityBuilding::playRemoveEffect()
{
    m_model->playRemoveEffect();
}

int64_t CMainCityBuilding::getBuildSpeedUpGold() const
{
    // Only the time beyond the free allowance is paid for: 900 seconds left with 300 free are
    // priced as 600. The lower bound keeps a job within the allowance from giving a negative time.
    const int seconds = std::max(getBuildingRemainTime() - GetMainPlayer()->getBuildingFreeTime(), 0);
    return GetMainPlayer()->getSingleTimeCost(AttributeNumber::BuildTime, seconds);
}

// Prices the city's normal batch whole, as no free allowance applies to troops. Without a batch
// the price is 0.
int64_t CMainCityBuilding::getFairySpeedUpGold()
{
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    return batch ? GetMainPlayer()->getSingleTimeCost(AttributeNumber::TroopTime, batch->getRemainTime()) : 0;
}

int64_t CMainCityBuilding::getHospitalSpeedUpGold()
{
    return GetMainPlayer()->getSingleTimeCost(AttributeNumber::TroopTime, CFairyManager::singleton()->getCuredTime());
}

int64_t CMainCityBuilding::getTrapSpeedUpGold()
{
    return GetMainPlayer()->getSingleTimeCost(AttributeNumber::TrapTime, CTrapManager::singleton()->getRemainTime());
}

int64_t CMainCityBuilding::getScienceSpeedUpGold()
{
    // Research has the same free allowance as construction, so it is taken off here too.
    const int seconds =
        std::max(CScienceManager::singleton()->getEndingTime() - GetMainPlayer()->getBuildingFreeTime(), 0);
    return GetMainPlayer()->getSingleTimeCost(AttributeNumber::ResearchTime, seconds);
}

// Fills in the figures before and after the level just reached, and answers which pair to show.
// The present level counts as the new one.
LevelUpTipKind CMainCityBuilding::getLevelUpTip(int& oldValue, int& newValue, float& oldPercent,
                                                float& newPercent) const
{
    // All four are set before anything can return, so the caller reads zeros where a row is
    // missing or the type has no tip.
    oldValue = newValue = 0;
    oldPercent = newPercent = 0;
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    const int level = m_level;
    const BuildingType type = m_type;

    // Reads one field of the rows at this level and the one before; a missing row gives 0.
    const auto values = [&](auto row, auto field) {
        if (const auto* current = row(level))
            newValue = static_cast<int>(field(*current));
        if (const auto* previous = row(level - 1))
            oldValue = static_cast<int>(field(*previous));
        return LevelUpTipKind::Values;
    };

    switch (type) {
    case BuildingType::TownHall:
        return values([&](int l) { return functions->getHomeTownFunction(type, l); },
                      [](const HomeTownFunction& row) { return row.level; });
    case BuildingType::Wall:
        return values([&](int l) { return functions->getWallFunction(type, l); },
                      [](const WallFunction& row) { return row.max_capacity; });
    case BuildingType::Tower:
        return values([&](int l) { return functions->getTowerFunction(type, l); },
                      [](const TowerFunction& row) { return row.ATK; });
    case BuildingType::Embassy:
        return values([&](int l) { return functions->getEmbassyFunction(type, l); },
                      [](const EmbassyFunction& row) { return row.max_help_count; });
    case BuildingType::Market:
        // The trade table is looked up by level alone, without the building type.
        return values([&](int l) { return CTradeConfig::singleton()->getTradeConfigInfo(l); },
                      [](const Trade_Config_Info& row) { return row.weight; });
    case BuildingType::WarHall:
        return values([&](int l) { return functions->getWallHallFunction(type, l); },
                      [](const WarHallFunction& row) { return row.attack_count; });
    // Stored in hundredths like the troop bonus, and read without the shared helper, which fills
    // only the whole numbers.
    case BuildingType::Expedition:
        if (const ExpeditionFunction* current = functions->getExpeditionFunction(type, level))
            newPercent = static_cast<float>(current->expedition_add) / 100;
        if (const ExpeditionFunction* previous = functions->getExpeditionFunction(type, level - 1))
            oldPercent = static_cast<float>(previous->expedition_add) / 100;
        return LevelUpTipKind::Percentages;
    case BuildingType::WalkTroops:
    case BuildingType::HorseTroops:
    case BuildingType::SkyTroops:
    case BuildingType::CarTroops:
        return troopBuildingTip(type, level, oldValue, newValue, oldPercent, newPercent);
    case BuildingType::Sawmill:
    case BuildingType::Farm:
    case BuildingType::IronMine:
        resourceBuildingTip(type, level, oldValue, newValue);
        return LevelUpTipKind::Values;
    case BuildingType::TroopTraining:
        newValue = CBuildingDataManager::singleton()->getAllFairProduceMax();
        // Swaps this building's present share of the city total for its former one: a total of 500
        // with rows of 80 and 100 gives 480. A missing lower row counts as 0 and would give 400.
        oldValue = newValue + reserveTroopLimit(functions->getFairyFunction(type, level - 1)) -
                   reserveTroopLimit(functions->getFairyFunction(type, level));
        return LevelUpTipKind::Values;
    case BuildingType::Hospital:
        hospitalTip(type, level, oldValue, newValue);
        return LevelUpTipKind::Values;
    default:
        return LevelUpTipKind::None;
    }
}
