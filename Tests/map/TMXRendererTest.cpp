/*
 * Checks how a tile layer is split into blocks, culled and turned into quads. Each test builds a
 * map from XML text, culls it with updateBlocks to get the blocks that meet the view, and draws
 * those blocks, because quads and index ranges exist only after a draw. When a tile is edited, the
 * layer is drawn before its blocks so that the change reaches them. Build counters and primitive
 * counts then show whether a block was rebuilt or only had its indices rewritten.
 */
#include "map/tmx/TMXBlock.h"
#include "map/tmx/TMXLayer.h"
#include "map/tmx/TMXTiledMap.h"

#include "Engine/core/MissingResources.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/render/TextureCache.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"

#include <algorithm>

using namespace engine;
using sseasy::TMXBlock;
using sseasy::TMXLayer;
using sseasy::TMXTiledMap;

namespace {

// The map texts spell out the same 10 as tile width and height, so the two have to change
// together.
constexpr int kTile = 10;

/// Square tiles of 10 points in a picture of four, the fourth one animated.
std::string squareMap(int width, int height, const std::vector<uint32_t>& tiles, const std::string& layerExtras = "")
{
    // Tiles run row by row from the top left, so the tile at (x, y) is entry x + y * width.
    std::string csv;
    for (size_t i = 0; i < tiles.size(); ++i)
        csv += (i ? "," : "") + std::to_string(tiles[i]);
    const std::string size = "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
    // Ids inside a tileset start at 0 while the layer's numbers start at firstgid, so the animated
    // picture with id 3 is tile 4 in the data. layerExtras goes inside the layer element ahead of
    // its data, where properties belong.
    return "<map orientation=\"orthogonal\" " + size + R"( tilewidth="10" tileheight="10">
  <tileset firstgid="1" name="t" tilewidth="10" tileheight="10"><image source="tiles.png" width="40" height="10"/>
    <tile id="3"><animation><frame tileid="3" duration="100"/><frame tileid="0" duration="100"/></animation></tile>
  </tileset>
  <layer name="normal" )" +
           size + ">" + layerExtras + "<data encoding=\"csv\">" + csv + "</data></layer></map>";
}

std::vector<uint32_t> filled(int width, int height, uint32_t tile = 1)
{
    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    return std::vector<uint32_t>(static_cast<size_t>(width) * height, tile);
}

// Holds the map for as long as a test uses the layer and block pointers taken from it, and logs
// each block change in the order it is reported.
class BlockRenderer : public SceneTest {
protected:
    BlockRenderer()
    {
        TestFiles::putAsset(
            "resource/map/tiles.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><rect width="40" height="10" fill="#7a5"/></svg>)");
    }

    TMXLayer* load(int width, int height, const std::vector<uint32_t>& tiles, unsigned depth,
                   const std::string& layerExtras = "")
    {
        // Replacing the map releases the one before it, so layers from an earlier load must not be
        // used afterwards.
        map = TMXTiledMap::createWithXML(squareMap(width, height, tiles, layerExtras), "map", depth);
        // ASSERT macros need a function returning void, so a failure is only noted here and
        // callers check the returned layer themselves.
        EXPECT_TRUE(map);
        TMXLayer* layer = map ? map->getLayer("normal") : nullptr;
        if (layer) {
            // The log keeps the block's origin and not its pointer, so entries can still be read
            // after the block is freed.
            layer->setBlockChangeCallback(
                [this](TMXBlock* block, bool visible) { changes.emplace_back(block->getTileRect().origin, visible); });
        }
        return layer;
    }

    /// Culls to the tiles [x0, x1) x [y0, y1), given in the layer's own tile numbering.
    static void view(TMXLayer* layer, float x0, float y0, float x1, float y1)
    {
        // The cull adds a row at the top of what it is shown, so ask for one row less.
        const Mat4& toNode = layer->getTileToNodeTransform();
        const Vec2 a = toNode.transformPoint({x0, y0 - 1});
        const Vec2 b = toNode.transformPoint({x1, y1 - 1});
        // Shrinking the rectangle by a hundredth of a point on each side keeps its edges off the
        // tile borders, where the neighbouring row or column would be met as well.
        const Vec2 inset{0.01f, 0.01f};
        // Tile rows count downwards and points upwards, so the first corner is not the lower one;
        // minimum and absolute difference put the rectangle in order.
        layer->updateBlocks({Vec2(std::min(a.x, b.x), std::min(a.y, b.y)) + inset,
                             Size(std::abs(a.x - b.x), std::abs(a.y - b.y)) - Size(0.02f, 0.02f)});
    }

    static std::vector<Vec2> blockOrigins(const TMXLayer* layer)
    {
        std::vector<Vec2> origins;
        for (const TMXBlock* block : layer->getBlocks())
            origins.push_back(block->getTileRect().origin);
        // Blocks are listed in the order they were made, which depends on the views; sorting by
        // row and then column lets a test compare against a fixed list.
        std::sort(origins.begin(), origins.end(), [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return origins;
    }

    static void drawBlocks(TMXLayer* layer)
    {
        for (TMXBlock* block : layer->getBlocks())
            block->draw(Renderer::instance(), Mat4());
    }

    static int visibleTiles(const TMXBlock* block)
    {
        int count = 0;
        // A tile is two triangles, thus six indices. Only indices count here: a quad may exist
        // without being visible.
        for (const auto& [z, primitive] : block->getPrimitives())
            count += primitive.indexCount / 6;
        return count;
    }

    Ref<TMXTiledMap> map;
    std::vector<std::pair<Vec2, bool>> changes;
};

} // namespace

TEST_F(BlockRenderer, HalvesTheLayerOncePerDepthBeyondTheFirst)
{
    struct Case {
        int width;
        unsigned depth;
        float block;
    };
    // Depth 6 means five halvings: 1280 / 32 = 40, while 1200 goes 600, 300, 150, 75 and then 37,
    // dropping the half. Depth 1 leaves the width whole.
    for (const Case& c : {Case{16, 1, 16}, Case{1280, 6, 40}, Case{1200, 6, 37}, Case{1280, 5, 80}}) {
        SCOPED_TRACE(c.width);
        auto info = makeRef<TMXLayerInfo>();
        info->width = c.width;
        info->height = 4;
        info->tiles.assign(static_cast<size_t>(c.width) * 4, 0);
        auto mapInfo = makeRef<TMXMapInfo>();
        mapInfo->tileSize = {kTile, kTile};
        auto tileset = makeRef<TMXTilesetInfo>();
        TMXLayer* layer = TMXLayer::create(tileset, info, mapInfo, c.depth);
        EXPECT_EQ(layer->getBlockSize().width, c.block);
    }
}

TEST_F(BlockRenderer, MakesTheBlocksThatTheViewMeets)
{
    TMXLayer* layer = load(16, 16, filled(16, 16), 3);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->getBlockSize(), Size(4, 4));

    // Tiles 5 and 6 lie inside the block that covers 4 to 7, so one block is enough.
    view(layer, 5, 5, 7, 7);
    EXPECT_EQ(blockOrigins(layer), (std::vector<Vec2>{{4, 4}}));
    EXPECT_EQ(changes, (std::vector<std::pair<Vec2, bool>>{{{4, 4}, true}}));

    // Tiles 3 to 5 cross the border at 4 in both directions and so touch four blocks.
    view(layer, 3, 3, 6, 6);
    EXPECT_EQ(blockOrigins(layer), (std::vector<Vec2>{{0, 0}, {4, 0}, {0, 4}, {4, 4}}));

    // Wider than a block: the middle is covered too, not only the corners.
    changes.clear();
    view(layer, 1, 9, 15, 10);
    EXPECT_EQ(layer->getBlocks().size(), 4U) << "a fifth block frees those that left the view";
    EXPECT_EQ(blockOrigins(layer), (std::vector<Vec2>{{0, 8}, {4, 8}, {8, 8}, {12, 8}}));
    const auto hidden =
        std::count_if(changes.begin(), changes.end(), [](const auto& change) { return !change.second; });
    // The four blocks of the previous view are freed, and each is reported as hidden on the way
    // out.
    EXPECT_EQ(hidden, 4);
}

TEST_F(BlockRenderer, WithFewBlocksOnlyHidesThoseThatLeftTheView)
{
    TMXLayer* layer = load(16, 16, filled(16, 16), 3);
    ASSERT_TRUE(layer);
    view(layer, 1, 1, 2, 2);
    view(layer, 9, 9, 10, 10);
    ASSERT_EQ(blockOrigins(layer), (std::vector<Vec2>{{0, 0}, {8, 8}}));
    EXPECT_FALSE(layer->getBlocks()[0]->isVisible());
    // The hide is reported after the show of the new block, which is why it is the last entry.
    EXPECT_EQ(changes.back(), std::make_pair(Vec2(0, 0), false));

    view(layer, 1, 1, 2, 2);
    // The first block was kept while hidden, so coming back shows it again instead of making
    // another.
    EXPECT_TRUE(layer->getBlocks()[0]->isVisible());
    EXPECT_EQ(changes.back(), std::make_pair(Vec2(8, 8), false));

    changes.clear();
    map->clearLayerBlock();
    EXPECT_TRUE(layer->getBlocks().empty());
    // Clearing reports both blocks, including the one that was already hidden.
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(BlockRenderer, BuildsQuadsOnceAndRewritesOnlyIndicesWhenTheViewMoves)
{
    TMXLayer* layer = load(16, 16, filled(16, 16), 3);
    ASSERT_TRUE(layer);
    view(layer, 4, 4, 6, 6);
    drawBlocks(layer);
    const TMXBlock* block = layer->getBlocks().at(0);
    // The block has 4 x 4 tiles, but the view reaches only 2 x 2 of them.
    EXPECT_EQ(visibleTiles(block), 4);

    view(layer, 4, 4, 8, 8);
    drawBlocks(layer);
    EXPECT_EQ(visibleTiles(block), 16);
    // The first draw built quads for the whole block, so widening the view from 4 to 16 tiles
    // needs new indices only.
    EXPECT_EQ(block->getQuadBuilds(), 1);
    EXPECT_EQ(block->getPrimitives().size(), 1U) << "one draw call per block";
}

TEST_F(BlockRenderer, ClearedTilesLeaveThePictureAtTheNextCullWithoutARebuild)
{
    std::vector<uint32_t> tiles(16 * 16, 0);
    tiles[5 + 5 * 16] = 1;
    tiles[6 + 5 * 16] = 2;
    TMXLayer* layer = load(16, 16, tiles, 3);
    ASSERT_TRUE(layer);
    view(layer, 4, 4, 8, 8);
    drawBlocks(layer);
    TMXBlock* block = layer->getBlocks().at(0);
    ASSERT_EQ(visibleTiles(block), 2);

    // Tile 0 means empty. The quad stays in the block and merely loses its indices, so clearing
    // costs no rebuild.
    layer->setTileGID(0, {5, 5});
    layer->draw(Renderer::instance(), Mat4());
    drawBlocks(layer);
    EXPECT_EQ(visibleTiles(block), 1);

    // The block's last tile: nothing of it may be drawn any more.
    layer->setTileGID(0, {6, 5});
    layer->draw(Renderer::instance(), Mat4());
    drawBlocks(layer);
    EXPECT_EQ(visibleTiles(block), 0);
    EXPECT_EQ(block->getQuadBuilds(), 1);
}

TEST_F(BlockRenderer, ATileGivenToAnEmptyCellOrChangedIsDrawnAnewByItsBlock)
{
    std::vector<uint32_t> tiles(16 * 16, 0);
    tiles[5 + 5 * 16] = 1;
    TMXLayer* layer = load(16, 16, tiles, 3);
    ASSERT_TRUE(layer);
    view(layer, 4, 4, 8, 8);
    drawBlocks(layer);
    TMXBlock* block = layer->getBlocks().at(0);
    ASSERT_EQ(visibleTiles(block), 1);

    // An empty cell has no quad to switch on, so unlike clearing, filling it makes the block build
    // its quads again.
    layer->setTileGID(2, {6, 5});
    layer->draw(Renderer::instance(), Mat4());
    drawBlocks(layer);
    EXPECT_EQ(visibleTiles(block), 2) << "the empty cell shows its new tile";

    // The third picture of four.
    layer->setTileGID(3, {5, 5});
    layer->draw(Renderer::instance(), Mat4());
    drawBlocks(layer);
    // The lookup uses positions inside the block: tile (5, 5) in the block at (4, 4) is (1, 1),
    // entry 1 + 1 * 4 = 5. An entry of -1 would mean no quad, and at() would then throw.
    const TMXBlock::QuadRecord& changed = block->getQuads().at(static_cast<size_t>(block->getTileToQuad()[1 + 1 * 4]));
    // The third of four pictures spans 2/4 to 3/4 of the texture's width.
    EXPECT_FLOAT_EQ(changed.topLeft.u, 0.5f);
    EXPECT_FLOAT_EQ(changed.bottomRight.u, 0.75f);
    EXPECT_EQ(visibleTiles(block), 2);
    EXPECT_EQ(block->getQuadBuilds(), 3) << "the block that holds the tile, once for each change";
}

TEST_F(BlockRenderer, AnAnimatedTileWithAnIdAbove4095IsAnimatedToo)
{
    TestFiles::putAsset(
        "resource/map/many.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="10"><rect width="1280" height="10" fill="#7a5"/></svg>)");
    // Ids from 4000 on: 4097 is the ninety-eighth picture, and it moves.
    const std::string xml = R"(<map orientation="orthogonal" width="4" height="4" tilewidth="10" tileheight="10">
  <tileset firstgid="4000" name="t" tilewidth="10" tileheight="10"><image source="many.png" width="1280" height="10"/>
    <tile id="97"><animation><frame tileid="97" duration="100"/><frame tileid="0" duration="100"/></animation></tile>
  </tileset>
  <layer name="normal" width="4" height="4"><data encoding="csv">4097,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000,4000</data></layer></map>)";
    map = TMXTiledMap::createWithXML(xml, "map", 1);
    ASSERT_TRUE(map);
    TMXLayer* layer = map->getLayer("normal");
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->isAnimatedTile(0));
    // 4097 - 4000 = 97 is the id that carries the animation; the number must come back whole,
    // though it needs more than 12 bits.
    EXPECT_EQ(layer->getTileGIDAt({0, 0}), 4097U);
    view(layer, 0, 0, 4, 4);
    drawBlocks(layer);
    TMXBlock* block = layer->getBlocks().at(0);
    EXPECT_EQ(block->getTileToQuad()[0], -1) << "no quad: it is a sprite of its block";
    EXPECT_TRUE(block->getChildByName("animation"));
    EXPECT_EQ(visibleTiles(block), 15);
}

TEST_F(BlockRenderer, PutsTheCornersOfAFlippedTileWhereTheFlipsSay)
{
    std::vector<uint32_t> tiles(4 * 4, 0);
    // The top three bits of a tile number are the horizontal, vertical and diagonal flip flags,
    // all set here; the remaining bits give tile 2, the same picture as its unflipped neighbour.
    tiles[0] = 2 | 0xE0000000U;
    tiles[1] = 2;
    TMXLayer* layer = load(4, 4, tiles, 1);
    ASSERT_TRUE(layer);
    view(layer, 0, 0, 4, 4);
    drawBlocks(layer);
    const auto& quads = layer->getBlocks().at(0)->getQuads();
    // Tile (0, 0) lies at the top: its corner is at (0, 30). Diagonal, then both swaps.
    const TMXBlock::QuadRecord& flipped = quads[0];
    EXPECT_EQ(Vec2(flipped.topLeft.x, flipped.topLeft.y), Vec2(0, 30));
    EXPECT_EQ(Vec2(flipped.bottomLeft.x, flipped.bottomLeft.y), Vec2(10, 30));
    EXPECT_EQ(Vec2(flipped.topRight.x, flipped.topRight.y), Vec2(0, 40));
    EXPECT_EQ(Vec2(flipped.bottomRight.x, flipped.bottomRight.y), Vec2(10, 40));
    const TMXBlock::QuadRecord& plain = quads[1];
    EXPECT_EQ(Vec2(plain.topLeft.x, plain.topLeft.y), Vec2(10, 30));
    // The layer is 40 points high, so row 0 reaches from 30 to 40, and column 1 from 10 to 20.
    EXPECT_EQ(Vec2(plain.bottomRight.x, plain.bottomRight.y), Vec2(20, 40));
    // The second picture of four, upside down in v as the renderer keeps it.
    EXPECT_FLOAT_EQ(plain.topLeft.u, 0.25f);
    EXPECT_FLOAT_EQ(plain.bottomRight.u, 0.5f);
    EXPECT_FLOAT_EQ(plain.topLeft.v, 1.0f);
}

TEST_F(BlockRenderer, AnAnimatedTileIsASpriteOfItsBlockAndHasNoQuad)
{
    std::vector<uint32_t> tiles(4 * 4, 1);
    // Entry 5 of a layer four wide is tile (1, 1), and number 4 is the animated picture.
    tiles[5] = 4;
    TMXLayer* layer = load(4, 4, tiles, 1);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTiles()[5], 4) << "noted beside the tile, which keeps its id";
    EXPECT_TRUE(layer->isAnimatedTile(5));
    view(layer, 0, 0, 4, 4);
    drawBlocks(layer);
    TMXBlock* block = layer->getBlocks().at(0);
    EXPECT_EQ(block->getTileToQuad()[5], -1);
    EXPECT_EQ(visibleTiles(block), 15);
    auto* sprite = dynamic_cast<Sprite*>(block->getChildByName("animation"));
    ASSERT_TRUE(sprite);
    // Column 1 starts at 10; row 1 from the top is row 2 from the bottom of four, hence 20.
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
}

TEST_F(BlockRenderer, EdgeBlocksReadNoTilesBeyondTheLayer)
{
    TMXLayer* layer = load(9, 9, filled(9, 9), 2);
    ASSERT_TRUE(layer);
    // 9 / 2 rounds down to 4, so two blocks cover tiles 0 to 7 and a third begins at 8 with a
    // single column and row inside the layer.
    ASSERT_EQ(layer->getBlockSize(), Size(4, 4));
    view(layer, 8, 8, 9, 9);
    drawBlocks(layer);
    const TMXBlock* edge = layer->getBlocks().at(0);
    EXPECT_EQ(edge->getTileRect().origin, Vec2(8, 8));
    EXPECT_EQ(visibleTiles(edge), 1);
}

TEST_F(BlockRenderer, AutomaticVertexZGivesEachRowItsOwnPrimitive)
{
    TMXLayer* layer =
        load(8, 8, filled(8, 8), 2, R"(<properties><property name="cc_vertexz" value="automatic"/></properties>)");
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->isAutomaticVertexZ());
    // Depth comes from the row: -(8 - 2) = -6 in a layer eight high, so lower rows lie nearer to
    // zero.
    EXPECT_EQ(layer->getVertexZForPos({0, 2}), -6);
    view(layer, 0, 0, 3, 3);
    drawBlocks(layer);
    const TMXBlock* block = layer->getBlocks().at(0);
    // Tiles with different depths cannot share a primitive: three visible rows give three of them,
    // with three tiles each.
    EXPECT_EQ(block->getPrimitives().size(), 3U);
    EXPECT_EQ(visibleTiles(block), 9);
}

TEST_F(BlockRenderer, SingleTileOperations)
{
    TMXLayer* layer = load(4, 4, filled(4, 4, 2), 1);
    ASSERT_TRUE(layer);
    uint16_t flags = 0;
    layer->setTileGID(3, {1, 1}, tmx::kFlipVertical);
    // The number comes back without its flip bits, which are handed out through the pointer.
    EXPECT_EQ(layer->getTileGIDAt({1, 1}, &flags), 3U);
    EXPECT_EQ(flags, tmx::kFlipVertical);

    // Asking for a tile as a sprite moves it out of the layer's array; a second request returns
    // the same sprite, and the tile's number can still be queried.
    Sprite* sprite = layer->getTileAt({2, 1});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(layer->getTileAt({2, 1}), sprite);
    EXPECT_EQ(layer->getTiles()[2 + 4], 0) << "the sprite shows the tile now";
    EXPECT_EQ(layer->getTileGIDAt({2, 1}), 2U);
    layer->removeTileAt({2, 1});
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(layer->getTileGIDAt({2, 1}), 0U);
    // A position outside the 4 x 4 layer gives null instead of reading past the array.
    EXPECT_EQ(layer->getTileAt({7, 7}), nullptr);
}

TEST_F(BlockRenderer, ADeferredPictureIsDrawnFromAStandInOfItsSizeUntilItArrives)
{
    map =
        TMXTiledMap::createWithXML(R"(<map orientation="orthogonal" width="2" height="2" tilewidth="10" tileheight="10">
  <tileset firstgid="1" name="t" tilewidth="10" tileheight="10" deferred="1">
    <image source="later.png" width="40" height="10"/></tileset>
  <layer name="normal" width="2" height="2"><data encoding="csv">1,1,1,1</data></layer></map>)",
                                   "map", 1);
    ASSERT_TRUE(map);
    Texture* standIn = map->getLayer("normal")->getTexture();
    ASSERT_TRUE(standIn);
    // No file for the picture exists yet, so the size can only come from the width and height in
    // the map text.
    EXPECT_EQ(standIn->size(), Size(40, 10));
    EXPECT_TRUE(MissingResources::take().empty()) << "a picture still to come is not missing";

    TestFiles::putAsset(
        "resource/map/later.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><rect width="40" height="10"/></svg>)");
    // A substitute cached under the picture's own name would be returned here in place of the one
    // that has arrived.
    EXPECT_NE(TextureCache::instance().tryAdd("map/later.png", {40, 10}), standIn);
}
