/*
 * Sends gold cures that list the same kind of troop twice and checks, by the idle troops on the
 * server, that the sum of the entries is what counts.
 */
#include "Sandbox/server/features/Troops.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/enums/AttributeNumber.h"
#include "net/messages/troops.h"

namespace sandbox {
namespace {

using WireHealing = SandboxWire;

/// Every account's hospital holds 36 injured recruits.
constexpr int kRecruits = static_cast<int>(AttributeNumber::ReserveSoldiers);
constexpr int kInjured = 36;

TEST_F(WireHealing, AKindNamedTwiceHealsNoMoreThanAreInjured)
{
    const auto client = logIn(1'002);
    const int idle = idleTroops(server.player(1'002), kRecruits);
    CMSG_GOLD_CURE_REQUEST twice;
    // Each entry alone would pass, but 36 + 36 = 72 exceeds the 36 injured, so nothing is healed,
    // not even the first 36.
    twice.troops = {{kRecruits, kInjured}, {kRecruits, kInjured}};
    client->send(twice);
    client->drain();
    EXPECT_EQ(idleTroops(server.player(1'002), kRecruits), idle) << "twice the injured were healed";

    CMSG_GOLD_CURE_REQUEST inTwoParts;
    // Here 20 + 16 = 36 heals them all, which also shows that the refusal left the injured as they
    // were.
    inTwoParts.troops = {{kRecruits, 20}, {kRecruits, kInjured - 20}};
    client->send(inTwoParts);
    client->drain();
    EXPECT_EQ(idleTroops(server.player(1'002), kRecruits), idle + kInjured);
}

} // namespace
} // namespace sandbox
