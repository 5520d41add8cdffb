#pragma once

#include "map/tmx/TMXTiledMap.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The world map's one map node. Its file is parsed once per run and kept; the layer "block", which marks the tiles
/// that cannot be built on, is taken out of it and kept as one bit per tile with the ground-class legend of its first
/// rows.
class CachedTMXTileMap : public sseasy::TMXTiledMap {
public:
    struct CacheEntry {
        std::string file;
        engine::Ref<engine::TMXMapInfo> mapInfo;
    };

    /// The world map's own file.
    static constexpr const char* kWorldMapFile = "map/big_map.tmx";
    /// Server tiles lie this far inside the map file's layers.
    static constexpr int kLayerMargin = 40;
    /// The legend is read from at most this many rows.
    static constexpr int kLegendRows = 10;

    /// The world map's stored node when there is one, else a new node of that depth from the cached parse; null
    /// when the file does not parse.
    static CachedTMXTileMap* create(const std::string& file, unsigned blockDepth);
    /// The parse of a file, made and trimmed on the first call for its name. Null, and nothing kept, when the file
    /// does not parse.
    static const CacheEntry* cache(const std::string& file);

    /// Lets go of every parse, of what was taken out of the "block" layer and of the stored node, so that the next
    /// call parses again as the first of a run does. The game never does; a test of the cache does, after the tests
    /// of its run that parsed other files.
    static void forgetParses();

    /// The node that the world map keeps across its shows; `create` hands it out while it is set.
    static void setStoredMap(CachedTMXTileMap* map);
    static CachedTMXTileMap* getStoredMap();

    /// The class of the ground under a server tile, from the "normal" layer at ((x + 40) | 1, (y + 40) | 1); -1 when
    /// the value is not in the legend, the cell lies outside the layer or there is no such layer.
    static int getGroundClass(int x, int y);
    /// Whether a server tile may not be built on. Without a "block" layer nothing is blocked; a tile outside it is.
    static bool isTileBlocked(int x, int y);

    /// The raw data behind those two, for tests and tools.
    static const engine::TMXLayerInfo* getGroundLayer();
    static int getBlockLayerWidth();
    static int getBlockLayerHeight();
    static const std::map<uint16_t, int>& getLegend();
    /// One bit per tile of the "block" layer, tile 8j + k in bit k of byte j; empty without that layer.
    static const std::vector<uint8_t>& getBlockBits();
};

/// What the cache does to a fresh parse: keeps the ground layer, and turns the "block" layer into bits and a legend.
class HackTMXMapInfo {
public:
    explicit HackTMXMapInfo(engine::TMXMapInfo& mapInfo) : m_mapInfo(mapInfo) {}

    /// Records the ground layer and removes the "block" layer; false when there is none, and then no table is made.
    bool trimBlockLayer(std::vector<uint8_t>& bits);
    /// Records the layer's width, height and legend, and fills the bit table, rounded up to whole bytes.
    void getLayerBitBoolTable(const engine::TMXLayerInfo& layer, std::vector<uint8_t>& bits);

private:
    engine::TMXMapInfo& m_mapInfo;
};
