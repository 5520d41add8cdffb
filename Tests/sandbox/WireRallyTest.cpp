#include "Sandbox/server/features/WorldMap.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/enums/MarchType.h"
#include "net/messages/leagueBattle.h"

namespace sandbox {
namespace {

using WireRally = SandboxWire;

/// The sample league's rally on a territory of the computer's, which its members may join while it gathers.
constexpr uint64_t kRallyId = 9'001;

TEST_F(WireRally, ARallyOnATerritoryIsJoinedOnlyAsAnAttackOnIt)
{
    const auto member = logInToTheSampleLeague(1'002);
    CMSG_JOIN_BUILDUP join;
    join.rallyId = kRallyId;
    join.heroIds = {1001};
    for (const EMarchType other : {EMarchType::AttackCity, EMarchType::Scout, EMarchType::Gather}) {
        join.marchType = static_cast<uint8_t>(other);
        member->send(join);
        member->drain();
        EXPECT_TRUE(queuesOut(server.player(1'002)).empty()) << "a join marched as kind " << static_cast<int>(other);
    }
    join.marchType = static_cast<uint8_t>(EMarchType::RallyOnDominion);
    member->send(join);
    member->drain();
    EXPECT_EQ(queuesOut(server.player(1'002)).size(), 1U);
}

} // namespace
} // namespace sandbox
