#pragma once

#include <cstdint>

/// How a city building's display and menu behave.
enum class ModelType : int32_t {
    Plain = 0,
    Resource = 1,
    TroopTraining = 2,
    Hospital = 3,
    Trap = 4,
    Research = 5,
    TokenShop = 6,
    WishingPool = 7,
    Market = 8,
    EventCentre = 9,
    Pub = 10,
    Wall = 11,
};
