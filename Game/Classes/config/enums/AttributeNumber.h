#pragma once

#include <cstdint>

/// The player's resources and counters. Costs and rewards in tables and messages use the same numbers.
enum class AttributeNumber : int32_t {
    None = 0,
    Gold = 1,
    /// Sent with the full record; no feature reads it.
    Reserved2 = 2,
    Food = 3,
    Wood = 4,
    Iron = 5,
    Silver = 6,
    Energy = 7,
    DragonTokens = 8,
    LeagueHonour = 9,
    VipPoints = 10,
    ReserveSoldiers = 12,
    /// Only ever a reward kind.
    VipTime = 13,
    /// Wishes at the wishing pool; only ever a reward kind.
    Wishes = 14,
    /// Sent with the full record; no feature reads it.
    Reserved16 = 16,
    /// The kind of the world map's training fields, which yield hero experience.
    Training = 17,
    WoundedSoldiers = 18,
    EquipUpgradePoints = 22,
    Trophies = 23,
    LordLevel = 50,
    /// Sent with the full record; no feature reads it.
    Reserved51 = 51,
    HeadId = 52,
    BattlePower = 53,
    GoldCharged = 54,
    VipLevel = 55,
    /// Marches that count against the march limit besides the hero queues.
    OtherMarches = 57,
    LastStored = 61,
    /// Not stored: tells listeners that the full record has arrived.
    All = 62,

    // In a list of needs these stand for seconds to be paid for.
    BuildTime = 101,
    ResearchTime = 102,
    TroopTime = 104,
    TrapTime = 105,
};

/// Timers and levels that the player keeps besides the attributes.
enum class ExtraAttributeNumber : uint32_t {
    CityDurability = 12,
    VipEndTime = 20,
    LeagueCoolDown = 21,
    HighestMonsterKilled = 24,
    CityDefenceCoolDown = 25,
    HighestEliteKilled = 34,
    /// Not stored: tells listeners that the full list has arrived.
    All = 35,
};

/// Whether the game has a use for the extra attribute: those it names and no other are kept.
constexpr bool isNamedExtraAttribute(ExtraAttributeNumber attribute)
{
    using enum ExtraAttributeNumber;
    switch (attribute) {
    case CityDurability:
    case VipEndTime:
    case LeagueCoolDown:
    case HighestMonsterKilled:
    case CityDefenceCoolDown:
    case HighestEliteKilled:
        return true;
    case All:
        break;
    }
    return false;
}
