/*
 * Checks the control that represents a web view of the host in the scene, by reading the calls
 * that the scripted host recorded. Rectangles in world units must reach the host as screen pixels
 * counted from the top left, and the host's view must go when the control goes.
 */
#include "app/screens/ControlWebView.h"
#include "Engine/widgets/Button.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A screen of twice the design's pixels: 1536 by 2272 for a world 768 by 1136.
class HostWebView : public UiTest {
public:
    HostWebView() : UiTest(Graphics::OnlyForShots, {1536, 2272}) {}

    ScriptedHost host;
};

TEST_F(HostWebView, AsksTheHostForItsRectangleInScreenPixelsFromTheTopLeft)
{
    ASSERT_EQ(director().getWinSize(), engine::Size(768, 1136));
    ASSERT_TRUE(ControlWebView::create({0, 0, 100, 50}, nullptr));
    auto* parent = scene()->add<engine::Node>();
    parent->setPosition(100, 200);
    ControlWebView* inParent = ControlWebView::create({10, 20, 300, 400}, parent);
    ASSERT_TRUE(inParent);
    inParent->updateURL("https://example.org/news");
    ASSERT_TRUE(ControlWebView::create({0, 0, 3e9f, 10}, nullptr));
    // The scale is 2 and y is turned over. The second control stands at 110, 220 in the world, so
    // its x is 110 * 2 = 220 and its top is (1136 - 220 - 400) * 2 = 1032. Twice 3e9 does not fit
    // into 32 signed bits, so that width becomes 2147483647.
    EXPECT_THAT(host.argumentsOf("setWebView"),
                ElementsAre("0, 2172, 200, 100", "220, 1032, 600, 800", "0, 2252, 2147483647, 20"))
        << "a size past the host's numbers asks for the largest";
    EXPECT_THAT(host.argumentsOf("updateURL"), ElementsAre("https://example.org/news"));
    // The conversion is for the host alone; the control keeps its place and size in its parent's
    // units.
    EXPECT_EQ(inParent->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(inParent->getContentSize(), engine::Size(300, 400));
}

TEST_F(HostWebView, LetsTouchesThroughAndTakesTheHostsViewAwayWhenItGoes)
{
    // The counter is static and shared by all controls, so it is compared with its value at the
    // start and not with 0.
    const int32_t before = ControlWebView::m_nCount;
    int clicks = 0;
    auto* button = scene()->add<engine::Button>();
    button->setContentSize({200, 200});
    button->setPosition(300, 300);
    button->onClick([&] { ++clicks; });
    ControlWebView* control = ControlWebView::create({200, 200, 300, 300}, nullptr);
    ASSERT_TRUE(control);
    scene()->addChild(control);
    EXPECT_EQ(ControlWebView::m_nCount, before + 1);
    // The point lies on the button and inside the control that was added after it, so the click
    // proves that the control does not take the touch.
    tapAt({300, 300});
    EXPECT_EQ(clicks, 1);

    scene()->removeChild(control);
    step(2);
    EXPECT_EQ(ControlWebView::m_nCount, before);
    EXPECT_EQ(host.count("removeWebView"), 1);
}

} // namespace
