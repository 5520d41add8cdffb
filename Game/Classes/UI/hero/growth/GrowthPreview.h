#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The rules behind the two dialogs that feed items to a hero: how far a pick of items takes the hero's level (or its
// skill's level), how much of a pick would be wasted, and how the preview bar runs there. The two ladders differ in
// small ways, so each has its own pair of functions; the bar's run is the same for both.

/// A level and the experience gathered within it.
struct GrowthPoint {
    int level = 0;
    int64_t exp = 0;

    bool operator==(const GrowthPoint&) const = default;
};

/// What a level needs before the next one. Empty where the table has no row for it.
using LevelNeed = std::function<std::optional<int64_t>(int level)>;

/// The hero level: the town hall caps it at `cap`, and a level without a row needs 0.
GrowthPoint previewHeroLevel(GrowthPoint now, int64_t total, int cap, const LevelNeed& need);
/// The count of the item just picked (`count` of them, each worth `worth`) less the whole items whose experience
/// would be lost above the capped level's need; one item that overshoots by exactly itself is still allowed.
/// `total` counts the whole selection, this pick included.
int trimHeroPick(GrowthPoint now, int64_t total, int cap, const LevelNeed& need, int count, int64_t worth);

/// The skill level: its last row is the top, which `isTop` tells, and nothing caps it below that.
GrowthPoint previewSkillLevel(GrowthPoint now, int64_t total, const LevelNeed& need,
                              const std::function<bool(int level)>& isTop);
int trimSkillPick(GrowthPoint now, int64_t total, const LevelNeed& need, const std::function<bool(int level)>& isTop,
                  int count, int64_t worth);

/// One step of the preview bar's run: a move of the bar between two whole percentages, or a redraw of the texts at a
/// level and experience.
struct BarStep {
    enum class Kind { Move, Redraw };

    Kind kind = Kind::Move;
    int from = 0;
    int to = 0;
    GrowthPoint shown;

    bool operator==(const BarStep&) const = default;
};

/// The run from the preview that was shown to the new one. A pick that grew runs up to full and on from empty for
/// each level passed, one that shrank runs the other way; a run that would go against its direction has no steps,
/// nor has one whose levels have no rows.
std::vector<BarStep> previewBarSteps(GrowthPoint before, GrowthPoint after, bool grew, const LevelNeed& need);

/// The step by which a held button changes a pick: 2 to the power of what the hold hands over, 1 outside 0 to 30.
int pickStep(float held);
