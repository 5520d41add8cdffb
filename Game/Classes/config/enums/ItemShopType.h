#pragma once

#include <cstdint>

/// The shop, or the tab of one, that a shop entry is sold in.
enum class ITEM_SHOP_TYPE : int32_t {
    Other = 0,
    Resource = 1,
    War = 2,
    Buff = 3,
    CityBoost = 4,
    Food = 5,
    Wood = 6,
    Iron = 7,
    VipPoints = 9,
    VipTime = 10,
    MarchSpeedUp = 11,
    MarchRecall = 12,
    Relocation = 13,
    DragonTab1 = 15,
    DragonTab2 = 16,
    DragonTab3 = 17,
    DragonTab4 = 18,
    Energy = 19,
    RealmMigration = 20,
    LeagueTab1 = 21,
    LeagueTab2 = 22,
    LeagueTab3 = 23,
    LeagueTab4 = 24,
    LeagueRecall = 25,
    Crystal = 26,
    /// No entry has this type: it stands for the hot entries of every shop.
    Hot = 27,
};

/// Shop entries by id.
struct ItemShop {
    /// The shop id of an item that no shop sells.
    static constexpr int INVALID_SHOP_ID = 0;
};
