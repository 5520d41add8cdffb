/*
 * Arithmetic for campaign sweeps and held buttons, computed from the arguments alone with no state
 * kept between calls.
 */
#include "UI/pve/PveLineUpRules.h"

#include "config/campaign/CampaignAttacks.h"

#include <map>

namespace {

constexpr size_t kMostFlyIns = 16;

} // namespace

int mostSweeps(int attacksAllowed, int attacksMade, int energy, int energyPerFight)
{
    const int left = campaignAttacksLeft(attacksAllowed, attacksMade);
    // The divisor is raised to at least 1, which avoids a division by zero: 50 energy at cost 0
    // allows 50 fights.
    const int byEnergy = energy / std::max(energyPerFight, 1);
    return std::max(std::min(left, byEnergy), 0);
}

int repeatStep(int level)
{
    return level >= 0 && level <= 30 ? 1 << level : 1;
}

std::vector<RewardInfo> sweepRewards(const std::vector<std::vector<SSimpleDropInfoEx>>& fights)
{
    std::map<int, int64_t> totals;
    for (const auto& fight : fights)
        for (const SSimpleDropInfoEx& drop : fight)
            totals[drop.id] += drop.count;
    std::vector<RewardInfo> rewards;
    for (const auto& [id, amount] : totals) {
        // The limit counts distinct ids after summing, so a reward that is shown carries its full
        // amount.
        if (rewards.size() >= kMostFlyIns)
            break;
        rewards.push_back({.kind = RewardInfo::Kind::Item, .id = id, .amount = amount});
    }
    return rewards;
}
