#pragma once

#include "config/enums/AttributeNumber.h"

/// The state of the hero draws.
struct ClientDrawInfo {
    int freeDrawCount = 0;
    /// The paid single draw costs nothing while one of these is left and ready.
    int freeGoldDrawCount = 0;
    /// On the local second clock; 0 when none is pending.
    int freeDrawReadyTime = 0;
    int freeGoldDrawReadyTime = 0;
    /// How many there are in a day.
    int freeDrawLimit = 0;
    int freeGoldDrawLimit = 0;
    AttributeNumber oneDrawCostType = AttributeNumber::None;
    int oneDrawCost = 0;
    AttributeNumber tenDrawCostType = AttributeNumber::None;
    int tenDrawCost = 0;
    int tenDrawsToday = 0;
    int oneDrawsToday = 0;
};
