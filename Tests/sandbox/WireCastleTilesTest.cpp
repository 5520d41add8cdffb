#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"

#include <cstdlib>

namespace sandbox {
namespace {

using WireCastleTiles = SandboxWire;

/// The relocation that the item shop sells, bought and used at once.
constexpr uint32_t kRelocationEntry = 37;

struct Tile {
    int x = 0;
    int y = 0;
};

/// A castle covers two tiles each way from its corner.
bool overlap(Tile a, Tile b)
{
    return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

/// Where the login's pushes put the player's castle.
Tile castleAfterLogin(const WireClient& client)
{
    const auto told = client.takenOf<CMSG_NOTIFY_OWNER_CASTLE>();
    EXPECT_FALSE(told.empty()) << "the login tells the player where his castle stands";
    return told.empty() ? Tile{} : Tile{told.back().x, told.back().y};
}

/// The tile the server moved the castle to; none when it refused.
std::optional<Tile> move(WireClient& client, Tile to)
{
    client.forget();
    CMSG_MOVE_CASTLE request;
    request.buy = 1;
    request.id = kRelocationEntry;
    request.x = static_cast<uint16_t>(to.x);
    request.y = static_cast<uint16_t>(to.y);
    client.send(request);
    client.drain();
    const auto told = client.takenOf<CMSG_NOTIFY_OWNER_CASTLE>();
    if (told.empty())
        return std::nullopt;
    return Tile{told.back().x, told.back().y};
}

TEST_F(WireCastleTiles, NoCastleComesOntoTheTilesOfAPlayerWhoIsAway)
{
    const Tile first = castleAfterLogin(*logIn(1001));
    // The first player has logged out: his castle stands where it stood all the same.
    const auto second = logIn(1002);
    const Tile secondTile = castleAfterLogin(*second);
    EXPECT_FALSE(overlap(first, secondTile)) << "a newcomer is placed on an offline player's castle";

    for (const Tile onto : {first, Tile{first.x + 1, first.y + 1}, Tile{first.x - 1, first.y}})
        EXPECT_FALSE(move(*second, onto)) << "a move onto " << onto.x << "," << onto.y << " beside an offline castle";
    const Tile free{first.x, first.y + 2};
    const auto moved = move(*second, free);
    ASSERT_TRUE(moved) << "a move to free tiles";
    EXPECT_EQ(moved->x, free.x);
    EXPECT_EQ(moved->y, free.y);

    const Tile third = castleAfterLogin(*logIn(1003));
    EXPECT_FALSE(overlap(third, first));
    EXPECT_FALSE(overlap(third, free));

    expectProgressSurvivesARestart();
    const Tile firstAgain = castleAfterLogin(*logIn(1001));
    EXPECT_EQ(firstAgain.x, first.x);
    EXPECT_EQ(firstAgain.y, first.y);
    const auto secondAgain = logIn(1002);
    EXPECT_FALSE(move(*secondAgain, first)) << "the castles are known after a restart too";
}

} // namespace
} // namespace sandbox
