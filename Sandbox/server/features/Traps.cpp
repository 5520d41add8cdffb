// The traps of the city: the production job and the stock.

#include "net/messages/traps.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Traps.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CTrapConfigManager.h"
#include "config/city/TrapRoom.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

constexpr int kMostPerRequest = 99'999;

Traps& trapsOf(Player& player)
{
    return player.state<Traps>();
}

// 0 means either that there is no job or that one has ended and waits to be collected; jobCount
// tells the two apart.
int secondsLeft(const Traps& traps)
{
    return traps.jobCount == 0 ? 0 : static_cast<int>(std::clamp<int64_t>(traps.jobEnd - Server::now(), 0, INT32_MAX));
}

/// The job, with the stock of the traps named, or of all when none are.
void sendState(Player& player, std::vector<int> trapIds = {})
{
    // Not const, because looking up a trap that was never held adds it to the stock with a count
    // of 0. That is how a first production can report its trap before any is finished.
    Traps& traps = trapsOf(player);
    CMSG_TRAP_CONSTRUCTOR_INFO state;
    state.trapId = traps.jobTrapId;
    state.count = traps.jobCount;
    state.secondsLeft = secondsLeft(traps);
    if (trapIds.empty()) {
        for (const auto& [trapId, count] : traps.stock)
            trapIds.push_back(trapId);
    }
    for (const int trapId : trapIds)
        state.stock.push_back({trapId, traps.stock[trapId]});
    player.send(state);
}

// 0 when the config has no row for the wall's level.
int capacity(Player& player)
{
    const WallFunction* wall = CBuildingFunctionConfig::singleton()->getWallFunction(
        BuildingType::Wall, buildingLevel(player, BuildingType::Wall));
    return wall ? wall->max_capacity : 0;
}

// Counts finished traps only; build passes those of the running job to the room check separately.
int stockTotal(const Traps& traps)
{
    int total = 0;
    for (const auto& [trapId, count] : traps.stock)
        total += count;
    return total;
}

// Every check comes before the payment, so a refused request costs nothing. Both modes share the
// checks on level, count and room, and differ in how they pay and in whether a job is started.
void build(Player& player, const CMSG_TRAP_BUILD& request)
{
    Traps& traps = trapsOf(player);
    const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(request.traps.trapId);
    const int count = request.traps.count;
    if (!trap || !isCountWithin(count, kMostPerRequest))
        return refuse(player, "no such trap, or a count out of range");
    // The trap works' level names the highest trap that it makes and the most traps of one production, as its
    // dialog offers them.
    const TrapFunction* works = CBuildingFunctionConfig::singleton()->getTrapFunction(
        BuildingType::TrapWorks, buildingLevel(player, BuildingType::TrapWorks));
    if (!works || trap->id > works->effect || count > works->max_trap)
        return refuse(player, "the trap works do not make that trap, or not so many at once");
    // The production that runs, or waits to be collected, comes into the wall as well.
    if (count > trapRoomLeft(capacity(player), stockTotal(traps), traps.jobCount))
        return refuse(player, "the wall has no room for so many traps");
    // Rounded up once, after the multiplication, so 7.5 seconds for the whole batch becomes 8
    // before the shortening.
    const auto seconds = shortenedTime(player, EffectType::TrapSpeed, static_cast<int>(std::ceil(trap->time * count)));
    std::vector<NumberValue> costs;
    for (const auto& [number, amount] : trap->cost)
        costs.push_back({number, amount * count});

    // This branch comes before the test for a running job, so traps can be bought at once while
    // others are in production. They go straight into the stock, and the job's fields are not
    // touched. The gold covers the resources and the already shortened time.
    if (request.mode == CMSG_TRAP_BUILD::Mode::AtOnceForGold) {
        if (!payWithGold(player, costs, goldPriceOfTime(AttributeNumber::TrapTime, seconds)))
            return refuse(player, "too little gold");
        traps.stock[trap->id] += count;
        sendState(player, {trap->id});
        return;
    }
    if (traps.jobCount != 0)
        return refuse(player, "traps are being built already");
    if (!pay(player, costs))
        return refuse(player, "too few resources");
    // The stock does not grow yet: the traps are added when the client collects them.
    traps.jobTrapId = trap->id;
    traps.jobCount = count;
    traps.jobEnd = Server::now() + seconds;
    sendState(player, {trap->id});
}

// Nothing ends a job by itself. It stays, with its traps still counted against the wall's room,
// until this request moves them into the stock.
void collect(Player& player)
{
    Traps& traps = trapsOf(player);
    if (traps.jobCount == 0 || secondsLeft(traps) > 0)
        return refuse(player, "no trap work has ended");
    // Copied before the job is cleared, since the messages below still need the count.
    const MSG_TRAP_COUNT done{traps.jobTrapId, traps.jobCount};
    traps.stock[done.trapId] += done.count;
    traps.jobCount = 0;
    traps.jobEnd = 0;
    sendState(player, {done.trapId});
    CMSG_TRAP_READY ready;
    ready.traps = done;
    player.send(ready);
    player.send(CMSG_TRAP_BUILD_END_RETURN{});
}

// Also cancels a job that has ended but was not collected. The refund is worked out from the cost
// of the whole batch, however much time has passed.
void cancel(Player& player)
{
    Traps& traps = trapsOf(player);
    if (traps.jobCount == 0)
        return refuse(player, "no trap work to cancel");
    // If the config no longer knows the trap, the job still ends, but nothing is refunded.
    if (const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(traps.jobTrapId)) {
        std::vector<NumberValue> costs;
        for (const auto& [number, amount] : trap->cost)
            costs.push_back({number, amount * traps.jobCount});
        refund(player, costs, 50);
    }
    traps.jobCount = 0;
    traps.jobEnd = 0;
    // jobTrapId outlives the job, so it can still name the trap here; a jobCount of 0 is what
    // marks that no job runs.
    sendState(player, {traps.jobTrapId});
}

void speedUpWithGold(Player& player)
{
    Traps& traps = trapsOf(player);
    if (traps.jobCount == 0)
        return refuse(player, "no trap work to finish");
    if (!pay(player, AttributeNumber::Gold, goldPriceOfTime(AttributeNumber::TrapTime, secondsLeft(traps))))
        return refuse(player, "too little gold");
    // The job ends now but is not collected: jobCount stays, and collect then finds 0 seconds left
    // and accepts.
    traps.jobEnd = Server::now();
    sendState(player, {traps.jobTrapId});
}

void speedUpWithItems(Player& player, const CMSG_TRAP_ITEM_ACCELERATE& request)
{
    Traps& traps = trapsOf(player);
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    if (!item || !isCountWithin(request.itemCount, kMostItemsPerRequest))
        return refuse(player, "no such item, or a count out of range");
    if (!CItemSpeedUpConfigManager::singleton()->speedsUp(itemSpeedUpType::Traps, item->Id))
        return refuse(player, "the item does not speed up trap work");
    if (traps.jobCount == 0)
        return refuse(player, "no trap work to speed up");
    // The last check, because it takes the items: a request refused earlier keeps them.
    if (!takeItem(player, request.itemId, request.itemCount))
        return refuse(player, "too few of the item");
    // Never earlier than now, so surplus time is lost: with 600 seconds left, three items of 300
    // take off only 600, yet all three are spent. The product is made in 64 bits so that a large
    // count cannot overflow it.
    traps.jobEnd = std::max(traps.jobEnd - int64_t{item->Value} * request.itemCount, Server::now());
    sendState(player, {traps.jobTrapId});
    player.send(CMSG_TRAP_ITEM_ACCELERATE_RETURN{});
}

void destroy(Player& player, const CMSG_TRAP_DESTROY& request)
{
    Traps& traps = trapsOf(player);
    const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(request.traps.trapId);
    const int count = request.traps.count;
    // The stock itself is the upper limit, so it cannot fall below 0, and traps still in
    // production cannot be destroyed. The test for null must come first, as the limit is looked up
    // by the trap's id.
    if (!trap || !isCountWithin(count, traps.stock[trap->id]))
        return refuse(player, "no such trap, or more than are held");
    // A trap whose last one is destroyed keeps its entry at 0 and is still listed when the whole
    // stock is sent.
    traps.stock[trap->id] -= count;
    std::vector<NumberValue> costs;
    for (const auto& [number, amount] : trap->cost)
        costs.push_back({number, amount * count});
    refund(player, costs, 50);
    sendState(player, {trap->id});
    CMSG_TRAP_DESTROY_RETURN reply;
    reply.traps = {trap->id, count};
    player.send(reply);
}

void install(Server& server)
{
    // No traps are named, so the login push carries the whole stock.
    server.onLogin(PushOrder::City, [](Player& player) { sendState(player); });
    server.on<CMSG_TRAP_BUILD>(kOwnAlone, build);
    server.on<CMSG_TRAP_BUILD_END>(kOwnAlone, [](Player& player, const auto&) { collect(player); });
    server.on<CMSG_TRAP_BUILD_CANCEL>(kOwnAlone, [](Player& player, const auto&) { cancel(player); });
    server.on<CMSG_TRAP_GOLD_ACCELERATE>(kOwnAlone, [](Player& player, const auto&) { speedUpWithGold(player); });
    server.on<CMSG_TRAP_ITEM_ACCELERATE>(kOwnAlone, speedUpWithItems);
    server.on<CMSG_TRAP_DESTROY>(kOwnAlone, destroy);
}

const Feature kTraps("traps", install);

} // namespace
} // namespace sandbox
