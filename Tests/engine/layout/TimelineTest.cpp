/*
 * Plays the animations of a small layout and checks positions, opacity, events and the order of
 * callbacks. Most tests call step() on the timeline with exact times, while advance() runs frames
 * of the scene, which drive it as an action of the root. Event names and "end" are gathered in one
 * log, so their order can be compared as a string.
 */
#include "Engine/layout/Timeline.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Placement.h"
#include "Tests/engine/layout/LayoutFixture.h"

using namespace engine;

namespace {

// The events are written out of order on purpose of the checks below, which expect them by time.
// Keys may carry a time, as in 0.5:200, or go without, as move does, whose two values span the
// whole duration.
constexpr const char* kAnimated = R"(
    <Panel size="100">
      <Node name="dot" dock="top-right"/>
      <Animation name="slide" duration="1">
        <Track node="dot" move="0,0 40,0" opacity="0.5:200 1:100" visible="true false"/>
        <Event at="0.75" name="late"/>
        <Event at="0" name="start"/>
        <Event at="0.25" name="early"/>
      </Animation>
      <Animation name="grow"><Track scale="0:2 0.5:4"/></Animation>
    </Panel>)";

/// Steps the timeline by hand, so that times are exact.
class TimelineTest : public LayoutFixture {
protected:
    void SetUp() override
    {
        load(kAnimated);
        timeline = LayoutLoader::instance().createTimeline(kPath);
        timeline->setFrameEventCallback([this](const std::string& event) { log += event + " "; });
        timeline->setLastFrameCallback([this] { log += "end "; });
        root->runAction(timeline);
    }

    void play(const char* name, bool loop)
    {
        ASSERT_TRUE(timeline->play(name, loop));
        // Applies time 0 at once, so that the event there is reported and the next step counts
        // from the very start.
        timeline->step(0);
    }

    Ref<Timeline> timeline;
    std::string log;
};

TEST_F(TimelineTest, InterpolatesBetweenKeysAndEndsOnce)
{
    EXPECT_EQ(timeline->getAnimations()[1].name, "grow");
    EXPECT_FALSE(timeline->play("absent", false));
    play("slide", false);
    timeline->step(0.25);
    // A quarter of the 40 is 10, added to the docked place at x = 100. Opacity holds its first
    // key's 200 before that key's time.
    EXPECT_TRUE(isNear(node("dot").getPosition(), {110, 100}));
    EXPECT_EQ(node("dot").getOpacity(), 200);
    EXPECT_TRUE(node("dot").isVisible());

    root->setContentSize({200, 100});
    layOut(root);
    timeline->setTimeSpeed(2);
    timeline->step(0.25);
    // At double speed the step adds 0.5, reaching 0.75: the dock is now at 200 and the move at 30.
    // Opacity is halfway between 200 and 100.
    EXPECT_TRUE(isNear(node("dot").getPosition(), {230, 100}));
    EXPECT_EQ(node("dot").getOpacity(), 150);
    EXPECT_FALSE(node("dot").isVisible());

    advance(2s);
    timeline->resume();
    step();
    EXPECT_EQ(log, "start early late end ");
    // The timeline stays a running action after its animation has ended, and resuming it then
    // reports nothing twice.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1);
}

TEST_F(TimelineTest, ALoopReportsEveryRoundAndALongFrameSkipsNoEvent)
{
    play("slide", true);
    // Passes the end and wraps to 0.1; the next step reaches 0.3, just beyond the early event at
    // 0.25.
    timeline->step(1.1);
    timeline->step(0.2);
    EXPECT_EQ(log, "start early late end start early ");
}

TEST_F(TimelineTest, AnEventMayPauseItAndTheEndMayStartAnother)
{
    timeline->setFrameEventCallback([this](const std::string& event) {
        log += event + " ";
        if (event == "early")
            timeline->pause();
    });
    // Stops the running timeline and replaces this very callback from inside it; the fixture's Ref
    // keeps the timeline alive meanwhile.
    timeline->setLastFrameCallback([this] {
        root->stopAllActions();
        root->runAction(timeline);
        timeline->setLastFrameCallback([this] { root->removeFromParent(); });
        timeline->play("grow", false);
    });
    play("slide", false);
    // The pause at 0.25 discards the rest of the 5 seconds, so late is not reported and the dot
    // stands at 110.
    timeline->step(5);
    EXPECT_EQ(log, "start early ");
    EXPECT_TRUE(isNear(node("dot").getPosition(), {110, 100}));

    timeline->resume();
    // Slide has 0.75 left and grow's last key is at 0.5, together 1.25: the root is still there
    // after one second and gone after two.
    advance(1s);
    EXPECT_TRUE(root->getParent());
    advance(1s);
    EXPECT_EQ(root->getScale(), 4);
    EXPECT_FALSE(root->getParent());
}

// What keeps off a mark that an animation moves (the skip button off a building's floating idle marks) asks how far
// the animation takes it, wherever it stands now.
TEST_F(TimelineTest, ANodeItMovesKnowsHowFarItsAnimationTakesIt)
{
    const auto reach = [this](layout::Axis axis) {
        const layout::PlacementComponent::AxisState& state = layout::PlacementComponent::of(node("dot"))->state(axis);
        return std::pair(state.reachLow, state.reachHigh);
    };
    play("slide", false);
    timeline->step(0.25);
    // The whole range of the move, 0 to 40, though the dot has only gone 10 so far.
    EXPECT_EQ(reach(layout::kHorizontal), std::pair(0.f, 40.f));
    EXPECT_EQ(reach(layout::kVertical), std::pair(0.f, 0.f));
    // Another animation that leaves the node alone, or the timeline's end, takes it back.
    play("grow", false);
    EXPECT_EQ(reach(layout::kHorizontal), std::pair(0.f, 0.f));
    play("slide", true);
    root->stopAction(timeline.get());
    timeline = nullptr;
    EXPECT_EQ(reach(layout::kHorizontal), std::pair(0.f, 0.f));
}

TEST_F(TimelineTest, ACloneAnimatesItsOwnTreeThroughAllAnimations)
{
    const Ref<Node> copy = root->clone();
    scene()->addChild(copy);
    Timeline* cloned = timeline->clone();
    cloned->playAll();
    copy->runAction(cloned);
    advance(2s);
    EXPECT_TRUE(isNear(copy->findDescendant("dot")->getPosition(), {140, 100}));
    EXPECT_EQ(copy->getScale(), 4);
    EXPECT_EQ(node("dot").getPosition(), Vec2(100, 100));
    // The clone played both animations, but the callbacks set on the original were not carried
    // over.
    EXPECT_EQ(log, "");

    cloned->rewindAndPause();
    advance(1s);
    EXPECT_TRUE(isNear(copy->findDescendant("dot")->getPosition(), {100, 100}));
}

TEST_F(TimelineTest, EachIncludedLayoutHasATimelineOfItsOwn)
{
    put("part", kAnimated);
    std::vector<Timeline*> nested;
    load(R"(<Row><Include file="ui/part.csb" name="a"/><Include file="ui/part.csb" name="b" size="50"/></Row>)",
         {.onNestedTimeline = [&](Timeline& made) { nested.push_back(&made); }});
    EXPECT_FALSE(LayoutLoader::instance().createTimeline(kPath));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[1]->getTarget(), &node("b"));

    nested[1]->play("slide", false);
    advance(2s);
    EXPECT_EQ(node("a").findDescendant("dot")->getPosition(), Vec2(100, 100));
    // The part named b is 50 wide and high, so its dot ends at 50 + 40 = 90, while a's does not
    // move.
    EXPECT_TRUE(isNear(node("b").findDescendant("dot")->getPosition(), {90, 50}));
}

} // namespace
