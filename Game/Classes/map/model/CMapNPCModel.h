#pragma once

#include "map/model/CModelCSB.h"

/// A small figure that wanders over the world map: it stands idle for a few seconds, walks to a free tile nearby, and
/// so on for as long as it is on the map.
class CMapNPCModel : public CModelCSB {
public:
    static constexpr float kSecondsPerTile = 4;

    /// Empty when the type has no model.
    static CMapNPCModel* create(int type);

    void initModel(int type);
    /// Idles, then walks.
    void wait();
    /// Walks to a free neighbouring tile, then idles.
    void run();
    /// Starts with either, idling more often.
    void startRun();

    /// The 24 tiles around a tile, row by row.
    static std::vector<engine::Vec2> neighbourhood(engine::Vec2 tile);
};
