#include "UI/hero/growth/GrowthPreview.h"

#include <gtest/gtest.h>

#include <map>

namespace {

/// A ladder of levels by what each needs; a level that is not listed has no row.
LevelNeed ladder(std::map<int, int64_t> needs)
{
    return [needs](int level) -> std::optional<int64_t> {
        const auto found = needs.find(level);
        return found == needs.end() ? std::nullopt : std::optional(found->second);
    };
}

/// The hero's table: a level outside it needs 0.
LevelNeed heroLadder(std::map<int, int64_t> needs)
{
    return [needs](int level) -> std::optional<int64_t> {
        const auto found = needs.find(level);
        return found == needs.end() ? 0 : found->second;
    };
}

const LevelNeed kHero = heroLadder({{3, 100}, {4, 100}, {5, 200}});
constexpr int kCap = 5;
/// Three skill levels; the third is the top.
const LevelNeed kSkill = ladder({{1, 100}, {2, 200}, {3, 300}});
bool skillTop(int level)
{
    return level >= 3;
}

BarStep move(int from, int to)
{
    return {.kind = BarStep::Kind::Move, .from = from, .to = to, .shown = {}};
}

BarStep redraw(int level, int64_t exp)
{
    return {.kind = BarStep::Kind::Redraw, .from = 0, .to = 0, .shown = {level, exp}};
}

} // namespace

TEST(GrowthPreview, AHeroLevelFillsUpToTheTownHallsCap)
{
    struct Case {
        GrowthPoint now;
        int64_t total;
        GrowthPoint expected;
    };
    for (const auto& [now, total, expected] : {
             // Exactly what the level still needs stays on it as a full bar.
             Case{{3, 40}, 60, {3, 100}},
             Case{{3, 40}, 61, {4, 1}},
             Case{{3, 0}, 0, {3, 0}},
             // One level below the cap, more than it and the cap need shows the cap full.
             Case{{4, 0}, 500, {5, 200}},
             Case{{3, 50}, 10'000, {5, 200}},
             // A hero already beyond the cap is held at the cap's full bar.
             Case{{6, 0}, 50, {5, 200}},
         }) {
        EXPECT_EQ(previewHeroLevel(now, total, kCap, kHero), expected) << now.level << "/" << now.exp << " +" << total;
    }
}

TEST(GrowthPreview, AHeroPickLosesTheWholeItemsThatWouldOvershootTheCap)
{
    // 30 left in level 4 and 200 in the capped level 5: five items of 100 overshoot by 270, two whole items.
    EXPECT_EQ(trimHeroPick({4, 70}, 500, kCap, kHero, 5, 100), 3);
    EXPECT_EQ(trimHeroPick({4, 70}, 200, kCap, kHero, 2, 100), 2) << "no overshoot";

    // With nothing left before the cap is full, one item that overshoots by itself stays, two do not.
    const LevelNeed topNeedsNothing = heroLadder({{4, 100}});
    EXPECT_EQ(trimHeroPick({4, 100}, 100, kCap, topNeedsNothing, 1, 100), 1);
    EXPECT_EQ(trimHeroPick({4, 100}, 200, kCap, topNeedsNothing, 2, 100), 0);
    EXPECT_EQ(trimHeroPick({4, 100}, 200, kCap, topNeedsNothing, 2, 0), 0) << "an item worth nothing";
    // Other picks that already overshoot never make this one negative.
    EXPECT_EQ(trimHeroPick({4, 100}, 900, kCap, topNeedsNothing, 2, 100), 0);
}

TEST(GrowthPreview, ASkillLevelStopsAtItsTopRowWithAtMostThatRowsNeed)
{
    EXPECT_EQ(previewSkillLevel({1, 50}, 50, kSkill, skillTop), (GrowthPoint{1, 100}));
    EXPECT_EQ(previewSkillLevel({1, 50}, 80, kSkill, skillTop), (GrowthPoint{2, 30}));
    EXPECT_EQ(previewSkillLevel({2, 0}, 10'000, kSkill, skillTop), (GrowthPoint{3, 300}));
    EXPECT_EQ(previewSkillLevel({1, 0}, 250, kSkill, skillTop), (GrowthPoint{2, 150}));
}

TEST(GrowthPreview, ASkillPickLosesWhatOvershootsTheTopRow)
{
    // 50 left in level 2, then the top row's 300: five items of 100 overshoot by 150, one whole item.
    EXPECT_EQ(trimSkillPick({2, 150}, 500, kSkill, skillTop, 5, 100), 4);
    EXPECT_EQ(trimSkillPick({2, 150}, 40, kSkill, skillTop, 1, 40), 1) << "below the top";
    // The town hall plays no part: the hero ladder would cut this pick at its cap.
    EXPECT_EQ(trimSkillPick({1, 0}, 400, kSkill, skillTop, 4, 100), 4);
}

TEST(GrowthPreview, ThePreviewBarRunsThroughEveryLevelPassedInTheDirectionOfTheChange)
{
    const LevelNeed need = heroLadder({{3, 100}, {4, 150}, {5, 200}});
    EXPECT_EQ(previewBarSteps({3, 40}, {3, 100}, true, need), (std::vector{redraw(3, 100), move(40, 100)}));
    EXPECT_EQ(previewBarSteps({3, 50}, {5, 20}, true, need),
              (std::vector{move(50, 100), redraw(4, 100), move(0, 100), redraw(5, 150), redraw(5, 20), move(0, 10)}));
    EXPECT_EQ(previewBarSteps({5, 20}, {4, 75}, false, need),
              (std::vector{move(10, 0), redraw(4, 200), redraw(4, 75), move(100, 50)}));
    EXPECT_TRUE(previewBarSteps({5, 20}, {4, 75}, true, need).empty()) << "a rise that went down";
    EXPECT_EQ(previewBarSteps({3, 0}, {3, 0}, true, heroLadder({})), (std::vector{redraw(3, 0), move(100, 100)}))
        << "a level that needs nothing shows full";
    EXPECT_TRUE(previewBarSteps({4, 0}, {5, 0}, true, ladder({{5, 100}})).empty()) << "no row to start from";
}

TEST(GrowthPreview, AHeldButtonDoublesItsStepUpToThirtyTimesAndFallsBackToOne)
{
    for (const auto& [held, step] :
         std::map<float, int>{{0, 1}, {1, 2}, {2, 4}, {5, 32}, {10, 1024}, {30, 1 << 30}, {31, 1}, {100, 1}, {-1, 1}})
        EXPECT_EQ(pickStep(held), step) << held;
}
