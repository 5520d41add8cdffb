#include "net/messages/itemShop.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CVipCfg.h"

namespace sandbox {
namespace {

constexpr int kMostPerPurchase = 9'999;

/// The day of the last login, by which the day's first one shows its VIP points, and the days in a row that end
/// with it.
struct VipLogins {
    static constexpr KeptName kKeptName{"vip logins", 2};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 2};
    int64_t lastDay = -1;
    int32_t daysInARow = 0;

    void fields(auto& io) { io(lastDay, daysInARow); }
    /// The first version kept no streak: the next login starts one.
    void readVersion(int version, StateReader& in)
    {
        if (version == 1)
            in(lastDay);
    }

    /// A login on the day after the last one lengthens the streak; a later one starts it again at 1.
    void logIn(int64_t today)
    {
        if (lastDay == today - 1)
            ++daysInARow;
        else if (lastDay != today || daysInARow < 1)
            daysInARow = 1;
        lastDay = today;
    }
};

constexpr int64_t kSecondsPerDay = 86'400;

/// The sample player has logged in on the two days before this one; a new player has logged in on none.
void startTheSampleStreak(Player& player)
{
    if (player.accountId() != kSampleAccountId)
        return;
    VipLogins& logins = player.state<VipLogins>();
    logins.lastDay = Server::now() / kSecondsPerDay - 1;
    logins.daysInARow = 2;
}

/// The client loads its shops when this arrives.
void sendVipLogin(Player& player)
{
    const auto level = static_cast<int>(attribute(player, AttributeNumber::VipLevel));
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level);
    const int64_t today = Server::now() / kSecondsPerDay;
    VipLogins& logins = player.state<VipLogins>();
    CMSG_VIP_LOGIN_INFO info;
    info.show = logins.lastDay != today;
    logins.logIn(today);
    info.loginDays = logins.daysInARow;
    info.points = row ? row->GetPoint : 0;
    info.nextPoints = info.points;
    player.send(info);
}

void sendEntries(Player& player, const CMSG_ITEM_SHOP_INFO_REQUEST& request)
{
    const CItemShopConfig* const table = CItemShopConfig::singleton();
    if (request.version == table->getCurItemShopVersion())
        return;
    CMSG_SYN_ITEM_SHOP_INFO shop;
    for (const ItemShopInfo& row : table->getVecItemshopCfgInfo()) {
        shop.entries.push_back({row.ID, static_cast<int32_t>(row.Type), row.Castle, row.hot, row.Price.first,
                                row.Price.second, row.Value.first, row.Value.second});
    }
    player.send(shop);
}

void buy(Player& player, const CMSG_ITEM_SHOP_BUY_REQUEST& request)
{
    const ItemShopInfo* const entry = payForShopEntry(player, request.shopId, request.count);
    if (!entry)
        return; // refused with its reason
    const auto [itemId, each] = entry->Value;
    if (request.useAtOnce)
        useBought(player, itemId, each * request.count);
    else
        giveItem(player, itemId, each * request.count);

    CMSG_ITEM_SHOP_BUY_RETURN reply;
    reply.shopId = request.shopId;
    reply.count = request.count;
    player.send(reply);
}

/// The VIP level's bonuses, such as a longer free finish, as the game reckons them too.
std::vector<int> vipEffects(Player& player)
{
    const auto level = static_cast<int>(attribute(player, AttributeNumber::VipLevel));
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level);
    return row ? row->effectIds : std::vector<int>();
}

void install(Server& server)
{
    addEffectSource(server, vipEffects);
    server.onNewPlayer(startTheSampleStreak);
    server.onLogin(PushOrder::Other, sendVipLogin);
    server.on<CMSG_ITEM_SHOP_INFO_REQUEST>(kOwnAlone, sendEntries);
    server.on<CMSG_ITEM_SHOP_BUY_REQUEST>(kOwnAlone, buy);
}

const Feature kItemShop("item-shop", install);

} // namespace

const ItemShopInfo* payForShopEntry(Player& player, int shopId, int count)
{
    if (!isCountWithin(count, kMostPerPurchase)) {
        refuse(player, "a count out of range");
        return nullptr;
    }
    for (const ItemShopInfo& entry : CItemShopConfig::singleton()->getVecItemshopCfgInfo()) {
        if (entry.ID != shopId)
            continue;
        const auto [currency, price] = entry.Price;
        if (pay(player, static_cast<AttributeNumber>(currency), int64_t{price} * count))
            return &entry;
        refuse(player, "too little of the price's currency");
        return nullptr;
    }
    refuse(player, "no such shop entry");
    return nullptr;
}

} // namespace sandbox
