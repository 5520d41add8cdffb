#pragma once

/// The player's troops, with their training and healing.
class CFairyManager {
public:
    static CFairyManager* singleton();
};
