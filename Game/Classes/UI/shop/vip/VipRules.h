#pragma once

#include "base/SSString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct Buff_Effect_Data;
struct ItemShopInfo;

namespace engine {
class Node;
}

// What the VIP screens work out without a widget: the buffs of a level, how a buff's value is written, and how many
// VIP-point entries a quick level-up buys.

inline constexpr int kTopVipLevel = 10;
/// The tag of the badge that `showVipLevelEffect` adds.
inline constexpr int kVipBadgeTag = 1154815;

/// The buff-effect ids of a level, in the order of its "status" text; empty for a level without a row.
std::vector<int> vipLevelBuffs(int level);
/// The first buff of `level` of the same type as `buff`; null when that level has none, or no row.
const Buff_Effect_Data* sameKindBuffAt(int level, const Buff_Effect_Data& buff);
/// "15%" for a percentage, minutes for the free building time (the configured free time included), else the value.
SSString vipBuffValue(const Buff_Effect_Data& buff);

/// Points still to gather, from `points` at `level`, for `target`, rounded up to a multiple of 100; none when the
/// player is at or above the target, at the top, on a level without a row, or already past the level's points.
std::optional<int64_t> quickLevelUpNeed(int level, int64_t points, int target);

struct QuickLevelUpPlan {
    /// Shop entry ids, one per purchase, in the order bought.
    std::vector<int> entries;
    int64_t gold = 0;
    /// Points that no entry fits; they are not bought.
    int64_t leftOver = 0;
};
/// Walks the entries from the highest id down, buying as many of each as fit in what remains. `entryOf` answers the
/// shop entry of an id, or null when the shop lacks it.
QuickLevelUpPlan quickLevelUpPlan(int64_t need, const std::map<int, int>& pointsByEntry,
                                  const std::function<const ItemShopInfo*(int)>& entryOf);
/// Runs of equal entries as {entry, count}, in order: one buy request each.
std::vector<std::pair<int, int>> purchaseRuns(const std::vector<int>& entries);

/// Adds the badge of a VIP level to `parent`, unless it already has one; nothing for a level without a row.
void showVipLevelEffect(int64_t level, engine::Node* parent);
