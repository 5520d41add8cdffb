#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "net/messages/giftPack.h"

#include <json/json.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr int64_t kDay = 86'400;

GiftPackCategoryConfig category(uint32_t id, uint32_t flags, std::vector<GiftPackConfig> packs)
{
    GiftPackCategoryConfig offer;
    offer.categoryId = id;
    offer.sortValue = id;
    offer.flags = flags;
    offer.packs = std::move(packs);
    return offer;
}

GiftPackConfig pack(uint32_t packId, uint32_t gold, uint32_t productId, std::vector<GiftPackRewardItem> rewards)
{
    GiftPackConfig offer;
    offer.packId = packId;
    offer.gold = gold;
    offer.giftGold = gold / 5;
    offer.giftRatio = 20;
    offer.productId = productId;
    offer.rewards = std::move(rewards);
    offer.limitCount = 1;
    return offer;
}

/// The offers that every player sees, by the display rows of the sample content.
struct GiftPackOffers {
    std::vector<GiftPackCategoryConfig> categories = {
        category(
            1, GiftPackCategoryConfig::Limited,
            {pack(1, 500, 1001,
                  {{GiftPackRewardItem::Item, 5001, 5, {}}, {GiftPackRewardItem::Resource, 3, 20'000, {}}}),
             pack(2, 1200, 1002, {{GiftPackRewardItem::Item, 5002, 5, {}}, {GiftPackRewardItem::Hero, 1, 1, {}}})}),
        category(2, GiftPackCategoryConfig::Hot,
                 {pack(1, 1200, 1003, {{GiftPackRewardItem::Resource, 4, 50'000, {7}}})}),
        category(3, 0, {pack(1, 300, 1004, {{GiftPackRewardItem::Item, 4001, 10, {}}})}),
    };
    /// The store's prices, served over HTTP.
    std::map<uint32_t, std::string> prices = {
        {1001, "USD:4.99"}, {1002, "USD:9.99"}, {1003, "USD:19.99"}, {1004, "USD:4.99"}};

    void fields(auto& io) { io(kept(categories), kept(prices)); }
};

struct MonthCard {
    uint32_t secondsLeft = 20 * kDay;

    void fields(auto& io) { io(secondsLeft); }
};

void sendOffers(Player& player)
{
    GiftPackOffers& offers = player.server().state<GiftPackOffers>();
    CMSG_GIFTPACK_INFO info;
    info.categories = offers.categories;
    // The daily pack's window opened an hour ago and lasts a day.
    info.categories[1].startTime = Server::now() - 3'600;
    info.categories[1].activeTime = kDay;
    info.categories[1].gapTime = kDay;
    player.send(info);

    CMSG_MONTH_CARD_INFO card;
    card.categoryId = 3;
    card.secondsLeft = player.state<MonthCard>().secondsLeft;
    player.send(card);
}

std::string productList(Server& server)
{
    Json::Value list(Json::objectValue);
    for (const auto& [id, price] : server.state<GiftPackOffers>().prices)
        list[std::to_string(id)] = price;
    return Json::FastWriter().write(list);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendOffers);
    // Copied now: the service answers on a thread of its own.
    const std::string body = productList(server);
    server.http().route("/products", [body](const HttpRequest&) { return HttpReply{body}; });
}

const Feature kGiftPacks("gift-packs", install);

} // namespace
} // namespace sandbox
