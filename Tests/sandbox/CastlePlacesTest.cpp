#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace sandbox {
namespace {

constexpr int64_t kFirstAccount = 10'000;

/// Places `count` castles of new accounts, as newcomers' logins do, and gives the places looked at for each.
std::vector<int64_t> placeNewcomers(Server& server, int64_t from, int count)
{
    Realm& realm = homeRealm(server);
    std::vector<int64_t> examined;
    for (int64_t account = from; account < from + count; ++account) {
        const int64_t before = realm.castlePlacesExamined;
        const auto place = freeCastlePlace(server, kHomeKingdom, account);
        EXPECT_TRUE(place) << "the map is full at account " << account;
        if (!place)
            break;
        setCastleSite(server, account,
                      {kHomeKingdom, static_cast<uint16_t>(place->first), static_cast<uint16_t>(place->second)});
        examined.push_back(realm.castlePlacesExamined - before);
    }
    return examined;
}

int64_t sum(const std::vector<int64_t>& counts, size_t from, size_t to)
{
    int64_t total = 0;
    for (size_t i = from; i < to; ++i)
        total += counts[i];
    return total;
}

TEST(CastlePlaces, ANewcomersPlaceCostsAsLittleAmong100000CastlesAsAmongTen)
{
    Server server;
    const std::vector<int64_t> examined = placeNewcomers(server, kFirstAccount, 100'000);
    ASSERT_EQ(examined.size(), 100'000U);
    // A search that starts at the home tile every time looks at every taken place first: hundreds of thousands of
    // places for the last newcomers. This one goes on where the last stopped.
    const int64_t first = sum(examined, 0, 1'000);
    const int64_t last = sum(examined, examined.size() - 1'000, examined.size());
    EXPECT_LE(last, 2 * first + 10'000) << "places looked at for the first 1,000 castles: " << first;
    EXPECT_LT(sum(examined, 0, examined.size()) / 100'000, 16) << "on average per castle";

    // No two castles share a tile, and none stands on the map's objects.
    const PlayerCastles& castles = server.state<PlayerCastles>();
    std::set<std::pair<int, int>> covered;
    const Realm& realm = homeRealm(server);
    for (const auto& [account, site] : castles.byAccount()) {
        for (int dx = 0; dx < 2; ++dx) {
            for (int dy = 0; dy < 2; ++dy) {
                EXPECT_TRUE(covered.emplace(site.x + dx, site.y + dy).second) << "account " << account;
                EXPECT_EQ(realm.objectAt(site.x + dx, site.y + dy), 0U) << "account " << account;
            }
        }
    }
}

TEST(CastlePlaces, APlaceThatACastleLeavesIsTheNextNewcomersWhenNoneIsNearer)
{
    Server server;
    placeNewcomers(server, kFirstAccount, 400);
    const CastleSite nearest = *server.state<PlayerCastles>().find(kFirstAccount);
    const CastleSite fifth = *server.state<PlayerCastles>().find(kFirstAccount + 4);

    // The first castle moves far away, and its place is nearer the home tile than any other free one.
    setCastleSite(server, kFirstAccount, {kHomeKingdom, 1'100, 1'100});
    const auto place = freeCastlePlace(server, kHomeKingdom, kFirstAccount + 400);
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, (std::pair<int, int>(nearest.x, nearest.y)));
    setCastleSite(server, kFirstAccount + 400, {kHomeKingdom, nearest.x, nearest.y});

    // A castle that moves into another kingdom frees its place too.
    setCastleSite(server, kFirstAccount + 4, {kHomeKingdom + 1, fifth.x, fifth.y});
    const auto again = freeCastlePlace(server, kHomeKingdom, kFirstAccount + 401);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (std::pair<int, int>(fifth.x, fifth.y)));
    EXPECT_EQ(server.state<PlayerCastles>().ownerAt(kHomeKingdom, fifth.x, fifth.y), 0);
    EXPECT_EQ(server.state<PlayerCastles>().ownerAt(kHomeKingdom + 1, fifth.x, fifth.y), kFirstAccount + 4);
}

} // namespace
} // namespace sandbox
