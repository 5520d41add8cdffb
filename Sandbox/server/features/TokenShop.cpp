/*
 * Keeps a token store for each player, sells its goods for dragon tokens, turns them over for a
 * free refresh or gold, and buys hero items back for tokens. A handler checks the request before
 * it changes anything, and a purchase or refresh ends with sendStore, so that the client sees the
 * store as it now is. Goods are chosen by their place in the list, which makes the order of the
 * list part of the player's state.
 */
#include "net/messages/tokenShop.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "base/ClampToInt.h"
#include "config/enums/ItemType.h"
#include "config/item/ItemConfig.h"
#include "config/shop/CSpecialStoreConfig.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int32_t kOpenSeconds = 6 * 3'600;

/// A player's token store.
struct TokenStore {
    static constexpr KeptName kKeptName{"token store", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    uint32_t freeRefreshes = 1;
    uint32_t refreshesMade = 0;
    std::vector<MSG_SPECIAL_STORE_INFO> goods = {{4001, 0, 20}, {5001, 0, 35}, {1002, 1, 60}, {7001, 0, 120}};
    /// Each refresh turns the goods over by one.
    void turnOver() { std::rotate(goods.begin(), goods.begin() + 1, goods.end()); }

    void fields(auto& io) { io(freeRefreshes, refreshesMade, kept(goods)); }
};

void sendStore(Player& player)
{
    const TokenStore& store = player.state<TokenStore>();
    CMSG_SPECIAL_STORE_INFO info;
    info.open = 1;
    // The full 21'600 seconds go out each time, as the store keeps no closing time.
    info.secondsLeft = kOpenSeconds;
    info.freeRefreshes = store.freeRefreshes;
    info.refreshNumber = store.refreshesMade;
    info.goods = store.goods;
    player.send(info);
}

void buy(Player& player, const CMSG_SPECIAL_STORE_BUY& request)
{
    TokenStore& store = player.state<TokenStore>();
    if (request.index >= store.goods.size())
        return refuse(player, "no such goods");
    const MSG_SPECIAL_STORE_INFO goods = store.goods[request.index];
    const std::vector<NumberValue> price = {{static_cast<int>(AttributeNumber::DragonTokens), clampToInt(goods.price)}};
    // Asked before anything is sent, because the item is given ahead of the payment below. The
    // goods stay in the list and can be bought again.
    if (!canPay(player, price))
        return refuse(player, "too few dragon tokens");
    // The purchase first, then the item and the tokens it cost, then the store as it now stands.
    CMSG_SPECIAL_STORE_BOUGHT bought;
    bought.itemId = goods.itemId;
    player.send(bought);
    giveItem(player, static_cast<int>(goods.itemId), 1);
    pay(player, price);
    sendStore(player);
}

void refresh(Player& player, const CMSG_SPECIAL_STORE_REFRESH& request)
{
    TokenStore& store = player.state<TokenStore>();
    if (request.kind == CMSG_SPECIAL_STORE_REFRESH::Free) {
        if (store.freeRefreshes == 0)
            return refuse(player, "no free refresh left");
        // A free refresh leaves refreshesMade alone, so it does not move the price of the next
        // paid one.
        --store.freeRefreshes;
    } else {
        // The price goes by the paid refreshes already made: the first asks for the cost at 0, the
        // second for the cost at 1.
        const int cost = CSpecialStoreConfig::singleton()->getRefreshCost(static_cast<int>(store.refreshesMade));
        if (!pay(player, AttributeNumber::Gold, cost))
            return refuse(player, "too little gold");
        ++store.refreshesMade;
    }
    store.turnOver();
    sendStore(player);
}

void sell(Player& player, const CMSG_SPECIAL_STORE_SELL& request)
{
    int64_t tokens = 0;
    // The whole list is checked before an item is taken, so one bad entry refuses the entire sale.
    // Three of an item with a sellValue of 20 add 60 tokens.
    for (const auto& [itemId, count] : request.items) {
        const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(itemId);
        if (!item || item->System != kHeroItemStorage ||
            item->sellType != static_cast<int>(AttributeNumber::DragonTokens) ||
            !isCountWithin(count, kMostItemsPerRequest))
            return refuse(player, "an item that the shop does not buy for tokens, or a count out of range");
        tokens += int64_t{count} * item->sellValue;
    }
    CMSG_SPECIAL_STORE_SOLD sold;
    // If the items cannot be taken, no tokens are added and the reply goes out with its default
    // result.
    if (takeItems(player, request.items)) {
        addAttribute(player, AttributeNumber::DragonTokens, tokens);
        sold.result = CMSG_SPECIAL_STORE_SOLD::kSold;
    }
    player.send(sold);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendStore);
    server.on<CMSG_SPECIAL_STORE_REQUEST>(kOwnAlone,
                                          [](Player& player, const CMSG_SPECIAL_STORE_REQUEST&) { sendStore(player); });
    server.on<CMSG_SPECIAL_STORE_BUY>(kOwnAlone, buy);
    server.on<CMSG_SPECIAL_STORE_REFRESH>(kOwnAlone, refresh);
    server.on<CMSG_SPECIAL_STORE_SELL>(kOwnAlone, sell);
}

const Feature kTokenShop("token-shop", install);

} // namespace
} // namespace sandbox
