#pragma once

#include <cstdint>

/// The kinds of timed job that items and gold speed up.
enum class itemSpeedUpType : int32_t {
    None = 0,
    Building = 1,
    Training = 2,
    Healing = 3,
    Research = 4,
    Traps = 5,
};
