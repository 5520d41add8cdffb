#pragma once

#include <cstdint>

enum class E_PVE_DIFFICULTY : int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    /// Not played as a campaign: the chapters that hold the world monsters' line-ups.
    Monsters = 3,
};
