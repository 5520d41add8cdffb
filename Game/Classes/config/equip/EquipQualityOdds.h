#pragma once

#include "base/NumberValue.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

/// The odds of the quality that a forged or raised piece of equipment comes out at, from the materials put in. The
/// screens show them and the server rolls by them, so that a piece comes out as its odds said.

inline constexpr int kEquipQualityCount = 5;
inline constexpr int kEquipTopQuality = 4;

/// Percent odds that the result comes out at quality 0 to 4.
using QualityOdds = std::array<int, kEquipQualityCount>;

/// What the odds need of one material item: its table quality and weight.
struct MaterialFacts {
    int quality = 0;
    int weight = 0;
};

using MaterialLookup = std::function<std::optional<MaterialFacts>(int itemId)>;

/// Each chosen material weighs its weight times its pair's count; each quality gets its share of the total in single
/// precision, truncated, at least 1, and the sum is balanced to 100. All zero unless every pair has its material.
QualityOdds materialOdds(const std::vector<int>& chosen, const std::vector<NumberValue>& pairs,
                         const MaterialLookup& lookup);

/// A raise cannot lower a piece: the odds below its quality are moved onto the quality itself.
void foldOddsOntoQuality(QualityOdds& odds, int pieceQuality);

/// The facts of a material as the item table gives them; nothing for an item that the table lacks.
std::optional<MaterialFacts> materialTableFacts(int itemId);

/// The quality that a roll of 0 to 99 lands on: from quality 0 up, each takes as many numbers as its odds. -1 when
/// the roll lies beyond the odds' sum, as it does for odds of all zero.
int qualityOfRoll(const QualityOdds& odds, int roll);
