/*
 * Drives a two-page sliding panel through steps of time and checks where the panel stands, which
 * page is visible and how often a slide reaches its end. The fixture loads a small layout, binds
 * the panel with its pages and takes their places before any slide. Each test then starts slides
 * and lets time pass with advance().
 */
#include "UI/common/SlidingPages.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/reader/Binding.h"

using namespace std::chrono_literals;

namespace {

/// A panel of 400 points' height holding the two pages, each half of it.
class Pages : public UiTest {
public:
    Pages()
    {
        TestFiles::putAsset("resource/ui/pages.layout", R"(<Node>
            <Node name="panel" size="300,400" pos="100,50">
                <Node name="first" size="300,200" pos="0,200"/><Node name="second" size="300,200" pos="0,0"/>
            </Node></Node>)");
        scene()->addChild(reader.Read("ui/pages.csb"));
        pages.bind(Finder(reader), {"panel", "first", "second"});
        pages.takePlaces();
    }
    static engine::Node& node(std::string_view name) { return control<engine::Node>(name); }
    static std::pair<bool, bool> shown() { return {node("first").isVisible(), node("second").isVisible()}; }
    bool slide(int page)
    {
        // The callback counts as it runs, so ends rises once for a slide that runs out and stays
        // put for one replaced midway.
        return pages.slideTo(page, [this] {
            ++ends;
            pages.settle();
        });
    }

    SimpleCSReader reader;
    SlidingPages pages;
    int ends = 0;
};

} // namespace

TEST_F(Pages, ThePanelSlidesHalfItsHeightWithBothPagesShownUntilItStandsAtTheChosenOne)
{
    const engine::Vec2 home = node("panel").getPosition();
    ASSERT_TRUE(slide(1));
    EXPECT_EQ(pages.chosen(), 1) << "chosen as the slide starts";
    advance(0.15s);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_GT(node("panel").getPosition().y, home.y);
    EXPECT_LT(node("panel").getPosition().y, home.y + 200);
    EXPECT_EQ(ends, 0);
    advance(0.3s);
    // In the layout the second page lies 200 points below the first, so raising the panel by 200
    // brings it to where the first one stood.
    EXPECT_EQ(node("panel").getPosition(), home + engine::Vec2(0, 200));
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(ends, 1);

    EXPECT_FALSE(slide(1)) << "already there";
    EXPECT_FALSE(slide(2)) << "no such page";
    EXPECT_EQ(pages.chosen(), 1);

    // Turning back while it moves ends the first slide where it is: its end never runs.
    ASSERT_TRUE(slide(0));
    advance(0.1s);
    ASSERT_TRUE(slide(1));
    advance(0.5s);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(node("panel").getPosition(), home + engine::Vec2(0, 200));
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(Pages, AFirstChoiceOfTheFirstPageLeavesThePanelWhereItStandsAndHidesTheOther)
{
    const engine::Vec2 home = node("panel").getPosition();
    // Page 0 does not count as chosen yet, so this is accepted, while repeating a choice already
    // made is refused.
    ASSERT_TRUE(slide(0));
    advance(0.5s);
    EXPECT_EQ(node("panel").getPosition(), home);
    EXPECT_EQ(shown(), std::pair(true, false));
}
