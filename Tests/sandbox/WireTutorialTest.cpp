/*
 * Reports finished tutorials to the server, some real and some made up, and checks that just 1, 2
 * and 3 are kept. The next login's push and the kept state are both compared, before and after a
 * restart.
 */
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/tutorial.h"

#include <set>

namespace sandbox {
namespace {

using WireTutorial = SandboxWire;

constexpr int64_t kAccount = 1002;

// The ids of the single list that a login pushes. Any other number of such messages gives {-1},
// which equals no expected set, so a missing or repeated push fails the caller's comparison.
std::set<int> pushedAtLogin(WireClient& client)
{
    const auto done = client.takenOf<CMSG_SYN_ALL_COMPLETE_GUIDE>();
    if (done.size() != 1)
        return {-1};
    return {done.front().ids.begin(), done.front().ids.end()};
}

TEST_F(WireTutorial, OnlyTheScriptsTutorialsAreKeptAndTheLoginStillTellsThemAll)
{
    {
        const auto client = logIn(kAccount);
        for (const int id : {1, 2, 3}) {
            CMSG_COMPLETE_GUIDE_REQUEST done;
            done.guideId = id;
            client->send(done);
        }
        // More made-up tutorials than the login's list of finished ones could carry.
        for (int id = 1'000; id < 18'000; ++id) {
            CMSG_COMPLETE_GUIDE_REQUEST made;
            made.guideId = id;
            client->send(made);
        }
        CMSG_COMPLETE_GUIDE_REQUEST negative;
        negative.guideId = -1;
        client->send(negative);
        client->drain();
    }
    // One that an older store kept is dropped when the account next logs in.
    server.player(kAccount).state<TutorialsDone>().ids.insert(999);

    const auto again = logIn(kAccount);
    EXPECT_EQ(pushedAtLogin(*again), (std::set<int>{1, 2, 3}));

    expectProgressSurvivesARestart();
    // Read before this test logs in again, so 999 must be gone from the kept state itself.
    EXPECT_EQ(server.player(kAccount).state<TutorialsDone>().ids, (std::set<int>{1, 2, 3}));
    const auto afterRestart = logIn(kAccount);
    EXPECT_EQ(pushedAtLogin(*afterRestart), (std::set<int>{1, 2, 3}));
}

} // namespace
} // namespace sandbox
