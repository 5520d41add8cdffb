/*
 * Tests how gift pack categories are offered, ordered, locked during a purchase and remembered for
 * each account. Most tests send a category list as a message and then query the manager. A
 * purchase locks a product, which hides its pack and, once no pack is left, the whole category.
 * Locks end by a store result or by time, and are saved in a file named after the account id. Sale
 * windows are checked apart from this, through static functions that are given the time.
 */
#include "Engine/core/Clock.h"
#include "Engine/io/FileSystem.h"
#include "Tests/data/ManagerTest.h"
#include "app/windows/CPopWindowManager.h"
#include "base/SSTimer.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CProductManager.h"

namespace {

constexpr int64_t kStart = 1'000'000;
constexpr int64_t kHour = 3'600;
/// The sample content's monthly card.
constexpr uint32_t kMonthCard = 3;

GiftPackConfig pack(uint32_t packId, uint32_t gold, uint32_t productId)
{
    GiftPackConfig config;
    config.packId = packId;
    config.gold = gold;
    config.productId = productId;
    return config;
}

// Limited is the default because only limited categories lock their packs; tests that want no lock
// pass other flags.
GiftPackCategoryConfig category(uint32_t id, uint32_t sortValue, std::vector<GiftPackConfig> packs,
                                uint32_t flags = GiftPackCategoryConfig::Limited)
{
    GiftPackCategoryConfig config;
    config.categoryId = id;
    config.sortValue = sortValue;
    config.flags = flags;
    config.packs = std::move(packs);
    return config;
}

// Only the three times are set. A full period is active plus gap, so one hour and 23 hours repeat
// daily.
GiftPackCategoryConfig window(int64_t start, int64_t active, int64_t gap)
{
    GiftPackCategoryConfig config;
    config.startTime = start;
    config.activeTime = active;
    config.gapTime = gap;
    return config;
}

// A missing file reads as empty text, so a test that expects content fails on its comparison.
std::string savedFile(const std::string& name)
{
    return engine::FileSystem::readFile(engine::FileSystem::instance().writableDir() + name).value_or("");
}

struct GiftPacks : ManagerTest {
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Server time starts at a known value, against which the windows in the tests are laid
        // out.
        SSTimer::initServerTime(static_cast<uint32_t>(kStart));
        // The account id is part of the save file's name, so it is set before the manager is first
        // asked for anything here.
        GetMainPlayer()->setJOVID(77);
    }

    CGiftPackManager& packs() { return *CGiftPackManager::singleton(); }

    void offer(std::vector<GiftPackCategoryConfig> categories)
    {
        // Called for its side effect: the manager must exist before the message arrives.
        packs();
        CMSG_GIFTPACK_INFO message;
        message.categories = std::move(categories);
        receive(message);
    }

    std::vector<uint32_t> shopOrder()
    {
        std::vector<uint32_t> ids;
        // The ids are taken in the order in which the manager's container is walked, which is the
        // order under test.
        for (const auto& [key, id] : packs().getAllInfo())
            ids.push_back(id);
        return ids;
    }
};

struct WindowCase {
    const char* name;
    GiftPackCategoryConfig category;
    int64_t now;
    bool active;
    int64_t remaining;
};

// Being active is judged at now + 60 s, the time left at now itself. At start + 3550 the
// look-ahead gives 3610, past the 3600 of the window, so it is closed with 50 s still to run. At
// start + 86340 it gives 86400, exactly one period, so the next window counts as open, but nothing
// remains yet. Three zeros mean always on sale, while a start without a period is never active.
const WindowCase kWindows[] = {
    {"AlwaysOnSale", window(0, 0, 0), kStart, true, 0},
    {"AMinuteAheadOfTheOpening", window(kStart, kHour, 23 * kHour), kStart - 30, true, 0},
    {"InTheWindow", window(kStart, kHour, 23 * kHour), kStart + 600, true, 3'000},
    {"InItsLastMinute", window(kStart, kHour, 23 * kHour), kStart + 3'550, false, 0},
    {"InTheNextDaysWindow", window(kStart, kHour, 23 * kHour), kStart + 86'340, true, 0},
    {"NegativeLength", window(kStart, -1, kHour), kStart, false, 0},
    {"NegativeStart", window(-5, kHour, kHour), kStart, false, 0},
    {"NoPeriod", window(kStart, 0, 0), kStart + 10, false, 0},
};

struct Windows : testing::TestWithParam<WindowCase> {};

TEST_P(Windows, LookAMinuteAheadButCountDownFromNow)
{
    const WindowCase& test = GetParam();
    EXPECT_EQ(CGiftPackManager::isGiftPackCategoryActive(test.category, test.now), test.active);
    EXPECT_EQ(CGiftPackManager::getActiveRemainTime(test.category, test.now), test.remaining);
}
// The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, Windows, testing::ValuesIn(kWindows), [](auto& info) { return info.param.name; });

TEST_F(GiftPacks, TheShopListsOpenCategoriesBySortKeyAndPacksByGold)
{
    // Opens ten hours after the test's time. Its sort value 0 would put it first if it were listed
    // by mistake.
    GiftPackCategoryConfig closed = category(5, 0, {pack(1, 10, 1009)});
    closed.startTime = kStart + 10 * kHour;
    closed.activeTime = kHour;
    closed.gapTime = kHour;
    offer({category(1, 30, {pack(2, 900, 1002), pack(1, 100, 1001)}), category(2, 10, {}),
           category(4, 20, {pack(1, 5, 1005)}), closed});

    // Category 4 with sort value 20 precedes 1 with 30. Category 2 has a lower value than both but
    // no packs, so it is left out.
    EXPECT_EQ(shopOrder(), (std::vector<uint32_t>{4, 1}));
    EXPECT_EQ(packs().getInfo(5), nullptr);
    // Pack 1 costs 100 and pack 2 costs 900, so pack 1 is first although it was sent second.
    EXPECT_EQ(packs().getFirstGiftPack(1), 1U);
    ASSERT_NE(packs().getInfoByPcId(1002), nullptr);
    EXPECT_EQ(packs().getInfoByPcId(1002)->categoryId, 1U);
}

TEST_F(GiftPacks, APendingPurchaseLocksThePackThatSellsThatProduct)
{
    // Both first packs have id 1; only the product tells them apart.
    offer({category(1, 1, {pack(1, 100, 1001), pack(2, 900, 1002)}), category(4, 2, {pack(1, 5, 1005)}),
           category(6, 3, {pack(1, 5, 1006)}, GiftPackCategoryConfig::Hot)});
    packs().okEvent(1001);
    packs().okEvent(1006);

    EXPECT_TRUE(packs().isSmallGiftInBuying(1001));
    EXPECT_FALSE(packs().isSmallGiftInBuying(1006)) << "only a limited category locks";
    // With 1001 locked, category 1 moves on to its next cheapest pack.
    EXPECT_EQ(packs().getFirstGiftPack(1), 2U);
    // This pack also has id 1 but sells 1005, so a lock kept by pack id would wrongly hide it.
    EXPECT_EQ(packs().getFirstGiftPack(4), 1U);

    packs().okEvent(1002);
    // 0 stands for no pack left, and a category in that state drops out of the shop list below.
    EXPECT_EQ(packs().getFirstGiftPack(1), 0U);
    EXPECT_EQ(shopOrder(), (std::vector<uint32_t>{4, 6}));
    EXPECT_EQ(packs().getCurrentEffectId(), 0) << "the sample content gives the display rows no effect";
}

TEST_F(GiftPacks, StoreResultsReleaseTheLockUnlessTheyArePayments)
{
    offer({category(1, 1, {pack(1, 100, 1001)})});
    // Result 0 is the payment: it sets the lock by itself and shows the waiting text.
    packs().onBuyProduct(0, 1001);
    EXPECT_TRUE(packs().isSmallGiftInBuying(1001));
    EXPECT_TRUE(shows(text("msg_package_waiting")));
    for (const int result : {1, 2, 3, 5, 6}) {
        // The lock is set anew in each round, so every result has one to release and is tested on
        // its own.
        packs().addBuying(1001);
        packs().onBuyProduct(result, 1001);
        EXPECT_FALSE(packs().isSmallGiftInBuying(1001)) << result;
    }
}

TEST_F(GiftPacks, ALockEndsAfterTheConfiguredTime)
{
    offer({category(1, 1, {pack(1, 100, 1001)})});
    packs().okEvent(1001);
    // 299 s and 302 s lie on either side of the configured lock time, with some room for the step
    // at which it is noticed.
    advance(299s);
    EXPECT_TRUE(packs().isSmallGiftInBuying(1001));
    advance(3s);
    EXPECT_FALSE(packs().isSmallGiftInBuying(1001));
    // Once the lock is gone its only pack can be sold again, so the category is back in the list.
    EXPECT_EQ(shopOrder(), std::vector<uint32_t>{1});
}

TEST_F(GiftPacks, EachAccountKeepsItsLocksInItsOwnFile)
{
    offer({category(1, 1, {pack(1, 100, 1001)})});
    packs().okEvent(1001);
    packs().onUpdateLvl(4);
    const std::string firstFile = savedFile("77_gitf_pack.tmp");
    // A lock is stored as the product id, a comma and further data, so only the beginning is
    // compared.
    EXPECT_NE(firstFile.find("buying=\"1001,"), std::string::npos) << firstFile;
    EXPECT_NE(firstFile.find("home=\"4\""), std::string::npos) << firstFile;

    // Another account after a soft restart finds none of the first's locks, and leaves its file alone.
    packs().OnGameReloaded();
    // The account changes after the reset and before the next offer, so what is loaded from then
    // on belongs to account 88.
    GetMainPlayer()->setJOVID(88);
    offer({category(1, 1, {pack(1, 100, 1001)})});
    EXPECT_FALSE(packs().isSmallGiftInBuying(1001));
    // An account without a saved level starts at 1, not at the 4 of the account before it.
    EXPECT_EQ(packs().getHomeLevel(), 1);
    packs().okEvent(1001);
    // Taking and releasing a lock makes the second account change its own data, which gives the
    // next check its point: the first file must still be the same text.
    packs().onBuyProduct(1, 1001);
    EXPECT_EQ(savedFile("77_gitf_pack.tmp"), firstFile);
    EXPECT_EQ(packs().getFileName(), "88_gitf_pack.tmp");

    // Back on the first account, its lock and level are read again.
    packs().OnGameReloaded();
    GetMainPlayer()->setJOVID(77);
    offer({category(1, 1, {pack(1, 100, 1001)})});
    // The clock has not moved since the purchase, so the saved lock is still running.
    EXPECT_TRUE(packs().isSmallGiftInBuying(1001));
    EXPECT_EQ(packs().getHomeLevel(), 4);
}

TEST_F(GiftPacks, TheSoonestWindowEndIsWatchedOnlyWithinTwoHours)
{
    for (const int64_t secondsLeft : {7'199, 7'200}) {
        // The round before moved the time on by two hours, so it is set back to the window's
        // start.
        SSTimer::initServerTime(static_cast<uint32_t>(kStart));
        GiftPackCategoryConfig soon = category(1, 1, {pack(1, 100, 1001)});
        soon.startTime = kStart;
        soon.activeTime = secondsLeft;
        soon.gapTime = 10 * kHour;
        offer({soon});
        ASSERT_EQ(packs().getActiveRemainTime(1), secondsLeft);
        // Only the watch removes it; nothing else looks meanwhile.
        advance(std::chrono::seconds(secondsLeft + 1));
        // One comparison covers both rounds: with 7199 s the category is gone, with 7200 s it is
        // still listed although its window has ended.
        EXPECT_EQ(packs().getInfo(1) == nullptr, secondsLeft < 7'200) << secondsLeft;
    }
}

TEST_F(GiftPacks, AMonthlyCardWithMoreThanFourDaysLeftGoesBehind)
{
    offer({category(kMonthCard, 5, {pack(1, 100, 1004)}, 0), category(7, 6, {pack(1, 100, 1007)}, 0)});
    // Four days are 345600 s. One second more puts the card behind category 7 despite its lower
    // sort value; at exactly four days the sort values decide again.
    for (const auto& [secondsLeft, order] : {std::pair{345'601U, std::vector<uint32_t>{7, kMonthCard}},
                                             std::pair{345'600U, std::vector<uint32_t>{kMonthCard, 7}}}) {
        CMSG_MONTH_CARD_INFO card;
        card.categoryId = kMonthCard;
        card.secondsLeft = secondsLeft;
        receive(card);
        // No new offer was sent, so the card message alone must have changed the order.
        EXPECT_EQ(shopOrder(), order) << secondsLeft;
        EXPECT_EQ(packs().getLetfTime(kMonthCard), static_cast<int>(secondsLeft));
    }
}

TEST_F(GiftPacks, AnOfferThatShowsNothingLetsTheNextGreetingOpen)
{
    bool vipLoginShown = false;
    // Pop-ups are enabled and a price is loaded, but the test sends no categories, so there is
    // nothing to show.
    CProductManager::singleton()->setPopGiftPackEnabled(true);
    ASSERT_TRUE(CProductManager::singleton()->readConfig(R"({"1001":"USD:4.99"})"));
    CPopWindowManager* const windows = CPopWindowManager::singleton();
    // The assignment is also the return value, so the observer reports true, that it has opened
    // something.
    windows->regObserver(E_POP_WINDOW::VipLogin, [&] { return vipLoginShown = true; });
    windows->onUserInfoComplete();
    windows->openNextWindow();
    EXPECT_FALSE(packs().pop());
    EXPECT_TRUE(vipLoginShown);
}

} // namespace
