#pragma once

#include <cstdint>

/// What an item is, which also decides what its row's value means. A file may hold other numbers.
enum class ItemType : int32_t {
    None = 0,
    /// Holds the contents of the box table's row of the same id.
    Box = 1,
    /// The value is a buff id.
    Boost = 2,
    /// The value is an ItemFunctionType.
    Function = 3,
    HeroExperience = 4,
    /// The value is the seconds saved.
    SpeedUp = 5,
    MarchSpeedUp = 6,
    /// The sub-type is a SoulItemType.
    Soul = 7,
    HeroChip = 8,
    SkillExperience = 9,
    /// Only ever spent as part of some other cost.
    Ingredient = 10,
    /// The value is the hero that joins.
    Hero = 11,
    Worker = 13,
    /// The sub-type is the material's family.
    EquipMaterial = 15,
    /// `ToItem` is the equipment that it makes.
    EquipScroll = 16,
    /// `ToItem` is the scroll that the pieces make.
    EquipScrollPiece = 17,
};

enum class ItemFunctionType : int32_t {
    Rename = 0,
    ChangePortrait = 1,
    MoveCity = 2,
    Wish = 5,
    DrawOneHero = 6,
    DrawTenHeroes = 7,
    RecallMarch = 8,
    MoveCityAcrossServers = 9,
};

enum class SoulItemType : int32_t {
    /// The value is the soul that it sets into a slot.
    Embed = 11,
    StrengthenLow = 12,
    StrengthenMiddle = 13,
    StrengthenHigh = 14,
};

enum class ItemUseMode : int32_t {
    NotUsable = 0,
    OneAtATime = 1,
    InBatches = 2,
};

/// The tab of the bag that lists an item.
enum class ItemUseType : int32_t {
    All = 0,
    Resource = 1,
    War = 2,
    Other = 3,
};

inline constexpr int kItemStorageCount = 4;
inline constexpr int kBagStorage = 0;
inline constexpr int kHeroItemStorage = 3;
