#include "map/tmx/TMXBlock.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"

#include "Engine/render/Renderer.h"
#include "Tests/support/scene/SceneTest.h"

using namespace engine;

namespace {

/// The sample world map as the world map shows it, in a container that the tests move and zoom.
class WorldMapPicture : public GraphicsTest {
protected:
    WorldMapPicture()
    {
        container = create<Node>();
        scene()->addChild(container);
        // A node of its own, as in a run of this test alone, not the one that an earlier test's world map stored.
        CachedTMXTileMap::setStoredMap(nullptr);
        map = CachedTMXTileMap::create(CachedTMXTileMap::kWorldMapFile, 6);
        if (map)
            container->addChild(map);
    }

    void centreOn(Vec2 tile, float zoom)
    {
        container->setScale(zoom);
        const Vec2 point = map->getLayer("normal")->getPositionAt(tile) * zoom;
        container->setPosition(Vec2(kPhoneScreen.width / 2, kPhoneScreen.height / 2) - point);
        step();
    }

    Node* container = nullptr;
    CachedTMXTileMap* map = nullptr;
};

} // namespace

TEST_F(WorldMapPicture, DrawsTheGroundInOneCallPerBlockAtEveryZoom)
{
    ASSERT_TRUE(map);
    for (const float zoom : {0.35f, 0.6f, 1.0f}) {
        SCOPED_TRACE(zoom);
        centreOn({640, 640}, zoom);
        const Color middle = pixelAt({384, 683});
        EXPECT_GT(static_cast<int>(middle.r) + middle.g + middle.b, 120) << "ground, not the black behind it";
        shot("world-map-zoom-" + std::to_string(static_cast<int>(zoom * 100)));

        int groundBlocks = 0;
        for (const sseasy::TMXBlock* block : map->getLayer("normal")->getBlocks())
            groundBlocks += block->isVisible() ? 1 : 0;
        for (const auto& child : map->getChildren())
            child->setVisible(child == map->getLayer("normal"));
        director().drawScene();
        EXPECT_EQ(Renderer::instance().stats().drawCalls, groundBlocks);
        for (const auto& child : map->getChildren())
            child->setVisible(true);
    }
}

TEST_F(WorldMapPicture, ScrollingAcrossABorderBuildsEachBlockOnce)
{
    ASSERT_TRUE(map);
    // Blocks are 40 tiles: cross the border at column 640 there and back.
    for (int column = 620; column < 660; ++column)
        centreOn({static_cast<float>(column), 600}, 0.6f);
    for (int column = 660; column > 620; --column)
        centreOn({static_cast<float>(column), 600}, 0.6f);
    for (const auto& child : map->getChildren()) {
        const auto* layer = dynamic_cast<const sseasy::TMXLayer*>(child.get());
        ASSERT_TRUE(layer);
        for (const sseasy::TMXBlock* block : layer->getBlocks())
            EXPECT_LE(block->getQuadBuilds(), 1) << layer->getLayerName();
    }
}

TEST_F(WorldMapPicture, ALayerHandedTheViewsRectangleTakesItsBlocksFromItAndNotFromTheDraw)
{
    ASSERT_TRUE(map);
    sseasy::TMXLayer* ground = map->getLayer("normal");
    centreOn({640, 640}, 0.6f);
    director().drawScene();
    // Far from what the window shows: the blocks follow the rectangle, however the draw's transform stands.
    const Vec2 far = ground->getPositionAt({200, 200});
    ground->setViewRect({far, {100, 100}});
    director().drawScene();
    bool coversFar = false;
    for (const sseasy::TMXBlock* block : ground->getBlocks()) {
        const bool holdsFar = block->getTileRect().contains({200, 200});
        coversFar = coversFar || (holdsFar && block->isVisible());
        if (block->isVisible()) {
            EXPECT_TRUE(block->getTileRect().intersects({190, 190, 20, 20})) << "only what the rectangle meets shows";
        }
    }
    EXPECT_TRUE(coversFar);
    centreOn({900, 900}, 1.0f);
    director().drawScene();
    for (const sseasy::TMXBlock* block : ground->getBlocks())
        EXPECT_FALSE(block->isVisible() && block->getTileRect().contains({900, 900}));
}
