/*
 * Follows rewards that hang on the clock and the calendar: a claim goes out through a manager or a
 * tap, and after the replies the requests at the server are compared with the client's states,
 * counters and gold. Claims are also repeated or made too early, to see that they change nothing.
 * The last test moves the clock across midnight and the end of the month, logging in again before
 * each, since the game arms its own refresh only when the turn is near.
 */
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"
#include "net/messages/questState.h"

using namespace sample;

namespace {

// The task whose reward waits in the sample player's day; the first test asserts this before it
// claims.
constexpr unsigned kTaskWithReward = 1;

/// The day's tasks, the month's sign-in and the reward for time online, reached through their managers as the daily
/// screens reach them, and the online reward through the event centre as a player collects it.
struct Daily : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    static CDailySignManager& signIn() { return *CDailySignManager::singleton(); }
    static DailyActivityManager& tasks() { return *DailyActivityManager::singleton(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
    // Gives the state of the first task of this type, or -1 when the list has none. The list must
    // have been requested and answered first.
    static int stateOf(unsigned type)
    {
        for (const DailyData& task : tasks().getDailyData()) {
            if (task.type == static_cast<int32_t>(type))
                return task.state;
        }
        return -1;
    }
};

} // namespace

TEST_F(Daily, ATaskThatIsDoneGivesItsRewardOnce)
{
    tasks().reqAllDailyActivity();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_DAILY_ALL_REQUEST>(), 1U);
    ASSERT_EQ(stateOf(kTaskWithReward), static_cast<int>(EQuestState::Awardable));

    tasks().reqDailyActivityReward(kTaskWithReward);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DAILY_REWARD_REQUEST>().type, kTaskWithReward);
    EXPECT_EQ(stateOf(kTaskWithReward), static_cast<int>(EQuestState::Finished));

    // Counts all messages, not just claims. The number must grow, so the client did send something
    // and the unchanged state is not owed to its silence.
    const auto sent = server.received().size();
    tasks().reqDailyActivityReward(kTaskWithReward);
    awaitReplies();
    EXPECT_GT(server.received().size(), sent);
    EXPECT_EQ(stateOf(kTaskWithReward), static_cast<int>(EQuestState::Finished)) << "a second claim is refused";
}

TEST_F(Daily, TodayIsSignedOnceAndAMissedDayIsMadeUpForGold)
{
    ASSERT_FALSE(signIn().isTodaySigned());
    // The underscore is needed because "signed" is a keyword. With 5 days signed at the start, the
    // index goes to 6, stays at 6 on the second try and reaches 7 with the day made up.
    const int signed_ = signIn().getCurrentIndex();

    signIn().sendSign();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SIGN_REQUEST>(), 1U);
    EXPECT_TRUE(signIn().isTodaySigned());
    EXPECT_EQ(signIn().getCurrentIndex(), signed_ + 1);

    signIn().sendSign();
    awaitReplies();
    EXPECT_EQ(signIn().getCurrentIndex(), signed_ + 1) << "one sign a day";

    ASSERT_TRUE(signIn().isCanAppendSign()) << "the sample player has missed days this month";
    // The cost depends on the index, which the make-up raises, so price and gold are both read
    // beforehand.
    const int price = signIn().getCostByIndex();
    const int64_t before = gold();
    signIn().sendAppednSign();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_APPEND_SIGN_REQUEST>(), 1U);
    EXPECT_EQ(signIn().getCurrentIndex(), signed_ + 2);
    EXPECT_EQ(before - gold(), price);
}

TEST_F(Daily, TheOnlineRewardIsCollectedAtTheEventCentreOnceItIsDue)
{
    const int index = signIn().getOnlineRewardIndex();
    ASSERT_GE(index, 0);
    // The entry is read again after the collect, when the index has moved on. It has to go on
    // describing the reward just taken, not the next one.
    const OnlineConfigInfo* reward = signIn().getCurrentOnlineReward();
    ASSERT_NE(reward, nullptr);
    const int before = ItemManager::singleton()->getItemCount(reward->itemId);

    // One second past the remaining time, so the reward is surely due.
    advance(std::chrono::seconds(signIn().getOnlineRewardTime() + 1));
    awaitReplies();
    showSlot(kEventCentreSlot);
    tap(buildingIn(kEventCentreSlot));
    awaitReplies();

    EXPECT_EQ(server.count<CMSG_ONLINE_REWARD_REQUEST>(), 1U);
    EXPECT_EQ(signIn().getOnlineRewardIndex(), index + 1);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(reward->itemId), before + reward->itemCount);
    EXPECT_GT(signIn().getOnlineRewardTime(), 0) << "the next reward waits its own time";
}

TEST_F(Daily, TheSideListOffersTheOnlineRewardOnceItIsDueAndATapCollectsIt)
{
    EXPECT_FALSE(isShown("m_pReward")) << "not before it is due";
    const int index = signIn().getOnlineRewardIndex();
    advance(std::chrono::seconds(signIn().getOnlineRewardTime() + 1));
    awaitReplies();
    ASSERT_TRUE(isShown("m_pReward/m_pBtn"));
    EXPECT_EQ(textOf("m_pReward/m_pTextTime"), text("online_reward_text3"));
    shot("main-online-reward");

    tap("m_pReward/m_pBtn");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ONLINE_REWARD_REQUEST>(), 1U);
    EXPECT_EQ(signIn().getOnlineRewardIndex(), index + 1);
    // Collecting starts the next wait, so the button must go as soon as the reply has been
    // handled.
    EXPECT_FALSE(isShown("m_pReward")) << "the next reward is not due yet";
    EXPECT_TRUE(isShown("m_playerGuest_daily")) << "the daily button takes the place back";
}

/// Seconds from the server's now until the next midnight, and until the first of the next month.
int64_t untilMidnight()
{
    // Days are counted in UTC. At 82,800 s into the day this gives 3,600; at midnight exactly it
    // gives a full 86,400, never 0.
    return 86'400 - sandbox::Server::now() % 86'400;
}
int64_t untilNextMonth()
{
    const std::time_t now = sandbox::Server::now();
    std::tm date{};
    gmtime_r(&now, &date);
    // The day is set to 1 before the month is raised: 31 January would otherwise become 31
    // February and roll over into March. From December the month becomes 12, which timegm() turns
    // into January of the next year.
    date.tm_mday = 1;
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    ++date.tm_mon;
    return timegm(&date) - now;
}

TEST_F(Daily, TheDayAndTheMonthTurnWhenTheyComeAndNotWhenTheGameAsksEarly)
{
    signIn().sendSign();
    awaitReplies();
    ASSERT_TRUE(signIn().isTodaySigned());
    // Both requests come too early and must leave the sign-in as it is. They also count as the
    // first of the two requests of each kind expected below.
    signIn().sendDayRefreshRequest();
    signIn().sendMonthRefreshRequest();
    awaitReplies();
    EXPECT_TRUE(signIn().isTodaySigned()) << "the day has not turned";
    EXPECT_GT(signIn().getCurrentIndex(), 0) << "nor has the month";

    // Close to midnight the game arms its own request for the new day, after a new login.
    advance(std::chrono::seconds(untilMidnight() - 3'600));
    // The clock stands an hour before midnight at this login, and the two hours that follow end an
    // hour after it.
    CGameLogic::singleton()->reloadGame();
    logIn();
    advance(2h);
    awaitReplies();
    EXPECT_GE(server.count<CMSG_DAY_REFRESH_REQUEST>(), 2U);
    EXPECT_FALSE(signIn().isTodaySigned()) << "a new day may be signed";

    // Reckoned from the time reached by now, an hour into the new day, so the next login falls an
    // hour before the month ends.
    advance(std::chrono::seconds(untilNextMonth() - 3'600));
    CGameLogic::singleton()->reloadGame();
    logIn();
    advance(2h);
    awaitReplies();
    EXPECT_GE(server.count<CMSG_MONTH_REFRESH_REQUEST>(), 2U);
    EXPECT_EQ(signIn().getCurrentIndex(), 0) << "a new month's sheet";
}
