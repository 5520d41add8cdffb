#pragma once

#include "config/Table.h"

#include <map>

/// Which worlds border on which.
class MapNeighbourConfig : public Table<MapNeighbourConfig> {
public:
    /// World ids; 0 where there is none.
    struct Info {
        int left = 0;
        int above = 0;
        int right = 0;
        int below = 0;
    };

    MapNeighbourConfig() { initialize(); }
    static MapNeighbourConfig* getInstance() { return singleton(); }

    /// False when the file cannot be parsed.
    bool initialize();
    const Info* getInfo(int worldId) const { return findRow(m_worlds, worldId); }

private:
    std::map<int, Info> m_worlds;
};
