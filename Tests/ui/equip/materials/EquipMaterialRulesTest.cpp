#include "UI/equip/materials/EquipMaterialRules.h"
#include "config/item/ItemConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

ItemCfgInfo row(int id, int quality)
{
    ItemCfgInfo info;
    info.Id = id;
    info.Quality = quality;
    return info;
}

/// Materials by id: quality and weight, as a small table of its own.
MaterialLookup lookupIn(const std::map<int, MaterialFacts>& table)
{
    return [table](int id) -> std::optional<MaterialFacts> {
        const auto found = table.find(id);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    };
}

HeldCount heldIn(const std::map<int, int>& counts)
{
    return [counts](int id) -> std::optional<int> {
        const auto found = counts.find(id);
        return found == counts.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST(EquipMaterialRules, CandidatesRiseInQualityAndKeepTableOrderWithinOne)
{
    // A real ordering key: held or not plays no part, so any standard sort is valid.
    EXPECT_EQ(sortedMaterialCandidates({row(5, 3), row(1, 0), row(7, 3), row(2, 1), row(6, 0)}),
              (std::vector<int>{1, 6, 2, 5, 7}));

    // The sample family of five grades, and a recipe of more than four pairs that offers none.
    const std::vector<std::vector<int>> lists = materialCandidates({{1, 2}, {2, 1}});
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(lists[0], (std::vector<int>{15011, 15012, 15013, 15014, 15015}));
    EXPECT_EQ(lists[1].front(), 15021);
    const std::vector<std::vector<int>> tooMany = materialCandidates({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    ASSERT_EQ(tooMany.size(), 5U);
    for (const std::vector<int>& list : tooMany) {
        EXPECT_TRUE(list.empty());
    }
}

TEST(EquipMaterialRules, QualityRaisingChoosesByPositionAndForgingByStock)
{
    const std::vector<std::vector<int>> lists{{10, 11, 12, 13, 14}, {20, 21}, {30, 31, 32, 33, 34}};
    // Position quality + 1, capped at 4; a list too short gives its slot nothing and later slots move up.
    EXPECT_EQ(qualityAutoChoice(lists, 0), (std::vector<int>{11, 21, 31}));
    EXPECT_EQ(qualityAutoChoice(lists, 1), (std::vector<int>{12, 32}));
    EXPECT_EQ(qualityAutoChoice(lists, 3), (std::vector<int>{14, 34}));
    EXPECT_EQ(qualityAutoChoice(lists, 4), (std::vector<int>{14, 34}));
    // Only four slots ever get a choice.
    EXPECT_EQ(qualityAutoChoice({{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, 0), (std::vector<int>{2, 3, 4, 5}));

    // Forging: the highest in stock, else the lowest; an unknown last candidate leaves the slot empty.
    const HeldCount held = heldIn({{10, 0}, {11, 3}, {12, 0}, {20, 0}, {21, 0}, {40, 0}});
    EXPECT_EQ(forgeAutoChoice({{10, 11, 12}, {20, 21}, {30, 31}, {40}}, held), (std::vector<int>{11, 20, 40}));
    EXPECT_TRUE(forgeAutoChoice({{}, {}}, held).empty());
}

TEST(EquipMaterialRules, OddsAreTruncatedSharesBalancedToOneHundred)
{
    const MaterialLookup lookup = lookupIn({
        {1, {.quality = 2, .weight = 60}},
        {2, {.quality = 1, .weight = 40}},
        {3, {.quality = 0, .weight = 1}},
        {4, {.quality = 3, .weight = 1}},
        {5, {.quality = 4, .weight = 1}},
        {6, {.quality = 2, .weight = 30}},
        {7, {.quality = 4, .weight = 40}},
        {8, {.quality = 0, .weight = 1000}},
        {9, {.quality = 4, .weight = 0}},
        {10, {.quality = 7, .weight = 100}},
        {11, {.quality = 4, .weight = 53}},
        {12, {.quality = 0, .weight = 47}},
    });
    const std::vector<NumberValue> one{{1, 1}};
    const std::vector<NumberValue> two{{1, 1}, {2, 1}};
    const std::vector<NumberValue> three{{1, 1}, {2, 1}, {3, 1}};
    struct Case {
        std::vector<int> chosen;
        std::vector<NumberValue> pairs;
        QualityOdds odds;
    };
    const std::vector<Case> cases{
        {{1, 2}, two, {0, 40, 60, 0, 0}},
        {{6, 6, 7}, three, {0, 0, 60, 0, 40}},
        // Thirds: 33 each, the shortfall goes to the lowest quality present.
        {{3, 4, 5}, three, {34, 0, 0, 33, 33}},
        // A sliver shows 1, and the excess comes off the first quality above it.
        {{8, 5}, two, {99, 0, 0, 0, 1}},
        // The count of a pair multiplies the weight.
        {{1, 2}, {{1, 2}, {2, 3}}, {0, 50, 50, 0, 0}},
        // No weight at all: every quality present shows 1, then the first is made up to 100.
        {{9}, one, {0, 0, 0, 0, 100}},
        // A quality outside the five counts in the total only.
        {{1, 10}, two, {0, 0, 100, 0, 0}},
        // Single precision: 53 of 100 shows 52, and the balance goes to the lower quality.
        {{11, 12}, two, {48, 0, 0, 0, 52}},
        // A list shorter than the pairs, or an unknown material, leaves the odds at 0 or out of the sum.
        {{1}, two, {0, 0, 0, 0, 0}},
        {{99, 1}, two, {0, 0, 100, 0, 0}},
        {{}, {}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(materialOdds(c.chosen, c.pairs, lookup), c.odds)
            << "first chosen " << (c.chosen.empty() ? 0 : c.chosen[0]);
    }
}

TEST(EquipMaterialRules, ARaiseFoldsLowerQualitiesOntoThePiecesOwn)
{
    QualityOdds odds{10, 20, 30, 40, 0};
    foldOddsOntoQuality(odds, 2);
    EXPECT_EQ(odds, (QualityOdds{0, 0, 60, 40, 0}));
    EXPECT_TRUE(canReachHigherQuality(odds, 2));
    EXPECT_FALSE(canReachHigherQuality(odds, 3));

    QualityOdds low{30, 70, 0, 0, 0};
    foldOddsOntoQuality(low, 1);
    EXPECT_EQ(low, (QualityOdds{0, 100, 0, 0, 0}));
    EXPECT_EQ(raiseQualityState(1, true, low), RaiseState::Blocked);
    EXPECT_EQ(raiseQualityState(1, false, low), RaiseState::Short);
    EXPECT_EQ(raiseQualityState(4, true, {0, 0, 0, 0, 100}), RaiseState::MaxQuality);
    EXPECT_EQ(raiseQualityState(0, true, {50, 50, 0, 0, 0}), RaiseState::Usable);
}

TEST(EquipMaterialRules, OnlyAFullyCoveredRecipeMayBeSent)
{
    const HeldCount held = heldIn({{1, 5}, {2, 1}});
    EXPECT_TRUE(materialsCovered({1, 2}, {{1, 5}, {2, 1}}, held));
    EXPECT_FALSE(materialsCovered({1, 2}, {{1, 6}, {2, 1}}, held));
    // A slot without its material, an unknown one, or nothing to spend at all.
    EXPECT_FALSE(materialsCovered({1}, {{1, 1}, {2, 1}}, held));
    EXPECT_FALSE(materialsCovered({1, 3}, {{1, 1}, {2, 1}}, held));
    EXPECT_FALSE(materialsCovered({}, {}, held));
}

TEST(EquipMaterialRules, OddsFillInOneLegBelowSixteenAndTwoFromIt)
{
    EXPECT_EQ(oddsAnimation(0, 15).size(), 1U);
    EXPECT_FLOAT_EQ(oddsAnimation(3, 15)[0].seconds, 1.8f);
    const std::vector<OddsStep> steps = oddsAnimation(2, 16);
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].from, 0);
    EXPECT_EQ(steps[0].to, 6);
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.5f);
    EXPECT_EQ(steps[1].from, 7);
    EXPECT_EQ(steps[1].to, 16);
    EXPECT_FLOAT_EQ(steps[1].seconds, 1.0f);
    EXPECT_TRUE(oddsAnimation(5, 40).empty());
}

} // namespace

TEST(EquipQualityOdds, ARollLandsOnTheQualityWhoseShareOfTheHundredHoldsIt)
{
    const QualityOdds odds{0, 20, 80, 0, 0};
    struct Case {
        int roll;
        int quality;
    };
    for (const Case test : {Case{0, 1}, Case{19, 1}, Case{20, 2}, Case{99, 2}})
        EXPECT_EQ(qualityOfRoll(odds, test.roll), test.quality) << test.roll;
    EXPECT_EQ(qualityOfRoll(QualityOdds{}, 0), -1) << "no odds, no quality";
    EXPECT_EQ(qualityOfRoll(QualityOdds{0, 0, 0, 0, 100}, 99), 4);
}
