/*
 * Turns the materials for a piece of equipment into percent odds per quality, and a roll into one
 * quality. Weights are summed by quality, made whole percents and balanced to 100; for a raise,
 * the odds must be folded onto the piece's quality before a roll is read against them. No state is
 * kept between calls.
 */
#include "config/equip/EquipQualityOdds.h"

#include "config/item/ItemConfig.h"

#include <map>

QualityOdds materialOdds(const std::vector<int>& chosen, const std::vector<NumberValue>& pairs,
                         const MaterialLookup& lookup)
{
    QualityOdds odds{};
    if (chosen.size() != pairs.size()) {
        return odds;
    }
    std::map<int, int> shareByQuality;
    int total = 0;
    for (size_t j = 0; j < chosen.size(); ++j) {
        const std::optional<MaterialFacts> facts = lookup(chosen[j]);
        if (!facts) {
            continue;
        }
        const int weight = facts->weight * pairs[j].second;
        shareByQuality[facts->quality] += weight;
        total += weight;
    }
    int sum = 0;
    bool anyGroup = false;
    for (int q = kEquipTopQuality; q >= 0; --q) {
        const auto group = shareByQuality.find(q);
        if (group == shareByQuality.end()) {
            continue;
        }
        anyGroup = true;
        int e = 0;
        if (total != 0) {
            // Single precision and truncation are what players see elsewhere: 53 of 100 shows 52 before balancing.
            e = static_cast<int>(static_cast<float>(group->second) / static_cast<float>(total) * 100.0f);
        }
        // A quality with material keeps at least 1 percent: weights of 1, 1 and 998 give 1, 1 and
        // 99.
        odds[q] = e == 0 ? 1 : e;
        sum += odds[q];
    }
    // Those add up to 101, so the lowest quality that holds more than the excess gives it up, and
    // 99 becomes 98. The strict comparison keeps a quality from dropping to 0.
    if (sum > 100) {
        const int excess = sum - 100;
        for (int& value : odds) {
            if (value > excess) {
                value -= excess;
                break;
            }
        }
    } else if (sum < 100 && anyGroup) {
        // Three equal weights give 33 each, and the lowest quality present takes the missing 1.
        // Qualities without material hold 0 and are passed over.
        for (int& value : odds) {
            if (value >= 1 && value <= 98) {
                value += 100 - sum;
                break;
            }
        }
    }
    return odds;
}

void foldOddsOntoQuality(QualityOdds& odds, int pieceQuality)
{
    // Odds of 20, 30 and 50 become 0, 0 and 100 for a piece of quality 2.
    int carry = 0;
    for (int q = 0; q < pieceQuality && q < kEquipQualityCount; ++q) {
        if (odds[q] >= 1) {
            carry += odds[q];
            odds[q] = 0;
        }
    }
    if (pieceQuality >= 0 && pieceQuality < kEquipQualityCount) {
        odds[pieceQuality] += carry;
    }
}

std::optional<MaterialFacts> materialTableFacts(int itemId)
{
    const ItemCfgInfo* const row = ItemConfig::singleton()->getItemInofByID(itemId);
    if (!row)
        return std::nullopt;
    return MaterialFacts{.quality = row->Quality, .weight = row->QualityWeight};
}

int qualityOfRoll(const QualityOdds& odds, int roll)
{
    int reach = 0;
    for (int quality = 0; quality < kEquipQualityCount; ++quality) {
        // With odds of 20, 30 and 50, rolls 0 to 19 give quality 0, 20 to 49 quality 1, and 50 to
        // 99 quality 2.
        reach += std::max(odds[quality], 0);
        if (roll < reach)
            return quality;
    }
    return -1;
}
