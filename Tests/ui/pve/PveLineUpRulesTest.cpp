/*
 * Checks the line-up and sweep rules by calling free functions with small hand-made inputs,
 * without opening a window. Rules with several cases keep them in a table of inputs and expected
 * results, and a loop prints the failing inputs, so a new case is one more row. The sorting checks
 * name their entries by letters, which lets one string show the whole resulting order.
 */
#include "UI/pve/PveLineUpRules.h"
#include "UI/pve/CPveWipeOutItemList.h"
#include "net/messages/drop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<char, std::optional<int>>;

// Sorts its own copy and returns the letters in their new order. The two comparators are different
// types, so the direction needs two calls instead of one conditional argument.
std::string orderOf(std::vector<Entry> entries, bool descending = false)
{
    // An empty optional stands for a missing record. The comparators take plain ints, so the sort
    // has to settle empty keys before it calls them.
    const auto key = [](const Entry& entry) { return entry.second; };
    if (descending)
        stableSortKnownFirst(entries, key, std::greater<int>());
    else
        stableSortKnownFirst(entries, key, std::less<int>());
    std::string order;
    for (const Entry& entry : entries)
        order += entry.first;
    return order;
}

} // namespace

TEST(PveLineUp, EntriesWithoutARecordGoLastAndEqualOnesKeepTheirOrder)
{
    // The two fives c and f come first in input order, then the tens a and d, then b and e, which
    // have no number.
    EXPECT_EQ(orderOf({{'a', 10}, {'b', std::nullopt}, {'c', 5}, {'d', 10}, {'e', std::nullopt}, {'f', 5}}), "cfadbe");
    EXPECT_EQ(orderOf({{'a', std::nullopt}, {'b', 1}}), "ba");
    // Descending order turns round the known values only: 3, 2, 1, and c still stands last.
    EXPECT_EQ(orderOf({{'a', 1}, {'b', 3}, {'c', std::nullopt}, {'d', 2}}, true), "bdac") << "highest quality first";
    EXPECT_EQ(orderOf({{'a', std::nullopt}, {'b', std::nullopt}}), "ab");
}

TEST(PveLineUp, HeroesStandByPlaceThenStrongerSoldiersThenLargerSoldierId)
{
    struct Case {
        LineUpOrderKey first;
        LineUpOrderKey second;
        bool firstStandsBefore;
    };
    static constexpr Case kCases[] = {
        {{5, 1, 1}, {10, 9, 9}, true},   // the nearer place
        {{10, 12, 1}, {10, 9, 9}, true}, // the same place, the stronger soldiers
        {{10, 9, 7}, {10, 9, 3}, true},  // both the same, the larger soldier id
        {{10, 9, 3}, {10, 9, 3}, false},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(standsBefore(test.first, test.second), test.firstStandsBefore)
            << test.first.place << "/" << test.first.soldierLevel << "/" << test.first.soldierId;
        // Swapping the pair must give false, as a sort needs a strict order. The row with equal
        // keys expects false already, so it needs no second look.
        if (test.firstStandsBefore) {
            EXPECT_FALSE(standsBefore(test.second, test.first));
        }
    }
}

TEST(PveLineUp, ASweepGoesAsFarAsTheDaysAttacksAndTheEnergyAllow)
{
    struct Case {
        int allowed, made, energy, cost, most;
    };
    // The result is the smaller of attacks left and energy divided by cost: 10 - 3 = 7 against 40
    // / 6 = 6 gives 6, and 60 / 6 = 10 gives 7. A cost of zero or less counts as one, so there is
    // no division by zero.
    static constexpr Case kCases[] = {
        {10, 3, 40, 6, 6},                      // the energy pays for six of the seven left
        {10, 3, 60, 6, 7},                      // seven left today
        {10, 3, 5, 6, 0},                       // too little energy
        {10, 10, 99, 6, 0}, {10, 12, 99, 6, 0}, // more made than allowed is no negative count
        {10, 0, 4, 0, 4},                       // a free fight counts as costing one
        {10, 0, 4, -3, 4},
    };
    for (const Case& test : kCases)
        EXPECT_EQ(mostSweeps(test.allowed, test.made, test.energy, test.cost), test.most)
            << test.allowed << " " << test.made << " " << test.energy << " " << test.cost;
}

TEST(PveLineUp, AHeldButtonStepsByTwoToThePowerOfItsLevel)
{
    // 1 << 30 is the largest power of two that a 32-bit int holds. Levels above 30 and below 0
    // fall back to a step of 1.
    static constexpr std::pair<int, int> kSteps[] = {{0, 1},        {1, 2},  {2, 4},   {5, 32}, {10, 1024},
                                                     {30, 1 << 30}, {31, 1}, {100, 1}, {-1, 1}};
    for (const auto& [level, step] : kSteps)
        EXPECT_EQ(repeatStep(level), step) << level;
}

TEST(PveLineUp, DropsAreLaidOutInRowsOfFour)
{
    // Each row holds the drop count, then the number of rows and the drops in the last one. Eight
    // drops fill two rows, so the last holds 4 and not 0; no drops give zero rows but still 4.
    static constexpr std::pair<size_t, std::pair<unsigned, unsigned>> kLayouts[] = {
        {0, {0, 4}}, {1, {1, 1}}, {4, {1, 4}}, {8, {2, 4}}, {9, {3, 1}}};
    for (const auto& [count, expected] : kLayouts) {
        const std::vector<SSimpleDropInfoEx> drops(count);
        // Both start at a value that no case expects, so an output left unwritten is noticed.
        unsigned rows = 99;
        unsigned last = 99;
        EXPECT_EQ(getPveItemIndexInfo(drops, rows, last), expected.first) << count;
        EXPECT_EQ(rows, expected.first) << count;
        EXPECT_EQ(last, expected.second) << count;
    }
}

TEST(PveLineUp, TheSweepsFlyInAddsUpEachRewardAndShowsTheSixteenSmallestIds)
{
    // Item 4001 comes up in all three sweeps, 2 + 3 + 1 = 6, and has to end as a single reward.
    const std::vector<std::vector<SSimpleDropInfoEx>> same = {
        {{0, 4001, 2}}, {{0, 4001, 3}, {0, 15011, 1}}, {{0, 4001, 1}}};
    const std::vector<RewardInfo> summed = sweepRewards(same);
    ASSERT_EQ(summed.size(), 2U);
    EXPECT_EQ(summed[0].id, 4001);
    EXPECT_EQ(summed[0].amount, 6);
    EXPECT_EQ(summed[0].kind, RewardInfo::Kind::Item);
    EXPECT_EQ(summed[1].id, 15011);

    std::vector<SSimpleDropInfoEx> twenty;
    // The ids go in from 120 down to 101, so they must be sorted before the list is cut: 101 to
    // 116 stay, 117 to 120 drop out.
    for (int id = 120; id > 100; --id)
        twenty.push_back({0, id, 1});
    const std::vector<RewardInfo> shown = sweepRewards({twenty});
    ASSERT_EQ(shown.size(), 16U);
    EXPECT_EQ(shown.front().id, 101);
    EXPECT_EQ(shown.back().id, 116);
    EXPECT_TRUE(sweepRewards({}).empty());
}
