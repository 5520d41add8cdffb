#pragma once

#include "Engine/core/Geometry.h"
#include <cstdint>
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

    /// The map node's point of a tile point: the tile plus the layer's margin, through the ground layer.
    engine::Vec2 convertTileCoordToNodeCoord(engine::Vec2 tile) const;
    /// The other way, in tiles with their fractions.
    engine::Vec2 convertNodeCoordToTileCoord(engine::Vec2 node) const;
    /// Whether a castle of that owner may stand on every tile of the area.
    bool checkAreaPlacable(uint64_t ownerId, int x, int y, int width, int height) const;
    /// Whether the tile is free for that id; 0 for a wandering figure.
    bool checkPlacable(uint64_t id, int x, int y) const;
    /// Whether the map shows the player's own kingdom.
    bool isSelfServer() const;
    /// Closes the ring menu and what belongs to it, such as the castle-move preview.
    void removeMenu();
};
