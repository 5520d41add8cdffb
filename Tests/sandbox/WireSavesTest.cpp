#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"

#include <type_traits>

namespace sandbox {
namespace {

/// A kept state that counts how often a save encodes it.
struct Counted {
    int value = 0;
    static inline int encodes = 0;

    void fields(auto& io)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(io)>, StateWriter>)
            ++encodes;
        io(value);
    }
};

using WireSaves = SandboxWire;

TEST_F(WireSaves, ASaveEncodesOnlyTheStatesHandedOutSinceTheLastOne)
{
    // Accounts that played once and are now away: their states are kept, and nothing touches them.
    for (int64_t account = 1001; account <= 1020; ++account) {
        logIn(account);
        server.player(account).state<Counted>().value = static_cast<int>(account);
    }
    server.saveState();
    Counted::encodes = 0;
    for (int second = 0; second < 5; ++second) {
        engine::Clock::advanceMillis(1'000);
        server.poll();
    }
    server.saveState();
    EXPECT_EQ(Counted::encodes, 0) << "the idle accounts' states were encoded again";

    // One that is handed out is saved again, with what was changed through it.
    server.player(1007).state<Counted>().value = 77;
    server.saveState();
    EXPECT_EQ(Counted::encodes, 1);

    expectProgressSurvivesARestart();
    EXPECT_EQ(server.player(1007).state<Counted>().value, 77);
    EXPECT_EQ(server.player(1008).state<Counted>().value, 1008);
}

} // namespace
} // namespace sandbox
