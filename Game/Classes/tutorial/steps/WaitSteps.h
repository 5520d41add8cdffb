#pragma once

#include "Engine/core/Geometry.h"

/// Where the world map looks next while the tutorial searches for a resource field: 8 tiles from `centre` along y
/// when `first` is even, else along x; forwards when `second` is even, else backwards.
engine::Vec2 nudgedMapCentre(engine::Vec2 centre, long first, long second);
