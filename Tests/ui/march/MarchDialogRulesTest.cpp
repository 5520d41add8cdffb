/*
 * Checks the rules behind three march dialogs as free functions on plain values, so no dialog is
 * opened. Heroes are cut into rows, a march's leader, group order and progress are worked out, and
 * gathering figures are derived from a receipt time and the present time. The edge cases are empty
 * lists, zero totals and integers at their limits.
 */
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/MapDetailCollectBaseUI.h"
#include "UI/march/MarchInfoUI.h"
#include "config/map/CResourceConfig.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ExpeditionHelpRules, HeroesAreCutIntoRowsOfFiveAndPlacesShownInTwoDigits)
{
    const std::vector<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(heroRowsOf(twelve, 5), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12}}));
    EXPECT_EQ(heroRowsOf({1, 2, 3, 4, 5}, 5), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    EXPECT_TRUE(heroRowsOf({}, 5).empty());

    struct Case {
        int place;
        const char* shown;
    };
    // These cases fit a whole division by 5, padded to two digits: 7 / 5 is 1 and shows as 01, 55
    // / 5 shows as 11.
    constexpr Case kCases[] = {{10, "02"}, {7, "01"}, {0, "00"}, {55, "11"}};
    for (const Case& each : kCases)
        EXPECT_EQ(battlePlaceText(each.place).AsStdString(), each.shown) << each.place;
}

} // namespace

TEST(MarchInfoRules, LeaderOrderAndProgress)
{
    ModelMarchInfo march;
    march.ownerName = "Osric";
    EXPECT_EQ(marchLeaderName(march), "Osric") << "no brackets without a league";
    march.ownerLeagueShortName = "RAV";
    EXPECT_EQ(marchLeaderName(march), "(RAV)Osric");

    // Player 1, named in the call below, owns two of the four groups. Both move to the front,
    // while 7 and 8 keep their order.
    march.groups = {{7, {}, "a"}, {1, {}, "b"}, {8, {}, "c"}, {1, {}, "d"}};
    std::vector<uint64_t> order;
    for (const ModelMarchInfo::GroupInfo* group : marchGroupsInOrder(march, 1))
        order.push_back(group->playerId);
    EXPECT_EQ(order, (std::vector<uint64_t>{1, 1, 7, 8}));

    // The arguments are the total and what is left: (100 - 25) / 100 is 75 percent. With 20 left
    // of 10 the result would be -100, so it is held at 0.
    EXPECT_FLOAT_EQ(marchProgressPercent(100, 25), 75);
    EXPECT_FLOAT_EQ(marchProgressPercent(100, 0), 100);
    EXPECT_FLOAT_EQ(marchProgressPercent(0, 0), 100) << "no total: arrived, not a division by 0";
    EXPECT_FLOAT_EQ(marchProgressPercent(10, 20), 0);
}

TEST(GatheringDetailRules, SpeedsCountersAndTheTrainingSpeed)
{
    // The speed counts ten-thousandths per second: 2500 is 0.25 a second, so 3600 seconds give
    // 900.
    EXPECT_EQ(gatheredIn(2500, 3600), 900) << "per hour";
    EXPECT_EQ(gatheredIn(2500, 1000), 250);
    EXPECT_EQ(gatheredIn(0, 1000), 0);

    SResourceConfigInfo ground;
    ground.hero_exp_base = 3.0F;
    ground.hero_exp_arg = 0.5F;
    // Received 100 seconds ago with 500 of 800 seconds to go.
    const GatheringFigures figures = gatheringFigures(800, 500, 1'000, 1'100, 10, ground);
    // 500 - 100 leaves 400, and 800 - 400 have gone by. Training is 10 * 3.0 = 30 plus half of
    // that, so 45 an hour or 0.0125 a second.
    EXPECT_EQ(figures.remain, 400);
    EXPECT_EQ(figures.elapsed, 400);
    EXPECT_EQ(figures.trainingSpeed, "30 + 15");
    EXPECT_FLOAT_EQ(figures.experiencePerSecond, 0.0125F);
    EXPECT_EQ(static_cast<int64_t>(figures.experiencePerSecond * 3600), 45);

    ground.hero_exp_arg = 0;
    EXPECT_EQ(gatheringFigures(800, 500, 1'000, 1'100, 10, ground).trainingSpeed, "30");
    EXPECT_LT(gatheringFigures(800, 50, 1'000, 1'100, 10, ground).remain, 0) << "over before the dialog opened";

    // A server's figures at their limits, received at either end of the clock: what is left and what went by are
    // worked out without overflowing, and stay within an int.
    constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // kIntMax - kIntMin is 4,294,967,295, as large as kMost, so neither the time between the two
    // clocks nor the seconds passed in fit an int.
    const GatheringFigures far = gatheringFigures(kMost, kMost, kIntMin, kIntMax, kMost, ground);
    EXPECT_EQ(far.remain, kIntMax);
    EXPECT_EQ(far.elapsed, kIntMax);
    const GatheringFigures late = gatheringFigures(0, 0, kIntMax, kIntMin, 0, ground);
    EXPECT_EQ(late.remain, 0) << "a receipt after now is no time gone";
    EXPECT_EQ(late.elapsed, 0);
}
