/*
 * Drives the touch helpers with simulated fingers: repeating and delayed clicks, wipe nodes, the
 * page view and the scroll wrapper. Most gestures start at kPoint on a large button, and the
 * callbacks record steps, letters, pages or clicks that are compared afterwards. Time moves on
 * just when a test advances it, so the result of a hold depends on the order of touches and
 * advances.
 */
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Button.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/touch/CUIPageView.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/framework/touch/TouchDistance.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 kPoint{200, 200};

class TouchAids : public UiTest {
protected:
    static EventDispatcher& finger() { return EventDispatcher::instance(); }
    // pointsToInches(1) is the inches in one point, so dividing by it turns inches into points and
    // keeps the thresholds independent of the screen's density.
    static Vec2 inchesUp(float inches) { return {0, inches / pointsToInches(1)}; }

    static Button* addButton(Node* parent)
    {
        auto* button = parent->add<Button>();
        button->setContentSize({400, 400});
        button->setPosition(kPoint);
        return button;
    }

    std::function<void(float)> recordStep()
    {
        return [this](float step) { m_steps.push_back(step); };
    }

    std::vector<float> m_steps;
};

TEST_F(TouchAids, AHeldButtonRepeatsWithAGrowingStep)
{
    AddRepeatClickEventTo(addButton(scene()), recordStep(), 0.5f, 0.1f);
    tapAt(kPoint);
    // A short tap reports step 0, which sets it apart from the repeats of a hold.
    EXPECT_THAT(m_steps, ElementsAre(0));

    m_steps.clear();
    finger().touchBegan(kPoint);
    advance(0.5s);
    EXPECT_TRUE(m_steps.empty());
    // The delay of 0.5 s and 51 repeats 0.1 s apart take about 5.6 s, which fits into the 6 s
    // allowed.
    ASSERT_TRUE(stepUntil([this] { return m_steps.size() == 51; }, 6s));
    finger().touchEnded(kPoint);
    advance(1s);

    // The braces make two elements, 1 and 0. Each resize then fills just the places it adds: ones
    // up to 10 elements, twos up to 20, fives up to 30, tens up to 50 and a single 100.
    std::vector<float> expected{1, 0};
    for (const auto& [upTo, step] : {std::pair{10u, 1.0f}, {20, 2}, {30, 5}, {50, 10}, {51, 100}})
        expected.resize(upTo, step);
    EXPECT_EQ(m_steps, expected);
}

TEST_F(TouchAids, GreyingPausesAHoldAndSlidingOrLeavingEndsIt)
{
    // The reference keeps the button alive while it is out of the scene further down.
    const Ref<Button> button = addButton(scene());
    AddRepeatClickEventTo(button, recordStep(), 0.5f, 0.1f);

    button->setBright(false);
    finger().touchBegan(kPoint);
    advance(1s);
    EXPECT_TRUE(m_steps.empty());
    // The finger is still down, so the same hold goes on once the button is bright again, even
    // after a slide of 0.1 inch.
    button->setBright(true);
    finger().touchMoved(kPoint + inchesUp(0.1f));
    advance(0.3s);
    EXPECT_FALSE(m_steps.empty());

    m_steps.clear();
    // A slide of 0.2 inch ends the hold, so the second that follows adds no step.
    finger().touchMoved(kPoint + inchesUp(0.2f));
    advance(1s);
    finger().touchEnded(kPoint);

    // As a list does with an item that it moves.
    finger().touchBegan(kPoint);
    button->removeFromParent(false);
    finger().touchEnded(kPoint);
    // Back in the scene, the button must not resume the hold that began before it left.
    scene()->addChild(button);
    advance(1s);
    EXPECT_TRUE(m_steps.empty());
}

TEST_F(TouchAids, ALongPressFiresOnce)
{
    AddDelayClickEventTo(addButton(scene()), recordStep(), 0.5f);
    tapAt(kPoint);
    advance(1s);
    EXPECT_TRUE(m_steps.empty());
    // The hold lasts four times the delay and must still fire once.
    holdAt(kPoint, 2s);
    EXPECT_THAT(m_steps, ElementsAre(0));
}

TEST_F(TouchAids, ASweepFiresEachWipeNodeOnce)
{
    std::string fired;
    auto* city = scene()->add<Widget>();
    for (const char name : {'A', 'B', 'C'}) {
        // The touches at x 150, 250 and 350 fall on A, B and C, and C is disabled.
        CUIWipeNode* node = CUIWipeNode::create([&fired, name] { fired += name; }, {90, 90});
        node->setPosition(100.0f * static_cast<float>(name - 'A' + 1), 100);
        node->setEnabled(name != 'C');
        city->addChild(node);
    }
    CUIWipeNode::listenTouchOn(scene());
    CUIWipeNode::listenTouchOn(city);

    // This drag starts beside the nodes, so crossing them fires nothing.
    drag({20, 150}, {350, 150});
    EXPECT_EQ(fired, "");

    finger().touchBegan({150, 150});
    // Coming back to A within the same touch does not fire it again, while the tap that follows is
    // a new touch and fires B a second time.
    for (const int x : {160, 250, 350, 150})
        finger().touchMoved({x, 150});
    finger().touchEnded({150, 150});
    tapAt({250, 150});
    EXPECT_EQ(fired, "ABB");

    city->setVisible(false);
    tapAt({250, 150});
    EXPECT_EQ(fired, "ABB");
    city->removeAllChildren();
    step();
    EXPECT_TRUE(CUIWipeNode::allNodes().empty());
}

TEST_F(TouchAids, APageViewSnapsAndReportsEachChangeOfPage)
{
    std::vector<int> reported;
    int clicks = 0;
    CUIPageView* view = CUIPageView::create({400, 400});
    view->setDirection(ScrollDirection::Horizontal);
    view->setCallback([&](int page) { reported.push_back(page); });
    scene()->addChild(view);
    view->setCurPageIndex(0);
    EXPECT_TRUE(reported.empty());

    for (int page = 0; page < 4; ++page) {
        auto* holder = create<Node>();
        addButton(holder)->onClick([&] { ++clicks; });
        view->pushPage(holder);
    }
    // The distance is given in pages of 400 points, and the wait lets the view snap into place.
    const auto swipe = [&](float pages) {
        drag(kPoint, kPoint + Vec2(-400 * pages, 0));
        advance(0.3s);
    };

    view->setCurPageIndex(0);
    swipe(0.4f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    swipe(0.6f);
    swipe(1.2f);
    swipe(0.6f);
    // The swipe of 0.4 falls back to page 0. The last two end on page 3, at -3 * 400 = -1200,
    // without page 2 being reported.
    EXPECT_THAT(reported, ElementsAre(0, 1, 3));
    EXPECT_EQ(view->getContentOffset(), Vec2(-1200, 0));

    // A page set in code is reported like one reached by a swipe.
    view->setCurPageIndex(2);
    swipe(0.6f);
    EXPECT_THAT(reported, ElementsAre(0, 1, 3, 2, 3));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchAids, AWrapperScrollsItsViewOnlyBeyondAnEighthOfAnInch)
{
    auto* view = scene()->add<ScrollView>(Size(400, 400));
    view->setContainer(CUIScrollViewTouchWrapper::create(view));
    view->setContainerSize({400, 2000});
    Button* button = addButton(view);

    finger().touchBegan(kPoint);
    // 0.1 inch is below the eighth, 0.125, so the touch still belongs to the button.
    finger().touchMoved(kPoint - inchesUp(0.1f));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    finger().touchMoved(kPoint - inchesUp(0.2f));
    EXPECT_FALSE(button->isHighlighted());
    // Once the threshold is passed the view moves by the full 0.2 inch, not just by the part
    // beyond the eighth.
    EXPECT_TRUE(isNear(view->getContentOffset(), -inchesUp(0.2f)));
    finger().touchEnded(kPoint);
    EXPECT_EQ(view->getTouchCount(), 0);
}

TEST_F(TouchAids, AWrapperMayLieAroundItsView)
{
    auto* view = create<ScrollView>(Size(400, 400));
    view->setContainerSize({400, 2000});
    // Here the wrapper is the view's parent, where the test before made it the view's container.
    scene()->add<CUIScrollViewTouchWrapper>(view)->addChild(view);
    addButton(view);
    drag(kPoint, {200, 100});
    EXPECT_LE(view->getContentOffset().y, -100);
}

} // namespace
