#include "Sandbox/server/features/GiftPacks.h"

#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/Table.h"
#include "net/messages/giftPack.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace sandbox {
namespace {

constexpr int64_t kDay = 86'400;
constexpr int kForbidden = 403;

struct StoreNotice {
    static constexpr bool kKept = false;
    std::string secret = randomSecret();
};

/// The store's own numbers of the purchases it has told of, with when each was delivered: a store that tells of a
/// purchase again, as a store does until it hears back, delivers nothing more. A store tells again for a few days at
/// most, so each is known for kKeptSeconds, and what one account's purchases keep levels off.
struct DeliveredPurchaseTimes {
    static constexpr KeptName kKeptName{"delivered purchase times", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<std::string, int64_t> deliveredAt;

    static constexpr int64_t kKeptSeconds = 30 * kDay;
    void fields(auto& io) { io(kept(deliveredAt)); }
};

/// The latest 256 of the same, as a store kept them before their times were: read once into the above.
struct DeliveredPurchases {
    static constexpr KeptName kKeptName{"delivered purchases", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<std::string> latest;

    void fields(auto& io) { io(kept(latest)); }
};

std::map<std::string, int64_t>& deliveredPurchases(Player& player)
{
    auto& delivered = player.state<DeliveredPurchaseTimes>().deliveredAt;
    auto& before = player.state<DeliveredPurchases>().latest;
    if (!before.empty()) {
        for (const std::string& purchase : before)
            delivered.try_emplace(purchase, Server::now());
        before.clear();
    }
    std::erase_if(delivered, [](const auto& entry) {
        return entry.second < Server::now() - DeliveredPurchaseTimes::kKeptSeconds;
    });
    return delivered;
}

/// A store's purchase number: letters, digits and dashes, as a store writes them.
bool isPurchaseNumber(const std::string& text)
{
    constexpr size_t kLongest = 64;
    return !text.empty() && text.size() <= kLongest &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

GiftPackCategoryConfig category(uint32_t id, uint32_t flags, std::vector<GiftPackConfig> packs)
{
    GiftPackCategoryConfig offer;
    offer.categoryId = id;
    offer.sortValue = id;
    offer.flags = flags;
    offer.packs = std::move(packs);
    return offer;
}

GiftPackConfig pack(uint32_t packId, uint32_t gold, uint32_t productId, std::vector<GiftPackRewardItem> rewards,
                    std::vector<GiftPackLeagueReward> leagueRewards = {})
{
    GiftPackConfig offer;
    offer.leagueRewards = std::move(leagueRewards);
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
             pack(2, 1200, 1002, {{GiftPackRewardItem::Item, 5002, 5, {}}, {GiftPackRewardItem::Hero, 1001, 1, {}}},
                  {{1012, 1}})}),
        category(2, GiftPackCategoryConfig::Hot,
                 {pack(1, 1200, 1003, {{GiftPackRewardItem::Resource, 4, 50'000, {7}}})}),
        category(3, 0, {pack(1, 300, 1004, {{GiftPackRewardItem::Item, 4001, 10, {}}})}),
    };
    /// The store's prices, served over HTTP.
    std::map<uint32_t, std::string> prices = {
        {1001, "USD:4.99"}, {1002, "USD:9.99"}, {1003, "USD:19.99"}, {1004, "USD:4.99"}};

    /// Sample content, the same after every restart. Kept as the wire has it, a pack would lose its limit.
    static constexpr bool kKept = false;
};

/// How often the player has bought each product, kept so that a limited pack stays sold across restarts.
struct Purchases {
    static constexpr KeptName kKeptName{"purchases", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<uint32_t, uint32_t> byProduct;

    void fields(auto& io) { io(kept(byProduct)); }
};

bool isSoldOut(Player& player, const GiftPackCategoryConfig& category, const GiftPackConfig& pack)
{
    return (category.flags & GiftPackCategoryConfig::Limited) != 0 && pack.limitCount > 0 &&
           findRowOrEmpty(player.state<Purchases>().byProduct, pack.productId) >= pack.limitCount;
}

/// The offer whose pack is the month card, and the days that buying it gives.
constexpr uint32_t kMonthCardCategory = 3;
constexpr int64_t kMonthCardDays = 30;

/// The month card's end, as the sample player has it: the days left count down across logins. A new player holds
/// none (an end that has passed) until he buys one.
struct MonthCard {
    static constexpr KeptName kKeptName{"month card", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    int64_t endsAt = Server::now() + 20 * kDay;

    void fields(auto& io) { io(endsAt); }
};

void startWithNoMonthCard(Player& player)
{
    if (player.accountId() != kSampleAccountId)
        player.state<MonthCard>().endsAt = 0;
}

void sendMonthCard(Player& player)
{
    CMSG_MONTH_CARD_INFO card;
    card.categoryId = kMonthCardCategory;
    card.secondsLeft = static_cast<uint32_t>(
        std::clamp<int64_t>(player.state<MonthCard>().endsAt - Server::now(), 0, std::numeric_limits<uint32_t>::max()));
    player.send(card);
}

/// A bought card runs its days from now, or from the end of the card still running, which a renewal lengthens.
void extendMonthCard(Player& player)
{
    int64_t& endsAt = player.state<MonthCard>().endsAt;
    endsAt = std::max(endsAt, Server::now()) + kMonthCardDays * kDay;
    sendMonthCard(player);
}

/// When the daily pack's sale first opened, an hour before the server first offered it. Kept, so that each window
/// ends when the server set it, not an hour and a day after the latest login.
struct DailyWindow {
    static constexpr KeptName kKeptName{"daily window", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    int64_t opened = Server::now() - 3'600;

    void fields(auto& io) { io(opened); }
};

void sendOffers(Player& player)
{
    GiftPackOffers& offers = player.server().state<GiftPackOffers>();
    CMSG_GIFTPACK_INFO info;
    for (GiftPackCategoryConfig category : offers.categories) {
        std::erase_if(category.packs, [&](const GiftPackConfig& each) { return isSoldOut(player, category, each); });
        if (category.packs.empty())
            continue;
        // The daily pack's windows last a day, with a day between them.
        if (category.categoryId == 2) {
            category.startTime = player.server().state<DailyWindow>().opened;
            category.activeTime = kDay;
            category.gapTime = kDay;
        }
        info.categories.push_back(std::move(category));
    }
    player.send(info);
    sendMonthCard(player);
}

std::string productList(Server& server)
{
    Json::Value list(Json::objectValue);
    for (const auto& [id, price] : server.state<GiftPackOffers>().prices)
        list[std::to_string(id)] = price;
    return Json::FastWriter().write(list);
}

constexpr PurchaseRefusalRow kPurchaseRefusals[] = {
    {PurchaseRefusal::MalformedNotice, 400, "malformed notice",
     "refused a store notice that names no account, product or purchase"},
    {PurchaseRefusal::WithoutTheSecret, kForbidden, "without the secret",
     "refused a store notice without this run's secret"},
    {PurchaseRefusal::NoSuchAccount, 404, "no such account",
     "refused a store notice for an account that does not exist"},
    {PurchaseRefusal::NoPackSellsIt, 404, "no pack sells it", "refused a store notice of a product that no pack sells"},
    {PurchaseRefusal::SoldOut, 409, "sold out", "refused a store notice of a limited pack that the player has bought"},
};

static_assert(
    [] {
        for (size_t at = 0; at < std::size(kPurchaseRefusals); ++at)
            if (kPurchaseRefusals[at].reason != static_cast<PurchaseRefusal>(at))
                return false;
        return true;
    }(),
    "the refusals stand in the order of their enumeration");

/// The store's answer, its result and, for a refusal, why.
HttpReply storeAnswer(StoreResult result, int status, const char* refused = nullptr)
{
    Json::Value body(Json::objectValue);
    body["result"] = static_cast<int>(result);
    if (refused)
        body["refused"] = refused;
    return {jsonText(body), status};
}

/// Every notice that the server turns down is answered here, so that the store gives back what it took for each.
HttpReply refusePurchase(PurchaseRefusal reason)
{
    const PurchaseRefusalRow& row = purchaseRefusal(reason);
    tally(row.logged);
    return storeAnswer(StoreResult::Refused, row.status, row.name);
}

HttpReply payFromStore(Server& server, const StoreNotice& notice, const HttpRequest& request)
{
    // Read from the body alone: a secret in the address would stand in every log that keeps addresses.
    if (!sameSecret(request.bodyField("secret"), notice.secret))
        return refusePurchase(PurchaseRefusal::WithoutTheSecret);
    const std::string account = request.bodyField("account");
    const std::string product = request.bodyField("product");
    const std::string purchase = request.bodyField("purchase");
    if (account.empty() || product.empty() || account.find_first_not_of("0123456789") != std::string::npos ||
        product.find_first_not_of("0123456789") != std::string::npos || account.size() > 18 || product.size() > 9 ||
        !isPurchaseNumber(purchase))
        return refusePurchase(PurchaseRefusal::MalformedNotice);
    // The store hears that a purchase is delivered only once the delivery is on the disk; any other answer but a
    // refusal, and it tells again.
    constexpr int kUnavailable = 503;
    const HttpReply notKept = storeAnswer(StoreResult::TellAgain, kUnavailable);
    const int64_t accountId = std::stoll(account);
    if (server.account(accountId) == Server::Account::Unread) {
        tally("refused a store notice, as the store cannot read the account's states (" + server.stateFailure() +
              "); the store is asked to tell again");
        return notKept;
    }
    Player* player = server.knownPlayer(accountId);
    if (!player)
        return refusePurchase(PurchaseRefusal::NoSuchAccount);
    std::map<std::string, int64_t>& delivered = deliveredPurchases(*player);
    const bool toldBefore = delivered.contains(purchase);
    if (toldBefore) {
        refuse(*player, "a purchase that the store told of before");
    } else if (const std::optional<PurchaseRefusal> refused =
                   deliverPurchase(*player, static_cast<uint32_t>(std::stoul(product)))) {
        return refusePurchase(*refused);
    } else {
        delivered[purchase] = Server::now();
    }
    // Told before, it may still wait for a commit that failed: answered as a success, so that the store stops
    // telling of it, only once it is kept.
    if (!server.commitNow()) {
        engine::log("sandbox server: a purchase of account %lld is delivered but not yet kept (%s); the store is asked "
                    "to tell again",
                    static_cast<long long>(accountId), server.stateFailure().c_str());
        return notKept;
    }
    return storeAnswer(StoreResult::Kept, 200);
}

void install(Server& server)
{
    server.onNewPlayer(startWithNoMonthCard);
    server.onLogin(PushOrder::Other, sendOffers);
    // The store tells the game server of a paid purchase, as a real store's server does.
    // Made here, on the server's thread: the service's thread only reads it.
    const StoreNotice& notice = server.state<StoreNotice>();
    server.http().route("/store/paid", [&server, &notice](const HttpRequest& request) {
        return payFromStore(server, notice, request);
    });
    // Copied now: the service answers on a thread of its own.
    const std::string body = productList(server);
    server.http().route(
        "/products", [body](const HttpRequest&) { return HttpReply{body}; }, Reads::OwnData);
}

const Feature kGiftPacks("gift-packs", install);

} // namespace

std::span<const PurchaseRefusalRow> purchaseRefusals()
{
    return kPurchaseRefusals;
}

const PurchaseRefusalRow& purchaseRefusal(PurchaseRefusal reason)
{
    return kPurchaseRefusals[static_cast<size_t>(reason)];
}

const std::string& storeSecret(Server& server)
{
    return server.state<StoreNotice>().secret;
}

void setStoreSecret(Server& server, std::string secret)
{
    server.state<StoreNotice>().secret = std::move(secret);
}

std::optional<PurchaseRefusal> deliverPurchase(Player& player, uint32_t productId)
{
    for (const GiftPackCategoryConfig& category : player.server().state<GiftPackOffers>().categories) {
        for (const GiftPackConfig& each : category.packs) {
            if (each.productId != productId)
                continue;
            if (isSoldOut(player, category, each))
                return PurchaseRefusal::SoldOut;
            player.movesMoney();
            ++player.state<Purchases>().byProduct[productId];

            CMSG_CHARGE_INFO charge;
            charge.categoryId = category.categoryId;
            charge.gold = each.gold;
            charge.giftGold = each.giftGold;
            charge.giftRatio = each.giftRatio;
            charge.productId = each.productId;
            charge.rewards = each.rewards;
            player.send(charge);

            addAttribute(player, AttributeNumber::Gold, int64_t{each.gold} + each.giftGold);
            // The gold bought counts towards what the events give for gold bought in total; the gift does not.
            addAttribute(player, AttributeNumber::GoldCharged, each.gold);
            std::vector<RewardThing64> rewards;
            for (const GiftPackRewardItem& line : each.rewards) {
                if (line.type == GiftPackRewardItem::Resource)
                    rewards.push_back({RewardThing64::kAttribute, static_cast<int>(line.id), line.count});
                else if (line.type == GiftPackRewardItem::Item)
                    rewards.push_back({RewardThing64::kItem, static_cast<int>(line.id), line.count});
                else if (line.type == GiftPackRewardItem::Hero)
                    giveHero(player, static_cast<int>(line.id));
            }
            giveRewards(player, rewards);
            if (category.categoryId == kMonthCardCategory)
                extendMonthCard(player);
            // A pack that this purchase sold out is offered no more: the game hears the offers as they now stand,
            // where it went on offering the pack, and a purchase of it was paid for and refused.
            if (isSoldOut(player, category, each) && player.isOnline())
                sendOffers(player);
            return std::nullopt;
        }
    }
    return PurchaseRefusal::NoPackSellsIt;
}

} // namespace sandbox
