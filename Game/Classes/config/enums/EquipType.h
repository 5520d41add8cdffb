#pragma once

#include <cstdint>

/// The slot that a piece of equipment is worn in. A hero's list holds slot n at index n - 1.
enum class EquipType : int32_t {
    Weapon = 1,
    Armour = 2,
    Shoes = 3,
    Accessory = 4,
};

inline constexpr int kEquipSlotCount = 4;
inline constexpr int kHighestEquipQuality = 4;
