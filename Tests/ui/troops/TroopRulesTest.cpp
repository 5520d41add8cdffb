/*
 * Checks the free functions behind the troop pages with plain numbers and texts, so no fixture or
 * game data is needed. They cover costs and holdings, typed and held-button counts, trap progress,
 * carousel placement and multiplier labels. Most cases sit at an edge: zero, a negative maximum, a
 * value beyond 32 bits or a fraction to be cut.
 */
#include "UI/troops/TroopRules.h"

#include <gtest/gtest.h>

TEST(TroopRules, NeedsAreSinglePrecisionAndCutTowardZero)
{
    // 7 * 10 less a quarter is 52.5, cut to 52.
    EXPECT_EQ(troopNeed(7, 10, 0.25f), 52) << "52.5";
    EXPECT_EQ(troopNeed(5, 3, 0.5f), 7) << "7.5";
    EXPECT_EQ(troopNeed(10, 0, 0.1f), 0);
    EXPECT_EQ(troopNeed(65536, 65536, 0), int64_t{1} << 32) << "beyond 32 bits";
}

TEST(TroopRules, EnoughMeansAtLeastTheAmount)
{
    EXPECT_TRUE(holdsEnough(7, 7));
    EXPECT_TRUE(holdsEnough(0, 0));
    EXPECT_FALSE(holdsEnough(6, 7));
    EXPECT_TRUE(holdsEnough(int64_t{5'000'000'000}, int64_t{4'294'967'297})) << "compared in 64 bits";
}

TEST(TroopRules, TypedCountsStayWithinTheMaximum)
{
    // Leading digits count, so 12x gives 12, while text without any gives 0.
    for (const auto& [typed, count] : std::map<std::string, int>{
             {"9999", 250}, {"-1", 0}, {"-5", 0}, {"abc", 0}, {"", 0}, {"12x", 12}, {"250", 250}})
        EXPECT_EQ(typedCount(typed, 250), count) << typed;
    EXPECT_EQ(typedCount("5", -3), 0) << "a maximum below 0 allows none";
}

TEST(TroopRules, AHeldPlusAddsOneThenPowersOfTwoAndNothingAtTheLastStep)
{
    struct Case {
        int count, sliderAt, step, maximum, expected;
    };
    // Step 2 adds 4 and step 10 adds 1024. The slider position also counts toward the limit: with
    // it at 4990, step 10 gives 5000 although 10 + 1024 would fit. Step 31 must reach the maximum
    // even though 2^31 exceeds a signed 32-bit int, and step 100 leaves the count alone.
    for (const Case& c : {Case{10, 10, 0, 5000, 11}, Case{10, 10, 1, 5000, 11}, Case{10, 10, 2, 5000, 14},
                          Case{10, 10, 5, 5000, 42}, Case{10, 10, 10, 5000, 1034}, Case{10, 4990, 10, 5000, 5000},
                          Case{10, 10, 100, 5000, 10}, Case{10, 10, 31, 5000, 5000}, Case{0, 0, 0, 0, 0}})
        EXPECT_EQ(heldPlusCount(c.count, c.sliderAt, c.step, c.maximum), c.expected) << c.step << " " << c.sliderAt;
}

TEST(TroopRules, TheFirstAmountOfAResourceOrNone)
{
    const std::vector<NumberValue> costs{{4, 5}, {3, 10}, {3, 99}};
    // The first match wins; the two entries for 3 are not summed to 109.
    EXPECT_EQ(firstAmountOf(costs, 3), 10);
    EXPECT_EQ(firstAmountOf(costs, 5), 0);
    EXPECT_EQ(firstAmountOf({}, 12), 0);
}

TEST(TroopRules, TheShareOfATrapBatchDoneSurvivesAnEmptyBatch)
{
    EXPECT_EQ(trapShareDone(100, 25, 25), 75);
    // A total of 0 must give 0 and not divide by zero.
    EXPECT_EQ(trapShareDone(0, 0, 0), 0);
    EXPECT_EQ(trapShareDone(100, 100, 100), 0);
}

TEST(TroopRules, ACarouselNeighbourIsSmallerFainterAndLower)
{
    const CarouselLook front = carouselLook(0, 240);
    EXPECT_EQ(front.z, 0);
    EXPECT_FLOAT_EQ(front.scale, 1);
    EXPECT_EQ(front.opacity, 255);
    EXPECT_FLOAT_EQ(front.y, -10);
    const CarouselLook neighbour = carouselLook(240, 240);
    EXPECT_EQ(neighbour.z, -240);
    EXPECT_FLOAT_EQ(neighbour.scale, 0.88f);
    EXPECT_EQ(neighbour.opacity, 153);
    EXPECT_FLOAT_EQ(neighbour.y, 50);
    // Four widths out; one width already costs 102 of the 255.
    EXPECT_EQ(carouselLook(-960, 240).opacity, 0) << "far pages fade out, never below 0";
    EXPECT_EQ(carouselLook(100, 0).opacity, 255) << "a page view without width";
}

TEST(TroopRules, AMultiplierShowsWhenItSaysMoreThanOne)
{
    // 1.5 must show, so the text cannot be compared as a whole number.
    for (const auto& [text, shown] :
         std::map<std::string, bool>{{"1", false}, {"", false}, {"1.5", true}, {"2", true}, {"10", true}})
        EXPECT_EQ(showsMultiplier(text), shown) << text;
}
