#pragma once

#include "Engine/core/Geometry.h"

/// Where the world map looks next while the tutorial searches for a resource field: 8 tiles from `centre` along y
/// when `first` is even, else along x; forwards when `second` is even, else backwards.
engine::Vec2 nudgedMapCentre(engine::Vec2 centre, long first, long second);

/// Where the search for a resource field looks next from `centre` when the view shows none: nudged as above, or the
/// player's castle at `home` when the nudge would take the view farther than `reach` tiles from it. A view that the
/// player has dragged far away comes home, and the search keeps to the fields a first march can reach.
engine::Vec2 nextFieldLook(engine::Vec2 centre, engine::Vec2 home, float reach, long first, long second);
