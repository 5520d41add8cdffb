#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/session.h"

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

    // The map shows the castle of the player who is away where it stands, so that no move is tried onto it.
    second->forget();
    second->send(made<CMSG_ENABLE_VIEW>([](auto& m) { m.enable = 1; }));
    second->send(made<CMSG_QUERY_MAP>([&](auto& m) {
        m.x = static_cast<uint16_t>(first.x);
        m.y = static_cast<uint16_t>(first.y);
    }));
    ASSERT_TRUE(second->await<CMSG_QUERY_MAP_RESULT>());
    bool shown = false;
    for (const auto& sync : second->takenOf<CMSG_CASTLE_SYNC>()) {
        for (const auto& castle : sync.castles)
            shown = shown || (castle.ownerId == 1001 && castle.x == first.x && castle.y == first.y);
    }
    EXPECT_TRUE(shown) << "the map leaves out the castle of a player who is away";

    expectProgressSurvivesARestart();
    const Tile firstAgain = castleAfterLogin(*logIn(1001));
    EXPECT_EQ(firstAgain.x, first.x);
    EXPECT_EQ(firstAgain.y, first.y);
    const auto secondAgain = logIn(1002);
    EXPECT_FALSE(move(*secondAgain, first)) << "the castles are known after a restart too";
}

TEST_F(WireCastleTiles, CastlesThatMoveIntoAnotherKingdomEachFindTilesOfTheirOwn)
{
    // A kingdom that has been open long enough to take newcomers.
    constexpr uint32_t kOldKingdom = 3;
    std::vector<Tile> arrived;
    for (const int64_t account : {1002, 1003}) {
        const auto client = logIn(account);
        // A city of the sample's might pays one pass.
        giveItem(server.player(account), 411, 1);
        CMSG_START_LOOK_OTHER_SERVER look;
        look.serverId = kOldKingdom;
        look.x = 600;
        look.y = 600;
        client->send(look);
        CMSG_MOVE_CASTLE move;
        move.id = 411;
        move.migrate = 1;
        client->send(move);
        const auto result = client->await<CMSG_PLAYER_MIGRATE_RESULT>();
        ASSERT_TRUE(result);
        ASSERT_EQ(result->result, CMSG_PLAYER_MIGRATE_RESULT::kMoved) << account;
        arrived.push_back(castleAfterLogin(*logIn(account)));
    }
    EXPECT_FALSE(overlap(arrived[0], arrived[1])) << "two castles came onto one tile of the new kingdom";
}

} // namespace
} // namespace sandbox
