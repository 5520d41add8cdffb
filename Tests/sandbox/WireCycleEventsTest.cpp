#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/activity.h"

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

} // namespace
} // namespace sandbox
