/*
 * Logs in to the sandbox server on the tests' clock, drives the data managers through their own
 * calls or pushed messages, and checks both what they hold and what the server received. The
 * managers are singletons that outlive a soft restart, so the tests look at what a reload keeps,
 * what an account switch clears, and what goes out once rather than twice. A request changes a
 * manager only when its reply is in, so most steps are followed by awaitReplies before the next
 * check or the next request that depends on it. Expected figures come from the sample world and
 * from small changes made on top of it.
 */
#include "Engine/core/Clock.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Market.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "app/logic/CGameLogic.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/march/CFavoriteManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CProductManager.h"
#include "data/shop/CTokenShopManager.h"
#include "data/shop/CTradeManager.h"
#include "data/shop/CWishPoolManager.h"
#include "net/MessageSubject.h"
#include "net/messages/dailySign.h"
#include "net/messages/favorites.h"
#include "net/messages/quest.h"
#include "net/messages/tokenShop.h"
#include "net/messages/trade.h"
#include "net/messages/wishPool.h"

#include <ctime>

namespace {

constexpr int kFood = 3;

enum class Account { SamplePlayer, NewPlayer };

/// What a login leaves in the managers: the sample world's, and the sample player's own figures or a new player's.
void expectLoginState(Account account)
{
    const bool sample = account == Account::SamplePlayer;
    CGiftPackManager& packs = *CGiftPackManager::singleton();
    std::vector<uint32_t> categories;
    // The vector keeps the iteration order, so the check below fixes the order of the categories
    // as well as their ids.
    for (const auto& [key, id] : packs.getAllInfo())
        categories.push_back(id);
    EXPECT_EQ(categories, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_FALSE(packs.isSmallGiftInBuying(1001));
    // The month card is the sample lord's; a new player holds none until he buys its pack.
    if (sample)
        EXPECT_GT(packs.getLetfTime(3), 19 * 86'400);
    else
        EXPECT_EQ(packs.getLetfTime(3), 0);

    const TokenShopServerInfo& store = *CTokenShopManager::singleton()->getTokenShopServerInfo();
    // Stops here if the count is wrong, because goods[0] is read next. ASSERT leaves only this
    // function: the calling test goes on after it, with the failure recorded.
    ASSERT_EQ(store.goods.size(), 4U);
    EXPECT_EQ(store.goods[0].itemId, 4001U);
    EXPECT_EQ(store.freeRefreshes, 1U);
    EXPECT_GT(CTokenShopManager::singleton()->getOpenEndingTimeLeft(), 0);

    const CWishPoolManager& pool = *CWishPoolManager::singleton();
    EXPECT_EQ(pool.getLevel(), 1);
    EXPECT_EQ(pool.getFreeTimes(), 2);
    EXPECT_EQ(pool.getWishTimes(kFood), sample ? 1 : 0) << "a new player has made no wish";

    TaskDataManager& quests = *TaskDataManager::singleton();
    // The quest of farms waits for the third farm, which the farm's guide has a new player build.
    ASSERT_NE(quests.getClientQuestInfo(1), nullptr);
    EXPECT_FALSE(quests.isQuestAwardable(1));
    EXPECT_EQ(quests.getRecommendOrder(), (std::vector<int>{1, 2, 11, 21}));
    EXPECT_EQ(quests.getHaveRewardNewBieQuest(), 1);
    EXPECT_EQ(quests.getNewBieValue(), sample ? 3 : 0) << "the newcomer quests finished";
    // A lower bound, not an exact figure, since the clock has moved on since the server set the
    // end; the same holds for the other remaining times here.
    EXPECT_GT(quests.getNewBieRemainTime(), 4 * 86'400);

    const CDailySignManager& sign = *CDailySignManager::singleton();
    // The month's sheet has a day for each day of the month the server's clock is in.
    const std::time_t now = engine::Clock::calendarSeconds();
    // The length of the month is the distance between two midnights in UTC, so no change to summer
    // time can shorten or lengthen it. A 30-day month gives 2,592,000 s / 86,400 = 30. In December
    // ++tm_mon makes 12, which timegm carries over into January of the next year.
    std::tm month{};
    gmtime_r(&now, &month);
    month.tm_mday = 1;
    month.tm_hour = month.tm_min = month.tm_sec = 0;
    const std::time_t first = timegm(&month);
    ++month.tm_mon;
    EXPECT_EQ(sign.getAllSignNum(), (timegm(&month) - first) / 86'400);
    EXPECT_EQ(sign.getCurrentIndex(), sample ? 3 : 0) << "days signed this month";
    EXPECT_FALSE(sign.isTodaySigned());
    EXPECT_EQ(sign.getOnlineRewardIndex(), 1);
    EXPECT_EQ(sign.getCurrentOnlineReward()->itemId, 5001);

    EXPECT_TRUE(DailyActivityManager::singleton()->getDailyData().empty()) << "asked for only by its dialog";

    CActivityManager& events = *CActivityManager::singleton();
    EXPECT_EQ(events.getActions().size(), 3U);
    EXPECT_EQ(events.getMyActivityInfo().score, 0U);

    const NewBieAcitveManager& newcomer = *NewBieAcitveManager::singleton();
    EXPECT_EQ(newcomer.isChargeGet(1), sample);
    EXPECT_GT(newcomer.getChargeRemainTime(), 0);
    EXPECT_EQ(newcomer.isHaveJoinInvest(), sample) << "the city fund bought";
    EXPECT_EQ(newcomer.getCurrentSignCount(), sample ? 2 : 0);
    EXPECT_TRUE(newcomer.isTodyCanSign());
    EXPECT_EQ(newcomer.getTodayFlowerCount(), sample ? 1 : 0);

    EXPECT_TRUE(CTradeManager::singleton()->getEntries().empty());
}

struct Managers : Journey {
    // The id has to be set before the reload, so that the login which follows is made with the new
    // account. Returns once the city of that account has been entered.
    void switchAccount(const char* accountId)
    {
        host.accountId = accountId;
        CGameLogic::singleton()->reloadGame();
        enterCity();
    }
};

// The changes of the first account are checked before the switch; without that, a request that did
// nothing would let the checks after the switch pass with nothing to clear.
TEST_F(Managers, HoldTheSampleStateAfterLoginAndNothingOfAnotherAccountAfterASwitch)
{
    enterCity();
    expectLoginState(Account::SamplePlayer);
    EXPECT_TRUE(CProductManager::singleton()->isPriceInfoSuc()) << "from the product service";
    EXPECT_EQ(CProductManager::singleton()->getItem(1002)->formattedPrice, "9.99");

    // The first account changes all that it can.
    CGiftPackManager::singleton()->okEvent(1001);
    CTokenShopManager::singleton()->refreshShopItem();
    CWishPoolManager::singleton()->sendMsgToServerWish(kFood);
    CDailySignManager::singleton()->sendSign();
    NewBieAcitveManager::singleton()->sendSign();
    CActivityManager::singleton()->requestActivityInfoByID(1);
    DailyActivityManager::singleton()->reqAllDailyActivity();
    CTradeManager::singleton()->onSendMsgToServerTrade(sample::kBrenna, {{4, 1'000}});
    // Quest 1 cannot be claimed straight after login, as expectLoginState has checked, so the farm
    // must stand and its news must arrive before the claim is sent.
    sandbox::standBuilding(player(), sample::kFreeField, BuildingType::Farm, 1);
    advance(2s);
    awaitReplies();
    CMSG_GAIN_REWARD_REQUEST claim;
    claim.questId = 1;
    sendMessage(claim);
    awaitReplies();

    // Each counted figure is now away from its login value: free refreshes 1 to 0, food wishes 1
    // to 2, days signed 3 to 4, newcomer signs 2 to 3, trades 0 to 1. The claimed quest is gone
    // from the manager altogether.
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(1001));
    EXPECT_EQ(CTokenShopManager::singleton()->getTokenShopServerInfo()->freeRefreshes, 0U);
    EXPECT_EQ(CWishPoolManager::singleton()->getWishTimes(kFood), 2);
    EXPECT_EQ(CDailySignManager::singleton()->getCurrentIndex(), 4);
    EXPECT_EQ(NewBieAcitveManager::singleton()->getCurrentSignCount(), 3);
    EXPECT_EQ(CActivityManager::singleton()->getMyActivityInfo().score, 1'250U);
    EXPECT_EQ(DailyActivityManager::singleton()->getDailyData().size(), 4U);
    EXPECT_EQ(CTradeManager::singleton()->getEntries().size(), 1U);
    EXPECT_EQ(TaskDataManager::singleton()->getClientQuestInfo(1), nullptr);

    switchAccount("2002");
    EXPECT_EQ(GetMainPlayer()->getJovID(), 2002);
    expectLoginState(Account::NewPlayer);
}

// Runs two restarts in a row: the first into the same account, where the values must survive, the
// second into account 2002, where they must be back at their defaults.
TEST_F(Managers, TradeCountsTheWorldTrendAndBookmarksOutliveARestartIntoTheSameAccountOnly)
{
    // The server tells the counts at every login.
    player().state<sandbox::Market>().supplies[sample::kBrenna] = 4;
    enterCity();
    // The result is not used; the call makes sure that the manager exists before the count is
    // pushed to it.
    CTradeManager::singleton();
    CMSG_MARKET_INFO market;
    market.records = {{sample::kBrenna, 4}};
    push(market);
    // These values differ from the defaults expected for the other account further down (0,
    // Campaign, eFavoriteAll), so a reload that reset them would show.
    CWorldTrendManager::singleton()->setLoseJumpIndex(int(LoseJump::Research));
    CWorldTrendManager::singleton()->setFightType(FightResultType::Monster);
    CMSG_UPDATE_FAVORITE_RETURN bookmark;
    bookmark.bookmark = {.serverId = 1, .x = 5, .y = 6, .type = eFavoriteType::eFavoriteEnemy, .name = "camp"};
    push(bookmark);
    CFavoriteManager::singleton()->setFavoriteType(eFavoriteType::eFavoriteEnemy);

    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), int(LoseJump::Research));
    EXPECT_EQ(CWorldTrendManager::singleton()->getFightType(), FightResultType::Monster);
    ASSERT_EQ(CFavoriteManager::singleton()->getFavoriteInfo().size(), 1U);
    EXPECT_EQ(CFavoriteManager::singleton()->getFavoriteType(), eFavoriteType::eFavoriteEnemy);
    // Both the server's state and the pushed message say 4 supplies to this lord, so the next one
    // must carry 4 + 1 = 5.
    CTradeManager::singleton()->onSendMsgToServerTrade(sample::kBrenna, {{4, 1'000}});
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MARKET_SUPPORT>().count, 5) << "the fifth supply by the count kept";

    switchAccount("2002");
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0);
    EXPECT_EQ(CWorldTrendManager::singleton()->getFightType(), FightResultType::Campaign);
    EXPECT_TRUE(CFavoriteManager::singleton()->getFavoriteInfo().empty());
    EXPECT_EQ(CFavoriteManager::singleton()->getFavoriteType(), eFavoriteType::eFavoriteAll);
    EXPECT_TRUE(CTradeManager::singleton()->getEntries().empty());
}

TEST_F(Managers, APurchaseThroughTheHostLocksItsPackUntilThePaymentIsDone)
{
    // The host's product list is filled before the city is entered, so that the product manager
    // has item 1001 by the time the purchase looks for it.
    ProductItem product;
    product.id = 1001;
    product.formattedPrice = "4.99";
    product.currencyDisplay = "USD";
    host.products = {product};
    enterCity();
    ASSERT_NE(CProductManager::singleton()->getItem(1001), nullptr);

    // The last argument is the product id: the host is asked for it, and the lock is held under
    // it.
    CGiftPackManager::singleton()->buySmallGiftPack(1, 1, 1001);
    // The sandbox delivers before the store answers, so nothing is left to wait for.
    ASSERT_TRUE(stepUntil([&] { return isOpen<CGiftBuySuccess>(); }, 5s));
    step();
    EXPECT_FALSE(shows(text("msg_package_waiting")));
    ASSERT_EQ(host.count("requestBuyProduct"), 1);
    // Only the first four characters are compared, which is the whole length of this id; what may
    // follow it in the argument is left open.
    EXPECT_EQ(host.argumentsOf("requestBuyProduct")[0].substr(0, 4), "1001");
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(1001));
    // With pack 1 bought, the first pack on offer in category 1 is pack 2.
    EXPECT_EQ(CGiftPackManager::singleton()->getFirstGiftPack(1), 2U);

    // The lock is the account's, in its file: a soft restart reads it back.
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(1001));

    // A store that gives up releases the lock, without a box of the game's own.
    host.purchaseResult = 5;
    CGiftPackManager::singleton()->buySmallGiftPack(1, 2, 1002);
    advance(1s);
    EXPECT_FALSE(CGiftPackManager::singleton()->isSmallGiftInBuying(1002));
    // Looks for the opening 12 characters only, so a box whose text ends differently would still
    // be caught.
    EXPECT_FALSE(shows(text("msg_package_error_txt").substr(0, 12)));
}

// The managers choose the kind or the count of a request from what they hold, so the waits between
// the calls matter: login leaves one free refresh, and the second call goes out as Paid because
// the first has been answered by then.
TEST_F(Managers, StoreRequestsCarryWhatTheServerExpects)
{
    enterCity();
    CTokenShopManager& tokens = *CTokenShopManager::singleton();
    tokens.refreshShopItem();
    awaitReplies();
    tokens.refreshShopItem();
    awaitReplies();
    const auto refreshes = server.all<CMSG_SPECIAL_STORE_REFRESH>();
    ASSERT_EQ(refreshes.size(), 2U);
    EXPECT_EQ(refreshes[0].kind, CMSG_SPECIAL_STORE_REFRESH::Free);
    EXPECT_EQ(refreshes[1].kind, CMSG_SPECIAL_STORE_REFRESH::Paid);

    // An empty sale returns 0, a sale of one entry 1. The two chips bring 10 tokens on top of the
    // 150 held.
    EXPECT_EQ(tokens.sellHeroChip({}), 0);
    EXPECT_EQ(tokens.sellHeroChip({{8001, 2}}), 1);
    awaitReplies();
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::DragonTokens), 150 + 10);

    CWishPoolManager& pool = *CWishPoolManager::singleton();
    // Two free wishes are left after login, so the first two of the three use them up and the
    // third costs gold; it alone counts in getGoldWishTimes.
    for (int wish = 0; wish < 3; ++wish) {
        pool.sendMsgToServerWish(kFood);
        awaitReplies();
    }
    const auto wishes = server.all<CMSG_WISHING>();
    ASSERT_EQ(wishes.size(), 3U);
    EXPECT_EQ(wishes[0].kind, WishKind::Free);
    EXPECT_EQ(wishes[2].kind, WishKind::Gold);
    EXPECT_EQ(pool.getFreeTimes(), 0);
    EXPECT_EQ(pool.getGoldWishTimes(kFood), 1);

    CTradeManager& market = *CTradeManager::singleton();
    market.onSendMsgToServerTrade(sample::kBrenna, {{4, 100}});
    awaitReplies();
    market.onSendMsgToServerTrade(sample::kBrenna, {{4, 100}});
    // Supplies are counted for each lord apart: the second to Brenna carries 2, the first to
    // Cedric 1. A supply with no goods is sent all the same, hence three messages.
    market.onSendMsgToServerTrade(sample::kCedric, {});
    awaitReplies();
    const auto supplies = server.all<CMSG_MARKET_SUPPORT>();
    ASSERT_EQ(supplies.size(), 3U);
    EXPECT_EQ(supplies[1].count, 2);
    EXPECT_EQ(supplies[2].count, 1);
}

TEST_F(Managers, TheTokenStoreSellsOnlyWhatThePlayerCanPayFor)
{
    enterCity();
    CTokenShopManager& tokens = *CTokenShopManager::singleton();
    const uint32_t price = tokens.getTokenShopStoreInfo(0)->price;
    // Exactly one purchase can be paid: it leaves 0 tokens. The wait lets the new amount reach the
    // client before it buys.
    sandbox::setAttribute(player(), AttributeNumber::DragonTokens, price);
    awaitReplies();
    tokens.buyShopItem(0);
    EXPECT_TRUE(tokens.isBuyPending());
    awaitReplies();
    EXPECT_FALSE(tokens.isBuyPending()) << "the store's new state ends it";
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::DragonTokens), 0);

    // Neither call may reach the server: the first can no longer be paid, and 99 lies beyond the
    // four goods. The count stays at the one earlier purchase, and no purchase is left pending.
    tokens.buyShopItem(0);
    tokens.buyShopItem(99);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SPECIAL_STORE_BUY>(), 1U);
    EXPECT_FALSE(tokens.isBuyPending());
}

TEST_F(Managers, TheTokenStoreWaitsOnlyForItsLatestPeriod)
{
    enterCity();
    // Drops what the login sent, so that the count below covers this test's requests alone.
    server.forgetReceived();
    CMSG_SPECIAL_STORE_INFO state;
    state.open = 1;
    state.secondsLeft = 10;
    // The same period of 10 s is pushed twice. If each push kept a timer of its own, two requests
    // would have gone out after 12 s.
    push(state);
    push(state);
    advance(12s);
    EXPECT_EQ(server.count<CMSG_SPECIAL_STORE_REQUEST>(), 1U);
}

TEST_F(Managers, QuestionsAndRefreshesGoOutOnce)
{
    enterCity();
    server.forgetReceived();
    TaskDataManager& quests = *TaskDataManager::singleton();
    // The first call does not know the answer, returns false and asks the server. The second comes
    // before the reply and must not ask again; once the reply is in, the same call returns true.
    EXPECT_FALSE(quests.isQuestDone(4));
    EXPECT_FALSE(quests.isQuestDone(4));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GET_QUEST_DATA>(), 1U);
    EXPECT_TRUE(quests.isQuestDone(4));

    // Every state replaces the refresh that the one before armed; a time past is none.
    CMSG_SYN_SIGN_INFO sign;
    sign.daysSigned = 3;
    // Pushed twice, the 60 s run out once within the 61 s advanced and give one day refresh; the
    // -5 s for the month give no request at all.
    sign.secondsToNextDay = 60;
    sign.secondsToNextMonth = -5;
    push(sign);
    push(sign);
    advance(61s);
    EXPECT_EQ(server.count<CMSG_DAY_REFRESH_REQUEST>(), 1U);
    EXPECT_EQ(server.count<CMSG_MONTH_REFRESH_REQUEST>(), 0U);
}

} // namespace
