#pragma once

#include <cstdint>

/// The work going on at a city building. One byte on the wire.
enum class BuildingState : int32_t {
    Idle = 0,
    Building = 1,
    Upgrading = 2,
    Removing = 3,
};
