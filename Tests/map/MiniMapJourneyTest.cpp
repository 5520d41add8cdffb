#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MapJourney.h"
#include "config/dominion/CDominionConfig.h"
#include "map/world/RurerevMap.h"
#include "map/world/RurerevMiniMap.h"

namespace {

using namespace std::chrono_literals;

/// The mini map over the world map of the sandbox's kingdom. Nothing in the game opens it, so the test does.
struct MiniMap : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        RurerevMiniMap::showUI(false);
        ASSERT_TRUE(isOpen<RurerevMiniMap>());
        advance(2s);
    }

    static RurerevMiniMap& mini() { return *RurerevMiniMap::_getDialog(); }
};

} // namespace

TEST(MiniMapRules, APointOffTheAreaCountsAsItsNearestEdge)
{
    const engine::Size area{400, 200};
    EXPECT_EQ(clampedAreaFraction({100, 50}, area), engine::Vec2(0.25f, 0.25f));
    EXPECT_EQ(clampedAreaFraction({-30, 250}, area), engine::Vec2(0, 1));
    EXPECT_EQ(clampedAreaFraction({900, -1}, area), engine::Vec2(1, 0));
    EXPECT_EQ(clampedAreaFraction({5, 5}, {0, 0}), engine::Vec2(0, 0));
}

// The thumbnail opens on the view's centre; a tap on a territory flies the map there, and the mini map closes.
TEST_F(MiniMap, ATapOnATerritoryFliesTheMapThereAndCloses)
{
    shot("mini-map");
    EXPECT_TRUE(control<engine::Node>("m_pSelfCursor").isVisible());
    const auto [id, dominion] = *CDominionConfig::singleton()->getAll().rbegin();
    tap("m_pBtnDominion_" + std::to_string(id));
    advance(2s);
    EXPECT_FALSE(isOpen<RurerevMiniMap>());
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(dominion.x), static_cast<float>(dominion.y)}), 1.5f);
}

// A tap on the thumbnail itself flies to the tile under the finger.
TEST_F(MiniMap, ATapOnTheThumbnailFliesToThatTile)
{
    engine::Widget* area = mini().getArea();
    ASSERT_TRUE(area);
    const engine::Vec2 point = area->convertToWorldSpace(mini().areaPointOf({0.3f, 0.6f}));
    tapAt(point);
    advance(2s);
    EXPECT_FALSE(isOpen<RurerevMiniMap>());
    EXPECT_LT(map().getCenterPos().distance({0.3f * map().getMapWidth(), 0.6f * map().getMapHeight()}), 3.0f);
}

TEST_F(MiniMap, TheWheelZoomsOutAwayFromThePlayerAndInOtherwise)
{
    const float zoom = mini().getScrollView()->getZoomScale();
    mini().onWheelEvent(1);
    EXPECT_FLOAT_EQ(mini().getScrollView()->getZoomScale(), zoom * 0.9f);
    mini().onWheelEvent(0);
    EXPECT_FLOAT_EQ(mini().getScrollView()->getZoomScale(), zoom * 0.9f * 1.1f);
}

// Markers are small beside the gaps between them: no two territories cover each other, and the castle's marker
// stays clear of every territory but the one it stands in.
TEST_F(MiniMap, TerritoriesAndTheCastleAreMarkedApart)
{
    std::vector<engine::Rect> boxes;
    for (const auto& [id, dominion] : CDominionConfig::singleton()->getAll())
        boxes.push_back(control<engine::Node>("m_pBtnDominion_" + std::to_string(id)).getWorldBoundingBox());
    ASSERT_GE(boxes.size(), 2U);
    for (size_t first = 0; first < boxes.size(); ++first) {
        for (size_t second = first + 1; second < boxes.size(); ++second)
            EXPECT_FALSE(boxes[first].intersects(boxes[second])) << "territories " << first << " and " << second;
    }
    const engine::Rect castle = control<engine::Node>("m_pSelfCursor").getWorldBoundingBox();
    EXPECT_LE(std::ranges::count_if(boxes, [&](const engine::Rect& box) { return box.intersects(castle); }), 1);
}
