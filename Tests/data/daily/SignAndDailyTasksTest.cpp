/*
 * Checks the monthly sign-in sheet, the online reward and the daily tasks, along with the reward
 * rows they show. Messages set the state, and the clock then runs the count-downs and the online
 * task without further messages. The make-up figures also depend on the server's date, which their
 * test sets itself. The tests near the end count the rows on the effect layer to see whether a
 * reward was shown.
 */
#include "Tests/data/ManagerTest.h"
#include "Tests/support/TestFiles.h"
#include "UI/framework/UIManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"

#include <ctime>
#include <limits>

namespace {

using State = EQuestState;

int32_t stateOf(State state)
{
    return static_cast<int32_t>(state);
}

uint32_t utcDate(int year, int month, int day)
{
    // The year counts from 1900 and the month from 0. Noon keeps the date the same even if the
    // time is read several hours off.
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    return static_cast<uint32_t>(SS_mkgmtime(&date));
}

std::vector<SignConfigInfo> days(int count)
{
    std::vector<SignConfigInfo> table;
    for (int day = 1; day <= count; ++day) {
        SignConfigInfo info;
        info.day = day;
        // A different cost for each day lets a test tell from the cost which day was used.
        info.appendCost = 10 * day;
        table.push_back(info);
    }
    return table;
}

struct SignIn : ManagerTest {
    void table(std::vector<SignConfigInfo> rows)
    {
        CMSG_SYN_SIGN_CONFIG message;
        message.days = std::move(rows);
        receive(message);
    }
    // Today counts as unsigned unless a test says otherwise, so a positive isTodaySigned has to
    // come from the number of days.
    void state(int32_t signedDays, int32_t makeUps, bool today = false)
    {
        CMSG_SYN_SIGN_INFO message;
        message.todaySigned = today;
        message.daysSigned = signedDays;
        message.makeUpsMade = makeUps;
        receive(message);
    }

    CDailySignManager& sign = *CDailySignManager::singleton();
};

TEST_F(SignIn, EachTableReplacesTheLast)
{
    table(days(30));
    std::vector<SignConfigInfo> next = days(28);
    // Row 4 is day 5, as the days count from 1. The changed cost shows that old rows are
    // overwritten, and the missing day 30 that surplus ones are dropped.
    next[4].appendCost = 99;
    table(next);
    EXPECT_EQ(sign.getAllSignNum(), 28);
    EXPECT_EQ(sign.getSignInfo(5)->appendCost, 99);
    EXPECT_EQ(sign.getSignInfo(30), nullptr);
}

TEST_F(SignIn, MakeUpsFollowTheServersDayOfTheMonth)
{
    table(days(30));
    // On the 5th with 3 days signed, 5 - 3 = 2 can be made up. Two were made before, so the next
    // one is the third.
    SSTimer::initServerTime(utcDate(2026, 3, 5));
    state(3, 2);
    EXPECT_EQ(sign.getAppendCount(), 2);
    EXPECT_EQ(sign.getCostByIndex(), 30) << "the third make-up costs what day 3 asks";
    EXPECT_FALSE(sign.isTodaySigned());

    // The sheet has 30 rows, so the 31st counts as day 30 and 30 - 29 leaves one. After 40
    // make-ups no row is left to give a price, and the cost is 0.
    SSTimer::initServerTime(utcDate(2026, 3, 31));
    state(29, 40);
    EXPECT_EQ(sign.getAppendCount(), 1);
    EXPECT_EQ(sign.getCostByIndex(), 0);

    state(30, 0);
    EXPECT_TRUE(sign.isTodaySigned()) << "every day is signed";

    // More days signed than the month has had, as a new player's sheet read on the first of the month.
    SSTimer::initServerTime(utcDate(2027, 1, 1));
    // 1 - 3 would be -2; the count stops at 0.
    state(3, 0);
    EXPECT_EQ(sign.getAppendCount(), 0);
}

TEST_F(SignIn, TheOnlineRewardCountsDownOnTheLocalClock)
{
    CMSG_SYN_ONLINE_CONFIG config;
    config.rewards = {{0, 60, 4001, 1}, {1, 300, 5001, 2}, {1, 999, 1, 1}};
    receive(config);
    EXPECT_EQ(sign.getOnlineReward(1)->waitSeconds, 300) << "the first of an index stays";

    CMSG_SYN_ONLINE_REWARD reward;
    reward.index = 1;
    reward.secondsLeft = 300;
    receive(reward);
    EXPECT_EQ(sign.getOnlineRewardTime(), 300);
    // The wait ends at 0 and does not go below. The reward stays the current one until the server
    // names another or says that none is left.
    advance(301s);
    EXPECT_EQ(sign.getOnlineRewardTime(), 0);
    EXPECT_EQ(sign.getCurrentOnlineReward()->itemId, 5001);

    reward.index = CMSG_SYN_ONLINE_REWARD::kNoneLeft;
    receive(reward);
    EXPECT_EQ(sign.getCurrentOnlineReward(), nullptr);
}

/// Town hall level 9 has an online task of a long target.
constexpr const char* kDailyTable = R"(<DailyActivity>
  <City Citylv="1">
    <List ActType="1" ActName="daily_task_1" ActNum="1" ActAttReward="3,300" ActItem="4001,1"/>
    <List ActType="8" ActName="daily_task_8" ActNum="3600" ActAttReward="4,300" ActItem="5001,1"/>
  </City>
  <City Citylv="9"><List ActType="8" ActName="daily_task_8" ActNum="200000"/></City>
</DailyActivity>)";

struct DailyTasks : ManagerTest {
    void SetUp() override
    {
        // Put in place before the base set-up, so that later reads find this table. The city level
        // in a list selects the row that gives the tasks' targets.
        TestFiles::putAsset("resource/xml/daily_activity.xml", kDailyTable);
        ManagerTest::SetUp();
    }
    void list(uint16_t cityLevel, std::vector<DailyData> tasks)
    {
        CMSG_SYN_ALL_DAILY message;
        message.cityLevel = cityLevel;
        message.secondsLeft = 3'600;
        message.tasks = std::move(tasks);
        receive(message);
    }
    void update(DailyData task)
    {
        CMSG_UPDATE_ONE_DAILY message;
        message.task = task;
        receive(message);
    }
    /// The last task listed, or an empty one when none is, so that the test fails rather than reads past the list.
    DailyData online() const
    {
        const auto& tasks = daily.getDailyData();
        return tasks.empty() ? DailyData{} : tasks.back();
    }

    DailyActivityManager& daily = *DailyActivityManager::singleton();
};

TEST_F(DailyTasks, TasksInProgressListTheClaimableOnesFirst)
{
    update({1, 1, stateOf(State::Awardable)});
    EXPECT_TRUE(daily.getDailyData().empty()) << "an update before the list only asks for it";

    list(1, {{1, 0, 1}, {2, 5, 2}, {3, 1, 3}, {4, 7, 2}});
    // Asking for tasks in progress also returns the awardable ones, 2 and 4 in the order sent,
    // ahead of task 1. Asking for awardable ones returns just those two.
    EXPECT_EQ(daily.getStatusDailyTask(State::InProgress), (std::vector<DailyData>{{2, 5, 2}, {4, 7, 2}, {1, 0, 1}}));
    EXPECT_EQ(daily.getStatusDailyTask(State::Awardable).size(), 2U);
    EXPECT_EQ(daily.getStatusDailyTask(State::Finished), (std::vector<DailyData>{{3, 1, 3}}));
    advance(3'601s);
    EXPECT_EQ(daily.getEndTime(), 0);
}

// A count-down of a time that a server sent stays in range as the clock moves on: one at or below zero has ended,
// the largest lasts.
TEST_F(DailyTasks, ACountDownFromTheExtremesStaysInRangeAsTheClockMoves)
{
    for (const int32_t seconds : {std::numeric_limits<int32_t>::min(), -1, 0, std::numeric_limits<int32_t>::max()}) {
        CMSG_SYN_ALL_DAILY message;
        message.cityLevel = 1;
        message.secondsLeft = seconds;
        receive(message);
        // Taking the two elapsed seconds from the smallest 32-bit number would wrap round to a
        // huge time left. The largest number must still read above two billion.
        advance(2s);
        update({1, 1, stateOf(State::InProgress)});
        if (seconds > 0)
            EXPECT_GT(daily.getEndTime(), 2'000'000'000) << seconds;
        else
            EXPECT_EQ(daily.getEndTime(), 0) << seconds;
    }
}

TEST_F(SignIn, AnOnlineRewardOfTheSmallestTimeHasEndedAsTheClockMoves)
{
    CMSG_SYN_ONLINE_REWARD reward;
    reward.index = 1;
    reward.secondsLeft = std::numeric_limits<int32_t>::min();
    receive(reward);
    advance(2s);
    EXPECT_EQ(sign.getOnlineRewardTime(), 0);
}

TEST_F(DailyTasks, TheOnlineTaskAdvancesByItselfUntilItsTarget)
{
    int changes = 0;
    CallbackOwner owner;
    daily.bindDailyActivityFun(&owner, [&] { ++changes; });
    list(1, {{8, 3'000, stateOf(State::InProgress)}});
    // Progress moves in whole minutes: 61 seconds add 60. The list and that one step each run the
    // callback, which makes two changes.
    advance(61s);
    EXPECT_EQ(online().progress, 3'060);
    EXPECT_EQ(changes, 2);
    // 601 seconds have now passed in all. From 3,000 the task needs 600 to reach the 3,600 of city
    // level 1, and it becomes awardable without a message.
    advance(540s);
    EXPECT_EQ(online().state, stateOf(State::Awardable));
    EXPECT_GE(online().progress, 3'600);
}

TEST_F(DailyTasks, AFinishedOnlineTaskStaysFinished)
{
    list(1, {{8, 3'000, stateOf(State::InProgress)}});
    update({8, 3'000, stateOf(State::Finished)});
    // Longer than the 600 seconds the task still lacked. Finishing must stop the counting, or the
    // task would turn awardable again.
    advance(700s);
    EXPECT_EQ(online().state, stateOf(State::Finished));
    EXPECT_EQ(online().progress, 3'000);
}

TEST_F(DailyTasks, AFarTargetIsWaitedForInFull)
{
    list(9, {{8, 0, stateOf(State::InProgress)}});
    // Two days and a little more, still short of the 200,000 seconds that level 9 asks. The next
    // step brings the total to 200,900.
    advance(172'900s);
    EXPECT_EQ(online().state, stateOf(State::InProgress));
    advance(28'000s);
    EXPECT_EQ(online().state, stateOf(State::Awardable));
}

} // namespace

namespace {

int rowsFlyingIn()
{
    // Counts whatever is on the effect layer, so it equals the reward rows only while nothing else
    // is shown there.
    return UIManager::singleton()->getEffectLayer()->getChildrenCount();
}

TEST_F(SignIn, ASignInShowsTheDaysRewardsAndAShortMessageShowsNothing)
{
    std::vector<SignConfigInfo> rows = days(5);
    rows[4].itemId = 5001;
    rows[4].itemCount = 1;
    rows[4].resourceType = 3;
    rows[4].resourceCount = 1'000;
    table(rows);

    // The body is too short for the message, so it must be dropped whole and not read as some day.
    receiveFrame(frameOf(CMSG_SIGN_SUCCESS::kId, "0400"));
    EXPECT_EQ(rowsFlyingIn(), 0);
    CMSG_SIGN_SUCCESS success;
    // Counts from 0, so this is row 4, the fifth day. It is the only day with rewards, one item
    // and one resource, hence two rows.
    success.dayIndex = 4;
    receive(success);
    EXPECT_EQ(rowsFlyingIn(), 2);
}

TEST_F(SignIn, ADaysVipMultiplierAppliesFromItsLevelAndOnlyWhenItMultiplies)
{
    // The first two numbers belong to the day, playerVip to the player. The resource is multiplied
    // when vipTimes is above one and the player has reached vipLevel; the item needs a vipLevel
    // above 0 as well.
    struct Case {
        int32_t vipLevel, vipTimes;
        int64_t playerVip, resource, item;
    };
    // A day of 1,000 of a resource and 3 of an item.
    for (const Case& c : std::vector<Case>{
             {0, 0, 0, 1'000, 3}, // no bonus on the day: its own amounts, never nothing
             {0, 1, 5, 1'000, 3}, // times one is no bonus either
             {0, 2, 0, 2'000, 3}, // a bonus from level 0 multiplies the resource for everyone, not the item
             {3, 2, 2, 1'000, 3}, // below the day's VIP level
             {3, 2, 3, 2'000, 6}, // from it, both
         }) {
        SignConfigInfo day;
        day.day = 1;
        day.resourceType = 3;
        day.resourceCount = 1'000;
        day.itemId = 5001;
        day.itemCount = 3;
        day.vipLevel = c.vipLevel;
        day.vipTimes = c.vipTimes;
        const SignDayRewards rewards = signDayRewards(day, c.playerVip);
        EXPECT_EQ(rewards.resource, c.resource) << c.vipLevel << " " << c.vipTimes << " " << c.playerVip;
        EXPECT_EQ(rewards.item, c.item) << c.vipLevel << " " << c.vipTimes << " " << c.playerVip;
    }
}

TEST_F(DailyTasks, AFinishedTasksRewardFliesInOnce)
{
    list(1, {{1, 1, stateOf(State::Awardable)}});
    // The step from awardable to finished is what shows the reward.
    update({1, 1, stateOf(State::Finished)});
    EXPECT_EQ(rowsFlyingIn(), 2) << "the item, then the resource";
    // The first rows must be gone before the repeat, or their number would hide whether new ones
    // came. The second update finds the task already finished and shows nothing.
    advance(10s);
    ASSERT_EQ(rowsFlyingIn(), 0);
    update({1, 1, stateOf(State::Finished)});
    EXPECT_EQ(rowsFlyingIn(), 0);
}

} // namespace
