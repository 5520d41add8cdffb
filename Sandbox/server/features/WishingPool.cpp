/*
 * Grants a player resources for free wishes or wishes paid in gold, and tells the client the
 * outcome. The counts live in the player's WishingPool state, which is sent whole at login; after
 * that, each wish is answered only with its own result. A wish passes its checks first, then the
 * grant and the counters follow, so a refused one leaves the pool unchanged.
 */
#include "Sandbox/server/features/WishingPool.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/DailyTasks.h"
#include "Sandbox/server/features/Lord.h"
#include "config/shop/CWishingPoolConfig.h"
#include "net/messages/wishPool.h"

namespace sandbox {
namespace {

/// Every fifth wish is a critical one of this factor.
constexpr uint8_t kCriticalFactor = 2;
constexpr int kCriticalEvery = 5;

bool isWishType(int type)
{
    // Relies on the wishable resources being numbered in a row from Food to Silver, since wish()
    // turns the type into an array index by subtracting Food.
    return type >= static_cast<int>(AttributeNumber::Food) && type <= static_cast<int>(AttributeNumber::Silver);
}

void sendPool(Player& player)
{
    CMSG_WISHINGPOOL_INFO info;
    info.info = player.state<WishingPool>().info;
    player.send(info);
}

void wish(Player& player, const CMSG_WISHING& request)
{
    MSG_WISHINGPOOL_INFO& pool = player.state<WishingPool>().info;
    CMSG_WISHING_RETURN result;
    const int type = request.resourceType;
    if (!isWishType(type)) {
        player.send(result);
        return refuse(player, "no such resource to wish for");
    }
    const auto slot = static_cast<size_t>(type - static_cast<int>(AttributeNumber::Food));
    if (request.kind == WishKind::Free) {
        if (pool.freeWishes <= 0) {
            player.send(result);
            return refuse(player, "no free wish left");
        }
    } else {
        // The price depends on the gold wishes already made for this resource, not on its free
        // ones. Paying is the last check, so nothing after it can refuse a wish already paid for.
        const WishingPoolGold* const price = CWishingPoolConfig::singleton()->getNextGoldWish(pool.goldWishes[slot]);
        if (!price || !pay(player, AttributeNumber::Gold, price->need_gold)) {
            player.send(result);
            return refuse(player, "too little gold, or no price for another wish");
        }
    }
    // Free and gold wishes count together, this one included: with 4 made, number is 5 and the
    // multiplier 2; with 5 made, number is 6 and it is 1.
    const int number = pool.wishes[slot] + 1;
    result.multiplier = number % kCriticalEvery == 0 ? kCriticalFactor : 1;
    const int amount = CWishingPoolConfig::singleton()->getResourceByWishTimesAndType(
        static_cast<unsigned>(pool.level), static_cast<unsigned>(number), static_cast<unsigned>(type));
    // Widened before multiplying, so that the product is not limited to int.
    addAttribute(player, static_cast<AttributeNumber>(type), int64_t{amount} * result.multiplier);
    ++pool.wishes[slot];
    countDailyDeed(player, DailyDeed::Wish);
    if (request.kind == WishKind::Free)
        --pool.freeWishes;
    else
        ++pool.goldWishes[slot];
    player.send(result);
}

/// Only the sample player has wished today: a new one has made no wish yet, so that each resource's wishes grant and
/// cost what a first wish does.
void startWithNoWishMade(Player& player)
{
    if (player.accountId() == kSampleAccountId)
        return;
    // Level and free wishes keep their starting values; only the counts are cleared.
    MSG_WISHINGPOOL_INFO& pool = player.state<WishingPool>().info;
    pool.wishes = {};
    pool.goldWishes = {};
}

void install(Server& server)
{
    server.onNewPlayer(startWithNoWishMade);
    server.onLogin(PushOrder::Other, sendPool);
    server.on<CMSG_WISHING>(kOwnAlone, wish);
}

const Feature kWishingPool("wishing-pool", install);

} // namespace
} // namespace sandbox
