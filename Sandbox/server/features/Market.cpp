#include "Sandbox/server/features/Market.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "net/messages/trade.h"

namespace sandbox {
namespace {

bool isTradable(int type)
{
    const auto attribute = static_cast<AttributeNumber>(type);
    return attribute == AttributeNumber::Food || attribute == AttributeNumber::Wood ||
           attribute == AttributeNumber::Iron;
}

void sendSupplies(Player& player)
{
    CMSG_MARKET_INFO info;
    for (const auto& [target, count] : player.state<Market>().supplies)
        info.records.push_back({target, count});
    player.send(info);
}

void support(Player& player, const CMSG_MARKET_SUPPORT& request)
{
    std::vector<NumberValue> goods;
    for (const NumberValue& resource : request.resources) {
        if (!isTradable(resource.first) || resource.second <= 0)
            return refuse(player, "a resource that cannot be traded, or an amount below 1");
        goods.push_back(resource);
    }
    if (request.targetPlayerId == static_cast<uint64_t>(player.accountId()) || !pay(player, goods))
        return refuse(player, "a trade with oneself, or too few resources");
    Player& ally = player.server().player(static_cast<int64_t>(request.targetPlayerId));
    for (const auto& [type, amount] : goods)
        addAttribute(ally, static_cast<AttributeNumber>(type), amount);

    ++player.state<Market>().supplies[request.targetPlayerId];
    sendSupplies(player);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendSupplies);
    server.on<CMSG_MARKET_SUPPORT>(support);
}

const Feature kMarket("market", install);

} // namespace
} // namespace sandbox
