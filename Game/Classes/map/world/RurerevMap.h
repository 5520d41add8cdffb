#pragma once

#include "Engine/core/Geometry.h"

/// The world map.
class RurerevMap {
public:
    static RurerevMap* getInstance();
    /// The tile of the player's castle.
    static engine::Vec2 getSelfPos();

    void preload();
};
