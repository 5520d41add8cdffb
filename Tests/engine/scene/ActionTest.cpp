/*
 * Drives node actions through a clock moved by hand and checks where they leave the node. A test
 * starts an action on the shared node with run(), moves time on with step, advance or stepFrame,
 * then compares the node's properties or the letters gathered in notes. Callbacks append their
 * letter as they run, so the string shows both order and number of calls. Assertions on timing
 * count from the frame that run() makes.
 */
#include "Engine/actions/Actions.h"
#include "Tests/support/scene/SceneTest.h"

using namespace engine;
using namespace engine::act;

namespace {

class ActionTest : public SceneTest {
protected:
    /// Starts the action and makes the frame that shows its start.
    void run(Action* action)
    {
        node->runAction(action);
        step();
    }
    Action* note(char letter)
    {
        return call([this, letter] { notes += letter; });
    }

    Ref<Node> node = scene()->add<Node>();
    std::string notes;
};

TEST_F(ActionTest, PropertiesPassThroughTheMiddleAndEndExactly)
{
    // Hidden from the start: actions must progress on an invisible node too.
    node->setVisible(false);
    node->setPosition(0.1f, 0);
    node->setRotation(350);
    node->setContentSize({10, 20});
    float tweened = 0;
    // 350 to 10 degrees turns the short way, +20, so the middle is 0 and not 180. Ends are
    // compared with EXPECT_EQ because 0.1f plus a rounded distance need not give 100.3f.
    run(spawn(moveTo(1, {100.3f, 50}), scaleBy(1, 3), rotateTo(1, 10), fadeOut(1), tintTo(0.5, kRed),
              resizeTo(1, {110.3f, 0}), tween(1, 10, 20, [&](float value) { tweened = value; })));
    advance(0.5s);
    EXPECT_TRUE(isNear(node->getPosition(), {50.2f, 25}));
    EXPECT_NEAR(node->getScale(), 2, 1e-4);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_EQ(node->getColor(), kRed);
    EXPECT_NEAR(tweened, 15, 1e-4);
    EXPECT_NEAR(node->getContentSize().width, 60.15f, 1e-3);
    EXPECT_NEAR(node->getContentSize().height, 10, 1e-4);

    advance(0.5s);
    EXPECT_EQ(node->getPosition(), Vec2(100.3f, 50));
    EXPECT_EQ(node->getContentSize(), Size(110.3f, 0));
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, MovesAddUp)
{
    // Both start in the same frame, and each must add its own movement instead of writing an
    // absolute position. Halfway the curve gives (50, 60) and the jump 30 of height plus half of
    // 10, so y is 60 + 35.
    node->runAction(bezierBy(1, {0, 80}, {100, 80}, {100, 0}));
    run(jumpBy(1, {0, 10}, 30, 1));
    advance(0.5s);
    EXPECT_TRUE(isNear(node->getPosition(), {50, 60 + 35}));
    advance(0.5s);
    EXPECT_TRUE(isNear(node->getPosition(), {100, 10}));
}

TEST_F(ActionTest, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    // Casting the counter relies on the Ease values being contiguous from 0 up to BounceInOut; a
    // curve placed after it would go untested.
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceInOut); ++curve) {
        float previous = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = applyEase(static_cast<Ease>(curve), static_cast<float>(i) / 1000);
            ASSERT_NEAR(value, previous, 0.05) << "curve " << curve << " at " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    // BackOut exceeds 1 before it settles. The spawn must pass that on unclamped, so a move of 100
    // is beyond 105 at 0.6 s.
    run(ease(Ease::BackOut, spawn(moveBy(1, {100, 0}), easeIn(scaleTo(0.8, 5), 2))));
    advance(0.6s);
    EXPECT_GT(node->getPositionX(), 105);
}

TEST_F(ActionTest, ALongFrameSkipsNoStepAndRepeatsNone)
{
    run(sequence(note('a'), delay(1), repeat(sequence(note('b'), moveBy(1, {10, 0})), 3), spawn(note('c'), delay(1)),
                 note('d')));
    EXPECT_EQ(notes, "a");
    // One frame of 4.5 s spans the delay and three moves of 1 s, which end at 4 s, then c. The
    // last spawn ends at 5 s, so d has to wait.
    director().stepFrame(4.5);
    EXPECT_EQ(notes, "abbbc");
    EXPECT_TRUE(isNear(node->getPosition(), {30, 0}));
    advance(5s);
    EXPECT_EQ(notes, "abbbcd");
}

TEST_F(ActionTest, ADelayOfDaysEndsOnTheFrame)
{
    run(sequence(delay(30 * 86400), note('a'), delay(0.1), note('b')));
    // One huge frame stops a second short; 29 frames of 1/30 s must not finish the delay and the
    // 30th must, which fails if elapsed time loses precision at this size.
    director().stepFrame(30 * 86400 - 1);
    step(29);
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
    step(3);
    EXPECT_EQ(notes, "ab");
}

TEST_F(ActionTest, AnEndlessRepeatDoesNotDriftAndMayEndASequence)
{
    run(sequence(note('a'), repeatForever(sequence(delay(0.25), note('b')))));
    // A period of 0.25 s is 7.5 frames. Rounding each up to 8 would give 93 calls in 750 frames,
    // so the remainder has to carry over to reach 100.
    advance(25s);
    EXPECT_EQ(notes, 'a' + std::string(100, 'b'));
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionAndStartOthers)
{
    const auto restart = [this] {
        // Stops the sequence it is called from, so x never follows, and also the callAfter due in
        // the same frame, so y is not noted either.
        node->stopAllActions();
        node->runAction(note('n'));
    };
    node->runAction(repeatForever(sequence(delay(0.1), call(restart), note('x'))));
    run(callAfter(0.1, [this] { notes += 'y'; }));
    advance(1s);
    EXPECT_EQ(notes, "n");

    const WeakRef<Node> doomed = scene()->add<Node>();
    doomed->runAction(spawn(sequence(removeSelf(), note('x')), moveBy(1, {1, 1})));
    step();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(notes, "n");
}

TEST_F(ActionTest, TagsSpeedAndLeavingTheScene)
{
    constexpr int kTag = 7;
    node->runAction(callAfter(1, [this] { notes += 'x'; }), kTag);
    run(speed(moveBy(8, {80, 0}), 2));
    node->stopActionByTag(kTag);

    director().setActionSpeed(2);
    advance(1s);
    EXPECT_TRUE(isNear(node->getPosition(), {40, 0}));
    // Passing false keeps the actions, which wait while the node is outside the scene. Two
    // doublings turn 8 s into 2 s, so one second covers 40 of the 80 and the second after the
    // return covers the rest.
    node->removeFromParent(false);
    advance(1s);
    EXPECT_TRUE(isNear(node->getPosition(), {40, 0}));
    scene()->addChild(node);
    advance(1s);
    EXPECT_TRUE(isNear(node->getPosition(), {80, 0}));
    EXPECT_EQ(notes, "");
}

TEST_F(ActionTest, FollowKeepsTheViewInsideItsBoundsAndEndsWithItsTarget)
{
    auto* hero = node->add<Node>();
    hero->setPosition(1000, 100);
    run(follow(hero, {0, 0, 4000, 4000}));
    // Horizontally the hero is centred, 384 being half the view's width. Vertically, centring y =
    // 100 would show what lies below the bounds, so the position stays 0.
    EXPECT_EQ(node->getPosition(), Vec2(384 - 1000, 0));
    hero->removeFromParent();
    step(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

} // namespace
