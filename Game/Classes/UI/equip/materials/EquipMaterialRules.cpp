/*
 * Works out which materials fill the slots of a recipe and whether the piece can be raised.
 * Candidate lists come from the item table in ascending quality, the two auto choices pick from
 * them by position, and materialsCovered checks the picks against the recipe for
 * raiseQualityState. Nothing is kept between calls, and stock is read only through the HeldCount
 * callback.
 */
#include "UI/equip/materials/EquipMaterialRules.h"

#include "config/item/ItemConfig.h"

#include <algorithm>
#include <map>

std::vector<int> sortedMaterialCandidates(const std::vector<ItemCfgInfo>& familyRows)
{
    // Pointers are sorted instead of rows, which spares copying them; they stay valid because
    // familyRows is not touched here.
    std::vector<const ItemCfgInfo*> rows;
    rows.reserve(familyRows.size());
    for (const ItemCfgInfo& row : familyRows) {
        rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ItemCfgInfo* a, const ItemCfgInfo* b) { return a->Quality < b->Quality; });
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const ItemCfgInfo* row : rows) {
        ids.push_back(row->Id);
    }
    return ids;
}

std::vector<std::vector<int>> materialCandidates(const std::vector<NumberValue>& pairs)
{
    std::vector<std::vector<int>> lists(pairs.size());
    // The lists are still one per pair but empty, so both auto choices pick nothing and
    // materialsCovered then fails on the differing sizes.
    if (pairs.size() > kEquipMaterialSlots) {
        return lists;
    }
    const ItemConfig& items = *ItemConfig::singleton();
    for (size_t k = 0; k < pairs.size(); ++k) {
        lists[k] = sortedMaterialCandidates(items.getItemByTypeAndSubType(ItemType::EquipMaterial, pairs[k].first));
    }
    return lists;
}

std::vector<int> qualityAutoChoice(const std::vector<std::vector<int>>& candidates, int pieceQuality)
{
    // Quality 2 gives position 3, the fourth candidate; quality 4 would give 5 and is held at 4.
    const size_t position = static_cast<size_t>(std::clamp(pieceQuality + 1, 0, kEquipTopQuality));
    std::vector<int> chosen;
    for (size_t slot = 0; slot < candidates.size() && slot < kEquipMaterialSlots; ++slot) {
        if (candidates[slot].size() > position) {
            chosen.push_back(candidates[slot][position]);
        }
    }
    return chosen;
}

std::vector<int> forgeAutoChoice(const std::vector<std::vector<int>>& candidates, const HeldCount& held)
{
    std::vector<int> chosen;
    for (size_t slot = 0; slot < candidates.size() && slot < kEquipMaterialSlots; ++slot) {
        const std::vector<int>& list = candidates[slot];
        // The test reads i before lowering it, so the unsigned index runs from the last candidate
        // to 0 without wrapping. With 3, 0 and 0 in stock, positions 2 and 1 are passed over and
        // position 0 is taken.
        for (size_t i = list.size(); i-- > 0;) {
            const std::optional<int> count = held(list[i]);
            if (!count) {
                break;
            }
            if (i == 0 || *count >= 1) {
                chosen.push_back(list[i]);
                break;
            }
        }
    }
    return chosen;
}

bool canReachHigherQuality(const QualityOdds& odds, int pieceQuality)
{
    // The lower bound of 0 keeps a negative quality from indexing before the odds.
    for (int q = std::max(pieceQuality + 1, 0); q < kEquipQualityCount; ++q) {
        if (odds[q] >= 1) {
            return true;
        }
    }
    return false;
}

bool materialsCovered(const std::vector<int>& chosen, const std::vector<NumberValue>& pairs, const HeldCount& held)
{
    if (pairs.empty() || chosen.size() != pairs.size()) {
        return false;
    }
    for (size_t j = 0; j < chosen.size(); ++j) {
        const std::optional<int> count = held(chosen[j]);
        if (!count || *count < pairs[j].second) {
            return false;
        }
    }
    return true;
}

RaiseState raiseQualityState(int pieceQuality, bool covered, const QualityOdds& foldedOdds)
{
    // The order decides what the player is told: top quality wins over missing materials, and
    // Blocked is reported only once the materials are covered.
    if (pieceQuality >= kEquipTopQuality) {
        return RaiseState::MaxQuality;
    }
    if (!covered) {
        return RaiseState::Short;
    }
    return canReachHigherQuality(foldedOdds, pieceQuality) ? RaiseState::Usable : RaiseState::Blocked;
}

std::vector<OddsStep> oddsAnimation(int quality, int odds)
{
    struct Durations {
        float single, first, second;
    };
    static constexpr std::array<Durations, kEquipQualityCount> table{{
        {0.5f, 0.3f, 0.3f},
        {0.8f, 0.5f, 0.5f},
        {1.0f, 0.5f, 1.0f},
        {1.8f, 0.5f, 1.8f},
        {2.0f, 0.5f, 2.0f},
    }};
    if (quality < 0 || quality >= kEquipQualityCount) {
        return {};
    }
    const Durations& d = table[static_cast<size_t>(quality)];
    if (odds < 16) {
        return {{0, odds, d.single}};
    }
    // Odds of 40 at quality 3 run from 0 to 30 in 0.5 seconds, then from 31 to 40 in 1.8.
    return {{0, odds - 10, d.first}, {odds - 9, odds, d.second}};
}
