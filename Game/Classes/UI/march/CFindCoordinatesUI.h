#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Takes a kingdom and a tile to go to on the world map.
class CFindCoordinatesUI : public UnbuiltDialog<CFindCoordinatesUI> {
public:
    /// What it starts with.
    struct ShowData {
        int server = 0;
        int x = 0;
        int y = 0;
    };
};
