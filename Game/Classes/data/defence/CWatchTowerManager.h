#pragma once

/// The marches that are heading for the city.
class CWatchTowerManager {
public:
    static CWatchTowerManager* singleton();
};
