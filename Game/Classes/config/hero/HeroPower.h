#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <span>
#include <vector>

/// A worn piece as the power rule reads it.
struct PowerPiece {
    int32_t configId = 0;
    int level = 0;
    std::span<const uint32_t> extraAttributes;
};

/// What a hero's power is made of, as table keys and levels: the game's hero record and the server's hero both
/// reduce to this, so that they work out the same figure.
struct HeroPowerParts {
    int32_t heroId = 0;
    int star = 0;
    int level = 0;
    int skillLevel = 0;
    int32_t soldierId = 0;
    /// In the order of the soldier kind's skill list.
    std::span<const int32_t> soldierSkillLevels;
    /// The soul in each open slot, with the slot's level; empty and locked slots are left out.
    std::vector<IDValue> souls;
    std::vector<PowerPiece> pieces;
};

/// The power of a piece with its exclusive and extra attributes; 0 for a piece without a table row.
int equipPower(const PowerPiece& piece);

/// The hero's power before rounding: his level by quality and stars, his skill, his soldiers' skills, his souls and
/// his pieces. 0 for a hero without a table row.
double heroPower(const HeroPowerParts& parts);

/// The power of a hero and the soldiers he leads: his own, rounded down, and that of so many of his soldiers at their
/// level (none without a row for that level). The figure that a march, a lent hero or a report shows.
int64_t armyPower(const HeroPowerParts& hero, int soldierLevel, int soldiers);
