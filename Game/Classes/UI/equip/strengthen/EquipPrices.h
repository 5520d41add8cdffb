#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <optional>

namespace engine {
class Node;
}

struct Stu_Equip_Cfg;
class PlayerUser;

/// What one re-roll of a piece's extra attributes costs the player now: a resource amount and a material, and the
/// gold that would pay for what is missing.
struct RerollPrice {
    AttributeNumber resource = AttributeNumber::Iron;
    int64_t amount = 0;
    int64_t held = 0;
    int materialId = 0;
    int materialCount = 0;
    /// None when the player has no record of the material at all.
    std::optional<int> materialHeld;
    /// The resource shortfall's price, and one unit price of the material when any is missing, whatever the
    /// shortfall.
    int32_t gold = 0;

    bool resourceShort() const { return held < amount; }
    bool materialShort() const { return materialHeld && *materialHeld < materialCount; }
    /// Whether a plain re-roll, without gold, can be paid.
    bool affordable() const { return !resourceShort() && !materialShort(); }
};

/// None when the piece's row names no resource cost.
std::optional<RerollPrice> rerollPrice(const Stu_Equip_Cfg& row, const PlayerUser& player);

/// Shows a price in gold, red while the player's gold is short of it, or the free text for nothing.
void showEquipGoldPrice(engine::Node* label, int64_t price);
/// Shows what the player holds of a currency against the amount needed, red while short.
void showEquipHeldAmount(engine::Node* label, AttributeNumber currency, int64_t needed);
/// The text id of a material's count held against the count needed: red when short.
const char* heldMaterialTextId(int64_t held, int64_t needed);
