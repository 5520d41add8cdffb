#pragma once

#include <cstdint>

/// The kinds of city building; the key of every building table.
enum class BuildingType : int32_t {
    None = 0,
    TownHall = 1,
    Wall = 2,
    Tower = 3,
    WatchTower = 4,
    Storehouse = 5,
    Pub = 6,
    TokenShop = 7,
    EventCentre = 8,
    Expedition = 13,
    Research = 21,
    Forge = 22,
    TrapWorks = 23,
    WishingPool = 24,
    Embassy = 25,
    Market = 26,
    WarHall = 27,
    WalkTroops = 28,
    HorseTroops = 29,
    SkyTroops = 30,
    CarTroops = 31,
    Sawmill = 51,
    Farm = 52,
    IronMine = 53,
    SilverMine = 54,
    TroopTraining = 55,
    Hospital = 56,
    EmptyPlace = 100,
    /// Also counts as an empty place.
    Uninitialised = 101,
};
