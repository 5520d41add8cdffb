/*
 * Runs the city of each player: building, upgrading and demolishing, the workers who do it, the
 * yield that buildings store, and the opening of land. Requests reach operate or a handler of
 * their own, which checks, then charges, then changes the player's City, and answers with the
 * changed building, the workers or a refusal. Work is held as a state and an end time on the
 * building, and whichever way it completes, endWork applies the result. Stocks are not ticked:
 * updateStock fills them from the elapsed time whenever a building is reported or collected from.
 * The functions at the end let other features read levels, shorten or finish work, and place
 * buildings without a request.
 */
#include "Sandbox/server/features/City.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "base/Saturate.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/city.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

// Indices into City::workerSlots, and the first two also go out to the client as worker ids. An
// entry holds the slot that the worker is busy in, or 0 while he is idle. kNoWorker is a result
// only and must not be used as an index.
constexpr int kOwnWorker = 0;
constexpr int kRentedWorker = 1;
constexpr int kNoWorker = -1;
/// Of what a cancelled job cost.
constexpr int kRefundPercent = 50;
// One day of rent, given to a newly made city.
constexpr int64_t kSampleRentSeconds = 86'400;

// Null when the table has no row for that type and level, so callers test the result before they
// use it.
const LevelUpInfo* levelRow(BuildingType type, int level)
{
    return CBuildingLevelUpConfig::singleton()->getBuildInfo(type, level);
}

// Null for a building that yields nothing at its level; callers take that as the sign that there
// is no stock to fill or collect.
const ResourceFunction* resourceRow(const Building& building)
{
    return CBuildingFunctionConfig::singleton()->getResourctFunction(building.type, building.level);
}

City& cityOf(Player& player)
{
    return player.state<City>();
}

// Work that is overdue but not yet ended counts as 0 and not as a negative time, so callers can
// compare the result directly with the free seconds.
int64_t secondsLeft(const Building& building)
{
    return building.state == BuildingState::Idle ? 0 : std::max<int64_t>(building.workEnd - Server::now(), 0);
}

/// The stock now, as the yield has filled it since it was last counted: a clock set back adds nothing and takes
/// nothing away, and a stock is never below zero.
void updateStock(Building& building)
{
    // The elapsed seconds are valued at the rate of the present level. With a yield of 0.5 a
    // second, 600 seconds add 300; a stock of 900 under a capacity of 1,000 then stops at 1,000.
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    if (const ResourceFunction* row = resourceRow(building)) {
        building.stored =
            std::clamp<double>(building.stored + row->harvest_num * double(Server::secondsSince(building.storedAt)), 0,
                               std::max<double>(row->max_capacity, 0));
    }
    // Moved on even for a building without a yield, and in the same call as the stock, so that a
    // second count right away does not add the same seconds twice.
    building.storedAt = Server::now();
}

// Takes the building by reference because reporting it also brings its stock up to date. The
// client therefore gets the stock as of now, and the next count starts from here.
MSG_BUILDING_INFO recordOf(int slot, Building& building)
{
    updateStock(building);
    MSG_BUILDING_INFO record;
    record.slot = static_cast<int16_t>(slot);
    record.type = building.type;
    record.level = static_cast<int16_t>(building.level);
    record.stored = saturate<int32_t>(building.stored);
    record.remainingSeconds = static_cast<int32_t>(secondsLeft(building));
    record.state = building.state;
    return record;
}

void sendAreas(Player& player)
{
    CMSG_OPEN_AREA_INFO areas;
    areas.highestArea = static_cast<int8_t>(cityOf(player).highestArea);
    player.send(areas);
}

void sendBuildings(Player& player)
{
    CMSG_BUILDING_INFO list;
    for (auto& [slot, building] : cityOf(player).buildings)
        list.buildings.push_back(recordOf(slot, building));
    player.send(list);
}

// Sends both workers whether or not the rent has run out; an expired rent shows as 0 seconds. The
// own worker has no term, so his time is a plain 0.
void sendWorkers(Player& player)
{
    const City& city = cityOf(player);
    CMSG_WORKER_INFO workers;
    workers.workers.push_back({kOwnWorker, static_cast<int16_t>(city.workerSlots[kOwnWorker]), 0});
    const int64_t rentLeft = std::max<int64_t>(city.rentEnd - Server::now(), 0);
    // The rent can be extended again and again in 64 bits while the message carries 32, so a
    // longer rent is cut to the largest value that fits instead of wrapping to a negative one.
    workers.workers.push_back({kRentedWorker, static_cast<int16_t>(city.workerSlots[kRentedWorker]),
                               static_cast<int32_t>(std::min<int64_t>(rentLeft, INT32_MAX))});
    player.send(workers);
}

void sendState(Player& player)
{
    sendAreas(player);
    sendBuildings(player);
    sendWorkers(player);
}

// Reads the slot as it is at the time of the call. Callers that remove a building reply first and
// erase afterwards, since after the erase the answer would describe an empty place.
void reply(Player& player, BuildingRequest operation, int slot)
{
    CMSG_BUILDING_OPERAT_RETURN answer;
    answer.operation = operation;
    auto& buildings = cityOf(player).buildings;
    if (const auto found = buildings.find(slot); found != buildings.end()) {
        answer.building = recordOf(slot, found->second);
    } else {
        answer.building.slot = static_cast<int16_t>(slot);
        answer.building.type = BuildingType::EmptyPlace;
    }
    player.send(answer);
}

/// A worker who is idle and, if rented, rented for long enough.
int freeWorker(const City& city, int64_t seconds)
{
    // The own worker is taken first, which leaves the rented one for a second job. The rented one
    // must stay for the whole job: with 3,600 seconds of rent left he takes a job of 3,600 seconds
    // but not one of 4,000.
    if (city.workerSlots[kOwnWorker] == 0)
        return kOwnWorker;
    if (city.workerSlots[kRentedWorker] == 0 && city.rentEnd - Server::now() >= seconds)
        return kRentedWorker;
    return kNoWorker;
}

// Does nothing when no worker is busy in the slot, as with work bought with gold, which never
// occupies one.
void releaseWorker(City& city, int slot)
{
    for (int& worked : city.workerSlots) {
        if (worked == slot)
            worked = 0;
    }
}

/// The row that the work on a building follows.
const LevelUpInfo* workRow(const Building& building)
{
    // An upgrade keeps the old level until it ends, so its costs stand in the next row: a building
    // of level 2 going up to 3 uses row 3. A new building already carries level 1 while it goes up
    // and uses row 1.
    return building.state == BuildingState::Upgrading ? levelRow(building.type, building.level + 1)
                                                      : levelRow(building.type, building.level);
}

// A level is compared with the highest building of the type, a number with how many of the type
// stand. Buildings still under construction count for neither: if two farms are needed and one of
// two is still going up, the requirement is not met.
bool meetsRequirements(Player& player, const LevelUpInfo& row)
{
    for (const auto& [type, level] : row.requirement_build_level) {
        if (buildingLevel(player, static_cast<BuildingType>(type)) < level)
            return false;
    }
    for (const auto& [type, count] : row.requirement_build_num) {
        if (static_cast<int>(buildingLevels(player, static_cast<BuildingType>(type)).size()) < count)
            return false;
    }
    return true;
}

// The common end of all work, whether it ran out, was bought off or was sped up. The operation is
// only the code that the client is answered with; what happens to the building depends on its
// state. An empty slot is passed over silently.
void endWork(Player& player, int slot, BuildingRequest operation)
{
    City& city = cityOf(player);
    const auto found = city.buildings.find(slot);
    if (found == city.buildings.end())
        return;
    Building& building = found->second;
    // Kept aside because the state is reset before the branches below need it. The reset comes
    // first so that the record in the reply already shows the building idle with no time left.
    const BuildingState state = building.state;
    releaseWorker(city, slot);
    building.state = BuildingState::Idle;
    building.workEnd = 0;
    if (state == BuildingState::Removing) {
        // The reply must precede the erase: it still finds the building and reports its type and
        // level, and the erase then invalidates both the iterator and the reference.
        reply(player, operation, slot);
        city.buildings.erase(found);
    } else {
        // Only an upgrade raises the level here; a finished new building has had level 1 since its
        // start. The level must rise before the lines below, which look up the power of the level
        // just reached.
        if (state == BuildingState::Upgrading)
            ++building.level;
        if (building.type == BuildingType::TownHall)
            lordFollowsTownHall(player);
        if (const LevelUpInfo* row = levelRow(building.type, building.level))
            addAttribute(player, AttributeNumber::BattlePower, row->power);
        // Yield starts afresh from the end of the work. Without this, the count made by the reply
        // would value the time since the last count at the rate of the new level.
        building.storedAt = Server::now();
        reply(player, operation, slot);
    }
    sendWorkers(player);
}

// Gives the client the finish code that fits the work actually under way. Removing falls to the
// default; finishIfDue, the caller, has already turned idle buildings away.
BuildingRequest finishCodeOf(BuildingState state)
{
    switch (state) {
    case BuildingState::Building:
        return BuildingRequest::FinishBuild;
    case BuildingState::Upgrading:
        return BuildingRequest::FinishUpgrade;
    default:
        return BuildingRequest::FinishRemove;
    }
}

/// Starts building a new level or a new building; with gold, the time and what is lacking are paid at once.
void startWork(Player& player, const CMSG_BUILDING_OPERAT_REQUEST& request, bool upgrade, bool withGold)
{
    // The checks run from the slot to the land, the level and its requirements, and payment comes
    // last, so a refusal leaves the city unchanged.
    City& city = cityOf(player);
    const int slot = request.slot;
    const auto type = static_cast<BuildingType>(request.value1);
    const auto found = city.buildings.find(slot);
    // An upgrade needs a building in the slot and a new building needs the slot empty; the request
    // is refused when the two disagree.
    if (upgrade != (found != city.buildings.end()))
        return refuse(player, upgrade ? "no building to upgrade in the slot" : "the slot is taken");
    // The client names the type in an upgrade too, and it must match what stands there, so a
    // request based on an outdated view of the slot does not raise another building.
    if (upgrade && (found->second.state != BuildingState::Idle || found->second.type != type))
        return refuse(player, "the building is busy or of another type");
    if (!upgrade) {
        const CBuildingAreaConfig* ground = CBuildingAreaConfig::singleton();
        const std::vector<BuildingType>* accepted = ground->getBuildVec(slot);
        if (!accepted || std::find(accepted->begin(), accepted->end(), type) == accepted->end())
            return refuse(player, "the slot takes no building of that type");
        // The land of an area that the player has not opened takes nothing, as the city's slots offer nothing there.
        const int area = ground->getOpenIndex(slot);
        // A slot that belongs to no area is exempt from this check and from the limit on numbers
        // below.
        if (area != CBuildingAreaConfig::kNoArea && area > city.highestArea)
            return refuse(player, "the slot lies in land that is not opened");
        // The opened land holds so many buildings of each type, those still going up among them, as the building
        // chooser offers a type only while the city has fewer.
        const auto standing = std::count_if(city.buildings.begin(), city.buildings.end(),
                                            [type](const auto& entry) { return entry.second.type == type; });
        // Unlike the requirements, this count includes buildings under construction. With a limit
        // of 4 farms, three finished and one going up already refuse a fifth, so several started
        // at once cannot pass the limit.
        if (area != CBuildingAreaConfig::kNoArea && standing >= ground->getBuildMaxNum(city.highestArea, type))
            return refuse(player, "the opened land holds no more buildings of that type");
    }
    const int level = upgrade ? found->second.level + 1 : 1;
    const LevelUpInfo* row = levelRow(type, level);
    if (!row)
        return refuse(player, "no such building level");
    if (!meetsRequirements(player, *row))
        return refuse(player, "the level's requirements are not met");

    const int seconds = shortenedTime(player, EffectType::BuildSpeed, row->requirement_time);
    const BuildingRequest code = upgrade ? (withGold ? BuildingRequest::UpgradeWithGold : BuildingRequest::Upgrade)
                                         : (withGold ? BuildingRequest::BuildWithGold : BuildingRequest::Build);
    // With gold no worker is looked for or occupied, so this path works even while both are busy.
    // The price covers the resources of the row and the shortened time, not the time in the table.
    if (withGold) {
        if (!payWithGold(player, row->requirement_money,
                         goldPriceOfTime(AttributeNumber::BuildTime, seconds, freeSeconds(player))))
            return refuse(player, "too little gold");
    } else {
        // The worker is sought before the payment, so that nothing is charged when none is free,
        // and is marked busy only after the payment has gone through.
        const int worker = freeWorker(city, seconds);
        if (worker == kNoWorker)
            return refuse(player, "no builder is free for as long as the work takes");
        if (!pay(player, row->requirement_money))
            return refuse(player, "too few resources");
        city.workerSlots[worker] = slot;
    }

    // Finds the building of an upgrade or creates the entry of a new one. It must come after every
    // refusal, since the lookup alone would leave a building in an empty slot.
    Building& building = city.buildings[slot];
    building.type = type;
    if (!upgrade) {
        building.level = 1;
        building.stored = 0;
        building.storedAt = Server::now();
    }
    if (withGold) {
        // The state is set even though the work ends at once, because endWork decides by it
        // whether the level rises.
        building.state = upgrade ? BuildingState::Upgrading : BuildingState::Building;
        endWork(player, slot, code);
        return;
    }
    building.state = upgrade ? BuildingState::Upgrading : BuildingState::Building;
    building.workEnd = Server::now() + seconds;
    reply(player, code, slot);
    sendWorkers(player);
}

// The expected state ties the request to the kind of work: cancelling an upgrade cannot stop a
// demolition in the same slot. A cancelled upgrade or demolition leaves the building at its
// present level, while a cancelled new building disappears.
void cancelWork(Player& player, int slot, BuildingState expected, BuildingRequest code)
{
    City& city = cityOf(player);
    const auto found = city.buildings.find(slot);
    if (found == city.buildings.end() || found->second.state != expected)
        return refuse(player, "the slot has no such work to cancel");
    Building& building = found->second;
    // Starting a demolition costs nothing, so there is nothing to give back. For other work the
    // row must be read before the state is reset, as workRow picks it by the state: cancelling an
    // upgrade from 2 to 3 refunds half of what row 3 costs.
    if (expected != BuildingState::Removing) {
        if (const LevelUpInfo* row = workRow(building))
            refund(player, row->requirement_money, kRefundPercent);
    }
    releaseWorker(city, slot);
    building.state = BuildingState::Idle;
    building.workEnd = 0;
    reply(player, code, slot);
    // Erased only after the reply, which still needs the entry to describe the building.
    if (expected == BuildingState::Building)
        city.buildings.erase(slot);
    sendWorkers(player);
}

// The building stays in the city with its type and level until the work ends, so it goes on
// counting towards requirements and the land's limits and can be kept by cancelling. The time
// comes from the row of the present level.
void startRemoval(Player& player, int slot)
{
    City& city = cityOf(player);
    const auto found = city.buildings.find(slot);
    if (found == city.buildings.end() || found->second.state != BuildingState::Idle)
        return refuse(player, "no idle building to demolish in the slot");
    Building& building = found->second;
    const LevelUpInfo* row = levelRow(building.type, building.level);
    if (!row || !CBuildingLevelUpConfig::singleton()->isBuildingCanRemove(building.type))
        return refuse(player, "the building cannot be demolished");
    const int seconds = shortenedTime(player, EffectType::BuildSpeed, row->remove_time);
    const int worker = freeWorker(city, seconds);
    if (worker == kNoWorker)
        return refuse(player, "no builder is free for as long as the demolition takes");
    city.workerSlots[worker] = slot;
    building.state = BuildingState::Removing;
    building.workEnd = Server::now() + seconds;
    reply(player, BuildingRequest::Remove, slot);
    sendWorkers(player);
}

void finishIfDue(Player& player, int slot)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    if (found == buildings.end())
        return refuse(player, "no building in the slot");
    // The server's clock may end the work just before the game's countdown asks for it: its end went out then.
    if (found->second.state == BuildingState::Idle)
        return;
    // Work is ended early once what is left is within the player's free seconds: with 300 free,
    // 240 left ends it now. With more left, the reply gives the client the true remaining time and
    // changes nothing.
    if (secondsLeft(found->second) <= freeSeconds(player))
        endWork(player, slot, finishCodeOf(found->second.state));
    else
        reply(player, finishCodeOf(found->second.state), slot);
}

void collect(Player& player, int slot)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    if (found == buildings.end())
        return refuse(player, "no building in the slot");
    Building& building = found->second;
    const ResourceFunction* row = resourceRow(building);
    if (!row || building.state != BuildingState::Idle)
        return refuse(player, "the building yields nothing or is busy");
    // The stock is brought up to now first; otherwise the yield since the last report would be
    // missing from the amount.
    updateStock(building);
    // A collect never takes anything away.
    const auto amount = std::max<int64_t>(saturate<int64_t>(building.stored), 0);
    // Only the amount paid out is subtracted, not the whole stock, so what the conversion to a
    // whole number drops stays for the next collect: if 12.7 pays 12, then 0.7 remains.
    building.stored -= static_cast<double>(amount);
    addAttribute(player, row->harvest_type, amount);
    reply(player, BuildingRequest::Collect, slot);
}

void finishWithGold(Player& player, int slot)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    if (found == buildings.end() || found->second.state == BuildingState::Idle)
        return refuse(player, "the slot has no work to finish");
    // Priced by the time still left, not by the full length of the work, so the price falls as the
    // work goes on.
    const int64_t gold = goldPriceOfTime(AttributeNumber::BuildTime, secondsLeft(found->second), freeSeconds(player));
    if (!pay(player, AttributeNumber::Gold, gold))
        return refuse(player, "too little gold");
    endWork(player, slot, BuildingRequest::FinishWithGold);
}

void speedUpWithItems(Player& player, const CMSG_BUILDING_OPERAT_REQUEST& request)
{
    // For this operation value1 is an item id and value2 a count, whereas for building and
    // upgrading value1 is the building type.
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.value1);
    const int count = request.value2;
    if (!item || !isCountWithin(count, kMostItemsPerRequest))
        return refuse(player, "no such item, or a count out of range");
    if (!CItemSpeedUpConfigManager::singleton()->speedsUp(itemSpeedUpType::Building, item->Id))
        return refuse(player, "the item does not speed up building work");
    // Tested before the items are taken, so that none are spent on a slot without work.
    if (buildingSecondsLeft(player, request.slot) <= 0)
        return refuse(player, "the slot has no work to speed up");
    if (!takeItem(player, request.value1, count))
        return refuse(player, "too few of the item");
    // The item's value is its seconds: three items of 300 shorten the work by 900. The product is
    // widened to 64 bits before multiplying so that a large count does not overflow an int.
    speedUpBuilding(player, request.slot, int64_t{item->Value} * count);
}

void operate(Player& player, const CMSG_BUILDING_OPERAT_REQUEST& request)
{
    const int slot = request.slot;
    switch (request.operation) {
    case BuildingRequest::Build:
        startWork(player, request, false, false);
        break;
    case BuildingRequest::BuildWithGold:
        startWork(player, request, false, true);
        break;
    case BuildingRequest::Upgrade:
        startWork(player, request, true, false);
        break;
    case BuildingRequest::UpgradeWithGold:
        startWork(player, request, true, true);
        break;
    case BuildingRequest::CancelBuild:
        cancelWork(player, slot, BuildingState::Building, BuildingRequest::CancelBuild);
        break;
    case BuildingRequest::CancelUpgrade:
        cancelWork(player, slot, BuildingState::Upgrading, BuildingRequest::CancelUpgrade);
        break;
    case BuildingRequest::CancelRemove:
        cancelWork(player, slot, BuildingState::Removing, BuildingRequest::CancelRemove);
        break;
    case BuildingRequest::Remove:
        startRemoval(player, slot);
        break;
    // All three share one path, since finishIfDue goes by the state of the building and answers
    // with the code for that state, whichever of the three was asked.
    case BuildingRequest::FinishBuild:
    case BuildingRequest::FinishUpgrade:
    case BuildingRequest::FinishRemove:
        finishIfDue(player, slot);
        break;
    case BuildingRequest::Collect:
        collect(player, slot);
        break;
    case BuildingRequest::FinishWithGold:
        finishWithGold(player, slot);
        break;
    case BuildingRequest::SpeedUpWithItems:
        speedUpWithItems(player, request);
        break;
    default:
        // An operation not handled above changes no work and is answered with the slot as it
        // stands.
        reply(player, request.operation, slot);
        break;
    }
}

void hireWorker(Player& player, const CMSG_EMPLOY_WORKER_REQUEST& request)
{
    const CGlobalConfig* settings = CGlobalConfig::singleton();
    if (request.hireKind != 1 || request.periods == 0)
        return refuse(player, "no such hire");
    if (!pay(player, AttributeNumber::Gold, int64_t{settings->getEmployGold()} * request.periods))
        return refuse(player, "too little gold");
    City& city = cityOf(player);
    // Time is added to a running rent, and an expired one restarts from now, so the lapsed time is
    // not charged. With periods of 86,400 seconds, hiring two with 3,600 left gives 176,400
    // seconds.
    city.rentEnd = std::max(city.rentEnd, Server::now()) + int64_t{settings->Employ_Time} * request.periods;
    sendWorkers(player);
}

void unlockArea(Player& player, int area, bool withGold)
{
    City& city = cityOf(player);
    const ::openArea* row = CBuildingAreaConfig::singleton()->getOpenArea(area);
    // Areas open strictly one after another: with area 3 as the highest, only 4 is accepted. This
    // also refuses a repeated request for land already open before it could be paid for again.
    if (!row || area != city.highestArea + 1 || buildingLevel(player, BuildingType::TownHall) < row->home_town_lvl)
        return refuse(player, "the land is not the next one, or the town hall is too low for it");
    if (!(withGold ? payWithGold(player, row->cost) : pay(player, row->cost)))
        return refuse(player, withGold ? "too little gold" : "too few resources");
    city.highestArea = area;
    CMSG_OPEN_AREA_RETURN opened;
    opened.area = static_cast<int8_t>(area);
    player.send(opened);
}

void swapBuildings(Player& player, const CMSG_EXCHANGE_BUILDING_REQUEST& request)
{
    City& city = cityOf(player);
    const CBuildingAreaConfig* ground = CBuildingAreaConfig::singleton();
    // Pairs are applied in order, each on the result of the one before. A pair with a slot that
    // cannot move, or with twice the same slot, is skipped without stopping the rest.
    for (const auto& [picked, target] : request.swaps) {
        if (!ground->isCanMove(picked) || !ground->isCanMove(target) || picked == target)
            continue;
        auto& buildings = city.buildings;
        // Both entries are taken out before either is put back, so neither overwrites the other.
        // An empty slot gives an empty handle, and the swap is then a plain move that leaves the
        // source slot empty.
        const auto a = buildings.extract(picked);
        const auto b = buildings.extract(target);
        if (!a.empty())
            buildings[target] = a.mapped();
        if (!b.empty())
            buildings[picked] = b.mapped();
        // Workers follow their buildings, or the end of the work would not release them. Both
        // directions are decided in one expression: workers in 51 and 53 become 53 and 51, whereas
        // two separate replacements would put both in the same slot.
        for (int& worked : city.workerSlots)
            worked = worked == picked ? target : worked == target ? picked : worked;
    }
    // The game keeps its buildings under their old slots until it has the list again.
    sendBuildings(player);
    sendWorkers(player);
    player.send(CMSG_EXCHANGE_BUILDING_RETURN{});
}

/// The troop halls add their soldiers' bonuses, as the client reckons them too.
std::vector<int> buildingEffects(Player& player)
{
    const CBuildingFunctionConfig* functions = CBuildingFunctionConfig::singleton();
    std::vector<int> ids;
    using Getter = const SoldierFunction* (CBuildingFunctionConfig::*)(BuildingType, int) const;
    // Each hall type reads its own table through a member function pointer, so one loop serves all
    // four.
    const std::pair<BuildingType, Getter> halls[] = {
        {BuildingType::WalkTroops, &CBuildingFunctionConfig::getWalkFunction},
        {BuildingType::HorseTroops, &CBuildingFunctionConfig::getHorseFunction},
        {BuildingType::SkyTroops, &CBuildingFunctionConfig::getSkyFunction},
        {BuildingType::CarTroops, &CBuildingFunctionConfig::getCarFunction},
    };
    for (const auto& [type, getter] : halls) {
        for (const auto& [slot, building] : cityOf(player).buildings) {
            if (building.type != type)
                continue;
            if (const SoldierFunction* row = (functions->*getter)(type, building.level))
                ids.push_back(row->soldier_effect);
            // Only the first hall found of a type counts, even when it has no row. The training
            // buildings below have no such break, and each of them adds its effect.
            break;
        }
    }
    for (const auto& [slot, building] : cityOf(player).buildings) {
        if (building.type != BuildingType::TroopTraining)
            continue;
        if (const FariyFunction* row = functions->getFairyFunction(building.type, building.level))
            ids.push_back(row->soldier_effect);
    }
    return ids;
}

void install(Server& server)
{
    server.onLogin(PushOrder::City, sendState);
    server.on<CMSG_BUILDING_OPERAT_REQUEST>(kOwnAlone, operate);
    server.on<CMSG_EMPLOY_WORKER_REQUEST>(kOwnAlone, hireWorker);
    server.on<CMSG_OPEN_AREA_REQUEST>(kOwnAlone, [](Player& player, const CMSG_OPEN_AREA_REQUEST& request) {
        unlockArea(player, request.area, false);
    });
    server.on<CMSG_GOLD_OPEN_AREA_REQUEST>(kOwnAlone, [](Player& player, const CMSG_GOLD_OPEN_AREA_REQUEST& request) {
        unlockArea(player, request.area, true);
    });
    server.on<CMSG_EXCHANGE_BUILDING_REQUEST>(kOwnAlone, swapBuildings);
    // Registers the buildings as a source of effects alongside the handlers, so the bonuses are
    // computed from the city when asked for and need no update when a level changes.
    addEffectSource(server, buildingEffects);
}

const Feature kCity("city", install);

} // namespace

// Fills a new city with a fixed set of idle buildings, so it needs no requests, costs or
// requirements. The stocks are computed in a second pass, once type and level are set, as the
// yield row depends on both.
City::City()
{
    const auto place = [this](int slot, BuildingType type, int level) {
        Building& building = buildings[slot];
        building.type = type;
        building.level = level;
        building.storedAt = Server::now();
    };
    using enum BuildingType;
    place(1, TownHall, 3);
    place(2, Wall, 2);
    place(3, Tower, 1);
    place(4, WatchTower, 3);
    place(5, Storehouse, 2);
    place(6, Pub, 1);
    place(8, EventCentre, 1);
    place(21, Research, 2);
    place(22, Forge, 2);
    place(23, TrapWorks, 1);
    place(24, WishingPool, 1);
    place(25, Embassy, 1);
    place(26, Market, 1);
    place(51, Farm, 2);
    place(52, Farm, 1);
    place(53, Sawmill, 2);
    place(54, Sawmill, 1);
    place(55, IronMine, 1);
    place(56, TroopTraining, 1);
    place(57, Hospital, 1);
    // The fields have filled for an hour.
    for (auto& [slot, building] : buildings) {
        // An hour is 3,600 seconds of yield, cut to the capacity: 0.5 a second gives 1,800, or
        // 1,500 where no more fits.
        if (const ResourceFunction* row = resourceRow(building))
            building.stored = std::min<double>(row->harvest_num * 3'600, row->max_capacity);
    }
    rentEnd = Server::now() + kSampleRentSeconds;
}

// The highest level among the buildings of the type, or 0 when none stands, so a comparison with a
// needed level works without a separate test for a missing building.
int buildingLevel(Player& player, BuildingType type)
{
    const std::vector<int> levels = buildingLevels(player, type);
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

// One entry for each standing building, so the size also serves as their number. A building being
// upgraded counts with its old level, and one being demolished still counts.
std::vector<int> buildingLevels(Player& player, BuildingType type)
{
    std::vector<int> levels;
    for (const auto& [slot, building] : cityOf(player).buildings) {
        // Under construction it does not stand yet.
        if (building.type == type && building.state != BuildingState::Building)
            levels.push_back(building.level);
    }
    return levels;
}

int buildingSecondsLeft(Player& player, int slot)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    return found != buildings.end() ? static_cast<int>(secondsLeft(found->second)) : 0;
}

// Returns false, with nothing sent, when the slot has no work. Negative seconds count as 0 and
// cannot lengthen it. The work ends only when no time is left; the free seconds play no part here.
// With 1,000 seconds left, 900 leave 100 and 1,000 end it.
bool speedUpBuilding(Player& player, int slot, int64_t seconds)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    if (found == buildings.end() || found->second.state == BuildingState::Idle)
        return false;
    found->second.workEnd -= std::max<int64_t>(seconds, 0);
    if (secondsLeft(found->second) <= 0)
        endWork(player, slot, BuildingRequest::SpeedUpWithItems);
    else
        reply(player, BuildingRequest::SpeedUpWithItems, slot);
    return true;
}

// Ends the work however much time is left and takes no payment; any charge is up to the caller.
// False means that there was no work, and nothing was sent.
bool finishBuilding(Player& player, int slot)
{
    auto& buildings = cityOf(player).buildings;
    const auto found = buildings.find(slot);
    if (found == buildings.end() || found->second.state == BuildingState::Idle)
        return false;
    endWork(player, slot, BuildingRequest::WorkShortened);
    return true;
}

// Puts a finished building in the slot, or turns the one there into it, without looking at cost,
// land or requirements. As this answers no building operation, the client gets the whole list
// instead of a reply for one slot.
void standBuilding(Player& player, int slot, BuildingType type, int level)
{
    Building& building = cityOf(player).buildings[slot];
    building.type = type;
    building.level = level;
    building.state = BuildingState::Idle;
    building.workEnd = 0;
    if (type == BuildingType::TownHall)
        lordFollowsTownHall(player);
    sendBuildings(player);
}

void rentWorker(Player& player, int64_t seconds)
{
    City& city = cityOf(player);
    // Extends the rent by the same rule as a hire paid in gold, but charges nothing; a negative
    // time adds nothing.
    city.rentEnd = std::max(city.rentEnd, Server::now()) + std::max<int64_t>(seconds, 0);
    sendWorkers(player);
}

} // namespace sandbox
