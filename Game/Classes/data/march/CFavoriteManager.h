#pragma once

/// The player's map bookmarks.
class CFavoriteManager {
public:
    static CFavoriteManager* singleton();
};
