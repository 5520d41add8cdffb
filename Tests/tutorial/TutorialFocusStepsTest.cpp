/*
 * Plays small tutorial scripts over the open help dialog and checks which control takes the focus,
 * which touches the mask lets through and when a step hands on to the next. A marker step follows
 * the steps under test, so going on shows up as its tag in a shared list. Tests send touches or
 * move the clock, let the runner make a few passes, and only then look at the result. The runner,
 * the mask and the marker are global, so the fixture clears the marker and opens the dialog before
 * a test begins. The page tests add a list of pages to the same dialog.
 */
#include "Engine/actions/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/PageView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "UI/framework/touch/CUIPageView.h"
#include "app/frame/CContinualRunner.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Node;
using engine::TouchPhase;
using engine::Vec2;
using engine::Widget;
using testing::ElementsAre;

/// Records its starts by the element's "tag" and ends when the test says so.
RecordingStep s_mark;
// The constant exists for its initialiser, which makes the marker known to scripts as func
// "StepsMark" before a test runs. The pointer handed over is to an object of static lifetime.
const bool kMark = TutorialFunctions::Register("StepsMark", &s_mark);

/// The help dialog open, and a tutorial of the given steps playing over it.
struct Steps : TutorialTest {
    void SetUp() override
    {
        TutorialTest::SetUp();
        // The marker outlives a single test, so tags left from an earlier one would otherwise be
        // counted here.
        s_mark.started.clear();
        MainHelpUI::showUI(false);
        settle();
        // This pointer belongs to the dialog opened just above. Tests that close the dialog and
        // open it again look the control up anew instead of using it.
        territory = &control<Widget>("m_pImgTerritory");
        // Stands for the control's own click handler. Steps may replace it while they wait, and
        // the counter shows whether it still runs and whether it is put back.
        territory->setClickCallback([this](Widget*) { ++clicks; });
    }
    /// Plays the steps as tutorial 50, followed by a step tagged "after". What was playing is reset first.
    void play(const std::string& steps)
    {
        const std::string script = R"(<Script><Tutorial id="50" cond="always">)" + steps +
                                   R"(<Next func="StepsMark" tag="after"/></Tutorial></Script>)";
        // Cleared for this script alone, so that a test may call play several times and ask wentOn
        // after each call.
        s_mark.started.clear();
        runner.useScript(script.c_str());
        runner.onComplete();
        passes();
        settle();
    }
    // Runs the runner by hand without advancing the clock, so a test that depends on elapsed time
    // has to call advance as well.
    void passes(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            CContinualRunner::singleton()->run();
    }
    // The whole list is compared, so a step that went on twice, leaving "after" two times, fails
    // just like one that did not go on.
    bool wentOn() const { return s_mark.started == std::vector<std::string>{"after"}; }
    // Taps are given in world coordinates. For a node of size 200 by 100 the local point 100,50 is
    // converted.
    static Vec2 middleOf(const Node& node)
    {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    CTutorialManager& runner = *CTutorialManager::singleton();
    Widget* territory = nullptr;
    int clicks = 0;
};

TEST_F(Steps, AClickStepLetsOnlyItsControlBeClickedAndPutsItsClickBack)
{
    play(R"(<Step func="SetTouchSwallow"/>
            <Next func="Click" ui="main_help" node="missing,m_pImgTerritory" file="ui/guide_finger.csb"/>)");
    ASSERT_NE(s_tutorialUI, nullptr);
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), territory) << "a first name that is missing does not skip the step";
    step();
    shot("tutorial-click");

    // Both taps land outside the hole and are held by the mask: the close button leaves the dialog
    // open, and the step keeps waiting.
    tapOn(&control<Node>("m_pImgExpedition"));
    tapOn(&control<Node>("m_pBtnClose"));
    passes();
    EXPECT_TRUE(isOpen<MainHelpUI>());
    EXPECT_FALSE(wentOn());

    // One tap has to do two things: run the control's own click, counted once, and end the step.
    tapAt(middleOf(*territory));
    passes();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(wentOn());
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), nullptr);
    EXPECT_TRUE(s_tutorialUI->isHoleActive()) << "touches stay held between steps";
    // Calls the handler directly, past the mask. A second count with no second "after" shows that
    // the control has its own callback again and not one still tied to the step.
    territory->getClickCallback()(territory);
    passes();
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(s_mark.started, ElementsAre("after"));
}

TEST_F(Steps, EachForceOfAClickEndsTheStepItsOwnWay)
{
    // The mask clicks for the player: the release runs the click, the button is never pressed.
    play(R"(<Step func="SetTouchSwallow"/><Next func="Click" ui="main_help" node="m_pImgTerritory" force="2"/>)");
    const Vec2 inside = middleOf(*territory);
    auto& touches = engine::EventDispatcher::instance();
    touches.touchBegan(inside);
    // The finger drifts by 4,4 between press and release and still counts as a click. Until the
    // release there is neither a highlight nor a count, which tells this mode from a real press of
    // the button.
    touches.touchMoved(inside + Vec2(4, 4));
    EXPECT_FALSE(territory->isHighlighted());
    EXPECT_EQ(clicks, 0);
    touches.touchEnded(inside + Vec2(4, 4));
    passes();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(wentOn());
}

TEST_F(Steps, AClickOnAControlWithoutAClickEndsAtTheFirstTouchInTheHole)
{
    // This text has no click callback for the step to wait on, so a touch inside the hole has to
    // end it. The tap on the neighbouring control first shows that a touch elsewhere does not.
    Widget& label = control<Widget>("m_pTextTerritory");
    play(R"(<Step func="SetTouchSwallow"/><Next func="Click" ui="main_help" node="m_pTextTerritory"/>)");
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), &label);
    tapAt(middleOf(*territory));
    passes();
    EXPECT_FALSE(wentOn());
    tapAt(middleOf(label));
    passes();
    EXPECT_TRUE(wentOn());
}

TEST_F(Steps, ATouchStepEndsAtItsPhaseAndTheControlStillHearsIt)
{
    std::vector<TouchPhase> phases;
    territory->setTouchCallback([&](Widget*, TouchPhase phase) { phases.push_back(phase); });
    play(R"(<Step func="SetTouchSwallow"/><Next func="Click" ui="main_help" node="m_pImgTerritory" touch="down"/>)");
    // Only the press is sent before the checks, so the step must have ended on that phase without
    // waiting for a release. The control's own touch callback hears the press as well.
    engine::EventDispatcher::instance().touchBegan(middleOf(*territory));
    passes();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began));
    EXPECT_TRUE(wentOn());
    EXPECT_FALSE(s_tutorialUI->isHoleActive()) << "touches pass once the step is over";
    // The release closes the touch begun above before a new tap starts. That release and the whole
    // tap together must give just one click.
    engine::EventDispatcher::instance().touchEnded(middleOf(*territory));
    tapAt(middleOf(*territory));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Steps, AClickWithoutItsControlEndsAtOnceWithoutAFocus)
{
    // The dialog is open, so a node that is not given or not found ends the step at once; a screen
    // that is not open is waited for, as the next test shows. An unknown touch phase also ends the
    // step at once, but the focus remains on the control that was found.
    const struct {
        const char* click;
        bool focused;
    } cases[] = {
        {R"(<Next func="Click" ui="main_help"/>)", false},
        {R"(<Next func="Click" ui="main_help" node="missing"/>)", false},
        {R"(<Next func="Click" ui="main_help" node="m_pImgTerritory" touch="sideways"/>)", true},
    };
    for (const auto& [click, focused] : cases) {
        play(std::string(R"(<Step func="SetTouchSwallow"/>)") + click);
        EXPECT_TRUE(wentOn()) << click;
        EXPECT_EQ(s_tutorialUI->getFocusWidget(), focused ? territory : nullptr) << click;
    }
}

TEST_F(Steps, AGuidedTapWhoseControlNeverComesEndsItsTutorialInAStatedTimeAndLetsThePlayerPlay)
{
    // A tutorial that may not be skipped, whose guided tap names a screen that no one opens.
    const char* script = R"(<Script>
          <Tutorial id="50" cond="always">
            <Step func="SetTouchSwallow"/>
            <Next func="Click" ui="no_such_screen" node="m_pBtnNothing"/>
            <Next func="StepsMark" tag="never"/>
          </Tutorial>
          <Tutorial id="51" cond="TutorialDone" tutorial_id="50"><Step func="StepsMark" tag="the next"/></Tutorial>
        </Script>)";
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out again before the test
    // returns. The checks up to that point are EXPECTs, which do not leave the function early as
    // an ASSERT would.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    runner.useScript(script);
    runner.onComplete();
    passes();
    // The limit is 30 seconds. At 29 the tutorial must still hold the screen, and the 2 seconds
    // added further down bring it to 31, past the limit.
    advance(29s);
    passes();
    tapOn(&control<Node>("m_pBtnClose"));
    passes();
    EXPECT_TRUE(isOpen<MainHelpUI>()) << "the mask holds every touch while it waits";
    EXPECT_FALSE(runner.isTutorialDone(50));

    advance(2s);
    passes();
    engine::setLogSink({});
    // The abandoned tutorial counts as done although its last step, tagged "never", is not played.
    // That is what lets tutorial 51, which depends on 50, start and leave its own tag.
    EXPECT_TRUE(runner.isTutorialDone(50));
    EXPECT_THAT(s_mark.started, ElementsAre("the next"));
    // The message names the line of the element within the script, where the Click stands on the
    // fourth line. Adding or removing a line above it changes this text.
    EXPECT_THAT(lines, ElementsAre("tutorial 50 ends, reported as skipped: the guided tap of line 4 (\"Click\", ui "
                                   "\"no_such_screen\", node \"m_pBtnNothing\") found no such control in 30 s"));
    EXPECT_EQ(s_tutorialUI, nullptr);
    EXPECT_FALSE(s_touchSwallow);
    tap("m_pBtnClose");
    passes();
    EXPECT_FALSE(isOpen<MainHelpUI>()) << "the player's tap reaches the screen";
}

TEST_F(Steps, AGuidedTapWaitsForItsControlAsLongAsThePlayerMayTouchTheScreens)
{
    // Without the mask's hold the control may come of what the player does, however long he takes.
    play(R"(<Step func="Click" ui="no_such_screen" node="m_pBtnNothing"/>)");
    ASSERT_NE(s_tutorialUI, nullptr);
    // Takes the hold off by hand, so the player could reach the screens. The wait of 120 seconds
    // is four times the limit that applies under the hold, and the tutorial must still be running.
    s_tutorialUI->setTouchEnabled(false);
    advance(120s);
    passes();
    EXPECT_FALSE(runner.isTutorialDone(50));
    EXPECT_TRUE(runner.isInAnyTutorial());
}

TEST_F(Steps, AClickStepThatIsClearedLeavesNoWatchBehind)
{
    // Starts the control without an exit handler, since wait="1" makes the step watch for the
    // control's exit too.
    territory->setOnExitCallback(nullptr);
    play(R"(<Step func="SetTouchSwallow"/><Next func="Click" ui="main_help" node="m_pImgTerritory" wait="1"/>)");
    ASSERT_EQ(s_tutorialUI->getFocusWidget(), territory);
    runner.Reset();
    passes();
    // Sets off both things the step was waiting for, after the reset. The click comes first
    // because the control leaves with its dialog. It must count once, which shows the control's
    // own handler is back, and no marker may start.
    territory->getClickCallback()(territory);
    MainHelpUI::closeUI();
    advance(1s);
    passes();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(s_mark.started.empty()) << "neither the click nor the exit went on with the tutorial";
}

TEST_F(Steps, AClickWithoutForceHighlightsAndWaitsForTheControlToLeave)
{
    play(R"(<Step func="SetTouchSwallow"/>
            <Next func="Click" ui="main_help" node="m_pImgTerritory" force="0" wait="1" file="ui/guide_finger.csb"/>)");
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), territory);
    // With force 0 the mask marks the control but takes no touches, so the tap on another control
    // below is not held, and it does not end the step either. With wait="1" the step ends when the
    // control leaves with its dialog.
    EXPECT_FALSE(s_tutorialUI->isTouchEnabled());
    tap("m_pImgExpedition");
    passes();
    EXPECT_FALSE(wentOn());
    MainHelpUI::closeUI();
    // Gives the dialog time to finish closing; the control's exit is what the step waits for.
    advance(1s);
    passes();
    EXPECT_TRUE(wentOn());
}

TEST_F(Steps, SwallowingOffClosesTheMaskEvenWithAFocus)
{
    play(R"(<Step func="SetTouchSwallow"/>)");
    ASSERT_NE(s_tutorialUI, nullptr);
    // The first script has run out, but its mask is still up. The focus is set directly, without a
    // Click step, so that the second script meets a mask that has something to point at.
    s_tutorialUI->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    play(R"(<Step func="SetTouchSwallow" swallow="0"/>)");
    EXPECT_TRUE(wentOn());
    EXPECT_EQ(s_tutorialUI, nullptr);
    EXPECT_FALSE(s_touchSwallow);
}

TEST_F(Steps, DecorationsAreAddedOneByOneAndTakenOffOneByOne)
{
    // Counts the children by the name the decorations carry; several may share it, so looking up
    // one by name would not tell how many there are.
    const auto decorations = [this] {
        int count = 0;
        for (const engine::Ref<Node>& child : territory->getChildren())
            count += child->getName() == "__focus_node";
        return count;
    };
    const char* focus =
        R"(<Step func="FocusControl" ui="main_help" node="m_pImgTerritory" file="ui/guide_decor.csb"/>)";
    play(focus);
    // Playing again resets the tutorial but leaves the first decoration in place, hence two of
    // them afterwards.
    play(focus);
    EXPECT_EQ(decorations(), 2);
    const Node* decor = territory->getChildByName("__focus_node");
    EXPECT_EQ(decor->getContentSize(), territory->getContentSize());
    EXPECT_FALSE(wentOn()) << "it stays until something goes on";
    // Without a file the step adds nothing and takes one decoration off, so two become one.
    play(R"(<Step func="FocusControl" ui="main_help" node="m_pImgTerritory"/>)");
    step();
    EXPECT_EQ(decorations(), 1);
}

TEST_F(Steps, RemovingATouchEventCountsOnlyAControlThatIsThereNow)
{
    territory->setTouchCallback([](Widget*, TouchPhase) {});
    play(R"(<Step func="RemoveTouchEvent" ui="main_help" node="m_pImgTerritory"/>)");
    EXPECT_FALSE(territory->getTouchCallback());
    EXPECT_TRUE(wentOn());

    // With the dialog closed there is no control to clear, yet the step goes on at once. The
    // callback set after reopening has to survive, so the request must not be kept for later.
    MainHelpUI::closeUI();
    advance(1s);
    play(R"(<Step func="RemoveTouchEvent" ui="main_help" node="m_pImgTerritory"/>)");
    EXPECT_TRUE(wentOn());
    MainHelpUI::showUI(false);
    control<Widget>("m_pImgTerritory").setTouchCallback([](Widget*, TouchPhase) {});
    passes();
    EXPECT_TRUE(control<Widget>("m_pImgTerritory").getTouchCallback()) << "a later answer is ignored";
}

TEST_F(Steps, SetControlChangesWhatItIsGivenAtOnceOrOverTime)
{
    // An opacity is cut to a byte: 300 - 256 = 44. A position with one part is ignored, and a tiny
    // time moves the control by the time it is checked. Missing colour pairs count as 0, so "FF"
    // is pure red, while "00FF80" reads as 0, 255, 128.
    const struct {
        const char* attributes;
        uint8_t opacity;
        engine::Color color;
        bool moved;
    } cases[] = {
        {R"(opacity="300")", 44, engine::kWhite, false},
        {R"(pos="120")", 255, engine::kWhite, false},
        {R"(pos="120,80" time="0.00005")", 255, engine::kWhite, true},
        {R"(color="FF")", 255, {255, 0, 0}, false},
        {R"(color="00FF80" opacity="128")", 128, {0, 255, 128}, false},
    };
    for (const auto& [attributes, opacity, color, moved] : cases) {
        // Puts back known values before each case; otherwise a case that changes nothing could
        // pass or fail on what the one before it left.
        territory->setOpacity(255);
        territory->setColor(engine::kWhite);
        territory->setPosition(10, 10);
        play(std::string(R"(<Step func="SetControl" ui="main_help" node="m_pImgTerritory" )") + attributes + "/>");
        EXPECT_TRUE(wentOn()) << attributes;
        EXPECT_EQ(territory->getOpacity(), opacity) << attributes;
        EXPECT_EQ(territory->getColor(), color) << attributes;
        EXPECT_EQ(territory->getPosition(), moved ? Vec2(120, 80) : Vec2(10, 10)) << attributes;
    }

    territory->setPosition(0, 0);
    play(R"(<Step func="SetControl" ui="main_help" node="m_pImgTerritory" time="0.5" color="FF0000" pos="100,200"
                  visible="0"/>)");
    EXPECT_TRUE(wentOn()) << "it goes on at once";
    EXPECT_FALSE(territory->isVisible());
    advance(0.25s);
    // Halfway through the half second, x should be near 50 of 100. The wide range from 20 to 80
    // leaves room for time that passes while the script is played.
    EXPECT_GT(territory->getPosition().x, 20);
    EXPECT_LT(territory->getPosition().x, 80);
    advance(0.3s);
    // By now 0.25 + 0.3 = 0.55 seconds have been advanced, more than the 0.5 asked for, so
    // position and colour must be exactly at their ends.
    EXPECT_EQ(territory->getPosition(), Vec2(100, 200));
    EXPECT_EQ(territory->getColor(), engine::kRed);
}

TEST_F(Steps, SetVisibleGoesOnAtOnceAndShowsTheControlWhenItsDialogOpens)
{
    MainHelpUI::closeUI();
    advance(1s);
    // The control is absent, yet the step goes on and its request is kept until the dialog opens.
    // RemoveTouchEvent drops its request in the same situation, and TouchEnable holds the tutorial
    // back.
    play(R"(<Step func="SetVisible" ui="main_help" node="m_pImgTerritory" visible="0"/>)");
    EXPECT_TRUE(wentOn());
    MainHelpUI::showUI(false);
    passes();
    EXPECT_FALSE(control<Widget>("m_pImgTerritory").isVisible());
}

TEST_F(Steps, TouchEnableWaitsForItsControl)
{
    MainHelpUI::closeUI();
    advance(1s);
    play(R"(<Step func="TouchEnable" ui="main_help" node="m_pImgTerritory" enable="0"/>)");
    // Here the tutorial itself waits: it goes on only after the dialog has opened and the control
    // could be changed.
    EXPECT_FALSE(wentOn());
    MainHelpUI::showUI(false);
    passes();
    EXPECT_TRUE(wentOn());
    EXPECT_FALSE(control<Widget>("m_pImgTerritory").isTouchEnabled());
}

TEST_F(Steps, PlayEffectWaitsForTheEffectsEndOnlyWhenAskedTo)
{
    // A ring that spreads once and fades.
    TestFiles::putAsset("resource/ui/ring_once.layout", R"(<Panel size="120,120">
          <Image name="ring" picture="ui/theme/selection.png" slice="20" size="100%+12,100%+12" pos="50%,50%"
                 anchor="0.5,0.5"/>
          <Animation name="autoplay" duration="0.8"><Track node="ring" opacity="0:255 0.8:0"/></Animation>
        </Panel>)");
    // The script names a .csb file, while the asset stored above is a .layout of the same stem;
    // finding the "ring" node shows that the one leads to the other.
    play(R"(<Step func="PlayEffect" ui="main_help" node="m_pImgTerritory" file="ui/ring_once.csb"/>)");
    EXPECT_TRUE(wentOn());
    EXPECT_NE(territory->findDescendant("ring"), nullptr) << "the effect keeps playing";

    play(R"(<Step func="PlayEffect" ui="main_help" node="m_pImgTerritory" file="ui/ring_once.csb" wait="1"/>)");
    EXPECT_FALSE(wentOn());
    // The animation lasts 0.8 seconds, so 1.5 is enough for it to end and release the waiting
    // step.
    advance(1.5s);
    passes();
    EXPECT_TRUE(wentOn());
}

/// Three pages in the help dialog, and the step that leads to the last.
struct PageSteps : Steps {
    void SetUp() override
    {
        // The base opens the dialog, so it has to run before the area can be looked up in it.
        Steps::SetUp();
        area = &control<Widget>("m_pTextTerritoryDetail");
    }
    // Pages count from 0, so pos="2" means the third. The node is where the tests put their list,
    // and the area is the control that gets the focus.
    static constexpr const char* kStep =
        R"(<Step func="SetTouchSwallow"/>
           <Next func="PageAt" ui="main_help" node="m_pImgExpedition" area="m_pTextTerritoryDetail"
                 file="ui/guide_swipe.csb" pos="2"/>)";
    Widget* area = nullptr;
};

TEST_F(PageSteps, TheEnginesPageViewIsLedToItsPageAndGetsItsListenerBack)
{
    auto* pages = engine::create<engine::PageView>(engine::Size(200, 100));
    for (int i = 0; i < 4; ++i)
        pages->addPage(engine::create<Widget>());
    int turns = 0;
    // The list's own listener. The step watches the same turns, and this count shows that the
    // listener is called both during the step and after it.
    pages->setTurnCallback([&](engine::PageView*) { ++turns; });
    control<Widget>("m_pImgExpedition").addChild(pages);

    play(kStep);
    ASSERT_NE(s_tutorialUI, nullptr);
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), area);
    EXPECT_FALSE(area->isTouchEnabled());
    // The list starts on page 0, before page 2, so the hand points right; it still does on page 1.
    EXPECT_EQ(s_tutorialUI->getTimelineName(), "right");
    step();
    shot("tutorial-page");

    pages->scrollToPage(1);
    advance(1s);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(s_tutorialUI->getTimelineName(), "right");
    pages->jumpToPage(3); // a jump is not reported
    pages->scrollToPage(3);
    advance(1s);
    passes();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(s_tutorialUI->getTimelineName(), "left") << "past the page, the hand points back";
    EXPECT_FALSE(wentOn());

    pages->scrollToPage(2);
    advance(1s);
    passes();
    EXPECT_EQ(turns, 3);
    EXPECT_TRUE(wentOn());
    EXPECT_EQ(s_tutorialUI->getFocusWidget(), nullptr);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    // The lock concerns touches only: the scroll from code below still turns the page, and the
    // fourth count shows the list's own listener is in place after the step.
    EXPECT_TRUE(pages->isTouchLocked()) << "the list is held on its page for the steps that follow";
    pages->scrollToPage(0);
    advance(1s);
    EXPECT_EQ(turns, 4);
}

TEST_F(PageSteps, TheGamesPageViewEndsTheStepOnItsPage)
{
    auto* pages = CUIPageView::create({200, 100});
    pages->setDirection(engine::ScrollDirection::Horizontal);
    for (int i = 0; i < 3; ++i)
        pages->pushPage(engine::create<Widget>());
    std::vector<int> seen;
    // Collects the pages reported to the view's own callback. The final list of 1, 2, 0 covers a
    // turn during the step, the one that ends it and one after it.
    pages->setCallback([&](int page) { seen.push_back(page); });
    control<Widget>("m_pImgExpedition").addChild(pages);

    play(kStep);
    EXPECT_EQ(s_tutorialUI->getTimelineName(), "") << "no direction for the game's own view";
    // This view reports a page as soon as the index is set, so no time has to be advanced. Page 1
    // is not the one asked for and leaves the step waiting.
    pages->setCurPageIndex(1);
    passes();
    EXPECT_FALSE(wentOn());
    pages->setCurPageIndex(2);
    passes();
    EXPECT_TRUE(wentOn());
    pages->setCurPageIndex(0);
    EXPECT_THAT(seen, ElementsAre(1, 2, 0));
}

TEST_F(PageSteps, AClearedPageStepGivesTheViewItsCallbackBack)
{
    auto* pages = CUIPageView::create({200, 100});
    for (int i = 0; i < 3; ++i)
        pages->pushPage(engine::create<Widget>());
    control<Widget>("m_pImgExpedition").addChild(pages);
    play(kStep);
    // Clears the step while it is still waiting for page 2. The view had no callback of its own,
    // so an empty one must be back; anything else would be the step's.
    runner.Reset();
    passes();
    EXPECT_FALSE(pages->getCallback());
}

} // namespace
