#pragma once

#include "Engine/core/Geometry.h"
#include "unbuilt/UnbuiltDialog.h"

namespace engine {
class Node;
}

/// The world map's own controls, beside the main screen.
class CMapSwitchUI : public UnbuiltDialog<CMapSwitchUI> {
public:
    void setUIVisible(bool visible);
    /// Shows the tile at the view's centre.
    void setPosition(int x, int y);
    /// The arrow towards the player's castle, `distance` tiles away at `target` in world space.
    void showNaviArrow(bool shown, float distance, engine::Vec2 target);
    /// After the remembered search level of a kind was reset.
    void updateMonsterSearchTab();

    // What the map shows and hides itself: the arrow's panel, and the cover and button of a foreign realm.
    engine::Node* getArrowArea() const;
    engine::Node* getLayerMask() const;
    engine::Node* getGoHomeButton() const;
};
