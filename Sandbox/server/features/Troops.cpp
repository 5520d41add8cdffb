// The city's troops: training, healing, the reservists at the wall and the offering.

#include "Sandbox/server/features/Troops.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/DailyTasks.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"
#include "config/troop/CFariyConfig.h"
#include "config/troop/CSoulOfferConfig.h"
#include "net/messages/sacrifice.h"
#include "net/messages/troops.h"

#include <algorithm>
#include <optional>

namespace sandbox {
namespace {

// The reserve soldiers are a troop type and a player attribute with the same number, so this one
// constant serves as a key of the troop maps and as the id of an offering's gift.
constexpr int kRecruits = static_cast<int>(AttributeNumber::ReserveSoldiers);
// Caps one training order however much the halls take: halls that take 120,000 together still
// allow 99,999 in one order.
constexpr int kMostPerRequest = 99'999;
// The refusal in offer spells this level out in its text, so the two change together.
constexpr int kOfferingTownHall = 10;
constexpr int kAttributeGift = 1;
constexpr int kItemGift = 2;
constexpr int kOfferedSpeedUp = 5001;

// One training order. The moment of its end is stored rather than the time left, so nothing has to
// count down between requests.
struct Batch {
    int slot = 0;
    int troopType = 0;
    int count = 0;
    int64_t end = 0;

    void fields(auto& io) { io(slot, troopType, count, end); }
};

// A soldier's path through this state: a batch in training becomes idle when collected, and the
// injured move to healing and from there to idle. Paying with gold skips the middle step, so such
// troops never enter batch or healing. Each handler changes these counts first and tells the
// client afterwards, because the send functions read the state as it stands.
struct Troops {

    static constexpr KeptName kKeptName{"troops", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // At most one batch is in training. One whose time is up stays here until the player collects
    // it, and blocks a further order without gold for as long.
    std::optional<Batch> batch;
    std::map<int, int> idle = {{kRecruits, 480}};
    std::map<int, int> injured = {{kRecruits, 36}};
    // Troops under treatment have already left injured and are not yet idle. An empty map is what
    // marks that no healing is going on.
    std::map<int, int> healing;
    // Counts only while healing holds troops. It returns to 0 when they are released, which
    // secondsUntil turns into no time left.
    int64_t healingEnd = 0;
    int reservists = 15;
    // How many offerings were made so far. The count goes into the price of the next one.
    int offerings = 3;
    /// The rewards of the last offering, until one is chosen.
    std::vector<SSimpleDropInfoEx> choices;

    // A new member has to be named here too, or io never sees it.
    void fields(auto& io)
    {
        io(kept(batch), kept(idle), kept(injured), kept(healing), healingEnd, reservists, offerings, kept(choices));
    }
};

Troops& troopsOf(Player& player)
{
    return player.state<Troops>();
}

// The time left as the messages carry it, held between 0 and the largest 32-bit int. An end that
// has passed gives 0 and not a negative number: with the clock at 1,000, an end of 940 gives 0 and
// an end of 1,060 gives 60.
int secondsUntil(int64_t end)
{
    return static_cast<int>(std::clamp<int64_t>(end - Server::now(), 0, INT32_MAX));
}

// Multiplies the price of one soldier by their number: 30 of a resource each for 10 soldiers makes
// 300. The order and number of entries stay as they were.
std::vector<NumberValue> times(const std::vector<NumberValue>& each, int count)
{
    std::vector<NumberValue> total;
    total.reserve(each.size());
    for (const auto& [number, amount] : each)
        total.push_back({number, amount * count});
    return total;
}

// Kinds with a count of 0 are left out. The maps do hold such entries, since reading a missing
// kind with operator[] creates one and spending the last soldier leaves one behind.
std::vector<MSG_FAIRY_INFO> listOf(const std::map<int, int>& troops)
{
    std::vector<MSG_FAIRY_INFO> list;
    for (const auto& [type, count] : troops) {
        if (count != 0)
            list.push_back({type, count});
    }
    return list;
}

// The end becomes seconds left at the moment of the call, so a record is built anew for each
// message and not stored.
MSG_PRODUCE_FAIRY_INFO recordOf(const Batch& batch)
{
    return {static_cast<int16_t>(batch.slot), batch.troopType, batch.count, secondsUntil(batch.end)};
}

// Sends the kind's new total, not the difference, so it has to come after the change to the map.
void sendIdle(Player& player, int troopType)
{
    CMSG_SYN_FAIRY_NUM change;
    change.troops = {troopType, troopsOf(player).idle[troopType]};
    player.send(change);
}

void sendInjured(Player& player, int troopType)
{
    CMSG_SYN_INJURED_NUM change;
    change.troops = {troopType, troopsOf(player).injured[troopType]};
    player.send(change);
}

void sendChange(Player& player, TrainingChange change, const Batch& batch)
{
    CMSG_PRODUCE_CHANGE message;
    message.change = change;
    message.batch = recordOf(batch);
    player.send(message);
}

// The time left is read from the state, so a caller that changes healingEnd does so before this
// call.
void sendHealing(Player& player, HealingChange change)
{
    CMSG_CURE_CHANGE message;
    message.change = change;
    message.secondsLeft = secondsUntil(troopsOf(player).healingEnd);
    player.send(message);
}

// Once a reward is claimed, choices is empty, and the same message then tells the client that
// nothing waits.
void sendOffering(Player& player)
{
    Troops& troops = troopsOf(player);
    CMSG_SYN_OFFER_REWARD offering;
    offering.choices = troops.choices;
    offering.offeringCount = troops.offerings;
    offering.multipliers = {10'000, 15'000, 20'000, 30'000, 50'000};
    player.send(offering);
}

// The whole picture at login, which the later messages only amend: the batch in training and the
// idle troops, the healing and the injured, the reservists at the wall, and the offering.
void sendState(Player& player)
{
    Troops& troops = troopsOf(player);
    CMSG_PRODUCE_FAIRY_INFO training;
    if (troops.batch)
        training.batches.push_back(recordOf(*troops.batch));
    training.idle = listOf(troops.idle);
    player.send(training);

    CMSG_CURE_FAIRY_INFO healing;
    healing.secondsLeft = troops.healing.empty() ? 0 : secondsUntil(troops.healingEnd);
    healing.healing = listOf(troops.healing);
    healing.injured = listOf(troops.injured);
    player.send(healing);

    CMSG_SYN_WALL_FAIRY wall;
    wall.count = troops.reservists;
    player.send(wall);

    sendOffering(player);
}

/// How many the training halls take at once.
int trainingLimit(Player& player)
{
    int limit = 0;
    // The halls add up: two whose rows give 50 and 70 take 120 together. A hall whose level has no
    // row, or a row without values, adds nothing, and a city without halls gets 0.
    for (const int level : buildingLevels(player, BuildingType::TroopTraining)) {
        const FariyFunction* row =
            CBuildingFunctionConfig::singleton()->getFairyFunction(BuildingType::TroopTraining, level);
        if (row && !row->fair_info.empty())
            limit += row->fair_info.front().second;
    }
    return limit;
}

/// Trained soldiers join the city's idle ones and add their power, however the training was paid.
void joinTrained(Player& player, int troopType, int count)
{
    troopsOf(player).idle[troopType] += count;
    countSoldiersTrained(player, count);
    // Power is added per soldier, so 100 soldiers of power 12 add 1,200. The product is widened to
    // 64 bits before multiplying. A kind that is missing from the configuration still joins the
    // idle troops but adds no power.
    if (const FariyData* kind = CFariyConfig::singleton()->getFariyData(troopType))
        addAttribute(player, AttributeNumber::BattlePower, int64_t{kind->Power} * count);
}

// Both ways to train share the checks, the time and the costs. Without gold the batch is stored
// and collected later. With gold the soldiers join at once and the batch serves only to fill the
// message. Payment is the last thing that can refuse, so a refused order changes nothing here.
void train(Player& player, const TrainingOrder& order, bool withGold)
{
    Troops& troops = troopsOf(player);
    const FariyData* kind = CFariyConfig::singleton()->getFariyData(order.troopType);
    if (!kind || !isCountWithin(order.count, std::min(trainingLimit(player), kMostPerRequest)))
        return refuse(player, "no such troop, or more than the training grounds take at once");
    // An order paid with gold never occupies the batch, so it may go ahead while another is in
    // training, and leaves that one as it is.
    if (troops.batch && !withGold)
        return refuse(player, "troops are being trained already");
    // The time grows with the count before the player's effect shortens it: 100 soldiers at 3
    // seconds each start from 300 seconds.
    const int seconds = shortenedTime(player, EffectType::TrainSpeed, kind->OneProTime * order.count);
    const std::vector<NumberValue> costs = times(kind->OneProNeedR, order.count);
    Batch batch{order.slot, order.troopType, order.count, Server::now() + seconds};
    if (withGold) {
        if (!payWithGold(player, costs, goldPriceOfTime(AttributeNumber::TroopTime, seconds)))
            return refuse(player, "too little gold");
        joinTrained(player, order.troopType, order.count);
        countDailyDeed(player, DailyDeed::TrainingOrder);
        // The soldiers are already there, so the message has to report no time left instead of the
        // end computed above.
        batch.end = Server::now();
        sendChange(player, TrainingChange::TrainedWithGold, batch);
        sendIdle(player, order.troopType);
        return;
    }
    if (!pay(player, costs))
        return refuse(player, "too few resources");
    troops.batch = batch;
    countDailyDeed(player, DailyDeed::TrainingOrder);
    sendChange(player, TrainingChange::Started, batch);
}

// The client asks for this once the time is up; nothing here hands the soldiers over by itself.
// Asking too early, or a second time, is refused.
void collectTrained(Player& player)
{
    Troops& troops = troopsOf(player);
    if (!troops.batch || secondsUntil(troops.batch->end) > 0)
        return refuse(player, "no training has ended");
    // A copy, because the reset destroys the stored batch while its kind and count are still
    // needed below.
    const Batch batch = *troops.batch;
    troops.batch.reset();
    joinTrained(player, batch.troopType, batch.count);
    sendChange(player, TrainingChange::Collected, batch);
    sendIdle(player, batch.troopType);
}

// There must be a batch, which both callers check first. The end is never moved before the
// present: with 300 seconds left, 500 seconds of speed-up end the training now and the other 200
// are lost. The soldiers still wait for collectTrained, unlike healed troops, which are released
// as soon as a speed-up leaves no time.
void shortenTraining(Player& player, int64_t seconds, TrainingChange change)
{
    Troops& troops = troopsOf(player);
    troops.batch->end = std::max(troops.batch->end - seconds, Server::now());
    sendChange(player, change, *troops.batch);
}

void trainFasterWithGold(Player& player)
{
    Troops& troops = troopsOf(player);
    if (!troops.batch)
        return refuse(player, "no training to finish");
    // The price and the shortening use the same reading of the time left, so the player pays for
    // exactly the seconds taken off.
    const int left = secondsUntil(troops.batch->end);
    if (!pay(player, AttributeNumber::Gold, goldPriceOfTime(AttributeNumber::TroopTime, left)))
        return refuse(player, "too little gold");
    shortenTraining(player, left, TrainingChange::SpedUpWithGold);
}

void trainFasterWithItems(Player& player, const CMSG_ITEM_SPEED_PRODUCE_REQUEST& request)
{
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    if (!item || !isCountWithin(request.itemCount, kMostItemsPerRequest))
        return refuse(player, "no such item, or a count out of range");
    if (!CItemSpeedUpConfigManager::singleton()->speedsUp(itemSpeedUpType::Training, item->Id))
        return refuse(player, "the item does not speed up training");
    if (!troopsOf(player).batch)
        return refuse(player, "no training to speed up");
    // Taking the items comes after every other check, so a request that is refused for another
    // reason costs none.
    if (!takeItem(player, request.itemId, request.itemCount))
        return refuse(player, "too few of the item");
    // Widened before multiplying, since an item's seconds times the count may exceed an int.
    shortenTraining(player, int64_t{item->Value} * request.itemCount, TrainingChange::SpedUpWithItems);
}

/// What healing these troops takes, or nothing when some are not injured.
std::optional<std::pair<int, std::vector<NumberValue>>> healingNeeds(Player& player,
                                                                     const std::vector<MSG_FAIRY_INFO>& wanted)
{
    // Only reads the counts that matter and takes nothing, so heal and healWithGold can call it
    // before they know whether the player can pay.
    Troops& troops = troopsOf(player);
    int seconds = 0;
    std::vector<NumberValue> costs;
    // A kind named twice counts once with both counts, which together must be injured.
    std::map<int, int64_t> asked;
    // Each entry is checked alone and with those before it. With 36 injured, two entries of 20 of
    // the same kind both pass alone, but the second brings the sum to 40 and the whole request
    // fails. The sum is 64 bits wide so that adding large counts cannot overflow it. An unknown
    // kind stops the check before injured is read.
    for (const auto& [type, count] : wanted) {
        const FariyData* kind = CFariyConfig::singleton()->getFariyData(type);
        asked[type] += count;
        if (!kind || !isCountWithin(count, troops.injured[type]) || asked[type] > troops.injured[type])
            return std::nullopt;
        seconds += kind->OneReliveTime * count;
        for (const NumberValue& cost : times(kind->OneReliveNeedr, count))
            costs.push_back(cost);
    }
    if (wanted.empty())
        return std::nullopt;
    // The seconds of all kinds are summed and shortened once, as one treatment. The costs stay a
    // plain list, in which a resource may appear several times.
    return std::pair{shortenedTime(player, EffectType::HealSpeed, seconds), costs};
}

// Relies on healingNeeds having accepted the same list, for it subtracts without checking.
void takeInjured(Player& player, const std::vector<MSG_FAIRY_INFO>& troopsToHeal)
{
    for (const auto& [type, count] : troopsToHeal) {
        troopsOf(player).injured[type] -= count;
        sendInjured(player, type);
    }
}

// Starts a healing that takes time. The needs are worked out while the troops are still counted as
// injured, then the costs are paid, and only then do the troops move from injured to healing.
void heal(Player& player, const std::vector<MSG_FAIRY_INFO>& wanted)
{
    Troops& troops = troopsOf(player);
    const auto needs = healingNeeds(player, wanted);
    if (!troops.healing.empty())
        return refuse(player, "troops are being healed already");
    if (!needs)
        return refuse(player, "no such injured troops");
    if (!pay(player, needs->second))
        return refuse(player, "too few resources");
    takeInjured(player, wanted);
    // Adding, not assigning, keeps a kind that is named twice whole: entries of 10 and 5 become
    // 15.
    for (const auto& [type, count] : wanted)
        troops.healing[type] += count;
    troops.healingEnd = Server::now() + needs->first;
    CMSG_NORMAL_CURE_RETURN reply;
    reply.secondsLeft = needs->first;
    reply.healing = listOf(troops.healing);
    player.send(reply);
}

// The troops go straight from injured to idle, so this works while others are being healed. The
// closing message then carries the time left of that other healing, or 0 when there is none.
void healWithGold(Player& player, const std::vector<MSG_FAIRY_INFO>& wanted)
{
    Troops& troops = troopsOf(player);
    const auto needs = healingNeeds(player, wanted);
    if (!needs)
        return refuse(player, "no such injured troops");
    if (!payWithGold(player, needs->second, goldPriceOfTime(AttributeNumber::TroopTime, needs->first)))
        return refuse(player, "too little gold");
    takeInjured(player, wanted);
    for (const auto& [type, count] : wanted) {
        troops.idle[type] += count;
        sendIdle(player, type);
    }
    sendHealing(player, HealingChange::HealedWithGold);
}

/// The healed join the idle troops.
void releaseHealed(Player& player)
{
    Troops& troops = troopsOf(player);
    // The map is emptied before the loop runs over what it held, so the troops count as idle or as
    // healing but can be released only once.
    for (const auto& [type, count] : std::exchange(troops.healing, {})) {
        troops.idle[type] += count;
        sendIdle(player, type);
    }
    troops.healingEnd = 0;
}

void endHealing(Player& player)
{
    Troops& troops = troopsOf(player);
    if (troops.healing.empty() || secondsUntil(troops.healingEnd) > 0)
        return refuse(player, "no healing has ended");
    // Released before the message is sent, so that it reports no time left.
    releaseHealed(player);
    sendHealing(player, HealingChange::Finished);
}

/// A speed-up that leaves no time ends the healing at once: the wounded and the idle are told after the change.
void afterHealingSpedUp(Player& player, HealingChange change)
{
    Troops& troops = troopsOf(player);
    sendHealing(player, change);
    // With time left the troops stay in healing, and the client asks for their release later
    // through endHealing.
    if (secondsUntil(troops.healingEnd) > 0)
        return;
    std::vector<int> types;
    for (const auto& [type, count] : troops.healing)
        types.push_back(type);
    for (const int type : types)
        sendInjured(player, type);
    releaseHealed(player);
}

void healFasterWithGold(Player& player)
{
    Troops& troops = troopsOf(player);
    const int left = secondsUntil(troops.healingEnd);
    if (troops.healing.empty())
        return refuse(player, "no healing to finish");
    if (!pay(player, AttributeNumber::Gold, goldPriceOfTime(AttributeNumber::TroopTime, left)))
        return refuse(player, "too little gold");
    // An end at the present leaves no time, so the call below releases the troops at once.
    troops.healingEnd = Server::now();
    afterHealingSpedUp(player, HealingChange::SpedUpWithGold);
}

void healFasterWithItems(Player& player, const CMSG_ITEM_SPEED_CURE_REQUEST& request)
{
    Troops& troops = troopsOf(player);
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    if (!item || !isCountWithin(request.itemCount, kMostItemsPerRequest))
        return refuse(player, "no such item, or a count out of range");
    if (!CItemSpeedUpConfigManager::singleton()->speedsUp(itemSpeedUpType::Healing, item->Id))
        return refuse(player, "the item does not speed up healing");
    if (troops.healing.empty())
        return refuse(player, "no healing to speed up");
    if (!takeItem(player, request.itemId, request.itemCount))
        return refuse(player, "too few of the item");
    // Stops at the present like the training's end: 100 seconds left and two items of 60 seconds
    // end the healing now.
    troops.healingEnd = std::max(troops.healingEnd - int64_t{item->Value} * request.itemCount, Server::now());
    afterHealingSpedUp(player, HealingChange::SpedUpWithItems);
}

void collectReservists(Player& player)
{
    Troops& troops = troopsOf(player);
    if (troops.reservists <= 0)
        return refuse(player, "no reservists to collect");
    // Reading and zeroing in one step means a second request finds nobody to collect. The sample
    // city goes from 480 idle recruits to 495.
    troops.idle[kRecruits] += std::exchange(troops.reservists, 0);
    sendIdle(player, kRecruits);
    player.send(CMSG_SYN_WALL_FAIRY{});
}

/// The gifts that an offering draws: a player attribute (type 1) or an item, each with its amount.
const std::vector<SSimpleDropInfoEx>& offeringGifts()
{
    static const std::vector<SSimpleDropInfoEx> gifts = {
        {kAttributeGift, static_cast<int>(AttributeNumber::Food), 20'000},
        {kAttributeGift, static_cast<int>(AttributeNumber::Wood), 20'000},
        {kAttributeGift, static_cast<int>(AttributeNumber::Iron), 8'000},
        {kAttributeGift, kRecruits, 60},
        {kItemGift, kOfferedSpeedUp, 2},
    };
    return gifts;
}

// One offering at a time: its rewards stay in choices until claimOffering clears them, and until
// then another is refused.
void offer(Player& player)
{
    Troops& troops = troopsOf(player);
    const int level = buildingLevel(player, BuildingType::TownHall);
    if (level < kOfferingTownHall)
        return refuse(player, "offerings open with the town hall at level 10");
    if (!troops.choices.empty())
        return refuse(player, "a reward of the last offering waits to be chosen");
    // Priced by the count before this offering, so with three made the lookup gets 3, and the
    // count rises only after payment.
    const int price = CSoulOfferConfig::singleton()->getSacrificeNeedSiliverByCount(level, troops.offerings);
    if (!pay(player, AttributeNumber::Silver, price))
        return refuse(player, "too little silver");
    ++troops.offerings;
    troops.choices = offeringGifts();
    sendOffering(player);
}

// The index is a place in the list that sendOffering sent, so the order of offeringGifts is what
// the client chooses by.
void claimOffering(Player& player, const CMSG_OFFER_REWARD_REQUEST& request)
{
    Troops& troops = troopsOf(player);
    if (request.index < 0 || static_cast<size_t>(request.index) >= troops.choices.size())
        return refuse(player, "no such reward waits");
    // Copied before the list is cleared, which destroys the element.
    const SSimpleDropInfoEx gift = troops.choices[static_cast<size_t>(request.index)];
    troops.choices.clear();
    sendOffering(player);
    // Recruits are listed as an attribute but counted in idle, so they go through setIdleTroops:
    // index 3 turns 480 recruits into 540. Other attributes go to addAttribute, and whatever is
    // not an attribute is given as an item.
    if (gift.type != kAttributeGift)
        giveItem(player, gift.id, gift.count);
    else if (gift.id == kRecruits)
        setIdleTroops(player, kRecruits, troops.idle[kRecruits] + gift.count);
    else
        addAttribute(player, static_cast<AttributeNumber>(gift.id), gift.count);
}

void install(Server& server)
{
    server.onLogin(PushOrder::City, sendState);
    server.on<CMSG_NORMAL_PRODUCE_REQUEST>(kOwnAlone, [](Player& player, const CMSG_NORMAL_PRODUCE_REQUEST& request) {
        train(player, request.order, false);
    });
    server.on<CMSG_GOLD_PRODUCE_REQUEST>(kOwnAlone, [](Player& player, const CMSG_GOLD_PRODUCE_REQUEST& request) {
        train(player, request.order, true);
    });
    server.on<CMSG_PRODUCE_OVER_REQUEST>(kOwnAlone, [](Player& player, const auto&) { collectTrained(player); });
    server.on<CMSG_GOLD_SPEED_PRODUCE_REQUEST>(kOwnAlone,
                                               [](Player& player, const auto&) { trainFasterWithGold(player); });
    server.on<CMSG_ITEM_SPEED_PRODUCE_REQUEST>(kOwnAlone, trainFasterWithItems);
    server.on<CMSG_NORMAL_CURE_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_NORMAL_CURE_REQUEST& request) { heal(player, request.troops); });
    server.on<CMSG_GOLD_CURE_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_GOLD_CURE_REQUEST& request) { healWithGold(player, request.troops); });
    server.on<CMSG_CURE_OVER_REQUEST>(kOwnAlone, [](Player& player, const auto&) { endHealing(player); });
    server.on<CMSG_GOLD_SPEED_CURE_REQUEST>(kOwnAlone, [](Player& player, const auto&) { healFasterWithGold(player); });
    server.on<CMSG_ITEM_SPEED_CURE_REQUEST>(kOwnAlone, healFasterWithItems);
    server.on<CMSG_GET_WALL_FAIRY>(kOwnAlone, [](Player& player, const auto&) { collectReservists(player); });
    // The request can name an amount, but offer makes a single offering, so another number is
    // refused rather than cut down to one.
    server.on<CMSG_OFFER_REQUEST>(kOwnAlone, [](Player& player, const CMSG_OFFER_REQUEST& request) {
        if (request.amount != 1)
            return refuse(player, "one offering at a time");
        offer(player);
    });
    server.on<CMSG_OFFER_REWARD_REQUEST>(kOwnAlone, claimOffering);
}

const Feature kTroops("troops", install);

} // namespace
// Also 0 when the time is up but the healed have not been released yet, so 0 does not prove that
// nobody is in healing.
int64_t healingSecondsLeft(Player& player)
{
    const Troops& troops = troopsOf(player);
    return troops.healing.empty() ? 0 : std::max<int64_t>(troops.healingEnd - Server::now(), 0);
}

// A kind the city never had gives 0. The lookup adds an entry for it, which listOf skips.
int idleTroops(Player& player, int troopType)
{
    return troopsOf(player).idle[troopType];
}

// Replaces the count, so a caller that wants to add reads the old one first, as claimOffering
// does. Neither battle power nor the count of trained soldiers changes here.
void setIdleTroops(Player& player, int troopType, int count)
{
    troopsOf(player).idle[troopType] = count;
    sendIdle(player, troopType);
}

} // namespace sandbox
