/*
 * Parses world map files once and answers ground and block queries from tables held in one static
 * WorldMapData. On a first parse, cache has HackTMXMapInfo keep the layer named normal, turn the
 * layer named block into bits and a legend, and remove it before a map is built from the parse.
 * The queries by tile read those tables and need no map node.
 */
#include "map/world/CachedTMXTileMap.h"

#include <unordered_map>

namespace {

/// What the world map file leaves behind once it is parsed; kept for the run, across soft restarts.
struct WorldMapData {
    std::unordered_map<std::string, CachedTMXTileMap::CacheEntry> cache;
    engine::Ref<engine::TMXLayerInfo> ground;
    int blockWidth = 0;
    int blockHeight = 0;
    std::map<uint16_t, int> legend;
    std::vector<uint8_t> bits;
    engine::Ref<CachedTMXTileMap> stored;
};

WorldMapData& data()
{
    static WorldMapData world;
    return world;
}

} // namespace

CachedTMXTileMap* CachedTMXTileMap::create(const std::string& file, unsigned blockDepth)
{
    // A stored map wins over the arguments: file and blockDepth are ignored while one is set.
    if (CachedTMXTileMap* stored = data().stored)
        return stored;
    const CacheEntry* entry = cache(file);
    if (!entry)
        return nullptr;
    auto* map = engine::create<CachedTMXTileMap>();
    map->setBlockDepth(blockDepth);
    map->buildWithMapInfo(entry->mapInfo);
    return map;
}

const CachedTMXTileMap::CacheEntry* CachedTMXTileMap::cache(const std::string& file)
{
    WorldMapData& world = data();
    if (const auto found = world.cache.find(file); found != world.cache.end())
        return &found->second;

    engine::Ref<engine::TMXMapInfo> parsed = engine::TMXMapInfo::create(file);
    if (!parsed)
        return nullptr;
    std::vector<uint8_t> bits;
    const bool hasBlockLayer = HackTMXMapInfo(*parsed).trimBlockLayer(bits);
    if (hasBlockLayer)
        world.bits = std::move(bits);
    // The pointer stays valid while other files are added, since unordered_map does not move its
    // elements, but not past forgetParses.
    return &world.cache.emplace(file, CacheEntry{file, std::move(parsed)}).first->second;
}

void CachedTMXTileMap::forgetParses()
{
    data() = {};
}

void CachedTMXTileMap::setStoredMap(CachedTMXTileMap* map)
{
    data().stored = map;
}

CachedTMXTileMap* CachedTMXTileMap::getStoredMap()
{
    return data().stored;
}

int CachedTMXTileMap::getGroundClass(int x, int y)
{
    const WorldMapData& world = data();
    const engine::TMXLayerInfo* ground = world.ground;
    if (!ground)
        return -1;
    // Setting the lowest bit moves an even sum to the next odd one, so 6 and 7 both read column 7.
    // The range check comes after, because this step can leave the layer: with a width of 7, 6
    // becomes 7 and gives -1.
    const int column = (x + kLayerMargin) | 1;
    const int row = (y + kLayerMargin) | 1;
    if (column < 0 || row < 0 || column >= ground->width || row >= ground->height)
        return -1;
    // The ground is read with the layer's width; the block layer's only matters where the two agree, as they do.
    const uint16_t value = ground->tiles[static_cast<size_t>(column) + static_cast<size_t>(ground->width) * row];
    const auto found = world.legend.find(value);
    return found == world.legend.end() ? -1 : found->second;
}

bool CachedTMXTileMap::isTileBlocked(int x, int y)
{
    const WorldMapData& world = data();
    // Without a table no tile is blocked, while with one every tile outside it is.
    if (world.bits.empty())
        return false;
    const int column = x + kLayerMargin;
    const int row = y + kLayerMargin;
    if (column < 0 || row < 0 || column >= world.blockWidth || row >= world.blockHeight)
        return true;
    // With a width of 10, column 3 of row 2 is bit 23, the highest bit of byte 2.
    const size_t bit = static_cast<size_t>(world.blockWidth) * static_cast<size_t>(row) + static_cast<size_t>(column);
    return (world.bits[bit / 8] >> (bit % 8) & 1) != 0;
}

const engine::TMXLayerInfo* CachedTMXTileMap::getGroundLayer()
{
    return data().ground;
}

int CachedTMXTileMap::getBlockLayerWidth()
{
    return data().blockWidth;
}

int CachedTMXTileMap::getBlockLayerHeight()
{
    return data().blockHeight;
}

const std::map<uint16_t, int>& CachedTMXTileMap::getLegend()
{
    return data().legend;
}

const std::vector<uint8_t>& CachedTMXTileMap::getBlockBits()
{
    return data().bits;
}

bool HackTMXMapInfo::trimBlockLayer(std::vector<uint8_t>& bits)
{
    auto& layers = m_mapInfo.layers;
    for (const auto& layer : layers) {
        if (layer->name == "normal") {
            data().ground = layer;
            break;
        }
    }
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        if ((*layer)->name == "block") {
            // The layer is read before it is erased, as the list may hold its last reference.
            getLayerBitBoolTable(**layer, bits);
            layers.erase(layer);
            return true;
        }
    }
    return false;
}

void HackTMXMapInfo::getLayerBitBoolTable(const engine::TMXLayerInfo& layer, std::vector<uint8_t>& bits)
{
    WorldMapData& world = data();
    const int width = layer.width;
    const int height = layer.height;
    world.blockWidth = width;
    world.blockHeight = height;

    // Each top row lists the tile values of one class up to its first 0, and the class is the
    // row's number. Rows starting 5, 6, 0 and 9, 0 map 5 and 6 to 0 and 9 to 1; a row starting
    // with 0 ends the legend.
    world.legend.clear();
    for (int row = 0; row < CachedTMXTileMap::kLegendRows && row < height; ++row) {
        const uint16_t* tiles = layer.tiles.data() + static_cast<size_t>(row) * width;
        if (width == 0 || tiles[0] == 0)
            break;
        for (int column = 0; column < width && tiles[column] != 0; ++column)
            world.legend[tiles[column]] = row;
    }

    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Rounds up to whole bytes, so 20 tiles take 3. The legend's own cells are included and so
    // read as blocked.
    bits.assign((count + 7) / 8, 0);
    for (size_t tile = 0; tile < count; ++tile) {
        if (layer.tiles[tile] != 0)
            bits[tile / 8] = static_cast<uint8_t>(bits[tile / 8] | 1U << (tile % 8));
    }
}
