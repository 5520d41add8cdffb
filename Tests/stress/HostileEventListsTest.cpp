#include "Tests/support/game/StressJourney.h"
#include "UI/dominion/news/DominionInfomationUI.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/lists/SimpleTable.h"
#include "base/SSTimer.h"
#include "data/event/CActivityManager.h"
#include "net/messages/activity.h"
#include "net/messages/dominionDetail.h"

#include <string>

namespace {

/// The event screens' lists, sent full and with numbers that never repeat, as fast as the game takes frames.
class HostileEventLists : public StressJourney {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        enterCityQuietly();
    }

    /// Opens the event list and, over it, the detail of the open sample event, as a player does.
    void openEventScreens()
    {
        ActivityUI::showUI(false, ActivityUI::ShowData{});
        settle();
        CActivityManager::singleton()->requestActivityInfoByID(1);
        ActivityRandDetailUI::showUI(false);
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<ActivityUI>());
        ASSERT_TRUE(isOpen<ActivityRandDetailUI>());
    }
};

} // namespace

TEST_F(HostileEventLists, CycleEventListsOfNeverRepeatingIdsKeepNeitherEventsNorNoticeCallsOfEarlierLists)
{
    startWatching();
    // A frame of 1,310 events that open later, each with three notices before its opening and three before its
    // closing: all of them ids, times and minutes that no frame repeats.
    uint32_t next = 1'000'000;
    flood(300, [&](int) {
        const uint32_t now = SSTimer::getServerTime();
        CMSG_SYNC_CYCLE_ACTION_ID list;
        list.actions.resize(1'310);
        for (SActionInfo& action : list.actions) {
            action.actionId = next++;
            action.startTime = now + 86'400 + next % 40'000;
            action.openSeconds = 3'600 + next % 1'000;
            action.restSeconds = 7'200;
            action.openNoticeMinutes = {next % 600, next % 600 + 1, next % 600 + 2};
            action.closeNoticeMinutes = {next % 50, next % 50 + 1, next % 50 + 2};
        }
        return list.toFrame();
    });
    advance(20s);
    expectWithinBounds("300 frames of 1,310 cycle events");
    EXPECT_TRUE(CActivityManager::singleton()->getActions().empty()) << "no event of the tables";
}

TEST_F(HostileEventLists, AKnownEventWithAFrameOfNoticeMinutesArmsEachMomentOnce)
{
    startWatching();
    // The sample's first event, opening tomorrow, with as many notice minutes as a frame holds, none repeated.
    uint32_t next = 1;
    flood(100, [&](int) {
        const uint32_t now = SSTimer::getServerTime();
        CMSG_SYNC_CYCLE_ACTION_ID list;
        SActionInfo& action = list.actions.emplace_back();
        action.actionId = 1;
        action.startTime = now + 30 * 86'400;
        action.openSeconds = 3'600;
        action.restSeconds = 7'200;
        for (int i = 0; i < 16'370; ++i)
            action.openNoticeMinutes.push_back(next++ % 40'000);
        return list.toFrame();
    });
    expectWithinBounds("100 frames of one event with 16,370 notice minutes");
    ASSERT_EQ(CActivityManager::singleton()->getActions().size(), 1U);
}

TEST_F(HostileEventLists, EventDetailsOfAFrameOfTasksOrTargetsLeaveTheOpenDetailPlayable)
{
    openEventScreens();
    startWatching();
    // As many task kinds as a frame holds, then as many score targets, then as many rank ranges, each frame with
    // numbers of its own and for another of the sample's events, while the detail shows its info tab and then each
    // of its reward tabs.
    uint32_t next = 1'000;
    uint32_t event = 0;
    const auto detail = [&](int part) {
        CMSG_SYNC_CYCLE_ACTION reply;
        reply.actionId = event++ % 3 + 1;
        reply.score = next;
        reply.rank = next;
        if (part == 0) {
            for (int i = 0; i < 16'358; ++i)
                reply.tasks.push_back(next++ % 16 + 1);
        } else if (part == 1) {
            for (int i = 0; i < 10'900; ++i)
                reply.markAwards.push_back({.mark = next++, .rewards = {}});
        } else {
            for (int i = 0; i < 5'450; ++i, next += 2)
                reply.topAwards.push_back({.rankFrom = next, .rankTo = next + 1, .rewards = {}});
        }
        return reply.toFrame();
    };
    flood(10, [&](int) { return detail(0); });
    expectWithinBounds("10 details of 16,358 task kinds");
    flood(100, [&](int) { return detail(1); });
    expectWithinBounds("100 details of 10,900 score targets");
    flood(100, [&](int) { return detail(2); });
    expectWithinBounds("100 details of 5,450 rank ranges");

    // The last event's targets, then its ranks, filled into their tabs an award a frame for a minute each.
    event = 0;
    flood(1, [&](int) { return detail(1); });
    tap("m_pButton_Reward_1");
    step(3'600);
    expectWithinBounds("a minute of filling 10,900 score targets");
    EXPECT_NEAR(static_cast<double>(ActivityRandDetailUI::_getDialog()->rewardRowCount(1)), 3'600, 2)
        << "an award a frame";
    event = 0;
    flood(1, [&](int) { return detail(2); });
    tap("m_pButton_Reward_2");
    step(3'600);
    expectWithinBounds("a minute of filling 5,450 rank ranges");
    EXPECT_LT(ActivityRandDetailUI::_getDialog()->rewardTable(2)->getVisibleCells().size(), 40U) << "the rows in view";
    ASSERT_TRUE(isOpen<ActivityRandDetailUI>());
    tap("m_pButton_Info");
    settle();
}

TEST_F(HostileEventLists, TerritoryNewsOfAFullFrameOpensWithoutHoldingTheLoop)
{
    startWatching();
    // As many entries as a frame holds, each with a tag and a time of its own; the news opens on each reply, and the
    // player closes it before the next.
    uint64_t next = 1'000'000;
    flood(300, [&](int) {
        DominionInfomationUI::closeUI();
        CMSG_DOMINION_LATEST_RETURN news;
        news.news.resize(4'368);
        for (DominionLatestInfo& entry : news.news) {
            entry.entryTag = static_cast<uint16_t>(next);
            entry.time = next++;
            entry.type = DominionLatestType::Victory;
        }
        return news.toFrame();
    });
    expectWithinBounds("300 frames of 4,368 territory news");
    ASSERT_TRUE(isOpen<DominionInfomationUI>());
    EXPECT_EQ(DominionInfomationUI::_getDialog()->reportCount(), 4'368);
}
