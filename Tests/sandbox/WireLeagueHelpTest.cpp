/*
 * Asks the league for help with building, research and healing, first with no such job running and
 * then with a research set directly in the server's state. The answers show whether a request was
 * taken, and the player's own list must be empty again once the research has ended.
 */
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Research.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/leagueHelp.h"

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;

using WireLeagueHelp = SandboxWire;

TEST_F(WireLeagueHelp, HelpIsAskedOnlyForARunningJobAndOnceForEach)
{
    const auto client = logIn(kAldric);
    Player& aldric = server.player(kAldric);
    // Any building will do, so the first is taken; the city must have at least one.
    const int slot = aldric.state<City>().buildings.begin()->first;
    ASSERT_EQ(aldric.state<Research>().currentId, 0) << "nothing is being studied at the start";
    ASSERT_EQ(aldric.state<City>().buildings.at(slot).state, BuildingState::Idle);
    client->forget();

    CMSG_BUILDING_HELP_REQUEST building;
    building.slot = static_cast<uint16_t>(slot);
    client->send(building);
    client->send(CMSG_SCIENCE_HELP_REQUEST{});
    client->send(CMSG_CURE_FAIRY_HELP_REQUEST{});
    client->drain(20);
    EXPECT_TRUE(client->takenOf<CMSG_SYNC_OWNER_LEAGUE_HELP>().empty()) << "no job of these is running";

    Research& research = aldric.state<Research>();
    research.currentId = 201;
    // The end lies ahead of the present, so the research is still running while the requests
    // arrive.
    research.end = Server::now() + 3'600;
    for (int i = 0; i < 500; ++i)
        client->send(CMSG_SCIENCE_HELP_REQUEST{});
    client->drain(20);
    const auto answers = client->takenOf<CMSG_SYNC_OWNER_LEAGUE_HELP>();
    // Of 500 requests the first is answered and the 499 repeats bring no further message.
    ASSERT_EQ(answers.size(), 1U) << "one request for the one research, however often it is asked for";
    ASSERT_EQ(answers.front().requests.size(), 1U);
    const SLeagueHelpInfo& asked = answers.front().requests.front();
    EXPECT_EQ(asked.job.type, EHelpType::Research);
    EXPECT_EQ(asked.job.targetId, 201U);
    EXPECT_EQ(asked.level, 1U);

    // Once the research is over its request is gone, and a new one is taken again only while a job runs.
    research.currentId = 0;
    research.end = 0;
    client->forget();
    // The query brings an answer even when the list is empty, so an empty list can be told from no
    // reply.
    client->send(CMSG_QUERY_LEAGUE_HELP{});
    const auto own = client->await<CMSG_SYNC_OWNER_LEAGUE_HELP>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->requests.empty());
    expectProgressSurvivesARestart();
    // The ended request must not come back from the kept state either.
    EXPECT_TRUE(server.player(kAldric).state<LeagueStanding>().ownRequests.empty());
}

} // namespace
} // namespace sandbox
