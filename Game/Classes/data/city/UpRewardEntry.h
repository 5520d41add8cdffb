#pragma once

#include <cstdint>

/// A level-up of the lord or of the city whose rewards are to be shown.
struct UpRewardEntry {
    /// `kind` of a level-up of the city; any other is the lord's.
    static constexpr int32_t kCity = 2;

    /// The new level.
    int32_t level = 0;
    int32_t kind = 0;
};
