#pragma once

/// The keys of a hero's or soldier's limits, which an effect's own limits are matched against.
enum UnitLimit : int {
    kLimitRace = 1,
    kLimitArmyType = 2,
    kLimitRange = 3,
};
