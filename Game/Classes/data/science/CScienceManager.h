#pragma once

/// The player's research.
class CScienceManager {
public:
    static CScienceManager* singleton();
};
