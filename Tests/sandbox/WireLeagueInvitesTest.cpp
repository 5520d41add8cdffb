#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/league.h"

namespace sandbox {
namespace {

using WireLeagueInvites = SandboxWire;

constexpr int64_t kLoner = 1'002;
/// The league whose invitation every account holds from the start.
constexpr uint64_t kInvitingLeague = 7'004;

/// Whether the account now stands in a league or waits in one, by what the server answered.
bool answered(WireClient& client, uint64_t leagueId)
{
    client.forget();
    CMSG_HANDLE_INVITE_ENTER_LEAGUE accept;
    accept.leagueId = leagueId;
    accept.accept = true;
    client.send(accept);
    client.drain();
    return !client.takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>().empty() ||
           !client.takenOf<CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT>().empty();
}

TEST_F(WireLeagueInvites, OnlyALeagueThatInvitedThePlayerTakesHimByAnInvitation)
{
    // The sample league takes nobody now: an application is refused, and so is an invitation it never sent.
    server.state<SampleLeague>().info.closed = 1;
    const auto loner = logIn(kLoner);
    EXPECT_FALSE(answered(*loner, kSampleLeagueId));
    EXPECT_FALSE(server.state<SampleLeague>().members.contains(kLoner)) << "the closed league took him in";

    EXPECT_TRUE(answered(*loner, kInvitingLeague));
    EXPECT_FALSE(answered(*loner, kInvitingLeague)) << "one invitation is taken once";
}

} // namespace
} // namespace sandbox
