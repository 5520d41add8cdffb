/*
 * Layouts written as strings become test assets, are read back through the game's reader or a
 * component's create call, and are then tapped, dragged and run forward in time to see what they
 * do. The first fixture keeps one reader whose last read supplies the controls, the timeline and
 * the names a tab bar binds to, so a test reads its layout before it asks for anything else. Small
 * component classes record their own binding, set-up and clicks, which is how cloning, preparing
 * and missing layouts become visible. The tab bar tests share one pattern: a table of rows names
 * button and highlight, taps and selections go in, and the lit state and the list of reported
 * pages come out.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/layout/Timeline.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "render/ShaderMgr.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class LayoutReader : public UiTest {
public:
    // Each call overwrites the same asset, written as .layout and asked for as .csb. The root
    // joins the scene so that its controls can be found, tapped and animated.
    Node* read(const std::string& xml)
    {
        TestFiles::putAsset("resource/ui/test.layout", xml);
        Node* root = reader.Read("ui/test.csb");
        scene()->addChild(root);
        return root;
    }
    // Needs a read() first, since the timeline is used unchecked. The current animation is asked
    // for only while one plays; a stopped timeline answers "nothing".
    std::string playing() const
    {
        const Timeline* timeline = reader.getTimeline();
        return timeline->isPlaying() ? timeline->getCurrentAnimation().name : "nothing";
    }

    SimpleCSReader reader;
};

// Counts what happens to this one instance. The click handler captures `this`, so a clone has to
// bind again to get a button and a count of its own.
class Tile : public IBaseUIComponent {
public:
    Button* button = nullptr;
    int taps = 0;
    int setUps = 0;

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr& onClick) override
    {
        find(button, "m_pBtn");
        onClick(button, [this] { ++taps; });
    }
    void initController() override { ++setUps; }
    // Hands back a blank Tile, with a null button and both counts at zero; binding and set-up have
    // to fill it afterwards.
    IBaseUIComponent* createCloneInstance() const override { return create<Tile>(); }
};

class RowCell : public CellTemplate<RowCell> {
public:
    const char* getFilePath() const override { return "ui/tile.csb"; }

private:
    void bindController(const Finder&, const BindByName& onClick, const BindByPtr&) override
    {
        // The callback is looked up at the moment of the tap, not copied at binding, so one set
        // later still takes effect.
        onClick("m_pBtn", [this] { _onClickedCallback(); });
    }
};

/// A cell whose binding needs its label first, and whose layout may be missing.
class LabelledCell : public CellTemplate<LabelledCell> {
public:
    std::string label;
    // A copy of the label as it stood when binding ran. It stays empty if binding never ran, which
    // tells the two cases below apart.
    std::string boundWith;
    // A field and not a constant, so that the preparing function can point a cell at another
    // layout before it is loaded.
    const char* path = "ui/tile.csb";
    const char* getFilePath() const override { return path; }

private:
    void bindController(const Finder&, const BindByName&, const BindByPtr&) override { boundWith = label; }
};

class Components : public UiTest {
public:
    Components()
    {
        // The root is 200 by 100 and its button fills it, so a component stretched to another size
        // shows that in the button too.
        TestFiles::putAsset("resource/ui/tile.layout",
                            R"(<Panel size="200,100"><Button name="m_pBtn" size="fill"/></Panel>)");
    }
};

} // namespace

TEST_F(LayoutReader, BuildsTheGamesOwnNodesAndReplacesTextIds)
{
    read(R"(<Column>
        <Node name="twice" tag="1"/><Node name="twice" tag="2"/>
        <Button name="button" text="sys_notice_close"/>
        <Text name="template" text="sys_maintain_time"/><Text name="literal" text="x"/><Text text="no_such_id"/>
        </Column>)");

    // Two nodes share the name; the later one, with tag 2, is the one found.
    EXPECT_EQ(reader.FindWidget("twice")->getTag(), 2);
    // The layout sets no zoom scale, so the 0.2 comes from the button the reader builds.
    EXPECT_FLOAT_EQ(control<Button>("button").getZoomScale(), 0.2f);
    EXPECT_EQ(textOf("button"), "Close");
    EXPECT_EQ(textOf("literal"), "x");
    // A text with a place to fill shows nothing until it is filled, so a player never sees the raw
    // template.
    EXPECT_EQ(textOf("template"), "");
    fillText(findControl("template"), "a day");
    // The second fill must start from the template again and not from the first result, or "a day"
    // would remain.
    fillText(findControl("template"), "an hour");
    EXPECT_EQ(textOf("template"), "Back in an hour");
    // Exactly one entry: the unknown id is reported, while the literal "x" is not.
    EXPECT_THAT(MissingResources::take(), testing::ElementsAre("text: no_such_id"));
}

TEST_F(LayoutReader, PlaysAnimationsByGroup)
{
    read(R"(<Node><Animation name="autoplay" duration="0.2"/><Animation name="chip_loop" duration="0.5"/>
        <Animation name="loop_loop" duration="0.5"/><Animation name="open_ui" duration="0.5"/></Node>)");
    // Nothing has called PlayAnimation yet; reading the layout alone starts this one.
    EXPECT_EQ(playing(), "autoplay");
    // Twice the 0.2 s it lasts, so a looping autoplay would still be running here.
    advance(0.4s);
    EXPECT_EQ(playing(), "nothing");
    EXPECT_FALSE(reader.IsAnimationInfoExists("open_ui"));

    int rounds = 0;
    // No animation is called just "chip"; the group's chip_loop is played. It runs to 0.5 s
    // without a callback, then loop_loop takes over. Its rounds end at 1.0 s and 1.5 s, so the
    // count is 0 at 0.8 s and 2 at 1.8 s.
    reader.PlayAnimation("chip", [&] { ++rounds; });
    EXPECT_EQ(playing(), "chip_loop");
    advance(0.8s);
    EXPECT_EQ(playing(), "loop_loop");
    EXPECT_EQ(rounds, 0);
    advance(1s);
    EXPECT_EQ(rounds, 2);

    // An unknown name must end the counting: left alone, the loop would finish further rounds at
    // 2.0 s and 2.5 s and raise the count.
    reader.PlayAnimation("unknown");
    advance(1s);
    EXPECT_EQ(rounds, 2);
}

TEST_F(LayoutReader, AnIncludedLayoutStartsItsOwnAutoplay)
{
    read(R"(<Node><Include file="effect/e_ui_load.csb"/></Node>)");
    // The outer layout has no animation and no test code plays one, so a turned wheel means the
    // included layout started by itself. The wide tolerance checks that it turns at about the
    // right pace, not an exact angle.
    advance(1.25s);
    EXPECT_NEAR(control("wheel").getRotation(), 90, 25);
}

TEST_F(Components, TakeTheirParentsSizeAndClonesHaveTheirOwnControls)
{
    Node* holder = scene()->add<Node>();
    // Unlike the layout's own 200 by 100, so the size check below can't pass by chance.
    holder->setContentSize({300, 300});
    Tile* tile = IBaseUIComponent::createFromFile<Tile>("ui/tile.csb", holder);
    EXPECT_EQ(tile->getParent(), holder);
    EXPECT_EQ(tile->button->getContentSize(), Size(300, 300));

    Tile* copy = cloneOf(tile);
    // Keeps the copy from lying on top of the original when the tap comes.
    copy->setPosition(400, 400);
    scene()->addChild(copy);
    tap(copy->button);
    EXPECT_EQ(copy->taps, 1);
    // A 2 here would mean the original's count was carried over or set-up ran twice.
    EXPECT_EQ(copy->setUps, 1);
    EXPECT_EQ(tile->taps, 0);

    // A missing layout still yields an object, but initController is not run on it, and the file
    // is reported once.
    EXPECT_EQ(IBaseUIComponent::createFromFile<Tile>("ui/nowhere.csb")->setUps, 0);
    EXPECT_EQ(MissingResources::take().size(), 1u);
}

TEST_F(Components, HandALongDragToTheirScrollViewButStillClickOnAShortOne)
{
    auto* view = scene()->add<ScrollView>(Size(700, 1000));
    view->setAnchorPoint({0, 0});
    view->setContainerSize({700, 3000});
    // The container is 2000 taller than the view, so offsets run from -2000 to 0. Starting in the
    // middle leaves room to scroll either way.
    view->setContentOffset({0, -1000});
    const Ref<Tile> tile = IBaseUIComponent::createFromFile<Tile>("ui/tile.csb");
    tile->setPosition(100, 400);
    // The tile is the view's sibling and not its child, so this call is what links the two.
    tile->setInterceptScrollView(view);
    scene()->addChild(tile);

    // Five units is still a click and leaves the view where it was.
    drag({200, 450}, {200, 455});
    EXPECT_EQ(tile->taps, 1);
    EXPECT_EQ(view->getContentOffset().y, -1000);

    // 85 units is a scroll: the view moves and the tile gets no click, though the drag is shorter
    // than the tile's height of 100.
    drag({200, 410}, {200, 495});
    EXPECT_EQ(tile->taps, 1);
    EXPECT_GT(view->getContentOffset().y, -1000);
}

TEST_F(Components, ACellReportsClicksToItsLatestCallback)
{
    RowCell* cell = RowCell::create();
    cell->setPosition(300, 300);
    scene()->addChild(cell);
    EXPECT_EQ(cell->getContentSize(), Size(200, 100));
    // No callback is set yet; a tap must pass without effect.
    tap("m_pBtn");

    int clicks = 0;
    // The first tap swaps in a new callback and adds 1, the second runs the new one and adds 10,
    // which makes 11. Had the swap not taken, the sum would be 2.
    cell->setCellClickedCallback([&] { cell->setCellClickedCallback([&] { clicks += 10; }), ++clicks; });
    tap("m_pBtn");
    tap("m_pBtn");
    EXPECT_EQ(clicks, 11);
}

TEST_F(Components, ACellIsPreparedBeforeItBindsAndIsEmptyWithoutItsLayout)
{
    // The function given to create() runs before bindController, so the binding already sees
    // "gold".
    const LabelledCell* cell = LabelledCell::create([](LabelledCell& made) { made.label = "gold"; });
    EXPECT_EQ(cell->boundWith, "gold");
    EXPECT_EQ(cell->getContentSize(), Size(200, 100));

    // The label is set here as well, yet boundWith stays empty: without a layout the binding is
    // skipped. The caller still gets a cell, one with no root and no size.
    const LabelledCell* missing = LabelledCell::create([](LabelledCell& made) {
        made.label = "wood";
        made.path = "ui/no_such_cell.csb";
    });
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getRootNode(), nullptr);
    EXPECT_EQ(missing->boundWith, "");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_THAT(MissingResources::take(), testing::Contains(testing::HasSubstr("no_such_cell")));
}

TEST_F(LayoutReader, ATabBarLightsTheTappedTabAndOnlyThat)
{
    read(R"(<Row size="600,100">
        <Button name="first" size="200,100"/><Button name="second" size="200,100"/><Button name="third" size="200,100"/>
        <Node name="firstLit"/><Node name="secondLit"/>
        </Row>)");
    struct Tab {
        const char* button;
        const char* highlight;
        int page;
    };
    static constexpr Tab kTabs[] = {{"first", "firstLit", 10}, {"second", "secondLit", 20}, {"third", nullptr, 30}};
    TabBar<Tab> tabs;
    std::vector<int> shown;
    // Binding puts out both highlights, which the layout left visible, and chooses no tab.
    tabs.bind(Finder(reader), BindByName(reader), kTabs, [&](const Tab& tab) { shown.push_back(tab.page); });
    auto lit = [&] { return std::pair(isShown("firstLit"), isShown("secondLit")); };
    EXPECT_EQ(tabs.selected(), nullptr);
    EXPECT_EQ(lit(), std::pair(false, false));

    tap("second");
    EXPECT_EQ(lit(), std::pair(false, true));
    tap("third");
    EXPECT_EQ(lit(), std::pair(false, false)) << "a tab without a highlight still puts out the others";
    tabs.select(tabs.find([](const Tab& tab) { return tab.page == 10; }));
    EXPECT_EQ(lit(), std::pair(true, false));
    // No tab has page 99. Passing the failed search straight to select() must keep the chosen tab
    // and report no page.
    tabs.select(tabs.find([](const Tab& tab) { return tab.page == 99; }));
    EXPECT_EQ(tabs.selected()->page, 10) << "no such tab changes nothing";
    EXPECT_EQ(shown, (std::vector<int>{20, 30, 10}));

    // The owner refuses changes for a while: taps and selections change nothing, its own lighting still does.
    bool locked = true;
    // The check is asked at each change and reads `locked` by reference, so clearing the flag
    // later is enough to open the bar again.
    tabs.setCanSelect([&](const Tab&) { return !locked; });
    tap("second");
    tabs.select(2);
    EXPECT_EQ(tabs.selected()->page, 10);
    EXPECT_EQ(lit(), std::pair(true, false));
    // Lighting skips the check and reports no page: 20 is not added to the list a second time.
    tabs.light(1);
    EXPECT_EQ(lit(), std::pair(false, true));
    locked = false;
    tap("first");
    EXPECT_EQ(lit(), std::pair(true, false));
    // Only the last tap added an entry; the refused tap, the refused select(2) and light(1) left
    // none.
    EXPECT_EQ(shown, (std::vector<int>{20, 30, 10, 10}));
}

TEST_F(LayoutReader, ATabBarOfMarksWithoutButtonsShowsTheOneItsOwnerLights)
{
    read(R"(<Row size="300,100">
        <Button name="slot" size="100,100"/><Node name="firstMark"/><Node name="secondMark"/>
        </Row>)");
    struct Mark {
        const char* button;
        const char* highlight;
    };
    // With null for a button there is nothing to tap, so the mark changes only through light().
    static constexpr Mark kMarks[] = {{nullptr, "firstMark"}, {nullptr, "secondMark"}};
    TabBar<Mark> marks;
    marks.bind(Finder(reader), BindByName(reader), kMarks, {});
    auto lit = [&] { return std::pair(isShown("firstMark"), isShown("secondMark")); };
    EXPECT_EQ(lit(), std::pair(false, false)) << "none is lit until the owner lights one";
    marks.light(1);
    EXPECT_EQ(lit(), std::pair(false, true));
    marks.light(0);
    EXPECT_EQ(lit(), std::pair(true, false));
    // npos stands for no tab and puts every mark out.
    marks.light(TabBar<Mark>::npos);
    EXPECT_EQ(lit(), std::pair(false, false));
    EXPECT_TRUE(MissingResources::take().empty()) << "a row without a button asks for none";
}

TEST_F(LayoutReader, ATabBarSlidesItsMarkToTheLitTabWhicheverWayItIsLit)
{
    read(R"(<Row size="600,100">
        <Button name="first" size="200,100"/><Button name="second" size="200,100"/><Node name="mark"/>
        </Row>)");
    struct Tab {
        const char* button;
        const char* highlight;
        float x;
    };
    static constexpr Tab kTabs[] = {{"first", nullptr, 100}, {"second", nullptr, 300}};
    TabBar<Tab> tabs;
    tabs.bind(Finder(reader), BindByName(reader), kTabs, {});
    Node& mark = control<Node>("mark");
    // Where the row placed the mark, after two buttons of 200 each and so to the right of both
    // slide targets.
    const Vec2 laidOut = mark.getPosition();
    tabs.setSlidingMark(
        &mark, [](size_t tab) { return Vec2(kTabs[tab].x, 50); }, 0.3);
    tabs.light(TabBar<Tab>::npos);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(mark.getPosition(), laidOut) << "no tab lit, no move";

    tap("second");
    // A third of the 0.3 s slide, so the mark must be between its start and 300. The assertion
    // that it started beyond 300 gives the two bounds their meaning.
    advance(std::chrono::milliseconds(100));
    ASSERT_GT(laidOut.x, 300);
    EXPECT_LT(mark.getPosition().x, laidOut.x);
    EXPECT_GT(mark.getPosition().x, 300) << "it slides, and is not put there";
    tabs.select(0); // a change midway slides from where the mark is
    // Well past the slide's length, so the mark must have arrived exactly.
    advance(std::chrono::seconds(1));
    EXPECT_EQ(mark.getPosition(), Vec2(100, 50));
    tabs.light(1);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(mark.getPosition(), Vec2(300, 50));
}

TEST_F(LayoutReader, ATabBarThatGreysTheOthersKeepsOnlyTheLitTabsButtonAndPictureInColour)
{
    read(R"(<Row size="600,100">
        <Button name="first" size="200,100"/><Button name="second" size="200,100"/><Button name="third" size="200,100"/>
        <Image name="firstPicture"/><Image name="secondPicture"/>
        </Row>)");
    struct Tab {
        const char* button;
        const char* highlight;
        int page;
    };
    static constexpr Tab kTabs[] = {
        {"first", "firstPicture", 1}, {"second", "secondPicture", 2}, {"third", nullptr, 3}};
    TabBar<Tab> tabs;
    std::vector<int> shown;
    tabs.bind(
        Finder(reader), BindByName(reader), kTabs, [&](const Tab& tab) { shown.push_back(tab.page); },
        TabBar<Tab>::Look::GreyedOthers);
    // Each button grey, then each picture grey.
    auto grey = [&] {
        // Buttons and pictures are greyed by different means: a button by its bright flag, a
        // picture by its shader. The list holds three buttons, then two pictures.
        std::vector<bool> found;
        for (const char* name : {"first", "second", "third"})
            found.push_back(!control<Button>(name).isBright());
        for (const char* name : {"firstPicture", "secondPicture"})
            found.push_back(ShaderMgr::singleton()->isGray(&control<ImageView>(name)));
        return found;
    };
    EXPECT_EQ(grey(), (std::vector<bool>{true, true, true, true, true})) << "all are grey while none is chosen";
    tap("second");
    EXPECT_EQ(grey(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_TRUE(isShown("firstPicture")) << "a greyed picture stays in sight";
    // The third tab has no picture, so both pictures are grey while its button alone keeps its
    // colour.
    tap("third");
    EXPECT_EQ(grey(), (std::vector<bool>{true, true, false, true, true}));
    tabs.select(0);
    EXPECT_EQ(grey(), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1}));
}

TEST_F(LayoutReader, ATabBarOfCheckBoxesTicksTheChosenBoxWhetherTheBoxOrAnAreaIsTapped)
{
    read(R"(<Row size="600,100">
        <CheckBox name="first" size="100,100"/><CheckBox name="second" size="100,100"/>
        <Button name="thirdArea" size="200,100"/><CheckBox name="third" size="100,100"/>
        </Row>)");
    struct Tab {
        const char* button;
        const char* highlight;
        int page;
    };
    // In the first two rows the box is both what is tapped and what is ticked; in the third a
    // separate area is tapped and the box beside it ticked.
    static constexpr Tab kTabs[] = {{"first", "first", 1}, {"second", "second", 2}, {"thirdArea", "third", 3}};
    TabBar<Tab> tabs;
    std::vector<int> shown;
    tabs.bind(
        Finder(reader), BindByName(reader), kTabs, [&](const Tab& tab) { shown.push_back(tab.page); },
        TabBar<Tab>::Look::TickedBox);
    auto ticked = [&] {
        std::vector<bool> boxes;
        for (const char* name : {"first", "second", "third"})
            boxes.push_back(control<CheckBox>(name).isSelected());
        return boxes;
    };
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false}));
    tap("second");
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true, false}));
    // A check box normally flips on a tap, so the bar has to put the tick back on the chosen one.
    tap("second");
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true, false})) << "a second tap on the chosen box leaves it ticked";
    tap("thirdArea");
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true}));
    tabs.setCanSelect([](const Tab&) { return false; });
    tap("first");
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true})) << "a refused tap unticks nothing and ticks nothing";
    // The repeated tap on the chosen box reports its page again, hence 2 twice; the refused tap
    // reports nothing.
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 3}));
}
