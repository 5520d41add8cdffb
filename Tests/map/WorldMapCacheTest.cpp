/*
 * Writes small tile map files as assets, has CachedTMXTileMap parse them, and checks what it
 * keeps: the parsed map, the legend of ground classes and the bits of blocked tiles. Grids go from
 * Rows through csv, layer and putMap into a file under resource/map/, which the tests then name
 * without the leading resource/. The legend, block bits and tile queries are static and take no
 * file name, so a test has to call cache for its map before it asks them anything. The last test
 * reads the sample world map instead of a file of its own.
 */
#include "map/world/CachedTMXTileMap.h"

#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"
#include "map/tmx/TMXLayer.h"

using namespace engine;

namespace {

using Rows = std::vector<std::vector<uint32_t>>;

// The comma depends on whether any text has been written yet, not on the column, so the first tile
// of a later row is also set off from the last tile of the row before, and nothing trails at the
// end.
std::string csv(const Rows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (const uint32_t tile : row)
            text += (text.empty() ? "" : ",") + std::to_string(tile);
    }
    return text;
}

// The outer vector holds the rows, so a cell is addressed as [y][x]. Tile 0 stands for an empty
// cell.
Rows blank(int width, int height)
{
    return Rows(static_cast<size_t>(height), std::vector<uint32_t>(static_cast<size_t>(width), 0));
}

// The size is taken from the first row, so there must be at least one row (at(0) throws otherwise)
// and the others must be equally long for the tile count to match the width and height written.
std::string layer(const std::string& name, const Rows& rows)
{
    const std::string size =
        "width=\"" + std::to_string(rows.at(0).size()) + "\" height=\"" + std::to_string(rows.size()) + "\"";
    return "<layer name=\"" + name + "\" " + size + "><data encoding=\"csv\">" + csv(rows) + "</data></layer>";
}

// The width and height given here go to the map element alone; each layer carries its own, so the
// caller keeps the two in step. Writing a name again replaces the earlier file, but a parse
// already kept is not touched by that.
void putMap(const std::string& file, const std::vector<std::string>& layers, int width, int height)
{
    std::string text = "<map orientation=\"isometric\" width=\"" + std::to_string(width) + "\" height=\"" +
                       std::to_string(height) + R"(" tilewidth="64" tileheight="32">
  <tileset firstgid="1" name="g" tilewidth="64" tileheight="32"><image source="tiles.png" width="256" height="32"/></tileset>)";
    for (const std::string& part : layers)
        text += part;
    TestFiles::putAsset("resource/map/" + file, text + "</map>");
}

/// Each test meets the cache as the first of a run does, and the parses of its files end with it.
class WorldMapCache : public SceneTest {
protected:
    WorldMapCache()
    {
        // The parses are static and outlive a test, so they are dropped before the first file is
        // written.
        CachedTMXTileMap::forgetParses();
        TestFiles::putAsset(
            "resource/map/tiles.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="32"><rect width="256" height="32" fill="#7a5"/></svg>)");
    }
    ~WorldMapCache() override { CachedTMXTileMap::forgetParses(); }
};

} // namespace

TEST_F(WorldMapCache, TurnsTheBlockLayerIntoALegendAndOneBitATile)
{
    // 11 x 12 tiles do not fill whole bytes: the last four tiles still count.
    Rows block = blank(11, 12);
    // Row 0 puts 5 and 6 in class 0 and stops at the gap, leaving out 9. Row 1 gives 7 class 1 and
    // leaves out 8. Row 2 starts with 0 and ends the legend, so the 6 in row 3 does not move that
    // tile to class 3.
    block[0] = {5, 6, 0, 9, 0, 0, 0, 0, 0, 0, 0};
    block[1] = {7, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    block[2] = {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    block[3] = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    block[11][10] = 1;
    putMap("legend.tmx", {layer("normal", blank(11, 12)), layer("block", block), layer("normal2", blank(11, 12))}, 11,
           12);

    const CachedTMXTileMap::CacheEntry* entry = CachedTMXTileMap::cache("map/legend.tmx");
    ASSERT_TRUE(entry);
    EXPECT_EQ(CachedTMXTileMap::getLegend(), (std::map<uint16_t, int>{{5, 0}, {6, 0}, {7, 1}}))
        << "a row ends at its first 0; the legend ends at a row that starts with one";
    EXPECT_EQ(CachedTMXTileMap::getBlockLayerWidth(), 11);
    const std::vector<uint8_t>& bits = CachedTMXTileMap::getBlockBits();
    // 132 tiles need 16.5 bytes, rounded up to 17. Bits fill from the lowest: tiles 0, 1 and 3 of
    // the first row make 0b1011, and tile 11 * 11 + 10 = 131 is bit 3 of byte 16.
    ASSERT_EQ(bits.size(), 17U);
    EXPECT_EQ(bits[0], 0b1011);
    EXPECT_EQ(bits[16], 0b1000) << "tile 131, the last";
    // The block layer is taken out of the parsed map once its data is read, so normal2 moves up
    // from index 2 to 1.
    EXPECT_EQ(entry->mapInfo->findLayer("block"), nullptr);
    ASSERT_EQ(entry->mapInfo->layers.size(), 2U);
    EXPECT_EQ(entry->mapInfo->layers[1]->name, "normal2");

    EXPECT_EQ(CachedTMXTileMap::cache("map/legend.tmx"), entry) << "parsed once";
}

TEST_F(WorldMapCache, ReadsNoMoreThanTenLegendRows)
{
    // Rows 0 to 11 start with tiles 1 to 12, with no empty row to end the legend; only the limit
    // keeps tile 11, in row 10, out.
    Rows block = blank(4, 12);
    for (uint32_t row = 0; row < 12; ++row)
        block[row] = {row + 1, 0, 0, 0};
    putMap("rows.tmx", {layer("block", block)}, 4, 12);
    ASSERT_TRUE(CachedTMXTileMap::cache("map/rows.tmx"));
    EXPECT_EQ(CachedTMXTileMap::getLegend().size(), 10U);
    EXPECT_EQ(CachedTMXTileMap::getLegend().count(11), 0U);
}

TEST_F(WorldMapCache, AnswersGroundClassAndBlockedTilesWithinTheLayersOnly)
{
    // Tile (0, 0) lies at cell (40, 40), so a layer of 48 leaves room for tiles 0 to 7 on each
    // axis.
    Rows ground = blank(48, 48);
    // Tile (1, 2) goes to cell (41, 42), made odd (41, 43), which holds 7 and so has class 1. Tile
    // (1, 4) reads the empty cell (41, 45).
    ground[41][41] = 5;
    ground[43][41] = 7;
    Rows block = blank(48, 48);
    block[0][0] = 5;
    block[1][0] = 7;
    block[40 + 2][40 + 3] = 1;
    putMap("ground.tmx", {layer("normal", ground), layer("block", block)}, 48, 48);
    ASSERT_TRUE(CachedTMXTileMap::cache("map/ground.tmx"));

    struct Case {
        int x;
        int y;
        int groundClass;
    };
    // Both cell coordinates are made odd: (0, 0) and (1, 1) read cell (41, 41).
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 2, 1}, Case{0, 3, 1}, Case{1, 4, -1}, Case{-100, 0, -1},
                          Case{0, 65535, -1}, Case{7, 7, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(CachedTMXTileMap::getGroundClass(c.x, c.y), c.groundClass);
    }
    EXPECT_TRUE(CachedTMXTileMap::isTileBlocked(3, 2));
    EXPECT_FALSE(CachedTMXTileMap::isTileBlocked(2, 3));
    EXPECT_TRUE(CachedTMXTileMap::isTileBlocked(-50, 0)) << "off the layer";
    // 65535 + 40 cut to 16 bits would be 39, a free cell on the layer, so the sum has to be made
    // in a wider type.
    EXPECT_TRUE(CachedTMXTileMap::isTileBlocked(0, 65535));
}

TEST_F(WorldMapCache, WithoutTheLayersNothingIsBlockedAndThereIsNoGround)
{
    putMap("bare.tmx", {layer("normal2", blank(48, 48))}, 48, 48);
    ASSERT_TRUE(CachedTMXTileMap::cache("map/bare.tmx"));
    // A missing block layer blocks nothing, unlike a tile beyond the edge of a layer that is
    // there.
    EXPECT_FALSE(CachedTMXTileMap::isTileBlocked(3, 2));
    EXPECT_EQ(CachedTMXTileMap::getGroundClass(1, 1), -1);
}

TEST_F(WorldMapCache, AFileThatDoesNotParseGivesNoMapAndIsNotKept)
{
    TestFiles::putAsset("resource/map/broken.tmx", "<map width=\"2\" height=\"2\"><layer name=\"normal\"");
    EXPECT_EQ(CachedTMXTileMap::cache("map/broken.tmx"), nullptr);
    EXPECT_EQ(CachedTMXTileMap::create("map/broken.tmx", 6), nullptr);

    // The same name is read again without forgetParses, so a failed parse must leave no entry
    // behind.
    putMap("broken.tmx", {layer("normal", blank(4, 4))}, 4, 4);
    EXPECT_TRUE(CachedTMXTileMap::cache("map/broken.tmx")) << "mended, it is read";
}

TEST_F(WorldMapCache, BuildsMapsFromTheOneParseAndHandsOutTheStoredOne)
{
    putMap("built.tmx", {layer("normal", blank(16, 16)), layer("block", blank(16, 16))}, 16, 16);
    CachedTMXTileMap* first = CachedTMXTileMap::create("map/built.tmx", 6);
    CachedTMXTileMap* second = CachedTMXTileMap::create("map/built.tmx", 5);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getLayer("normal")->getTiles(), second->getLayer("normal")->getTiles()) << "shared, not copied";
    EXPECT_EQ(second->getLayer("normal")->getBlockDepth(), 5);
    EXPECT_EQ(first->getLayer("block"), nullptr);

    CachedTMXTileMap::setStoredMap(first);
    EXPECT_EQ(CachedTMXTileMap::create("map/built.tmx", 6), first);
    // The stored map is static too: left set, it would be handed to a later create after this
    // test's nodes are gone.
    CachedTMXTileMap::setStoredMap(nullptr);
}

TEST_F(WorldMapCache, TheSampleWorldMapHasItsLayersAndLegend)
{
    const CachedTMXTileMap::CacheEntry* entry = CachedTMXTileMap::cache(CachedTMXTileMap::kWorldMapFile);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mapInfo->getMapSize(), Size(1280, 1280));
    for (const char* name : {"normal", "normal2", "map_ground_1", "map_ground_2", "map_ground_3"})
        EXPECT_TRUE(entry->mapInfo->findLayer(name)) << name;
    EXPECT_EQ(CachedTMXTileMap::getBlockLayerWidth(), 1280);
    EXPECT_EQ(CachedTMXTileMap::getBlockBits().size(), 1280U * 1280U / 8);
    int classes[4] = {};
    // Steps of 7 give 172 * 172 samples, all within the layer, as 1197 + 40 is below 1280.
    for (int y = 0; y < 1200; y += 7) {
        for (int x = 0; x < 1200; x += 7) {
            const int kind = CachedTMXTileMap::getGroundClass(x, y);
            if (kind >= 0 && kind < 4)
                ++classes[kind];
        }
    }
    for (const int count : classes)
        EXPECT_GT(count, 100) << "every class of ground is met";
    // Column -1 is cell 39, still on the layer, so this answer comes from the block bits and not
    // from the range check.
    EXPECT_TRUE(CachedTMXTileMap::isTileBlocked(-1, 0)) << "the margin";
}
