/*
 * Drives the engine's widgets with simulated touches and typing, then checks their state,
 * callbacks, calls to the host and drawn pixels. Tests place widgets in the fixture's scene, send
 * input through tapAt, typeText or finger(), and call advance where an effect needs time. Clicks
 * are counted in m_clicks, which the fixture shares with the test bodies. Pictures have to be
 * stored before a widget names them, so the tests that need them write them first. Tests that read
 * pixels run on GraphicsTest instead of the widget fixture.
 */
#include "Engine/platform/Host.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/EditBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Tests/engine/widgets/WidgetFixture.h"
#include "Tests/support/TestFiles.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Rect kArea{100, 100, 200, 80};
// The centre of kArea: 100 + 200 / 2 = 200 and 100 + 80 / 2 = 140.
constexpr Vec2 kInside{200, 140};
// Also the centre of the second field that some tests put at {450, 550, 100, 100}, so a tap here
// leaves kArea and lands on that field.
constexpr Vec2 kOutside{500, 600};

// Stores a plain white picture of the given size. The file ends in .svg while the widgets ask for
// the same name with .png, so the tests depend on the one being found for the other.
void putPicture(const std::string& name, int width, int height)
{
    // The picture and its rectangle share these dimensions, so white reaches every edge and a
    // pixel test meets no transparent margin.
    const std::string size = "width='" + std::to_string(width) + "' height='" + std::to_string(height) + "'";
    TestFiles::putAsset("resource/" + name + ".svg",
                        "<svg xmlns='http://www.w3.org/2000/svg' " + size + "><rect " + size + " fill='#fff'/></svg>");
}

RichElement run(const std::string& text, float fontSize = 24, bool endsLine = false)
{
    RichElement element;
    element.text = text;
    element.style.fontSize = fontSize;
    element.endsLine = endsLine;
    return element;
}

/// Stands in for the host while it lives, and notes its keyboard calls as "show 6 0" and "hide".
struct KeyboardHost final : Host {
    // One host is installed at a time, and the destructor leaves none rather than the one before,
    // so two of these must not overlap.
    KeyboardHost() { install(this); }
    ~KeyboardHost() override { install(nullptr); }
    KeyboardHost(const KeyboardHost&) = delete;
    KeyboardHost& operator=(const KeyboardHost&) = delete;

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override
    {
        // Calls for other classes are declined and not noted, so the list can be compared whole.
        if (method.className != "engine/Keyboard")
            return std::nullopt;
        std::string call = method.name;
        // Arguments are expected to be int32_t; std::get throws on a value that holds another
        // type.
        for (const HostValue& argument : arguments)
            call += ' ' + std::to_string(std::get<int32_t>(argument));
        calls.push_back(call);
        // An empty value still says that the call was handled, unlike the nullopt above.
        return HostValue();
    }

    std::vector<std::string> calls;
};

using Widgets = WidgetFixture;

TEST_F(Widgets, WhatStopsAClickAndWhatDoesNot)
{
    struct Case {
        const char* name;
        std::function<void(Panel& parent, Button& button)> arrange;
        int clicks;
    };
    const Case cases[] = {
        {"as it is", [](Panel&, Button&) {}, 1},
        {"dull", [](Panel&, Button& button) { button.setBright(false); }, 1},
        {"transparent", [](Panel& parent, Button&) { parent.setOpacity(0); }, 1},
        {"outside its parent",
         [](Panel& parent, Button&) {
             // The tap at (200, 140) is far outside a parent of 10 by 10, yet counts, because a
             // parent without clipping does not limit where its children are touched.
             parent.setContentSize({10, 10});
         },
         1},
        {"under a plain panel", [](Panel& parent, Button&) { put<Panel>(&parent, kArea); }, 1},
        {"disabled", [](Panel&, Button& button) { button.setEnabled(false); }, 0},
        {"touch off", [](Panel&, Button& button) { button.setTouchEnabled(false); }, 0},
        {"parent disabled", [](Panel& parent, Button&) { parent.setEnabled(false); }, 0},
        {"parent hidden", [](Panel& parent, Button&) { parent.setVisible(false); }, 0},
        {"covered", [](Panel& parent, Button&) { put<Panel>(&parent, kArea)->setTouchEnabled(true); }, 0},
        {"clipped away",
         [](Panel& parent, Button&) {
             // The button spans x from 100 to 300, so a clip at 150 leaves part of it in view, but
             // not the point at x = 200 that is tapped.
             parent.setContentSize({150, 400});
             parent.setClippingEnabled(true);
         },
         0},
    };
    for (const Case& test : cases) {
        // A button left from an earlier case would lie under the same point and could count a
        // click where 0 is expected.
        scene()->removeAllChildren();
        m_clicks = 0;
        auto* parent = put<Panel>(scene(), {0, 0, 400, 400});
        // The button is added before arrange runs, since arguments are evaluated before the call,
        // so a panel that arrange adds comes later in the parent and covers it.
        test.arrange(*parent, *putButton(parent, kArea));
        tapAt(kInside);
        EXPECT_EQ(m_clicks, test.clicks) << test.name;
    }
}

TEST_F(Widgets, TouchSwitchedOffAndOnAgainKeepsItsListenerAndHearsOnlyNewTouches)
{
    Button* button = putButton(scene(), kArea);
    const engine::TouchListener* listener = button->getTouchListener();
    ASSERT_NE(listener, nullptr);

    finger().touchBegan(kInside);
    button->setTouchEnabled(false);
    EXPECT_FALSE(button->isTouchEnabled());
    // While touch is off the getter answers null, although the same listener is back once touch is
    // on again.
    EXPECT_EQ(button->getTouchListener(), nullptr);
    button->setTouchEnabled(true);
    finger().touchEnded(kInside);
    EXPECT_EQ(m_clicks, 0) << "a touch that began while touch was on before is not heard again";

    EXPECT_EQ(button->getTouchListener(), listener);
    tapAt(kInside);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Widgets, APressClicksOnlyIfItEndsOnTheWidget)
{
    Button* button = putButton(scene(), kArea);
    button->setPressedActionEnabled(true);
    std::vector<TouchPhase> phases;
    button->setTouchCallback([&](Widget*, TouchPhase phase) { phases.push_back(phase); });

    finger().touchBegan(kInside);
    // The zoom is animated, so the clock has to move on before its final value can be read, here
    // and after the release.
    advance(0.2s);
    EXPECT_FLOAT_EQ(button->getPressZoom(), 1.1f);
    finger().touchMoved(kOutside);
    EXPECT_FALSE(button->isHighlighted());
    finger().touchEnded(kOutside);
    advance(0.2s);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
    EXPECT_EQ(button->getPressZoom(), 1);
    EXPECT_EQ(m_clicks, 0);

    // Leaving the widget does not give up the press: coming back before the finger lifts still
    // ends in a click. The list still holds the three phases of the first press, so just the last
    // one is compared.
    finger().touchBegan(kInside);
    finger().touchMoved(kOutside);
    finger().touchMoved(kInside);
    finger().touchEnded(kInside);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Widgets, AClickHandlerMayReplaceItselfAndRemoveItsWidget)
{
    // A weak reference, so that neither the test nor the handler that captures it keeps the button
    // alive; it turns null once the button is destroyed.
    const WeakRef<Button> button = put<Button>(scene(), kArea);
    // The handler clears itself and removes its widget, then still reads its own captures. That
    // works only if the running handler is kept alive until it returns. The text is 100 characters
    // long so that it lives on the heap, where a read after destruction is more likely to show;
    // its size becomes the click count.
    button->onClick([this, button, text = std::string(100, 'x')] {
        button->onClick({});
        button->removeFromParent();
        m_clicks += static_cast<int>(text.size());
    });
    tapAt(kInside);
    EXPECT_EQ(m_clicks, 100);
    EXPECT_EQ(button.get(), nullptr);
}

TEST_F(Widgets, ThePressEffectAppearsWhereAButtonIsPressed)
{
    const Ref<Node> effect = create<Node>();
    Button::setPressEffect(effect);
    putButton(scene(), kArea);
    tapAt(kOutside);
    EXPECT_FALSE(effect->isRunning());
    tapAt(kInside);
    EXPECT_TRUE(effect->isRunning());
    EXPECT_EQ(effect->getWorldPosition(), kInside);
}

TEST_F(Widgets, AnImageFollowsItsPictureUntilItIsGivenASize)
{
    putPicture("wide", 200, 100);
    putPicture("tall", 30, 60);
    auto* image = create<ImageView>("wide.png");
    EXPECT_EQ(image->getContentSize(), Size(200, 100));
    image->setPicture("tall.png");
    EXPECT_EQ(image->getContentSize(), Size(30, 60));

    image->setContentSize({80, 80});
    // The picture keeps its proportions inside the box: 30 by 60 grows by 80 / 60 to 40 by 80 and
    // is centred at x = (80 - 40) / 2 = 20. In the copy, 200 by 100 shrinks by 80 / 200 to 80 by
    // 40, centred at y = 20.
    EXPECT_EQ(image->getRenderer()->getBoundingBox(), Rect(20, 0, 40, 80));
    ImageView* copy = cloneOf(image);
    // The copy takes over the fixed size too, so a new picture no longer changes its content size.
    copy->setPicture("wide.png");
    EXPECT_EQ(copy->getContentSize(), Size(80, 80));
    EXPECT_EQ(copy->getRenderer()->getBoundingBox(), Rect(0, 20, 80, 40));

    copy->setPicture("");
    EXPECT_EQ(copy->getRenderer()->getSpriteFrame(), nullptr);
}

TEST_F(Widgets, AnImageWithRoomForItsNamesShowsALongerPictureInThatRoom)
{
    const std::string longName = "a_picture_with_a_rather_long_name.png";
    putPicture("a_picture_with_a_rather_long_name", 20, 20);
    putPicture("short", 20, 20);
    auto* image = create<ImageView>("short.png");
    // The image and its renderer each keep the name, and the reservation has to reach both. It
    // comes before the addresses are taken, since reserving may itself move the characters; equal
    // addresses afterwards show that the longer name fitted without a new allocation.
    image->reservePictureName(longName.size());
    const char* const name = image->getPicture().data();
    const char* const pictureName = image->getRenderer()->getPicture().data();

    image->setPicture(longName);
    EXPECT_EQ(image->getPicture(), longName);
    EXPECT_EQ(image->getRenderer()->getPicture(), longName);
    EXPECT_EQ(image->getPicture().data(), name);
    EXPECT_EQ(image->getRenderer()->getPicture().data(), pictureName);
}

TEST_F(Widgets, ATextGrowsWrapsOrShrinks)
{
    const std::string sentence = "The harvest has been brought in";
    auto* text = create<Text>(sentence);
    const Size oneLine = text->getContentSize();
    // The later steps need this width: the sentence must be too long for the 150 wide area, so
    // that it wraps, and for the 200 wide one, so that it shrinks.
    ASSERT_GT(oneLine.width, 200);

    // A height of 0 leaves the height to the text, which grows with the number of lines; an area
    // of zero both ways turns wrapping off again.
    text->setTextAreaSize({150, 0});
    EXPECT_EQ(text->getContentSize().width, 150);
    EXPECT_GE(text->getContentSize().height, 2 * oneLine.height);
    text->setTextAreaSize({});
    EXPECT_EQ(text->getContentSize(), oneLine);

    text->setFixedArea(true);
    text->setOverflow(TextOverflow::Shrink);
    text->setContentSize({200, oneLine.height});
    Text* copy = cloneOf(text);
    copy->setString(sentence + " at last");
    EXPECT_EQ(copy->getContentSize(), Size(200, oneLine.height));
    EXPECT_LE(copy->getTextSize().width, 200);
    EXPECT_LE(copy->getTextSize().height, oneLine.height);
    EXPECT_EQ(text->getString(), sentence);
}

TEST_F(Widgets, ACheckBoxTogglesAfterItsClickHandler)
{
    auto* box = put<CheckBox>(scene(), kArea);
    std::vector<CheckBox::Event> events;
    box->setEventCallback([&](CheckBox*, CheckBox::Event event) { events.push_back(event); });
    // Selecting from code raises no event, so the list below starts with the first tap, which
    // unselects.
    box->setSelected(true);
    tapAt(kInside);
    tapAt(kInside);
    EXPECT_THAT(events, ElementsAre(CheckBox::Event::Unselected, CheckBox::Event::Selected));

    box->setSelected(false);
    // The order shows in the result: the handler selects the box and the toggle then clears it.
    // Were the toggle first, it would select the box and the handler would leave it so.
    box->onClick([box] { box->setSelected(true); });
    tapAt(kInside);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(Widgets, ASliderReachesAnyMaximumAndReportsOnlyThePlayer)
{
    auto* slider = put<Slider>(scene(), kArea);
    std::vector<int> values;
    slider->setEventCallback([&](Slider* sender, Slider::Event event) {
        if (event == Slider::Event::PercentChanged)
            values.push_back(sender->getPercent());
    });
    // Close to the top of a 32-bit int, and odd: a float cannot hold this number, its neighbours
    // there being 128 apart, so the end of the track must give it exactly.
    slider->setMaxPercent(2'000'000'001);
    slider->setPercent(7);
    // x = 150 is a quarter of the way along the track, (150 - 100) / 200, which gives 500,000,000.
    // The drag to x = 500 runs past the end and stops at the maximum. Neither setPercent nor
    // lifting the finger adds a value.
    finger().touchBegan({150, 140});
    finger().touchMoved(kOutside);
    finger().touchEnded(kOutside);
    EXPECT_THAT(values, ElementsAre(500'000'000, 2'000'000'001));

    // With a maximum of 0 the position has no range to map to; the percent stays 0 and the tap
    // reports nothing.
    slider->setMaxPercent(0);
    tapAt(kInside);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(Widgets, ATextFieldTakesTypingWhileItHasTheKeyboard)
{
    using Event = TextField::Event;
    auto* field = put<TextField>(scene(), kArea);
    auto* other = put<TextField>(scene(), {450, 550, 100, 100});
    std::vector<Event> events;
    field->setEventCallback([&](TextField*, Event event) { events.push_back(event); });
    field->setMaxLength(4);
    field->setString("a");
    // No field has the keyboard yet, so this text goes nowhere.
    typeText("lost");

    tapAt(kInside);
    // The limit of 4 counts characters, not UTF-8 bytes: after "a" there is room for three more,
    // and "xyz" is cut off. The whole string raises one Insert, and the backspace then removes a
    // whole character.
    typeText("é城éxyz");
    EXPECT_EQ(field->getString(), "aé城é");
    finger().backspaceTyped();
    tapAt(kOutside);
    typeText("b");
    EXPECT_EQ(field->getString(), "aé城");
    EXPECT_EQ(other->getString(), "b");
    EXPECT_THAT(events, ElementsAre(Event::AttachKeyboard, Event::Insert, Event::Delete, Event::DetachKeyboard));

    other->removeFromParent();
    EXPECT_EQ(finger().getTextFocus(), nullptr);
}

TEST_F(Widgets, AnEditBoxTellsItsDelegateOfEnterBeforeTheKeyboardCloses)
{
    // Each call appends its word to one string, so a single comparison checks both the order of
    // the calls and that none comes twice.
    struct Log : EditBoxDelegate {
        std::string calls;
        void editBoxEditingDidBegin(EditBox*) override { calls += "begin "; }
        void editBoxTextChanged(EditBox*, const std::string& text) override { calls += text + " "; }
        void editBoxEnter(EditBox*) override { calls += "enter "; }
        void editBoxEditingDidEnd(EditBox*) override { calls += "end "; }
        void editBoxReturn(EditBox*) override { calls += "return"; }
    } log;
    auto* box = put<EditBox>(scene(), kArea);
    box->setDelegate(&log);
    tapAt(kInside);
    typeText("hi");
    finger().enterTyped();
    EXPECT_EQ(log.calls, "begin hi enter end return");
    EXPECT_FALSE(box->hasKeyboard());
}

TEST_F(Widgets, EachInputModeKeepsItsRuleForEnterAndLineBreaks)
{
    struct Case {
        InputMode mode;
        std::string text;
        size_t lines;
        bool keepsKeyboard;
        std::string delegateCalls;
        std::vector<std::string> hostCalls;
    };
    // The same typing goes to both modes. SingleLine drops the line break in "c\nd", and enter
    // closes the keyboard, so "e" is lost. Any keeps the break, takes enter as another one without
    // telling the delegate, and still receives "e".
    const Case cases[] = {
        {InputMode::SingleLine, "abcd", 1, false, "enter ", {"show 6 0", "hide"}},
        {InputMode::Any, "abc\nd\ne", 3, true, "", {"show 0 0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        // Made anew for each case, so its list starts empty.
        const KeyboardHost host;
        struct Log : EditBoxDelegate {
            std::string calls;
            void editBoxEnter(EditBox*) override { calls += "enter "; }
        } log;
        auto* box = put<EditBox>(scene(), kArea);
        box->setInputMode(test.mode);
        box->setReturnType(ReturnType::Default);
        box->setDelegate(&log);
        tapAt(kInside);
        typeText("ab");
        typeText("c\nd");
        finger().enterTyped();
        typeText("e");
        EXPECT_EQ(box->getString(), test.text);
        EXPECT_EQ(box->getRenderer()->getLines().size(), test.lines);
        EXPECT_EQ(box->hasKeyboard(), test.keepsKeyboard);
        EXPECT_EQ(log.calls, test.delegateCalls);
        EXPECT_EQ(host.calls, test.hostCalls);
        // The box goes while the log and the host still live, since it was given the log's
        // address. In the second case it still has the keyboard, so this comes after the host's
        // calls are compared.
        box->removeFromParent();
    }
}

TEST_F(Widgets, TheHostsKeyboardFollowsTheFieldThatTakesTheTyping)
{
    KeyboardHost host;
    auto* line = put<EditBox>(scene(), kArea);
    auto* page = put<TextField>(scene(), {450, 550, 100, 100});
    page->setInputMode(InputMode::Any);

    tapAt(kInside);
    tapAt({500, 600});
    // Hits neither field, which takes the keyboard from the page and accounts for the last "hide".
    tapAt({700, 100});
    EXPECT_THAT(host.calls, ElementsAre("show 6 0", "hide", "show 0 0", "hide"));

    host.calls.clear();
    tapAt(kInside);
    page->openKeyboard();
    EXPECT_THAT(host.calls, ElementsAre("show 6 0", "show 0 0")) << "taken over without being put away between";
    page->removeFromParent();
    EXPECT_EQ(host.calls.back(), "hide") << "a field that leaves the screen with the keyboard puts it away";
    EXPECT_EQ(finger().getTextFocus(), nullptr);
    EXPECT_TRUE(line->isRunning());
}

TEST_F(Widgets, RichTextWrapsAcrossItsElementsWithoutSplittingWords)
{
    auto* rich = create<RichText>();
    rich->setElements({run("You found "), run("treasure", 36), run(" here")});
    const Size oneLine = rich->getContentSize();
    const float bigWord = create<Text>("treasure", 36.0f)->getContentSize().width;
    EXPECT_EQ(rich->getLineCount(), 1);
    EXPECT_GT(oneLine.width, bigWord + create<Text>("You found")->getContentSize().width);

    // Wide enough for the big word, but not for a neighbour beside it, so each element gets its
    // own line. The space that would begin the last line is dropped, while the one that ends the
    // first stays in its piece.
    rich->setContentSize({bigWord + 10, 0});
    std::vector<std::string> pieces;
    for (const Ref<Node>& piece : rich->getInternalChildren())
        pieces.push_back(static_cast<Label&>(*piece).getString());
    EXPECT_THAT(pieces, ElementsAre("You found ", "treasure", "here"));
    EXPECT_EQ(rich->getLineCount(), 3);
    EXPECT_EQ(rich->getContentSize(), rich->getRenderedSize());

    rich->setSizeFollowsContent(false);
    rich->setContentSize({600, 300});
    // At 600 wide both words would fit side by side; the second line comes from endsLine alone.
    rich->setElements({run("one", 24, true), run("two")});
    EXPECT_EQ(rich->getLineCount(), 2);
    EXPECT_EQ(rich->getContentSize(), Size(600, 300));
    // The first line sits against the top of the box, at y = 300, rather than at the bottom where
    // y starts.
    EXPECT_FLOAT_EQ(rich->getInternalChildren().front()->getBoundingBox().maxY(), 300);
}

using WidgetPixels = GraphicsTest;

TEST_F(WidgetPixels, BarsFillAndListsClip)
{
    putPicture("white", 200, 40);
    // The bar is centred on x = 200 and spans 100 to 300, so 25 % fills 100 to 150 from the left,
    // or 250 to 300 once the direction is turned. The samples at 140, 160 and 260 lie 10 to either
    // side of those borders.
    auto* bar = scene()->add<LoadingBar>("white.png", 25.0f);
    bar->setPosition(200, 500);
    auto* list = scene()->add<ListView>(Size(100, 100));
    list->setPosition(100, 200);
    // The panel is 80 taller than the list, so some of it lies outside the list's box; the sample
    // at y = 195 is 5 below the lower edge.
    list->add<Panel>(Size(100, 180))->setBackgroundColor(kRed);
    // The background is sampled where nothing is drawn, so the test does not depend on a
    // particular clear colour.
    const Color empty = pixelAt({700, 700});

    EXPECT_EQ(pixelAt({140, 500}), kWhite);
    EXPECT_EQ(pixelAt({160, 500}), empty);
    bar->setDirection(LoadingBar::Direction::RightToLeft);
    EXPECT_EQ(pixelAt({140, 500}), empty);
    EXPECT_EQ(pixelAt({260, 500}), kWhite);

    EXPECT_EQ(pixelAt({150, 205}), kRed);
    EXPECT_EQ(pixelAt({150, 195}), empty);
}

TEST_F(WidgetPixels, ACoveringPictureFillsItsBoxAndIsCutAtItsEdges)
{
    putPicture("white", 200, 100);
    auto* image = scene()->add<ImageView>("white.png");
    // Cover takes the larger of the two scales, 100 / 200 and 100 / 100, so the picture stays 200
    // by 100 and overhangs the box by 50 on the left and right. The samples at x = 230 and 370
    // fall in that overhang.
    image->setPictureMode(PictureMode::Cover);
    image->setContentSize({100, 100});
    image->setPosition(300, 300);
    const Color empty = pixelAt({700, 700});
    // The box, 250 to 350 each way, is filled to its corners, though the picture is wider than it.
    EXPECT_EQ(image->getRenderer()->getContentSize(), Size(200, 100));
    EXPECT_EQ(pixelAt({253, 253}), kWhite);
    EXPECT_EQ(pixelAt({347, 347}), kWhite);
    EXPECT_EQ(pixelAt({230, 300}), empty) << "what reaches past the box";
    EXPECT_EQ(pixelAt({370, 300}), empty);
    EXPECT_EQ(pixelAt({300, 360}), empty);
}

TEST_F(WidgetPixels, AnArcBarFillsASectorFromTwelveOClockOverItsWholeTrack)
{
    putPicture("white", 100, 100);
    TestFiles::putAsset("resource/track.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                              "<rect width='100' height='100' fill='#f00'/></svg>");
    auto* bar = scene()->add<LoadingBar>("white.png", 30.0f);
    bar->setTrackPicture("track.png");
    bar->setShape(LoadingBar::Shape::Arc);
    bar->setContentSize({200, 200});
    bar->setPosition(300, 300);
    // Counts from the lower left corner of the bar, which is centred on (300, 300) and so starts
    // at (200, 200); its middle is at(100, 100).
    const auto at = [](float x, float y) { return Vec2(200 + x, 200 + y); };

    // 30 % is 108 degrees clockwise from twelve. This point lies at 45 degrees, while at(190, 50)
    // lies at about 119 and shows the track. It is also about 127 from the middle, beyond a circle
    // of radius 100, so the sector fills the square to its corners.
    EXPECT_EQ(pixelAt(at(190, 190)), kWhite) << "the first eighth, right of twelve";
    EXPECT_EQ(pixelAt(at(190, 90)), kWhite) << "just above three o'clock";
    EXPECT_EQ(pixelAt(at(190, 50)), kRed) << "beyond 30 %: the track";
    EXPECT_EQ(pixelAt(at(10, 190)), kRed) << "left of twelve";

    // Turns the sector to run anticlockwise from twelve, so the two upper corners swap colours.
    bar->setDirection(LoadingBar::Direction::RightToLeft);
    EXPECT_EQ(pixelAt(at(10, 190)), kWhite);
    EXPECT_EQ(pixelAt(at(190, 190)), kRed);

    bar->setPercent(100);
    EXPECT_EQ(pixelAt(at(10, 10)), kWhite);
    bar->setPercent(0);
    EXPECT_EQ(pixelAt(at(190, 190)), kRed);

    // The direction is still RightToLeft, so half of the line is the right half, from 100 to 200.
    bar->setPercent(50);
    bar->setShape(LoadingBar::Shape::Line);
    EXPECT_EQ(pixelAt(at(150, 10)), kWhite) << "a line again, filled from the right";
    EXPECT_EQ(pixelAt(at(50, 190)), kRed);
}

} // namespace
