// The city boosts, the shield among them.

#include "net/messages/boosts.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "config/buff/CBuffConfig.h"
#include "config/city/CCityPlusConfig.h"
#include "config/item/ItemConfig.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The boost list's count box stops here.
constexpr int64_t kMostBoostsPerRequest = 99;

// A boost that was granted: `end` is a moment in server time, while `totalSeconds` is the whole
// span as it stood at the latest grant, so it does not shrink as time passes.
struct Boost {
    int kind = 0;
    int totalSeconds = 0;
    int64_t end = 0;

    void fields(auto& io) { io(kind, totalSeconds, end); }
};

struct Boosts {

    static constexpr KeptName kKeptName{"boosts", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    /// By buff id.
    std::map<int, Boost> active;
    /// By buff id: when it may be used again.
    std::map<int, int64_t> coolDowns;

    void fields(auto& io) { io(kept(active), kept(coolDowns)); }
};

Boosts& boostsOf(Player& player)
{
    return player.state<Boosts>();
}

// Zero means that the moment has passed, which the callers test for. A moment too far off is
// capped at INT32_MAX, so the narrowing cast cannot wrap.
int secondsUntil(int64_t end)
{
    return static_cast<int>(std::clamp<int64_t>(end - Server::now(), 0, INT32_MAX));
}

// Entries that have run out stay in the maps and are only left out here. Both messages are sent
// even when their lists are empty.
void sendBoosts(Player& player)
{
    CMSG_STATUS_INFO list;
    for (const auto& [buffId, boost] : boostsOf(player).active) {
        if (secondsUntil(boost.end) > 0)
            list.boosts.push_back({buffId, boost.totalSeconds, secondsUntil(boost.end), 0});
    }
    player.send(list);

    CMSG_STATUS_EXTRA_INFO coolDowns;
    for (const auto& [buffId, end] : boostsOf(player).coolDowns) {
        if (secondsUntil(end) > 0)
            coolDowns.coolDowns.push_back({buffId, secondsUntil(end)});
    }
    player.send(coolDowns);
}

// Looks for the item within the row of its kind, so a request cannot pair an item with a kind that
// does not list it. Null when the kind has no row or the item is not in it; otherwise the pointer
// reaches into the configuration's own row.
const CityPlus::Item* boostItem(int kind, int itemId)
{
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(kind);
    if (!row)
        return nullptr;
    const auto found = std::find_if(row->items.begin(), row->items.end(),
                                    [itemId](const CityPlus::Item& item) { return item.ItemId == itemId; });
    return found != row->items.end() ? &*found : nullptr;
}

/// Starts or lengthens the boost that the item grants; the caller has checked that the boost exists.
void grant(Player& player, int kind, const ItemCfgInfo& item, int count)
{
    const BuffData* buff = CBuffConfig::singleton()->getBuff(item.Value);
    Boosts& boosts = boostsOf(player);
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(kind);
    // The entry of the same buff id is spared, so that using such an item again lengthens the
    // boost instead of starting it over.
    if (row && row->Cover) {
        // One boost of a kind at a time: the new one replaces the others.
        std::erase_if(boosts.active,
                      [&](const auto& entry) { return entry.second.kind == kind && entry.first != buff->ID; });
    }
    Boost& boost = boosts.active[buff->ID];
    // A running boost is extended from its end, a new or expired one from now. With 600 seconds
    // left and two items of 3,600 each, the boost ends 7,800 seconds from now, and that becomes
    // the new total.
    const int64_t start = std::max(boost.end, Server::now());
    boost.kind = kind;
    boost.end = start + int64_t{buff->Time} * count;
    boost.totalSeconds = secondsUntil(boost.end);
    CMSG_STATUS_ITEM_USED used;
    used.itemId = item.Id;
    player.send(used);
    sendBoosts(player);
}

// Every check on the request comes before takeItem, so a refusal costs no item, and grant can rely
// on the buff being there.
void useItem(Player& player, const CMSG_CITY_BUFF_USE& request)
{
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    if (!item || !boostItem(request.kind, request.itemId) || !CBuffConfig::singleton()->getBuff(item->Value) ||
        !isCountWithin(request.count, kMostBoostsPerRequest))
        return refuse(player, "no such boost item, or a count out of range");
    if (!takeItem(player, request.itemId, request.count))
        return refuse(player, "too few of the item");
    grant(player, request.kind, *item, request.count);
}

// Buys a single item and applies it at once, without touching the stock of items here. The buff is
// looked up before the payment, since grant uses it unchecked; when the payment fails, nothing is
// granted.
void buyAndUse(Player& player, const CMSG_CITY_BUFF_GET_USE& request)
{
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(request.itemId);
    const CityPlus::Item* entry = boostItem(request.kind, request.itemId);
    if (!item || !entry || entry->ShopId == 0 || !CBuffConfig::singleton()->getBuff(item->Value))
        return refuse(player, "the boost item is not for sale");
    if (payForShopEntry(player, entry->ShopId))
        grant(player, request.kind, *item, 1);
}

void checkShield(Player& player, const CMSG_CHECK_CUP_FOR_SHIELD_REQUEST& request)
{
    // The sample's trophies never fall with a shield, so there is nothing to warn of.
    CMSG_CHECK_CUP_FOR_SHIELD_RETURN reply;
    reply.use = request.use;
    player.send(reply);
}

// The source of effects that install registers: the effect ids of the boosts still running. It
// tests the time itself because expired entries remain in the map, and passes over a buff id that
// has no configuration row.
std::vector<int> boostEffects(Player& player)
{
    std::vector<int> ids;
    for (const auto& [buffId, boost] : boostsOf(player).active) {
        const BuffData* buff = CBuffConfig::singleton()->getBuff(buffId);
        if (buff && secondsUntil(boost.end) > 0)
            ids.push_back(buff->EffectID);
    }
    return ids;
}

void install(Server& server)
{
    server.onLogin(PushOrder::City, sendBoosts);
    server.on<CMSG_CITY_BUFF_USE>(kOwnAlone, useItem);
    server.on<CMSG_CITY_BUFF_GET_USE>(kOwnAlone, buyAndUse);
    server.on<CMSG_CHECK_CUP_FOR_SHIELD_REQUEST>(kOwnAlone, checkShield);
    addEffectSource(server, boostEffects);
}

const Feature kBoosts("boosts", install);

} // namespace
} // namespace sandbox
