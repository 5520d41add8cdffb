#include "playback/stage/CardOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

/// Heroes by id with the places the table gives; an id the table lacks has no place.
std::vector<int32_t> sorted(std::vector<int32_t> heroes, const std::map<int32_t, int>& places)
{
    std::vector<Core::DancerID> ids;
    for (const int32_t hero : heroes)
        ids.push_back({1, hero, 0});
    playback::sortByPlace(ids, [&](const Core::DancerID& id) -> std::optional<int> {
        const auto found = places.find(id.id);
        return found != places.end() ? std::optional(found->second) : std::nullopt;
    });
    std::vector<int32_t> order;
    for (const Core::DancerID& id : ids)
        order.push_back(id.id);
    return order;
}

} // namespace

TEST(CardOrder, CardsGoByPlaceEqualPlacesAsTheyCameAndUnknownHeroesStayPut)
{
    const std::map<int32_t, int> places{{1, 3}, {2, 1}, {3, 2}, {4, 1}, {5, 0}};
    const struct {
        std::vector<int32_t> heroes;
        std::vector<int32_t> order;
    } cases[] = {
        {{}, {}},
        {{1, 2, 3}, {2, 3, 1}},
        {{1, 4, 2}, {4, 2, 1}},       // 4 and 2 share a place: they keep the order they came in
        {{1, 9, 3, 2}, {1, 9, 2, 3}}, // 9 is unknown: 1 stays before it, 3 and 2 are ordered behind it
        {{9, 8, 5}, {9, 8, 5}},
        {{3, 1, 9, 5, 4, 8}, {3, 1, 9, 5, 4, 8}},
        {{1, 3, 9, 4, 5}, {3, 1, 9, 5, 4}},
    };
    for (const auto& [heroes, order] : cases)
        EXPECT_EQ(sorted(heroes, places), order) << testing::PrintToString(heroes);
}

// A side's cards are put in order each time a fallen card leaves it, so a large side must not ask for places once per
// pair of cards.
TEST(CardOrder, EachPlaceIsAskedOnce)
{
    std::vector<Core::DancerID> ids;
    for (int32_t hero = 500; hero > 0; --hero)
        ids.push_back({1, hero, 0});
    size_t asked = 0;
    playback::sortByPlace(ids, [&](const Core::DancerID& id) -> std::optional<int> {
        ++asked;
        return id.id;
    });
    EXPECT_EQ(asked, 500U);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.id < b.id; }));
}

// Cards that leave a side, singly or together, with or without a place, leave the others as a fresh sort of those
// that stay would order them.
TEST(CardOrder, CardsThatLeaveLeaveTheRestAsAFreshSortWouldOrderThem)
{
    const std::map<int32_t, int> places{{1, 3}, {2, 1}, {3, 2}, {4, 1}, {5, 0}, {6, 2}};
    const auto placeOf = [&](const Core::DancerID& id) -> std::optional<int> {
        const auto found = places.find(id.id);
        return found != places.end() ? std::optional(found->second) : std::nullopt;
    };
    const auto heroesOf = [](const std::vector<Core::DancerID>& ids) {
        std::vector<int32_t> heroes;
        for (const Core::DancerID& id : ids)
            heroes.push_back(id.id);
        return heroes;
    };
    const struct {
        std::vector<int32_t> heroes;
        std::vector<int32_t> leaving;
    } cases[] = {
        {{1, 2, 3}, {2}},
        {{1, 3, 9, 4, 5}, {9}},             // the unknown 9 leaves: 1 and 3 are ordered with 5 and 4
        {{6, 1, 9, 3, 8, 4, 2}, {9, 8}},    // both unknowns leave at once
        {{6, 1, 9, 3, 8, 4, 2}, {8, 1, 6}}, // one unknown of two leaves
        {{3, 9, 2}, {3, 9, 2}},
    };
    for (const auto& [heroes, leaving] : cases) {
        std::vector<Core::DancerID> all;
        std::vector<Core::DancerID> staying;
        for (const int32_t hero : heroes) {
            all.push_back({1, hero, 0});
            if (std::find(leaving.begin(), leaving.end(), hero) == leaving.end())
                staying.push_back(all.back());
        }
        playback::CardOrder order;
        order.reset(all, placeOf);
        order.keepIf([&](const Core::DancerID& id) {
            return std::find(leaving.begin(), leaving.end(), id.id) == leaving.end();
        });
        playback::sortByPlace(staying, placeOf);
        EXPECT_EQ(heroesOf(order.ids()), heroesOf(staying)) << testing::PrintToString(heroes);
    }
}
