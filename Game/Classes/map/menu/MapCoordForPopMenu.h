#pragma once

#include "Engine/core/Object.h"

/// The tile that a ring menu of the world map belongs to, kept as the menu's user object. (-1, -1) for a menu that
/// belongs to no tile, such as a march's.
class MapCoordForPopMenu : public engine::Object {
public:
    MapCoordForPopMenu(int tileX, int tileY) : x(tileX), y(tileY) {}

    /// Whether the menu stands on a tile whose neighbours' name plates it hides.
    bool onTile() const { return x > 0 && y > 0; }

    int x = -1;
    int y = -1;
};
