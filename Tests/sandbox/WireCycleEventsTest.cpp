#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/activity.h"

#include <vector>

namespace sandbox {
namespace {

using WireCycleEvents = SandboxWire;

// An event's standing is the player's own: the sample lord reads his score, rank and task progress, and a newcomer,
// who has done nothing in any event, reads none of them, in an open event and a resting one alike.
TEST_F(WireCycleEvents, AnEventsStandingIsThePlayersOwn)
{
    const auto sample = logIn(kSampleAccountId);
    const auto newcomer = logIn(1'002);
    for (const uint32_t event : {1U, 2U}) {
        CMSG_QUERY_CYCLE_ACTION query;
        query.actionId = event;
        sample->send(query);
        newcomer->send(query);
        const auto own = sample->await<CMSG_SYNC_CYCLE_ACTION>();
        const auto fresh = newcomer->await<CMSG_SYNC_CYCLE_ACTION>();
        ASSERT_TRUE(own && fresh) << "event " << event;
        EXPECT_GT(own->score, 0U) << "event " << event;
        EXPECT_GT(own->rank, 0U) << "event " << event;
        EXPECT_EQ(fresh->actionId, event);
        EXPECT_EQ(fresh->score, 0U) << "event " << event << ": a newcomer reads the sample lord's score";
        EXPECT_EQ(fresh->rewardScore, 0U) << "event " << event;
        EXPECT_EQ(fresh->rank, 0U) << "event " << event << ": a newcomer reads the sample lord's rank";
        EXPECT_TRUE(fresh->progress.empty()) << "event " << event;
        // What the event offers is the same for both.
        EXPECT_EQ(fresh->tasks, own->tasks);
        EXPECT_EQ(fresh->markAwards.size(), own->markAwards.size());
        EXPECT_EQ(fresh->markStages, own->markStages);
    }
}

// The events keep their times from one login to the next, an hour or a week later, so that each opens and closes as its
// count-down said: one set from each login's time would begin its count-down again at every login.
TEST_F(WireCycleEvents, TheEventsKeepTheirTimesFromOneLoginToTheNext)
{
    const auto timesAtLogin = [this](int64_t account) {
        const auto client = logIn(account);
        const auto lists = client->takenOf<CMSG_SYNC_CYCLE_ACTION_ID>();
        EXPECT_FALSE(lists.empty()) << "account " << account << " was told of no events";
        std::vector<std::vector<uint32_t>> times;
        for (const SActionInfo& action : lists.empty() ? std::vector<SActionInfo>{} : lists.back().actions)
            times.push_back({action.actionId, action.startTime, action.openSeconds, action.restSeconds});
        return times;
    };
    const int64_t start = engine::Clock::calendarSeconds();
    const auto first = timesAtLogin(kSampleAccountId);
    ASSERT_EQ(first.size(), 3U);
    engine::Clock::setCalendarSeconds(start + 3'600);
    EXPECT_EQ(timesAtLogin(kSampleAccountId), first) << "an hour later";
    engine::Clock::setCalendarSeconds(start + 7 * 86'400);
    EXPECT_EQ(timesAtLogin(1'002), first) << "a week later, to a newcomer";
}

} // namespace
} // namespace sandbox
