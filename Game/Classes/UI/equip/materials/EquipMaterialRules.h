#pragma once

#include "base/NumberValue.h"
#include "config/equip/EquipQualityOdds.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct ItemCfgInfo;

/// The material rules shared by quality raising and forging: which items may fill a slot, which are chosen, and the
/// odds of each result quality (those in their own header, which the server shares). A material pair is (material
/// family, needed count), one per slot in slot order.

inline constexpr int kEquipMaterialSlots = 4;

/// The ids of a family's rows in table order, then by ascending item quality; rows of one quality keep their order.
std::vector<int> sortedMaterialCandidates(const std::vector<ItemCfgInfo>& familyRows);

/// One candidate list per pair, from the item table. A recipe of more than four pairs offers no candidates at all.
std::vector<std::vector<int>> materialCandidates(const std::vector<NumberValue>& pairs);

/// Quality raising takes the candidate at position quality + 1 (at most 4) of each of the first four slots, held or
/// not; a slot whose list is shorter gets nothing.
std::vector<int> qualityAutoChoice(const std::vector<std::vector<int>>& candidates, int pieceQuality);

/// The held count of an item, or nothing when the player has no record of it.
using HeldCount = std::function<std::optional<int>(int itemId)>;

/// Forging walks each of the first four lists from its highest candidate down and takes the first one in stock, or
/// the lowest when none is; an unknown candidate ends the walk and leaves the slot without a choice.
std::vector<int> forgeAutoChoice(const std::vector<std::vector<int>>& candidates, const HeldCount& held);

/// Whether some quality above the piece's has odds.
bool canReachHigherQuality(const QualityOdds& odds, int pieceQuality);

/// Every pair has its material and every one is held in the needed count. An empty recipe covers nothing.
bool materialsCovered(const std::vector<int>& chosen, const std::vector<NumberValue>& pairs, const HeldCount& held);

/// How the quality raise button stands, and what a press on it says.
enum class RaiseState { Usable, MaxQuality, Short, Blocked };

/// The raise button is usable only below the top quality, with every material covered and a higher quality in reach.
RaiseState raiseQualityState(int pieceQuality, bool covered, const QualityOdds& foldedOdds);

/// One leg of the fill animation of an odds bar and its text.
struct OddsStep {
    int from = 0;
    int to = 0;
    float seconds = 0;
};

/// Odds below 16 fill in one leg; higher odds in two, the second slower leg over the last ten points. Quality
/// outside 0 to 4 gets nothing.
std::vector<OddsStep> oddsAnimation(int quality, int odds);
