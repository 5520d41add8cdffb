#pragma once

#include "Engine/core/Geometry.h"
#include <functional>

/// The world map.
class RurerevMap {
public:
    static RurerevMap* getInstance();
    /// The tile of the player's castle.
    static engine::Vec2 getSelfPos();

    void preload();

    /// Whether the world map is shown.
    bool isVisible() const;
    /// Switches from the city to the world map.
    void enterBigMap(std::function<void()> before, std::function<void()> after);
    void close();
    /// Ends the map's scrolling.
    void onLeaveScroll();
};
