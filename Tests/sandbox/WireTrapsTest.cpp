/*
 * Orders traps over a client connection and checks the limits that turn an order down: the trap's
 * level, the size of one production and the room in the wall. Each test's build lambda forgets old
 * messages, sends one order and takes a CMSG_TRAP_CONSTRUCTOR_INFO in reply as acceptance.
 */
#include "Sandbox/server/features/Traps.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/traps.h"

namespace sandbox {
namespace {

using WireTraps = SandboxWire;

/// Every city's trap works stand at the first level: they make the first trap, at most 100 in one production.
constexpr int kFirstTrap = 1;
constexpr int kLockedTrap = 3;
constexpr int kMostAProduction = 100;

TEST_F(WireTraps, TheTrapWorksMakeTheTrapsOfTheirLevelAndNoMoreAtOnceThanItAllows)
{
    const auto client = logIn(1'002);
    const auto build = [&](int trapId, int count) {
        client->forget();
        CMSG_TRAP_BUILD request;
        request.mode = CMSG_TRAP_BUILD::Mode::AtOnceForGold;
        request.traps = {trapId, count};
        client->send(request);
        client->drain();
        return !client->takenOf<CMSG_TRAP_CONSTRUCTOR_INFO>().empty();
    };
    EXPECT_FALSE(build(kLockedTrap, 1)) << "a trap that the works do not make yet";
    EXPECT_FALSE(build(kFirstTrap, kMostAProduction + 1)) << "more than one production holds";
    // Uses count() because operator[] would itself add an entry for the locked trap.
    EXPECT_EQ(server.player(1'002).state<Traps>().stock.count(kLockedTrap), 0U);
    EXPECT_TRUE(build(kFirstTrap, kMostAProduction));
}

TEST_F(WireTraps, TheProductionThatRunsTakesItsShareOfTheWallsRoom)
{
    // The wall of the second level holds 1,000 traps.
    constexpr int kCapacity = 1'000;
    constexpr int kHeld = 900;
    constexpr int kRunning = 60;
    const auto client = logIn(1'002);
    // A reference to the server's own state, so the checks below see what each order changed.
    Traps& traps = server.player(1'002).state<Traps>();
    traps.stock = {{kFirstTrap, kHeld}};
    const auto build = [&](CMSG_TRAP_BUILD::Mode mode, int count) {
        client->forget();
        CMSG_TRAP_BUILD request;
        request.mode = mode;
        request.traps = {kFirstTrap, count};
        client->send(request);
        client->drain();
        return !client->takenOf<CMSG_TRAP_CONSTRUCTOR_INFO>().empty();
    };
    ASSERT_TRUE(build(CMSG_TRAP_BUILD::Mode::Normal, kRunning));
    // 1,000 - 900 - 60 leaves room for 40, so 41 is refused and 40 is taken below. Both are under
    // the 100 of one production, so that limit plays no part.
    EXPECT_FALSE(build(CMSG_TRAP_BUILD::Mode::AtOnceForGold, kCapacity - kHeld - kRunning + 1))
        << "traps for gold that the wall has no room for once the production is in";
    // The 60 in production are not in the stock yet; they stand in jobCount, which is why the last
    // check adds the two: 940 + 60 = 1,000.
    EXPECT_EQ(traps.stock[kFirstTrap], kHeld);
    EXPECT_TRUE(build(CMSG_TRAP_BUILD::Mode::AtOnceForGold, kCapacity - kHeld - kRunning));
    EXPECT_EQ(traps.stock[kFirstTrap] + traps.jobCount, kCapacity);
}

} // namespace
} // namespace sandbox
