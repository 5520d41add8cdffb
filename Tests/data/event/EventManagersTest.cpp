/*
 * Feeds made-up server messages to the managers for timed events and newcomer rewards and checks
 * what they then report. Each fixture puts its changed tables in place before the base SetUp runs,
 * so whatever that loads is the changed version. Notices, windows and countdowns depend on the
 * server clock, which the event fixture sets once and the flower tests set before each question.
 * Expected times are offsets from one fixed midnight, so they can be worked out by hand.
 */
#include "Engine/io/FileSystem.h"
#include "Tests/data/ManagerTest.h"
#include "Tests/support/TestFiles.h"
#include "base/SSString.h"
#include "base/SSTimer.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "net/messages/newbie.h"

namespace {

// A whole multiple of 86,400, so an offset added to it is also the time of day: 43,200 more is
// noon.
constexpr uint32_t kMidnight = 1'767'225'600;
constexpr uint32_t kDay = 86'400;

/// Lets every town hall see the events.
void openEventsToEveryLevel()
{
    const SSString global = engine::FileSystem::instance().read("resource/xml/global.xml").value();
    TestFiles::putAsset("resource/xml/global.xml",
                        global.replace("<CycleActionLimit Lv=\"3\"/>", "<CycleActionLimit Lv=\"0\"/>").view());
}

/// Describes events 4 to 8 too, beside the sample's: an event of an id that the table lacks is dropped.
void describeMoreEvents()
{
    std::string rows;
    for (int id = 4; id <= 8; ++id)
        rows += "<List ActivityID=\"" + std::to_string(id) +
                "\" Icon=\"icon/event/activity_1.png\" NameTid=\"activity_name_1\"/>";
    const SSString icons = engine::FileSystem::instance().read("resource/xml/activity_icon.xml").value();
    // The rows go in just before the closing tag, so the sample's own rows stay. They all use the
    // name activity_name_1, so a shown name does not tell these events apart.
    TestFiles::putAsset("resource/xml/activity_icon.xml",
                        icons.replace("</activity_type>", rows + "</activity_type>").view());
}

SActionInfo action(uint32_t id, uint32_t start, uint32_t open, uint32_t rest)
{
    SActionInfo info;
    info.actionId = id;
    info.startTime = start;
    info.openSeconds = open;
    info.restSeconds = rest;
    return info;
}

SCycleActionMarkRuleConfig rule(int count, int32_t value)
{
    SCycleActionMarkRuleConfig config;
    for (int key = 1; key <= count; ++key)
        config.ruleValues[static_cast<uint32_t>(key)] = value * key;
    return config;
}

struct CycleEvents : ManagerTest {
    void SetUp() override
    {
        openEventsToEveryLevel();
        describeMoreEvents();
        ManagerTest::SetUp();
        SSTimer::initServerTime(kMidnight);
    }
    void events(std::vector<SActionInfo> actions)
    {
        CMSG_SYNC_CYCLE_ACTION_ID message;
        message.actions = std::move(actions);
        receive(message);
    }

    CActivityManager& manager = *CActivityManager::singleton();
};

TEST_F(CycleEvents, NoticesAreDueBeforeOpeningsAndClosings)
{
    // Opens in an hour: the notice 30 minutes ahead falls at 1,800 s after midnight and the one of
    // 0 minutes at the opening itself. The one 90 minutes ahead would have been due at -1,800 s
    // and is left out.
    SActionInfo soon = action(1, kMidnight + 3'600, 7'200, 3'600);
    soon.openNoticeMinutes = {30, 0, 90};
    SActionInfo open = action(2, kMidnight - 600, 3'600, 3'600);
    open.closeNoticeMinutes = {10};
    // A cycle is 3,600 s open and 3,600 s at rest. With 5,000 s gone the event is resting and
    // opens again in 7,200 - 5,000 = 2,200 s, so its notice is due at 1,600 s.
    SActionInfo resting = action(3, kMidnight - 5'000, 3'600, 3'600);
    resting.openNoticeMinutes = {10};
    SActionInfo noCycle = action(4, kMidnight - 5, 0, 0);
    noCycle.openNoticeMinutes = {0};
    events({soon, open, resting, noCycle});

    const auto& opens = manager.getOpenNotices();
    EXPECT_EQ(opens.size(), 3U);
    EXPECT_TRUE(opens.contains(kMidnight + 1'800));
    EXPECT_TRUE(opens.contains(kMidnight + 3'600));
    EXPECT_TRUE(opens.contains(kMidnight + 2'200 - 600)) << "the resting event opens again in 2200 s";
    EXPECT_EQ(manager.getCloseNotices().size(), 1U);
    EXPECT_TRUE(manager.getCloseNotices().contains(kMidnight + 3'000 - 600));
    EXPECT_EQ(CActivityManager::phaseOf(noCycle, kMidnight).kind, CActivityManager::Phase::NoCycle);

    // A start that the server puts as far ahead as its clock goes has not come, and is counted down as far as an int.
    const SActionInfo farAhead = action(5, std::numeric_limits<uint32_t>::max(), 3'600, 3'600);
    // The start is 4,294,967,295 - 1,767,225,600 = 2,527,741,695 s away, more than an int holds,
    // so the countdown stays at 2,147,483,647.
    const CActivityManager::Phase phase = CActivityManager::phaseOf(farAhead, kMidnight);
    EXPECT_EQ(phase.kind, CActivityManager::Phase::NotOpened);
    EXPECT_EQ(phase.seconds, static_cast<uint32_t>(std::numeric_limits<int>::max()));
}

TEST_F(CycleEvents, ANoticeDaysAheadComesOnlyAtItsTime)
{
    SActionInfo later = action(1, kMidnight + 6 * kDay, kDay, kDay);
    later.openNoticeMinutes = {0};
    events({later});
    // Stops almost a day before the start. The next step ends one second before it, and stepUntil
    // then has 3 s to cross it, so a delay cut short would show the text too early.
    advance(std::chrono::seconds(5 * kDay + 60));
    EXPECT_FALSE(shows("has begun"));
    advance(std::chrono::seconds(kDay - 61));
    EXPECT_TRUE(stepUntil([&] { return bool(shows(text("activity_name_1") + " has begun!")); }, 3s));
}

TEST_F(CycleEvents, EventsOfEqualPriorityAreAllListed)
{
    events({action(7, kMidnight, 10, 10), action(8, kMidnight, 10, 10), action(1, kMidnight, 10, 10)});
    std::vector<std::pair<int, int>> entries;
    // The priority is the key and may repeat: a container with unique keys would lose event 8
    // here. Equal priorities keep the order of arrival, 7 before 8.
    for (const auto& [priority, entry] : manager.getActionInfo()) {
        if (entry.type == eActivePriority::ServerActivity)
            entries.emplace_back(priority, entry.id);
    }
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0], std::pair(0, 7));
    EXPECT_EQ(entries[1], std::pair(0, 8));
    EXPECT_EQ(entries[2].second, 1);
}

TEST_F(CycleEvents, EarlierMarkStagesShowOnceTheScoreReachesTheNext)
{
    // Marks 10 and 20 belong to stage 1, and stage 2 begins at mark 30. A score of 29 is one short
    // of that and shows 30 and 40 alone, while 30 reaches it and adds the earlier two in front.
    for (const auto& [score, marks] :
         {std::pair{29U, std::vector<uint32_t>{30, 40}}, std::pair{30U, std::vector<uint32_t>{10, 20, 30, 40}}}) {
        CMSG_SYNC_CYCLE_ACTION detail;
        detail.actionId = 1;
        detail.score = score;
        detail.markAwards = {{10, {}}, {20, {}}, {30, {}}, {40, {}}};
        detail.markStages = {"1", "1", "2", "2"};
        receive(detail);
        std::vector<uint32_t> shown;
        for (const SMarkAwardInfo& award : manager.getMarkAwardInfo())
            shown.push_back(award.mark);
        EXPECT_EQ(shown, marks) << score;
    }
}

TEST_F(CycleEvents, HelpTextsTakeTheProgressInTheirPlace)
{
    EXPECT_TRUE(manager.getTargetMarkDetail(1).empty()) << "before any detail";
    SActionInfo scored = action(5, kMidnight, 10, 10);
    scored.markRules = {rule(20, 10), rule(5, 10), {}, {}, {}, {}, {}, {}, {}, {}, {}, rule(2, 5)};
    events({scored});
    CMSG_SYNC_CYCLE_ACTION detail;
    detail.actionId = 5;
    detail.progress = {{1, 70'000}, {2, -25'000}};
    receive(detail);

    const std::vector<int> many = manager.getTargetMarkDetail(1);
    ASSERT_EQ(many.size(), 21U);
    // Twenty rule values and one progress make 21 numbers. The values are divided by 10, so the
    // fifteenth, 150, reads 15. The progress of 70,000 follows as 7 at index 15 and moves the
    // sixteenth value on to index 16.
    EXPECT_EQ(many[14], 15);
    EXPECT_EQ(many[15], 7);
    EXPECT_EQ(many[16], 16);
    // With only five values the progress comes last. -25,000 becomes -2, so the fraction is
    // dropped toward zero.
    EXPECT_EQ(manager.getTargetMarkDetail(2), (std::vector<int>{1, 2, 3, 4, 5, -2}));
    EXPECT_EQ(manager.getTargetMarkDetail(12), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(manager.getTargetMarkDetail(13).empty());
}

/// Windows at 12:00 and at 20:00, an hour each, and three flowers a day.
constexpr const char* kFlowers = R"(<Flower Flower="3"><Time>
  <List Id="1" Start_Time="43200" Duration_Time="3600"/><List Id="2" Start_Time="72000" Duration_Time="3600"/>
</Time></Flower>)";

struct Newcomers : ManagerTest {
    void SetUp() override
    {
        TestFiles::putAsset("resource/xml/newbie_flower.xml", kFlowers);
        ManagerTest::SetUp();
    }
    int secondsAt(uint32_t timeOfDay)
    {
        SSTimer::initServerTime(kMidnight + timeOfDay);
        return events.getNextEventSeconds();
    }
    void flowers(uint8_t today, std::vector<int32_t> collected)
    {
        CMSG_SYN_NEWBIE_FLOWER message;
        message.today = today;
        message.collectedWindows = std::move(collected);
        receive(message);
    }

    NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
};

TEST_F(Newcomers, TheNextFlowerComesWithTheNextOpenWindow)
{
    EXPECT_EQ(secondsAt(40'000), 3'200);
    EXPECT_EQ(secondsAt(43'200), 0);
    EXPECT_EQ(secondsAt(46'800), 0);
    EXPECT_EQ(secondsAt(50'000), 22'000);
    // Both windows are over, so the wait runs past midnight to tomorrow's first one: 86,400 -
    // 80,000 + 43,200 = 49,600.
    EXPECT_EQ(secondsAt(80'000), 49'600);
    flowers(1, {1});
    EXPECT_EQ(secondsAt(44'000), 28'000);
    flowers(3, {1, 2});
    // 43,500 lies inside the first window, but the day's three flowers are used up and both
    // windows collected, so the wait runs to noon tomorrow.
    EXPECT_EQ(secondsAt(43'500), 86'100);
    EXPECT_FALSE(events.isCanSendFlower());
}

TEST_F(Newcomers, CollectedIdsCountOnlyWhenTheyAreTheTablesOwn)
{
    EXPECT_TRUE(events.isAllChargeGet()) << "before the first state the top-up is over";
    EXPECT_EQ(events.getChargeRemainTime(), 0);

    // The sample content has three tiers and four investments; a cut message brings id 0 along.
    receiveFrame(frameOf(CMSG_SYN_NEWBIE_CHARGE::kId, "e8030000 0300 01000000 02000000"));
    EXPECT_EQ(events.getChargeRemainTime(), 1'000);
    // The count announces three ids but the bytes hold two, and the third is read as 0. Counting
    // entries alone would find three for three tiers, so only ids that the table has may count.
    EXPECT_FALSE(events.isAllChargeGet());
    receiveFrame(frameOf(CMSG_SYN_NEWBIE_INVEST::kId, "01 0400 01000000 02000000 03000000"));
    EXPECT_FALSE(events.isAllInvestFinish());
    EXPECT_EQ(events.getCurrentGetMoney(), 400 + 600 + 800);

    CMSG_NEWBIE_INVEST_REWARDED collected;
    collected.rowId = 4;
    receive(collected);
    EXPECT_TRUE(events.isAllInvestFinish());
}

struct NoFlowers : ManagerTest {
    void SetUp() override
    {
        TestFiles::putAsset("resource/xml/newbie_flower.xml", R"(<Flower Flower="3"><Time/></Flower>)");
        ManagerTest::SetUp();
    }
};

TEST_F(NoFlowers, NoWindowOpensAndNothingWaits)
{
    NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    EXPECT_EQ(events.getNextEventSeconds(), NewBieAcitveManager::kNoWindow);
    EXPECT_FALSE(events.isNowFlowerOpen());
    EXPECT_FALSE(events.sendFlower());
    const int waiting = events.getAllRewardCount();
    CMSG_SYN_NEWBIE_FLOWER message;
    receive(message);
    EXPECT_EQ(events.getAllRewardCount(), waiting);
}

} // namespace

TEST_F(CycleEvents, WhatTheTablesDoNotKnowIsDroppedAndARepeatedNoticeMinuteIsOneNotice)
{
    SActionInfo known = action(1, kMidnight + 3'600, 7'200, 3'600);
    known.openNoticeMinutes = {30, 30, 10};
    SActionInfo unknown = action(900, kMidnight + 3'600, 7'200, 3'600);
    unknown.openNoticeMinutes = {20};
    SActionInfo replaced = action(1, kMidnight + 7'200, 7'200, 3'600);
    replaced.openNoticeMinutes = {5};
    // Two records carry id 1, and the later one in the list wins although it starts earlier. It
    // leaves notices at 1,800 s and 3,000 s, and its second 30 adds nothing.
    events({replaced, known, unknown});
    EXPECT_EQ(manager.getActions().size(), 1U);
    EXPECT_TRUE(manager.getActionInfoByActionID(900).openNoticeMinutes.empty());
    const auto& opens = manager.getOpenNotices();
    EXPECT_EQ(opens.size(), 2U) << "no notice of the unknown event, nor of the record that a later one replaced";
    ASSERT_TRUE(opens.contains(kMidnight + 1'800));
    EXPECT_EQ(opens.at(kMidnight + 1'800).size(), 1U);

    // Task kinds and reward items of the tables, each kind once; a detail of an event the table lacks is dropped.
    CMSG_SYNC_CYCLE_ACTION detail;
    detail.actionId = 1;
    detail.tasks = {2, 99, 1, 2, 0};
    detail.markAwards = {{.mark = 10, .rewards = {{4001, 1}, {-7, 1}, {5001, 2}}}};
    detail.topAwards = {{.rankFrom = 1, .rankTo = 2, .rewards = {{123'456'789, 1}}}};
    receive(detail);
    // 99 and 0 are dropped as unknown and the second 2 as a repeat, while the others keep their
    // order.
    EXPECT_EQ(manager.getEnumTask(), (std::vector<uint32_t>{2, 1}));
    ASSERT_EQ(manager.getMarkAwardInfo().size(), 1U);
    EXPECT_EQ(manager.getMarkAwardInfo()[0].rewards, (std::vector<NumberValue>{{4001, 1}, {5001, 2}}));
    ASSERT_EQ(manager.getRankAwardInfo().size(), 1U);
    EXPECT_TRUE(manager.getRankAwardInfo()[0].rewards.empty());

    CMSG_SYNC_CYCLE_ACTION stranger;
    stranger.actionId = 900;
    stranger.tasks = {3};
    receive(stranger);
    EXPECT_EQ(manager.getCurrentActionId(), 1U);
    EXPECT_EQ(manager.getEnumTask(), (std::vector<uint32_t>{2, 1}));
}
