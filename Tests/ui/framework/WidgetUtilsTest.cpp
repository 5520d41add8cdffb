/*
 * Checks the free helper functions that fill, grey and enable widgets, and the actions that
 * animate texts, bars and positions. The helper tests build widgets directly or through show(),
 * which writes a small layout and loads it into the scene. The action tests run an action on a
 * node, advance the clock and compare what the node shows part-way and at the end. Null widgets,
 * wrong node kinds and extreme numbers are among the inputs.
 */
#include "UI/framework/WidgetUtils.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/actions/FloatingChange.h"
#include "UI/framework/actions/FullScreenFollow.h"
#include "UI/framework/actions/UIChangeValueTo.h"
#include "UI/framework/lists/LayoutRow.h"
#include "UI/framework/text/BBRichText.h"
#include "UI/framework/text/EditBoxEx.h"
#include "UI/framework/text/NumberText.h"

using namespace engine;

namespace {

// The layout is written with the ending .layout but asked for as a .csb. The path is the same at
// each call, so a later layout replaces the earlier one.
LayoutRow* show(const std::string& layout)
{
    TestFiles::putAsset("resource/ui/test_helpers.layout", layout);
    LayoutRow* root = LayoutRow::create("ui/test_helpers.csb");
    SceneTest::scene()->addChild(root);
    return root;
}

using WidgetHelpers = UiTest;

TEST_F(WidgetHelpers, FillEveryKindOfTextAndAcceptNull)
{
    TestFiles::putAsset(
        "resource/test_texts.xml",
        R"(<Texts><Group Type="test"><Text Id="test_cost" t="{1} for {2}" c="9be06a"/></Group></Texts>)");
    TextConfigManager::singleton()->loadConfigFile("resource/test_texts.xml");

    // Behind Node pointers the static type is lost, so the helpers have to find out at run time
    // which kind of text they were given.
    Node* const kinds[] = {create<Text>(), create<Button>(), create<Label>(), BBRichText::create(),
                           EditBoxEx::createEx({200, 50}, "")};
    for (Node* widget : kinds) {
        setText(widget, "test_cost", 12'500, "wood");
        EXPECT_EQ(shownText(widget), "12,500 for wood");
        setNumber(widget, -1000);
        EXPECT_EQ(shownText(widget), "-1,000");
    }
    EXPECT_EQ(kinds[0]->getColor(), Color::fromRgb(0x9be06a));

    Node* label = show(R"(<Column><Text name="cost" text="test_cost"/></Column>)")->get("cost");
    // The label's own string, "test_cost", is the id. The second call still finds the entry
    // although the label by then shows "1 for a", so the id must outlast the first fill.
    fillText(label, 1, "a");
    fillText(label, 2, "b");
    EXPECT_EQ(shownText(label), "2 for b");

    // The null calls have to return before they do anything with the widget. Most of them expect
    // nothing else.
    setText(nullptr, "no_such_text");
    fillText(nullptr);
    setNumber(nullptr, 1);
    setPicture(nullptr, "no_such_picture.png");
    setProgress(nullptr, 1);
    safeVisible(nullptr, true);
    safeEnableButton(nullptr, true);
    SetNodeGray(nullptr, true);
    runShowLongTextAction(nullptr);
    EXPECT_EQ(setTextAutoMultiline(nullptr, {10, 10}), 0);
}

TEST_F(WidgetHelpers, ANumberTextShowsWhatSetTextShowsAndTakesANewEntrysStyle)
{
    TestFiles::putAsset("resource/test_texts.xml", R"(<Texts><Group Type="test">
        <Text Id="test_power_left" t="Power {1} left of {2}" c="9be06a"/>
        <Text Id="test_loss" t="-{1}" c="e0584a"/><Text Id="test_plain" t="no number"/></Group></Texts>)");
    TextConfigManager::singleton()->loadConfigFile("resource/test_texts.xml");

    auto* const text = create<Text>();
    // A second text filled through setText gives the expected string for each number, so grouping
    // and signs are not spelled out twice.
    auto* const reference = create<Text>();
    for (const int64_t number : {0LL, 7LL, 1'234LL, 1'234'567LL, -5LL, -98'765LL}) {
        setNumberText(text, "test_power_left", number);
        setText(reference, "test_power_left", number);
        EXPECT_EQ(shownText(text), shownText(reference)) << number;
    }
    // The single number fills {1}, and the place for a second value stays as written.
    EXPECT_EQ(shownText(text), "Power -98,765 left of {2}");
    EXPECT_EQ(text->getColor(), Color::fromRgb(0x9be06a));

    setNumberText(text, "test_loss", 12);
    EXPECT_EQ(shownText(text), "-12");
    EXPECT_EQ(text->getColor(), Color::fromRgb(0xe0584a)) << "another entry is styled anew";
    // An entry without a place for the number shows its text unchanged.
    setNumberText(text, "test_plain", 3);
    EXPECT_EQ(shownText(text), "no number");

    auto* const button = create<Button>();
    setNumberText(button, "test_loss", 40);
    EXPECT_EQ(shownText(button), "-40");
    setNumberText(nullptr, "test_loss", 1);
}

TEST_F(WidgetHelpers, ATextThatIsNotNarrowerThanItsBoxWraps)
{
    auto* text = create<Text>("The granary is full to the rafters");
    // The size of the text on one line, before any box is set; the widths below are measured
    // against it.
    const Size natural = text->getContentSize();
    EXPECT_EQ(setTextAutoMultiline(text, {natural.width + 1, 70}), 0);
    EXPECT_EQ(text->getContentSize(), Size(natural.width + 1, 70));
    // A width equal to the text's own already counts as too narrow. The result is then the text's
    // height less the box's, which is negative where room is left.
    EXPECT_EQ(setTextAutoMultiline(text, {natural.width, 70}), natural.height - 70);
    // At 0.7 of the width the text needs two lines, so in a box one line high it overflows by
    // about one line.
    EXPECT_NEAR(setTextAutoMultiline(text, {natural.width * 0.7f, natural.height}), natural.height, 1);
}

TEST_F(WidgetHelpers, TheWalkSkipsWhatIsHidden)
{
    LayoutRow* root = show(R"(<Column name="a"><Row name="b" visible="false"><Node name="c"/></Row>
                              <Row name="d"><Node name="e"/></Row></Column>)");
    std::string visited;
    CUIWalkForNodes(root, [&](Node* node) { visited += node->getName(); });
    // Parents come before their children, and the hidden b takes its child c out of the walk.
    EXPECT_EQ(visited, "ade");
}

class Greying : public UiTest {
protected:
    // The tests read pixels back, so they need real drawing.
    Greying() : UiTest(Graphics::Always) {}

    bool isGrayAt(const Node* node, Vec2 point)
    {
        // The point is given in the node's own coordinates and has to be converted before the
        // pixel is read. Channels no more than 2 apart count as grey.
        const Color color = pixelAt(node->convertToWorldSpace(point));
        return std::abs(color.r - color.g) <= 2 && std::abs(color.g - color.b) <= 2;
    }
};

TEST_F(Greying, AGreyedButtonStillClicksAndADisabledOneDoesNot)
{
    // Each greyed widget stands beside an untouched twin, so that the picture shows both states
    // together.
    LayoutRow* root = show(R"(<Column style="backdrop" valign="center" gap="24">
        <Row gap="24"><Button style="primary" text="Train"/><Button name="train" style="primary" text="Train"/></Row>
        <Row gap="24"><Button style="plus"/><Button name="plus" style="plus"/>
          <Image picture="icon/resource/gold.png" size="72"/>
          <Image name="coin" picture="icon/resource/gold.png" size="72"/></Row></Column>)");
    auto* button = root->get<Button>("train");
    auto* coin = root->get<ImageView>("coin");
    int clicks = 0;
    button->onClick([&] { ++clicks; });

    SetButtonGray(button, true);
    // The second call must change nothing; otherwise the one call that enables the button below
    // could not bring its colour back.
    SetButtonGray(button, true);
    SetButtonGray(root->get<Button>("plus"), true);
    SetSpriteGray(coin, true);
    tapOn(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(isGrayAt(button, {20, 36}));
    EXPECT_TRUE(isGrayAt(coin, {36, 20}));
    shot("greyed-button");

    safeEnableButton(button, false);
    tapOn(button);
    EXPECT_EQ(clicks, 1);

    // Enabling also removes the grey that SetButtonGray put on.
    safeEnableButton(button, true);
    SetSpriteGray(coin, false);
    EXPECT_FALSE(isGrayAt(button, {20, 36}));
    EXPECT_FALSE(isGrayAt(coin, {36, 20}));
}

using CountingActions = UiTest;

TEST_F(CountingActions, ATimeCountsInRealTime)
{
    auto* text = scene()->add<Text>();
    text->runAction(CTimeTextCounterAction::create("Ready in {1}", 3600, 0, 3));
    // The first value is written as soon as the action starts, before any frame has passed.
    EXPECT_EQ(text->getString(), "Ready in 01:00:00");
    advance(60.5s);
    // 3600 - 60.5 leaves 3539.5 s, and the half second is dropped: 58 minutes and 59 seconds.
    EXPECT_EQ(text->getString(), "Ready in 00:58:59");
    advance(1h);
    EXPECT_EQ(text->getString(), "Ready in 00:00:00");

    // With equal ends there is nothing to count, yet the value is still written and the action
    // ends within two frames.
    text->runAction(CTimeTextCounterAction::create(5, 5, 3));
    step(2);
    EXPECT_EQ(text->getString(), "00:00:05");
    EXPECT_EQ(text->getNumberOfRunningActions(), 0);
}

TEST_F(CountingActions, AFrameThatRollsToTheShownValueWritesNoText)
{
    // Nine seconds for a change of 3 keep each value up for seconds, so a single frame after the
    // first second does not reach the next one.
    const Ref<Action> cases[] = {UIChangeValueTo::create(9, 0, 3), UIChangeValueThousandTo::create(9, 0, 3)};
    for (const Ref<Action>& action : cases) {
        auto* text = scene()->add<Text>();
        text->runAction(action);
        advance(1s);
        const std::string shown = text->getString();
        // Overwriting the text from outside makes a needless write visible, as it would replace
        // "kept".
        text->setString("kept");
        step();
        EXPECT_EQ(text->getString(), "kept") << shown << ": the value is still the one shown";
        advance(3s);
        EXPECT_NE(text->getString(), "kept") << "a new value is written";
    }
}

TEST_F(CountingActions, ValuesEndExactly)
{
    const auto custom = [](float elapsed) { return SSString::of(static_cast<int>(elapsed * 10)); };
    // The second case spans 4,000,000,001, more than 32 bits with a sign can hold, and runs as a
    // clone, which has to carry the same range.
    const std::pair<Ref<Action>, const char*> cases[] = {
        {UIChangeValueTo::create(1, 10, 0, "%"), "0%"},
        {UIChangeValueTo::create(1, -2'000'000'000, 2'000'000'001)->clone(), "2000000001"},
        {UIChangeValueThousandTo::create(1, 0, 123'456'789), "123,456,789"},
        {UIChangeValueThousandTo::create(1, 5, -1000), "-1,000"},
        {CCustomTextAction::create(1, custom), "10"},
    };
    for (const auto& [action, expected] : cases) {
        auto* text = scene()->add<Text>();
        text->runAction(action);
        advance(0.5s);
        EXPECT_NE(text->getString(), "");
        EXPECT_NE(text->getString(), expected);
        // This passes the duration of 1 s by half a second; the end value must be hit exactly and
        // not overshot.
        advance(1s);
        EXPECT_EQ(text->getString(), expected);

        scene()->add<Node>()->runAction(action); // A node of the wrong kind is left alone.
        advance(1.5s);
    }
}

TEST_F(CountingActions, AFloatingChangeShowsTheGapEvenBetweenTheFarthestBalances)
{
    auto* label = create<Text>();
    scene()->addChild(label);
    showFloatingChange(label, 1'000, 1'170);
    showFloatingChange(label, 50, 20);
    // The gap is 2^64 - 1, which does not fit int64_t, so subtracting the two as signed numbers
    // would overflow.
    showFloatingChange(label, INT64_MIN, INT64_MAX);
    EXPECT_TRUE(shows("+170"));
    EXPECT_TRUE(shows("-30"));
    EXPECT_TRUE(shows("+18,446,744,073,709,551,615"));
    advance(1.3s);
    EXPECT_EQ(label->getChildrenCount(), 0U) << "each floats away";
}

TEST_F(CountingActions, BarsFillAndArcsEmpty)
{
    auto* bar = scene()->add<LoadingBar>();
    auto* arc = scene()->add<LoadingBar>();
    bar->runAction(CLoadingBarProgressAction::create(20, 80, 2));
    // The same arguments run the other way here: the arc starts at 80 and ends at 20.
    arc->runAction(CArcLoadingBarProgressAction::create(20, 80, 2));
    EXPECT_EQ(bar->getPercent(), 20);
    EXPECT_EQ(arc->getPercent(), 80);
    advance(1s);
    // The bar gains 30 a second, so the tolerance of 1.5 allows for 0.05 s.
    EXPECT_NEAR(bar->getPercent(), 50, 1.5);
    advance(2s);
    EXPECT_EQ(arc->getPercent(), 20);
}

TEST_F(CountingActions, AFollowerStaysOverItsNodeWhileTheMapMoves)
{
    auto* map = scene()->add<Node>();
    auto* building = map->add<Node>();
    building->setPosition(100, 50);
    auto* overlay = scene()->add<Node>();
    overlay->setPosition(10, 10);
    auto* bubble = overlay->add<Node>();
    // The bubble's parent is shifted by (10, 10) and is not the map, so the building's place has
    // to be converted through world coordinates.
    bubble->runAction(FullScreenFollow::create(building));

    map->setScale(2);
    map->setPosition(-30, 0);
    step();
    // The map's scale and offset give 100 * 2 - 30 = 170 and 50 * 2 + 0 = 100.
    EXPECT_EQ(bubble->getWorldPosition(), Vec2(170, 100));
    building->removeFromParent();
    step(3);
    // The follower ends by itself once its building has left the map.
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0);
}

} // namespace
