#include "Sandbox/server/features/Market.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/shop/MarketShipment.h"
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

/// Whether the id is a member of the player's league, applicants left out.
bool isLeagueMate(Player& player, uint64_t id)
{
    const auto& members = player.server().state<SampleLeague>().members;
    const auto found = members.find(id);
    return found != members.end() && found->second.rank >= kLeagueRank1;
}

/// Sends resources to a league mate: what the player's market may carry, and less the market's tariff on arrival.
void support(Player& player, const CMSG_MARKET_SUPPORT& request)
{
    std::vector<NumberValue> goods;
    for (const NumberValue& resource : request.resources) {
        if (!isTradable(resource.first) || resource.second <= 0)
            return refuse(player, "a resource that cannot be traded, or an amount below 1");
        goods.push_back(resource);
    }
    if (request.targetPlayerId == static_cast<uint64_t>(player.accountId()))
        return refuse(player, "a trade with oneself");
    if (!isInSampleLeague(player) || !isLeagueMate(player, request.targetPlayerId))
        return refuse(player, "the target is no member of the player's league");
    if (!hasFreeMarch(player))
        return refuse(player, "no march slot is free for the caravan");
    const MarketTerms terms = marketTermsAt(buildingLevel(player, BuildingType::Market));
    if (shipmentLoad(goods) > terms.loadLimit + effectValue(player, EffectType::TradeLoad))
        return refuse(player, "more than the market can carry");
    if (!pay(player, goods))
        return refuse(player, "too few resources");
    // A lord of the sample has no city of his own here, nor a member whom no login made: what he is sent leaves the
    // player all the same, and no account is made for him.
    Player* ally = samplePerson(request.targetPlayerId)
                       ? nullptr
                       : player.server().knownPlayer(static_cast<int64_t>(request.targetPlayerId));
    if (ally) {
        for (const auto& [type, amount] : goods)
            addAttribute(*ally, static_cast<AttributeNumber>(type), amount - tradeTariffPart(amount, terms.tariff));
    }

    ++player.state<Market>().supplies[request.targetPlayerId];
    sendSupplies(player);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendSupplies);
    server.on<CMSG_MARKET_SUPPORT>(Reach<CMSG_MARKET_SUPPORT>::naming([](CMSG_MARKET_SUPPORT& r, const Named& o) {
                                       r.targetPlayerId = o.accountId;
                                       r.resources = {{static_cast<int32_t>(AttributeNumber::Food), 100}};
                                   }).actingOn<Lord>(),
                                   support);
}

const Feature kMarket("market", install);

} // namespace
} // namespace sandbox
