#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/giftPack.h"

#include <json/json.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace sandbox {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

/// The store's notices of paid purchases, as the host's store posts them: a product that the founder's pack and its
/// gold come through, for an account, with the purchase's own number.
class WireStoreNotice : public SandboxWire {
protected:
    void SetUp() override
    {
        SandboxWire::SetUp();
        setStoreSecret(server, kSecret);
    }

    static std::string notice(int64_t account, const std::string& purchase, const std::string& product = "1004")
    {
        return "account=" + std::to_string(account) + "&product=" + product + "&purchase=" + purchase;
    }
    int post(const std::string& form, const std::string& query = {})
    {
        const auto reply = webPost("/store/paid" + query, form);
        return reply ? reply->status : -1;
    }
    int64_t gold(int64_t account) { return attribute(server.player(account), AttributeNumber::Gold); }

    static constexpr const char* kSecret = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
};

TEST_F(WireStoreNotice, APurchaseIsDeliveredOnceHoweverOftenTheStoreTellsOfIt)
{
    const auto buyer = logIn(1001);
    const int64_t before = gold(1001);
    EXPECT_EQ(post(notice(1001, "order-7") + "&secret=" + kSecret), kOk);
    const int64_t once = gold(1001);
    EXPECT_GT(once, before);
    for (int repeat = 0; repeat < 4; ++repeat)
        EXPECT_EQ(post(notice(1001, "order-7") + "&secret=" + kSecret), kOk) << "the store hears it was delivered";
    EXPECT_EQ(gold(1001), once) << "five notices of one purchase give one purchase's gold";

    // Another purchase of the same product is another delivery; a notice that names no purchase delivers nothing.
    EXPECT_EQ(post(notice(1001, "order-8") + "&secret=" + kSecret), kOk);
    const int64_t twice = gold(1001);
    EXPECT_EQ(twice - once, once - before);
    engine::setLogSink([](std::string_view) {});
    for (const std::string& purchase : {std::string(), std::string("order 9"), std::string(65, 'a')})
        EXPECT_EQ(post(notice(1001, purchase) + "&secret=" + kSecret), kBadRequest) << "\"" << purchase << "\"";
    engine::setLogSink({});
    EXPECT_EQ(gold(1001), twice);

    expectProgressSurvivesARestart();
    EXPECT_EQ(gold(1001), twice);
    EXPECT_EQ(post(notice(1001, "order-7") + "&secret=" + kSecret), kOk);
    EXPECT_EQ(gold(1001), twice) << "a delivered purchase stays delivered after a restart";
}

// A pack's gold counts as gold bought, its gift does not: a new player's first pack brings him his first gold bought,
// which the newcomers' top-up and investment weigh.
TEST_F(WireStoreNotice, APacksGoldCountsAsGoldBought)
{
    const auto buyer = logIn(1002);
    const auto bought = [this] { return attribute(server.player(1002), AttributeNumber::GoldCharged); };
    ASSERT_EQ(bought(), 0);
    int64_t expected = 0;
    for (const char* purchase : {"order-1", "order-2"}) {
        buyer->forget();
        EXPECT_EQ(post(notice(1002, purchase) + "&secret=" + kSecret), kOk);
        const auto charge = buyer->await<CMSG_CHARGE_INFO>();
        ASSERT_TRUE(charge) << purchase;
        ASSERT_GT(charge->gold, 0U);
        expected += charge->gold;
        EXPECT_EQ(bought(), expected) << purchase;
    }
}

// A purchase that sells a limited pack out tells the buyer the offers as they now stand, without it, so that the game
// does not offer for money a pack that the server would refuse to deliver.
TEST_F(WireStoreNotice, APurchaseThatSellsAPackOutTellsTheOffersWithoutIt)
{
    constexpr uint32_t kFoundersPack = 1001;
    const auto buyer = logIn(1002);
    const auto offered = [](const CMSG_GIFTPACK_INFO& offers, uint32_t product) {
        return std::ranges::any_of(offers.categories, [product](const GiftPackCategoryConfig& category) {
            return std::ranges::any_of(category.packs,
                                       [product](const GiftPackConfig& pack) { return pack.productId == product; });
        });
    };
    const auto atLogin = buyer->takenOf<CMSG_GIFTPACK_INFO>();
    ASSERT_FALSE(atLogin.empty());
    ASSERT_TRUE(offered(atLogin.back(), kFoundersPack));

    buyer->forget();
    EXPECT_EQ(post(notice(1002, "order-1", std::to_string(kFoundersPack)) + "&secret=" + kSecret), kOk);
    const auto after = buyer->await<CMSG_GIFTPACK_INFO>();
    ASSERT_TRUE(after) << "the buyer was not told the offers again";
    EXPECT_FALSE(offered(*after, kFoundersPack)) << "the sold-out pack is still offered";
    EXPECT_FALSE(after->categories.empty()) << "the other offers went with it";
}

TEST_F(WireStoreNotice, ADeliveredPurchaseIsKnownHoweverManyCameAfterItForAsLongAsTheStoreMayTellAgain)
{
    const auto buyer = logIn(1001);
    ASSERT_EQ(post(notice(1001, "order-first") + "&secret=" + kSecret), kOk);
    for (int n = 0; n < 300; ++n)
        ASSERT_EQ(post(notice(1001, "order-" + std::to_string(n)) + "&secret=" + kSecret), kOk);
    const int64_t paid = gold(1001);
    engine::setLogSink([](std::string_view) {});
    // The store tells again within days; a month on, the first is still known, and so is each of the later ones.
    engine::Clock::advanceMillis(29LL * 86'400'000);
    EXPECT_EQ(post(notice(1001, "order-first") + "&secret=" + kSecret), kOk);
    EXPECT_EQ(post(notice(1001, "order-0") + "&secret=" + kSecret), kOk);
    engine::setLogSink({});
    EXPECT_EQ(gold(1001), paid) << "a purchase with 300 newer ones after it is delivered once";
}

// A new player holds no month card where the sample player's runs; the card's pack gives thirty days, and a renewal
// adds them to what is left. The card is kept across a restart.
TEST_F(WireStoreNotice, ANewPlayerHoldsNoMonthCardUntilHeBuysItsPackAndARenewalAddsItsDays)
{
    constexpr int64_t kDay = 86'400;
    const auto daysAtLogin = [](const WireClient& client) -> int64_t {
        const auto cards = client.takenOf<CMSG_MONTH_CARD_INFO>();
        EXPECT_EQ(cards.size(), 1U);
        return cards.empty() ? -1 : cards.back().secondsLeft / kDay;
    };
    EXPECT_GT(daysAtLogin(*logIn(kSampleAccountId)), 0) << "the sample player keeps his card";
    auto newcomer = logIn(1'002);
    EXPECT_EQ(daysAtLogin(*newcomer), 0) << "a new player has bought no card";

    ASSERT_EQ(post(notice(1'002, "order-card-1") + "&secret=" + kSecret), kOk);
    auto card = newcomer->await<CMSG_MONTH_CARD_INFO>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->categoryId, 3U);
    EXPECT_EQ(card->secondsLeft, 30 * kDay);

    engine::Clock::advanceMillis(26 * kDay * 1'000);
    ASSERT_EQ(post(notice(1'002, "order-card-2") + "&secret=" + kSecret), kOk);
    card = newcomer->await<CMSG_MONTH_CARD_INFO>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->secondsLeft, 34 * kDay) << "a renewal with four days left adds thirty";

    newcomer.reset();
    expectProgressSurvivesARestart();
    engine::Clock::advanceMillis(kDay * 1'000);
    EXPECT_EQ(daysAtLogin(*logIn(1'002)), 33) << "the card counts down across the restart";
}

// Every way the server turns a paid purchase down is answered as a refusal with its reason, so that the store gives
// the money back, and nothing moves for the player. The sweep buys each product that the server lists until the
// server refuses it, then one it does not list, then notices that cannot be delivered; it must meet every reason
// the server registers, each answered as that reason's row says.
TEST_F(WireStoreNotice, EveryRefusalOfAPaidPurchaseAsksTheStoreToGiveTheMoneyBackAndMovesNothing)
{
    const auto buyer = logIn(1002);
    const auto listed = webGet("/products");
    ASSERT_TRUE(listed);
    Json::Value products;
    ASSERT_TRUE(Json::Reader().parse(listed->body, products) && products.isObject() && products.size() > 0);

    std::map<std::string, const PurchaseRefusalRow*> byName;
    for (const PurchaseRefusalRow& row : purchaseRefusals())
        byName[row.name] = &row;
    std::set<std::string> met;
    int purchase = 0;
    // Answered as a refusal with nothing delivered, or as kept with the gold it brings.
    const auto tell = [&](const std::string& form, int64_t account = 1002) {
        (void)account;
        const int64_t before = gold(1002);
        buyer->drain();
        buyer->forget();
        const auto reply = webPost("/store/paid", form);
        EXPECT_TRUE(reply);
        if (!reply)
            return false;
        Json::Value body;
        EXPECT_TRUE(Json::Reader().parse(reply->body, body) && body.isObject()) << reply->body;
        if (reply->status == kOk) {
            EXPECT_EQ(body.get("result", -1).asInt(), static_cast<int>(StoreResult::Kept)) << reply->body;
            return true;
        }
        const std::string reason = body.get("refused", "").asString();
        EXPECT_EQ(body.get("result", -1).asInt(), static_cast<int>(StoreResult::Refused)) << reply->body;
        EXPECT_TRUE(byName.contains(reason)) << reply->body;
        if (byName.contains(reason)) {
            EXPECT_EQ(reply->status, byName[reason]->status) << reason;
        }
        met.insert(reason);
        EXPECT_EQ(gold(1002), before) << reason;
        EXPECT_FALSE(buyer->await<CMSG_CHARGE_INFO>(3)) << "a refused purchase was told as bought: " << reason;
        return false;
    };
    const auto order = [&] { return "order-" + std::to_string(++purchase); };
    const std::string secret = std::string("&secret=") + kSecret;

    engine::setLogSink([](std::string_view) {});
    int64_t unlisted = 1;
    for (const std::string& product : products.getMemberNames()) {
        unlisted = std::max<int64_t>(unlisted, std::stoll(product) + 1);
        // The month card and the daily pack sell without end; a limited pack is refused once its limit is bought.
        for (int buys = 0; buys < 3 && tell(notice(1002, order(), product) + secret); ++buys) {
        }
    }
    tell(notice(1002, order(), std::to_string(unlisted)) + secret);
    tell(notice(1002, order()) + "&secret=" + std::string(32, '0'));
    tell(notice(4'242, order()) + secret, 4'242);
    tell(notice(1002, "order 1") + secret);
    engine::setLogSink({});

    std::set<std::string> registered;
    for (const auto& [name, row] : byName)
        registered.insert(name);
    EXPECT_EQ(met, registered) << "a way of refusing a purchase that no case reaches";
}

TEST_F(WireStoreNotice, TheSecretIsReadFromTheBodyAloneAndAnAccountThatDoesNotExistIsRefused)
{
    const auto buyer = logIn(1001);
    const int64_t before = gold(1001);
    const std::set<int64_t> owners = [&] {
        std::set<int64_t> found;
        for (const auto& [row, body] : keptRows())
            found.insert(row.first);
        return found;
    }();

    engine::setLogSink([](std::string_view) {});
    EXPECT_EQ(post(notice(1001, "order-1")), kForbidden);
    EXPECT_EQ(post(notice(1001, "order-2") + "&secret=" + std::string(32, '0')), kForbidden);
    EXPECT_EQ(post(notice(1001, "order-3"), std::string("?secret=") + kSecret), kForbidden)
        << "a secret in the address would stand in every log of addresses";
    EXPECT_EQ(gold(1001), before);

    // Owner 0 holds what all players share; no notice makes an account.
    for (const int64_t account : {int64_t{0}, int64_t{4'242}})
        EXPECT_EQ(post(notice(account, "order-4") + "&secret=" + kSecret), kNotFound) << account;
    engine::setLogSink({});
    std::set<int64_t> after;
    for (const auto& [row, body] : keptRows())
        after.insert(row.first);
    EXPECT_EQ(after, owners);
    EXPECT_EQ(server.knownPlayer(4'242), nullptr);

    EXPECT_EQ(post(notice(1001, "order-5") + "&secret=" + kSecret), kOk);
    EXPECT_GT(gold(1001), before);
}

} // namespace
} // namespace sandbox
