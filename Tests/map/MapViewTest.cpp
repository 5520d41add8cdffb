/*
 * Checks how the world map tells taps from drags, which neighbouring world an edge arrow leads to,
 * and how the view follows a moving node. The fixture puts a 4000 by 4000 scroll view in a scene
 * and attaches the touch handler to it; points reported as taps collect in one shared list. Touch
 * tests mostly feed began, moved and ended by hand, then read that list, the finger count or the
 * zoom.
 */
#include "map/world/MapEdgeArrows.h"
#include "map/world/MapViewTouches.h"
#include "map/world/ScrollFollow.h"

#include "Engine/scene/Director.h"
#include "Engine/widgets/ScrollView.h"
#include "Tests/support/scene/SceneTest.h"

using namespace engine;

namespace {

class MapView : public SceneTest {
protected:
    MapView()
    {
        view = create<ScrollView>(Size(768, 1366));
        view->setContainerSize({4000, 4000});
        view->setZoomLimits(0.5f, 1.5f);
        scene()->addChild(view);
        touches.attach(view, [this](Vec2 point) { taps.push_back(point); });
    }

    Touch touchAt(int id, Vec2 point) const
    {
        Touch touch;
        touch.id = id;
        // With all three locations equal, a new touch has travelled no distance and counts as a
        // tap unless a test moves it.
        touch.location = touch.previousLocation = touch.startLocation = point;
        return touch;
    }

    ScrollView* view = nullptr;
    MapViewTouches touches;
    std::vector<Vec2> taps;
};

} // namespace

TEST_F(MapView, ATouchWithinFivePointsIsATapAndOneBeyondIsADrag)
{
    struct Case {
        float moved;
        bool tap;
    };
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{5.01f, false}, Case{40, false}}) {
        SCOPED_TRACE(c.moved);
        // The cases share one fixture, so a tap left from the case before would spoil the count.
        taps.clear();
        Touch touch = touchAt(1, {300, 300});
        ASSERT_TRUE(touches.onTouchBegan(touch));
        touch.previousLocation = touch.location;
        touch.location = {300 + c.moved, 300};
        touches.onTouchMoved(touch);
        touches.onTouchEnded(touch);
        EXPECT_EQ(taps.size(), c.tap ? 1U : 0U);
        EXPECT_EQ(touches.getTouchCount(), 0);
    }
}

TEST_F(MapView, ASecondFingerMakesTheGestureAMove)
{
    // Neither finger moves, so only the second finger can rule out the tap, even though the first
    // is alone again when it lifts.
    const Touch first = touchAt(1, {300, 300});
    const Touch second = touchAt(2, {400, 400});
    ASSERT_TRUE(touches.onTouchBegan(first));
    ASSERT_TRUE(touches.onTouchBegan(second));
    EXPECT_EQ(touches.getTouchCount(), 2);
    touches.onTouchEnded(second);
    touches.onTouchEnded(first);
    EXPECT_TRUE(taps.empty());
}

TEST_F(MapView, ARefusedTouchIsNotCountedSoLaterTapsStillCount)
{
    // If the refused touch were counted, the next finger would pass for a second one and its tap
    // would be lost.
    view->setEnabled(false);
    EXPECT_FALSE(touches.onTouchBegan(touchAt(1, {300, 300})));
    EXPECT_EQ(touches.getTouchCount(), 0);
    view->setEnabled(true);
    tapAt({200, 200});
    EXPECT_EQ(taps.size(), 1U) << "through the real dispatcher";
}

TEST_F(MapView, ReleasingTheLastFingerEasesTheZoomBackIntoItsLimits)
{
    view->setZoomLimits(1, 1.5f);
    // Scaling the container directly puts the zoom at 0.7, below the lower limit of 1.
    view->getContainer()->setScale(0.7f);
    const Touch touch = touchAt(1, {300, 300});
    ASSERT_TRUE(touches.onTouchBegan(touch));
    touches.onTouchEnded(touch);
    advance(2s);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);

    view->getContainer()->setScale(1.2f);
    ASSERT_TRUE(touches.onTouchBegan(touch));
    touches.onTouchEnded(touch);
    advance(2s);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.2f) << "inside the limits nothing happens";
}

TEST_F(MapView, EdgeArrowsLeadIntoTheNeighbourAtItsFacingSide)
{
    // World 1 lies at the top left of the grid: world 2 to its right, world 3 below it.
    const Vec2 centre{300, 700};
    // The first argument is the arrow's direction, not a world: 1 left, 2 right, 3 down, 4 up. The
    // second is the world being left.
    EXPECT_FALSE(MapEdgeArrows::entryFor(1, 1, centre)) << "no world to the left";
    EXPECT_FALSE(MapEdgeArrows::entryFor(4, 1, centre)) << "none above";
    const auto right = MapEdgeArrows::entryFor(2, 1, centre);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->serverId, 2);
    // Crossing keeps the coordinate along the shared edge: leaving (300, 700) to the right enters
    // at column 0, still in row 700.
    EXPECT_EQ(right->tile, Vec2(0, 700));
    const auto below = MapEdgeArrows::entryFor(3, 1, centre);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->serverId, 3);
    EXPECT_EQ(below->tile, Vec2(300, 0));
    const auto back = MapEdgeArrows::entryFor(1, 2, centre);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->serverId, 1);
    EXPECT_EQ(back->tile, Vec2(1199, 700));
    // Up from world 3 leads back into world 1, entered at its bottom row.
    EXPECT_EQ(MapEdgeArrows::entryFor(4, 3, centre)->tile, Vec2(300, 1199));
    // An unknown direction or world gives no entry.
    EXPECT_FALSE(MapEdgeArrows::entryFor(5, 1, centre));
    EXPECT_FALSE(MapEdgeArrows::entryFor(1, 99, centre));
    EXPECT_STREQ(MapEdgeArrows::imageKey(3), "map_edge_arrow_3");
}

TEST_F(MapView, FollowingClosesAShareOfTheDistanceEachFrameUntilTheNodeGoes)
{
    Node* container = view->getContainer();
    auto* march = create<Node>();
    march->setPosition(1000, 1200);
    container->addChild(march);
    int steps = 0;
    ScrollFollow* follow = ScrollFollow::create(
        march, [&] { ++steps; }, 0.5f);
    follow->setMarchId(77);
    container->runAction(follow, ScrollFollow::kTag);
    step(2);
    // Half of the 768 by 1366 view.
    const Vec2 centre(384, 683);
    const float firstGap = march->getWorldPosition().distance(centre);
    step();
    // A factor of 0.5 halves the gap in one frame.
    EXPECT_NEAR(march->getWorldPosition().distance(centre), firstGap / 2, 1);
    EXPECT_GT(steps, 0);

    const Ref<ScrollFollow> copy = follow->clone();
    EXPECT_EQ(copy->getFollowed(), march);
    EXPECT_FLOAT_EQ(copy->getFactor(), 0.5f);
    // A clone keeps the node and the factor but not the march id of 77.
    EXPECT_EQ(copy->getMarchId(), 0U);

    march->removeFromParent();
    step(2);
    EXPECT_EQ(container->getActionByTag(ScrollFollow::kTag), nullptr);
}
