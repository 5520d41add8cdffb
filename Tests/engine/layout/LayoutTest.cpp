/*
 * Writes small layouts as XML, loads them through the fixture and compares the boxes, texts and
 * reports that come out. Boxes are in world coordinates with y growing upwards, so the top of a
 * 200 high panel is at 200. Some tests change nodes from code after loading and then run a frame
 * with step() or a pass with layOut(), since much of what is checked is which changes a later pass
 * follows and which it leaves alone.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/layout/AudioComponent.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/NodeReader.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Tests/engine/layout/LayoutFixture.h"

using namespace engine;

namespace {

using LayoutTest = LayoutFixture;

// Each case sits in a 400 by 200 panel, and the box of the node named "it" is compared as x, y,
// width, height. Padding reads left, top, right, bottom: "10,20,30,40" leaves 400 - 10 - 30 = 360
// by 200 - 20 - 40 = 140, starting at (10, 40). A docked node is measured from the panel's edge
// and not from its padding: x is 400 - 40 - 5 + 1 = 356 and y is 200 - 40 - 5 + 2 = 157.
TEST_F(LayoutTest, PlacesANodeByItsRules)
{
    // Fill shares what fixed sizes and gaps leave: 400 - 80 - 2 * 10 = 300, split 1 to 2, gives
    // the last node 200 from x = 80 + 10 + 100 + 10 = 200. A fill inside a capped column uses the
    // cap: 200 - 40 = 160, less 20, is 140. Flow follows document order whatever z says, and a
    // hidden child keeps its room unless the parent collapses. In the grid a column is (400 - 20)
    // / 2 = 190 wide, and the second row starts below the taller cell of the first, at 200 - 50 -
    // 10 = 140.
    const struct {
        const char* parent;
        const char* children;
        Rect expected;
    } cases[] = {
        {"", R"(<Node name="it" size="40,20"/>)", {180, 90, 40, 20}},
        {R"(padding="10,20,30,40")", R"(<Panel name="it"/>)", {10, 40, 360, 140}},
        {R"(padding="10")",
         R"(<Node name="it" size="40" dock="top-right" margin="5" offset="1,2"/>)",
         {356, 157, 40, 40}},
        {"", R"(<Row name="it" dock="bottom"><Node size="30"/></Row>)", {0, 0, 400, 30}},
        {"", R"(<Node name="it" size="50%,100%-20" pos="25%,100%" anchor="0,1"/>)", {100, 20, 200, 180}},
        {"", R"(<Node name="it" size="100,300" maxHeight="100%-40"/>)", {150, 20, 100, 160}},
        {"", R"(<Node name="it" size="100,60" maxHeight="100%-40"/>)", {150, 70, 100, 60}},
        {"",
         R"(<Column size="100,300" maxHeight="100%-40"><Node size="20"/><Node name="it" width="100" height="fill"/>)"
         "</Column>",
         {150, 20, 100, 140}},
        {R"(flow="row" gap="10")", R"(<Node size="100"/><Node name="it" size="50"/>)", {230, 75, 50, 50}},
        {R"(flow="row" gap="10" valign="top")",
         R"(<Node size="80"/><Node width="fill"/><Node name="it" size="fill*2,10"/>)",
         {200, 190, 200, 10}},
        {R"(flow="row" align="spread")",
         R"(<Node size="50"/><Node name="it" size="50" self="bottom"/>)",
         {250, 0, 50, 50}},
        {R"(flow="column" gap="4" padding="8")",
         R"(<Node size="20"/><Row name="it" padding="3"><Node size="10"/></Row>)",
         {8, 152, 384, 16}},
        {R"(flow="column")",
         R"(<Node size="20" z="5"/><Panel name="it" height="fill"/><Node size="30" z="-1"/>)",
         {0, 30, 400, 150}},
        {R"(flow="column")", R"(<Node size="20" visible="false"/><Node name="it" size="20"/>)", {190, 160, 20, 20}},
        {R"(flow="column" collapse="true")",
         R"(<Node size="20" visible="false"/><Node name="it" size="20"/>)",
         {190, 180, 20, 20}},
        {R"(flow="grid" columns="2" gap="20,10")",
         R"(<Node size="50"/><Node size="30"/><Node/><Node name="it" size="fill,40"/>)",
         {210, 100, 190, 40}},
    };
    for (const auto& test : cases) {
        ASSERT_TRUE(load(std::string(R"(<Panel size="400,200" )") + test.parent + ">" + test.children + "</Panel>"));
        step();
        layOut(root);
        EXPECT_EQ(box("it"), test.expected) << test.parent << test.children;
    }
}

// Code shows or hides a row after loading: where its column gives up hidden rows' room, what follows moves by the next
// frame, before that frame's looks, and the column that wraps its rows shrinks or grows with it; elsewhere the room
// stays.
TEST_F(LayoutTest, ARowThatCodeHidesOrShowsMovesWhatFollowsByTheNextFrameWhereItsColumnCollapses)
{
    // The column is 20 + 10 + 50 + 10 + 20 = 110 high. Hiding the row takes away its 50 and one
    // gap of 10, so a collapsing column shrinks to 50; as it is docked at the top, the last node
    // rises by 60.
    for (const char* collapse : {"true", "false"}) {
        const bool collapses = collapse == std::string_view("true");
        load(std::string(R"(<Panel size="400,400"><Column name="column" dock="top" gap="10" collapse=")") + collapse +
             R"("><Node size="20"/><Node name="row" size="50"/><Node name="last" size="20"/></Column></Panel>)");
        step();
        const Rect before = box("last");
        Rect looked;
        node("last").scheduleFrameLook("look", [&] { looked = box("last"); });
        EXPECT_EQ(box("column").size.height, 110) << collapse;
        node("row").setVisible(false);
        step();
        EXPECT_EQ(box("last").maxY(), before.maxY() + (collapses ? 60 : 0)) << collapse;
        EXPECT_EQ(looked, box("last")) << collapse;
        EXPECT_EQ(box("column").size.height, collapses ? 50 : 110) << collapse;
        node("row").setVisible(true);
        step();
        EXPECT_EQ(box("last"), before) << collapse;
        EXPECT_EQ(looked, before) << collapse;
        EXPECT_EQ(box("column").size.height, 110) << collapse;
        // The look writes to a local of this round, and load() adds the next root beside this one
        // without removing it, so the old node would go on calling into a dead variable.
        node("last").unschedule("look");
    }
}

// An item of a list that wraps its rows shrinks as one of them goes, and the list moves the items below it up.
TEST_F(LayoutTest, AListMovesItsItemsUpAsARowOfOneGoes)
{
    load(R"(<List name="list" size="400,400" gap="10"><Column name="first" collapse="true"><Node size="20"/>)"
         R"(<Node name="row" size="50"/></Column><Node name="second" size="20"/></List>)");
    step();
    const float top = box("first").maxY();
    // The first item is 20 + 50 = 70 high, followed by the list's gap of 10; with the row hidden
    // only its 20 remain.
    EXPECT_EQ(box("second").maxY(), top - 70 - 10);
    node("row").setVisible(false);
    step();
    EXPECT_EQ(box("first").size.height, 20);
    EXPECT_EQ(box("second").maxY(), top - 20 - 10);
}

TEST_F(LayoutTest, TextsFilledLaterStayInTheirShareOfTheRow)
{
    // The right text has a fixed 90, so the left one gets 400 - 10 - 90 = 300 and the right one
    // starts at 310. The left text is empty at load, so its share cannot have come from its words.
    load(R"(<Row width="400" gap="10"><Text name="left"/><Text name="right" style="value" width="90"/></Row>)");
    auto& left = dynamic_cast<Text&>(node("left"));
    left.setString("A name that is a good deal too long for its place");

    EXPECT_EQ(box("left").size.width, 300);
    EXPECT_EQ(box("right").minX(), 310);
    // The long string must fit the box it was given, in both directions, without a further pass.
    EXPECT_LE(left.getTextSize().width, 300);
    EXPECT_LE(left.getTextSize().height, box("left").size.height);
}

TEST_F(LayoutTest, AParentThatWrapsItsChildrenMeasuresItsTexts)
{
    load(
        R"(<Panel><Column name="tag" dock="top-left"><Row><Text name="text" text="Level 12"/></Row></Column></Panel>)");
    // Rules out a text measured as nothing, for which the comparison of widths below would hold
    // with two zeros.
    EXPECT_GT(box("text").size.width, 60);
    EXPECT_NEAR(box("tag").size.width, box("text").size.width, 1);
}

TEST_F(LayoutTest, AGrowingTextMakesRoomOnTheNextPass)
{
    load(R"(<Column width="200"><Text name="text" lines="auto" text="One"/><Node name="below" size="10"/></Column>)");
    const float oneLine = box("text").size.height;
    dynamic_cast<Text&>(node("text")).setString("Far more words than one line of this width can hold");
    // Setting the string does not by itself move the neighbours here; this pass measures the text
    // again and lets the root's height follow its content.
    layOutToFit(root);

    EXPECT_GE(box("text").size.height, 2 * oneLine);
    EXPECT_EQ(root->getContentSize(), Size(200, box("text").size.height + 10));
    // With y growing upwards, the lower edge of the text meets the upper edge of the node below
    // it; half a unit is allowed for rounding.
    EXPECT_NEAR(box("text").minY(), box("below").maxY(), 0.5);
}

TEST_F(LayoutTest, APassFollowsTheRootButKeepsWhatCodeHasSet)
{
    load(R"(<Panel><Node name="corner" size="10" dock="top-right"/><Node name="moved" size="10" dock="top-right"/>
            <Column name="sized" dock="bottom"><Panel name="inner" height="fill"/></Column></Panel>)");
    EXPECT_EQ(root->getContentSize(), winSize());
    node("moved").setPosition(1, 2);
    // The width passed is the window's, yet the column follows the narrower root afterwards; only
    // the height of 77 survives as a value set by code.
    node("sized").setContentSize({winSize().width, 77});

    // Cloning after the changes shows that the copy still knows which values came from code. The
    // docked corner moves to 300 - 10 and 500 - 10, while the moved node stays at (1, 2) although
    // it has the same dock.
    root = root->clone();
    root->setContentSize({300, 500});
    layOut(root);
    EXPECT_EQ(box("corner").origin, Vec2(290, 490));
    EXPECT_EQ(box("moved").origin, Vec2(1, 2));
    EXPECT_EQ(box("inner"), Rect(0, 0, 300, 77));
}

TEST_F(LayoutTest, ScrollingViewsHoldTheirChildren)
{
    // Neither view has a width, so they share the row at 200 each. Two panels of 80 make the
    // scrolled content 160 high, more than the 100 that show. Children start at the top: the first
    // panel's y is 100 - 80 = 20, and the list's first item is at 100 - 30 = 70.
    load(R"(<Row size="400,100">
              <Scroll name="scroll" gap="0"><Panel name="first" height="80"/><Panel height="80"/></Scroll>
              <List name="list"><Panel name="item" height="30"/><Panel height="30"/></List>
            </Row>)");
    step();
    EXPECT_EQ(dynamic_cast<ScrollPanel&>(node("scroll")).getInnerContainerSize(), Size(200, 160));
    EXPECT_EQ(box("first"), Rect(0, 20, 200, 80));
    EXPECT_EQ(dynamic_cast<ListView&>(node("list")).getItemCount(), 2);
    EXPECT_EQ(box("item"), Rect(200, 70, 200, 30));
}

TEST_F(LayoutTest, TemplatesRepeatsAndStylesAreSpeltOut)
{
    // A file under templates/ can be used as an element of its own name. Its attributes are
    // parameters with defaults: label is given by the user below, while extra stays empty, which
    // makes the "if" leave that node out. A named slot takes the children that ask for it, and the
    // unnamed one takes the rest.
    put("templates/Box", R"(<Template label="plain" extra="">
        <Column><Text name="{label}" style="heading" fontSize="11" text="{1}"/><Node if="{extra}" name="extra"/>
                <Slot name="end"/><Row name="body"><Slot/></Row></Column></Template>)");
    std::string names;
    const auto listName = [&](Node& made) { names += made.getName() + " "; };
    load(R"(<Box name="root" label="custom" property="a;b">
              <Template id="Cell" n=""><Node name="cell{n}" tag="{n}"/></Template>
              <Repeat count="2" from="4"><Cell n="{i}"/></Repeat>
              <Sound slot="end" file="ding.wav"/>
            </Box>)",
         {.onNode = listName});

    // Nodes are reported parent first, in the order of the template and not of the place where it
    // is used: the sound is written last but lands in the "end" slot, ahead of body. Counting from
    // 4 for two rounds gives cell4 and cell5.
    EXPECT_EQ(names, "root custom sound body cell4 cell5 ");
    EXPECT_EQ(root->getCustomProperty(), "a;b");
    EXPECT_EQ(node("cell5").getTag(), 5);
    const auto& text = dynamic_cast<Text&>(node("custom"));
    // No parameter is called 1, so the braces stay in the text as written.
    EXPECT_EQ(text.getString(), "{1}");
    EXPECT_EQ(text.getFontSize(), 11);
    EXPECT_EQ(text.getTextColor(), Color::fromRgb(0xf5cf6b));
    EXPECT_EQ(dynamic_cast<AudioComponent&>(*node("sound").getComponent("sound")).getFile(), "ding.wav");
}

TEST_F(LayoutTest, AReplacedReaderAlsoBuildsFilesThatAreCached)
{
    struct WidgetReader : NodeReader {
        Node* createNode(const LayoutRecord& record) override
        {
            auto* widget = create<Widget>();
            applyProperties(*widget, record);
            return widget;
        }
    };
    // Static because the loader goes on using it after the test's body has ended, until the
    // fixture's destructor puts the former readers back.
    static WidgetReader reader;
    EXPECT_FALSE(dynamic_cast<Widget*>(load(R"(<Node size="5"/>)")));

    // Written without put(), which would clear the cache. The new content is no layout, so the
    // next createNode() can only succeed from what the first load left in the cache.
    TestFiles::putAsset("resource/ui/test.layout", "not read again");
    LayoutLoader::instance().registerReader("NodeReader", reader);
    auto* widget = dynamic_cast<Widget*>(LayoutLoader::instance().createNode(kPath));
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->getContentSize(), Size(5, 5));
}

TEST_F(LayoutTest, AMalformedFileGivesNullAndOneReportWithItsLine)
{
    // Pairs of a faulty layout and a piece of the report it must cause. In the last group the
    // factors multiply: 1000 * 30 is 30000 and 30 * 30 * 30 is 27000, both over 20000 although no
    // single count exceeds 1000. The repeated slot comes to 1000 * 100.
    const std::pair<const char*, const char*> cases[] = {
        {"<Text></Row>", "XML_ERROR"},
        {"<Txet/>", "unknown element <Txet>"},
        {R"(<Text colour="red"/>)", "no attribute \"colour\""},
        {R"(<Text style="shiny"/>)", "no style \"shiny\""},
        {R"(<Text color="#12"/>)", "bad color"},
        {R"(<Row width="wide"/>)", "bad width"},
        {R"(<Grid columns="0"/>)", "bad columns"},
        {R"(<Bar shape="ring"/>)", "bad shape"},
        {R"(<Popup><Node slot="side"/></Popup>)", "no slot \"side\""},
        {R"(<Include file="ui/none.csb"/>)", "no such file"},
        {R"(<Animation name="a"><Track node="ghost" scale="1"/></Animation>)", "no node is named \"ghost\""},
        {R"(<Animation name="a"><Track scale="1:1 0:2"/></Animation>)", "bad scale"},
        {R"(<Template id="Loop"><Loop/></Template><Loop/>)", "contain themselves"},
        // Each repeat within its own bound, the whole beyond a layout's: by nodes, by elements left out, by rounds,
        // and by a slot that a repeat fills again and again.
        {R"(<Repeat count="1000"><Repeat count="1000"><Repeat count="1000"><Node/></Repeat></Repeat></Repeat>)",
         "spells out more than 20000"},
        {R"(<Repeat count="1000"><Repeat count="30"><Node/></Repeat></Repeat>)", "spells out more than 20000"},
        {R"(<Repeat count="30"><Repeat count="30"><Repeat count="30"><Node if="false"/></Repeat></Repeat></Repeat>)",
         "spells out more than 20000"},
        {R"(<Repeat count="1000"><Repeat count="30"/></Repeat>)", "spells out more than 20000"},
        {R"(<Template id="Many"><Column><Repeat count="1000"><Slot/></Repeat></Column></Template>)"
         R"(<Many><Repeat count="100"><Node/></Repeat></Many>)",
         "spells out more than 20000"},
    };
    for (const auto& [xml, problem] : cases) {
        EXPECT_FALSE(load(std::string("<Panel>\n") + xml + "</Panel>")) << xml;
        // Asking again for the same broken file must fail too, yet add no second report; take()
        // empties the list, so each round starts from none.
        EXPECT_FALSE(LayoutLoader::instance().createTimeline(kPath));
        const std::vector<std::string> reports = MissingResources::take();
        ASSERT_EQ(reports.size(), 1u) << xml;
        EXPECT_NE(reports[0].find("ui/test.layout:2: "), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find(problem), std::string::npos) << reports[0];
    }
    // The file includes itself, which has to end in a failed load instead of endless nesting. This
    // and the absent file account for the two reports.
    EXPECT_FALSE(load(R"(<Include file="ui/test.csb"/>)"));
    EXPECT_FALSE(LayoutLoader::instance().createNode("ui/absent.csb"));
    EXPECT_EQ(MissingResources::take().size(), 2u);
}

TEST_F(LayoutTest, TheSamplerWorksUnderTheFinger)
{
    root = LayoutLoader::instance().createNode("ui/sampler.csb");
    scene()->addChild(root);
    for (const char* bar : {"1", "2", "3", "4"})
        dynamic_cast<Text&>(node(std::string("m_pTextMain_resource") + bar)).setString(std::string(bar) + "8.5K");
    step();
    shot("layout-sampler");

    int clicks = 0;
    dynamic_cast<Button&>(node("use1")).onClick([&] { ++clicks; });
    // The button is tapped once and the slider once: the click count shows that the second tap did
    // not reach the button, and the slider ends at 50 from its tap alone.
    tapOn(&node("use1"));
    tapOn(&node("slider"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dynamic_cast<Slider&>(node("slider")).getPercent(), 50);
    EXPECT_EQ(dynamic_cast<LoadingBar&>(node("arc2")).getShape(), LoadingBar::Shape::Arc);
    EXPECT_EQ(dynamic_cast<LoadingBar&>(node("arc2")).getPercent(), 25);
}

} // namespace
