/*
 * Simulates touches, frames and time over the open help dialog and checks what the tutorial mask
 * does with them: which control a tap reaches, when the mask flashes, and where the hole, hand,
 * spotlight and skip button stand. A typical test points the mask at a control with setCtrlFocus,
 * lets frames pass, and then compares screen rectangles or click counts. The wait comes before the
 * reading, because hole, scroll and button placement follow on later frames. The tests share the
 * global s_touchSwallow with the mask, which decides whether touches are held and whether a close
 * really closes. Tests about the skip button first run a small script whose single step does
 * nothing, so that the tutorial stays on it.
 */
#include "Engine/render/ColorLayer.h"
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/frame/CContinualRunner.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/WidgetFinder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::Widget;

/// A step that never ends by itself.
class Hold : public ITutorialFunction {
public:
    // Both bodies are empty on purpose: the step neither acts nor reports an end, so the tutorial
    // stays on it for as long as a test needs.
    void execute(const TiXmlElement*) override {}
    void clear() override {}
};
// Registered by its address below, so it needs static storage: an object with a shorter life would
// leave the registered name pointing at nothing.
Hold s_hold;
// The constant exists for its initializer, which runs the registration during static
// initialization, before a test feeds a script that names MaskHold.
const bool kHold = TutorialFunctions::Register("MaskHold", &s_hold);

// Ignores its element and answers 1, so a tutorial that carries this condition is not held back by
// any state of the game.
class Always : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 1; }
};
// Registered as a factory, unlike the step function above, which is one shared object: each call
// of the lambda makes a new condition.
const bool kAlways = TutorialConditions::Register("mask_always", [] { return new Always; });

/// The help dialog, open, with a mask over it that holds the touch.
struct Mask : TutorialTest {
    // The dialog opens before the mask, so that its controls are there to be looked up and the
    // mask comes to lie over it.
    void SetUp() override
    {
        TutorialTest::SetUp();
        MainHelpUI::showUI(false);
        settle();
        // Belongs to the dialog opened here. A test that closes the dialog and opens it again
        // looks its controls up anew instead of using an old pointer.
        territory = &control<Widget>("m_pImgTerritory");
        territory->setClickCallback([this](Widget*) { ++clicks; });
        // Set before the mask is shown. While it is true, closeUI(true) resets the mask and leaves
        // it standing; tests that want it gone set it to false first.
        s_touchSwallow = true;
        CTutorialUI::showUI(true);
        // A fatal failure here leaves SetUp, and the framework then skips the test body, so no
        // test runs with a null mask.
        ASSERT_NE(s_tutorialUI, nullptr);
        mask = s_tutorialUI;
        settle();
    }
    // Runs the continual runner alone, without a frame or a step of the clock. The widget finder's
    // waiting requests are answered in such passes.
    void passes(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            CContinualRunner::singleton()->run();
    }
    /// Runs a skippable tutorial that only holds the mask, so that its skip button stands at once.
    void holdTheMaskWithItsSkipButton()
    {
        CTutorialManager& runner = *CTutorialManager::singleton();
        // The skip time of 0 is what spares the tests a wait and a touch: with 3000, as in the
        // last test, the button stays hidden until a tap after the delay.
        runner.useScript(R"(<Script skiptime="0">
                              <Tutorial id="7" cond="mask_always" skip="1"><Step func="MaskHold"/></Tutorial>
                            </Script>)");
        // Sets the manager going on the new script; the passes that follow give the step time to
        // become the current one.
        runner.onComplete();
        passes();
    }
    // Converts the local middle instead of halving a screen rectangle, so the result holds under
    // rotation, scale and scrolling: a node of 100 by 60 gives the local point (50, 30), which its
    // transforms then carry to the screen.
    static Vec2 middleOf(const Node& node)
    {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The first piece stands for the whole mask. Its slot can be null, as it is under a spotlight
    // layout, so the pointer is tested first; a running action is asked for as well, so that a
    // piece merely left visible does not count as a flash.
    bool flashing() const
    {
        return mask->getMaskPieces()[0] && mask->getMaskPieces()[0]->isVisible() &&
               mask->getMaskPieces()[0]->getNumberOfRunningActions() > 0;
    }

    Widget* territory = nullptr;
    // Not cleared when the mask closes. Tests look at s_tutorialUI to learn whether it still
    // stands, and must leave this pointer alone once it has gone.
    CTutorialUI* mask = nullptr;
    // Counts the clicks that the territory picture hears, and those of a control that a test wires
    // to it. It runs on through a test unless the test sets it back.
    int clicks = 0;
};

// With the dialog open the answer comes before findWidgetAsync returns, which is why no pass is
// run here. A list without a match is answered too, once and with null, so that a caller is not
// left waiting.
TEST_F(Mask, TheFinderAnswersOnceWithTheFirstNameTheScreenHas)
{
    // Names are tried from left to right. Both names of the third case exist on the screen, so it
    // is their order in the list that decides.
    const struct {
        const char* names;
        const char* found; // null: one empty answer
    } cases[] = {
        {"m_pImgTerritory", "m_pImgTerritory"},
        {"missing,m_pImgExpedition", "m_pImgExpedition"},
        {"m_pImgExpedition,m_pImgTerritory", "m_pImgExpedition"},
        {"missing,also_missing", nullptr},
    };
    for (const auto& [names, found] : cases) {
        std::vector<Widget*> answers;
        findWidgetAsync("main_help", names, [&](Widget* control) { answers.push_back(control); });
        // Fatal, because the next line reads the first element, which an empty vector does not
        // have.
        ASSERT_EQ(answers.size(), 1U) << names;
        EXPECT_EQ(answers[0], found ? &control<Widget>(found) : nullptr) << names;
    }
}

TEST_F(Mask, TheFinderWaitsForAScreenThatIsNotOpenAndTriesEachNameThere)
{
    MainHelpUI::closeUI();
    // Gives the closing dialog time to go, so that the request below finds no open screen.
    advance(1s);
    std::vector<Widget*> answers;
    // The callback writes to the local vector on a later pass, so the vector has to live until the
    // request has been answered.
    findWidgetAsync("main_help", "missing,m_pImgExpedition", [&](Widget* control) { answers.push_back(control); });
    passes();
    EXPECT_TRUE(answers.empty());

    MainHelpUI::showUI(false);
    EXPECT_TRUE(answers.empty()) << "the controls are asked for once the dialog is bound, on a later pass";
    passes();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], &control<Widget>("m_pImgExpedition"));

    // A second opening would answer a request that was still waiting. The count staying at 1 shows
    // that the finder drops a request once it has answered it.
    MainHelpUI::closeUI();
    advance(1s);
    MainHelpUI::showUI(false);
    passes();
    EXPECT_EQ(answers.size(), 1U) << "only once";
}

TEST_F(Mask, TheFinderAsksTheConfirmBoxForItsOwnControls)
{
    CMessageBoxMgr::singleton()->showConfirm("item_pop_btn_01");
    std::vector<Widget*> answers;
    // The box is asked for by its own root name while the help dialog stands open as well. It is
    // already up, so the answer is expected without a pass.
    findWidgetAsync(CMessageBoxConfirm::kRootName, "m_pButtonConfirm",
                    [&](Widget* control) { answers.push_back(control); });
    ASSERT_EQ(answers.size(), 1U);
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->getName(), "m_pButtonConfirm");
}

TEST_F(Mask, ATouchOutsideTheHoleFlashesTheMaskAndATouchInsideReachesTheControl)
{
    // The two null arguments ask for no effect layout and no spotlight, so a stray touch is
    // answered by the plain mask pieces. The last argument, true, keeps the mask taking touches.
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    step();
    // Two rectangles that lie inside each other coincide, so this pair of checks says that the
    // hole is the control's own rectangle.
    EXPECT_TRUE(standsInside(mask->getFocusRect(), onScreen(*territory)));
    EXPECT_TRUE(standsInside(onScreen(*territory), mask->getFocusRect()));

    // Done twice to show that a flash can start again after it has run out, and is not spent by
    // the first touch. The wait of 1.1 s is just longer than the flash.
    for (int i = 0; i < 2; ++i) {
        tapOn(&control<Node>("m_pImgExpedition"));
        EXPECT_TRUE(flashing());
        advance(1.1s);
        EXPECT_FALSE(mask->getMaskPieces()[0]->isVisible()) << "the flash is over in a second";
    }
    tapOn(&control<Node>("m_pBtnClose"));
    EXPECT_TRUE(isOpen<MainHelpUI>()) << "the close button lies outside the hole";
    // Stops 0.4 s into the flash of the last tap, while the pieces can still be seen in the
    // picture.
    advance(0.4s);
    shot("tutorial-mask-flash");

    // The flash from the close button is still under way here, and it must not keep a touch inside
    // the hole from its control.
    tapAt(middleOf(*territory));
    EXPECT_EQ(clicks, 1) << "the control's own listener heard the whole touch";
    EXPECT_TRUE(isReachable(territory));
    EXPECT_FALSE(isReachable("m_pBtnClose"));
}

// The hole is the named control's, and so is every touch in it: a control of the same screen that lies over it, or
// one that it holds, does not take a tap there, whether the tutorial holds every touch or lets them through.
TEST_F(Mask, ATapInTheHoleReachesTheNamedControlAndNotWhatLiesOnIt)
{
    int onTop = 0;
    // Lays a clickable part of 40 by 40 over the parent's other children at a point of the screen.
    // The point is converted because positions are relative to the parent. After the return the
    // parent's hold keeps the part alive, and the raw pointer is good until the part is removed.
    const auto laidOver = [&](Node& parent, Vec2 world) {
        const engine::Ref<Widget> part = engine::makeRef<Widget>();
        part->setContentSize({40, 40});
        part->setPosition(parent.convertToNodeSpace(world));
        part->onClick([&] { ++onTop; });
        parent.addChild(part, 100);
        return part.get();
    };
    const Vec2 middle = middleOf(*territory);
    Widget* sibling = laidOver(*territory->getParent(), middle);
    // Near the control's corner, away from the sibling over its middle, so that the two taps below
    // each try a different part.
    const Vec2 corner = territory->convertToWorldSpace({4, 4});
    Widget* inside = laidOver(*territory, corner + Vec2(20, 20));
    step();
    for (const bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "touches held" : "touches let through");
        s_touchSwallow = swallow;
        mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
        step();
        // Both counters start anew in each round, so that the second touch mode is judged by its
        // own two taps.
        clicks = 0;
        onTop = 0;
        tapAt(middle);
        tapAt(corner + Vec2(20, 20));
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(onTop, 0);
        // Drops the focus, so that the next round sets it afresh under the other touch mode.
        mask->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    }
    // Without a guide they are ordinary controls.
    CTutorialUI::closeUI(false);
    s_touchSwallow = false;
    step();
    onTop = 0;
    tapAt(middle);
    tapAt(corner + Vec2(20, 20));
    // The same two taps now reach the parts. This proves that they could be tapped all along, so
    // the zero above was the work of the hole.
    EXPECT_EQ(onTop, 2);
    // The click callbacks of both parts refer to a counter on this function's stack, so the parts
    // leave the dialog, which outlives it, before the test returns.
    sibling->removeFromParent();
    inside->removeFromParent();
}

TEST_F(Mask, TheFlashFramesTheHoleFromTheScreensEdges)
{
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    step();
    // Starts the flash directly, without a tap. The 0.4 s after it ends well within the flash,
    // when the pieces stand at the opacity checked below.
    mask->showMask();
    advance(0.4s);
    const Rect hole = mask->getFocusRect();
    const engine::Size screen = mask->getContentSize();
    Rect covered;
    float area = 0;
    for (Node* piece : mask->getMaskPieces()) {
        const Rect rect = piece->getBoundingBox();
        // The hole is drawn in by a point on each side, so that pieces may share its edge: a hole
        // from 10 to 110 is tested as 11 to 109.
        EXPECT_FALSE(rect.intersects(Rect(hole.origin + Vec2(1, 1), hole.size - engine::Size(2, 2))));
        EXPECT_EQ(piece->getOpacity(), 127);
        // The first piece replaces the empty rectangle. Uniting with that one would pull the
        // bounds to the origin, and a missing piece in that corner would go unnoticed.
        covered = covered.size.width == 0 ? rect : covered.united(rect);
        area += rect.size.width * rect.size.height;
    }
    EXPECT_EQ(covered, Rect({0, 0}, screen));
    // The bounds alone would not show a gap between pieces, so the areas are added up too. On a
    // screen of 1000 by 600 with a hole of 100 by 60, the pieces must cover 594000, which with the
    // hole's 6000 makes 600000.
    EXPECT_NEAR(area + hole.size.width * hole.size.height, screen.width * screen.height, 1);
}

TEST_F(Mask, APendingClickRunsOnceOnReleaseWithoutTheControl)
{
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    int actions = 0;
    // Set after the focus, because a change of focus drops a pending action.
    mask->setClickAction([&] { ++actions; });
    step();
    const Vec2 inside = middleOf(*territory);
    // Sends the parts of a touch one by one, since tapAt would leave no moment to look at the
    // control between press and release.
    engine::EventDispatcher::instance().touchBegan(inside);
    // The pending action takes the whole touch over: the control does not even light up under the
    // finger.
    EXPECT_FALSE(territory->isHighlighted());
    // A shift of 3 points is small enough for the touch still to count as a click when it ends.
    engine::EventDispatcher::instance().touchMoved(inside + Vec2(3, 0));
    engine::EventDispatcher::instance().touchEnded(inside + Vec2(3, 0));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(clicks, 0);
    tapAt(inside);
    EXPECT_EQ(actions, 1) << "taken out as it ran";
}

TEST_F(Mask, AChangeOfFocusAndAResetDropBothActions)
{
    int actions = 0;
    // Focuses first and arms second; the other way round, setCtrlFocus would clear both actions
    // and the test would pass without proving anything.
    const auto arm = [&] {
        mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
        mask->setClickAction([&] { ++actions; });
        mask->setInsideHoleAction([&] { ++actions; });
    };
    arm();
    // Moves the hole to another control while both actions are armed. The tap in the new hole
    // would run them if they had been kept.
    mask->setCtrlFocus(&control<Widget>("m_pTextTerritory"), nullptr, nullptr, 0, 0, true);
    step();
    tapAt(middleOf(control<Widget>("m_pTextTerritory")));

    arm();
    // The touch is still held from the set-up, so this call clears the focus and the actions but
    // leaves the mask in place for the rest of the test.
    CTutorialUI::closeUI(true);
    EXPECT_EQ(s_tutorialUI, mask) << "reset, not closed, while the touch is held";
    EXPECT_EQ(mask->getFocusWidget(), nullptr);
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    step();
    tapAt(middleOf(*territory));
    EXPECT_EQ(actions, 0);
    // One click, from the last tap: the earlier tap was on the text, which does not count here.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Mask, TheBackKeyIsQuietWhileTheMaskIsUpAndWorksOnceItHasGone)
{
    pressBack();
    EXPECT_TRUE(isOpen<MainHelpUI>());

    // The mask lets the touches through and stays: the back key stays quiet.
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, false);
    // Goes from letting touches through to holding them and back, so that the key's state is
    // checked after several changes and not just after the first.
    mask->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, false);
    EXPECT_FALSE(mask->isTouchEnabled());
    pressBack();
    EXPECT_TRUE(isOpen<MainHelpUI>()) << "the back key came back with the touches";

    // With the touch no longer held, the same closeUI(true) that resets the mask elsewhere takes
    // it away. The two steps give it time to go.
    s_touchSwallow = false;
    CTutorialUI::closeUI(true);
    step(2);
    ASSERT_EQ(s_tutorialUI, nullptr);
    pressBack();
    EXPECT_FALSE(isOpen<MainHelpUI>());
}

TEST_F(Mask, ASpotlightLayoutStaysBesideTheEffectLayout)
{
    mask->setCtrlFocus(territory, "ui/guide_finger.csb", "ui/guide_spot.csb", 0, 0, true);
    step();
    ASSERT_NE(mask->getSpotlight(), nullptr);
    ASSERT_NE(mask->getEffectLayout(), nullptr);
    EXPECT_TRUE(mask->getSpotlight()->isRunning());
    // The two layouts have different parents: the spotlight hangs on the mask, the effect under
    // the dialog. That is why closing the dialog below takes the effect along and leaves the
    // spotlight.
    EXPECT_EQ(mask->getSpotlight()->getParent(), mask);
    EXPECT_TRUE(mask->getEffectLayout()->isDescendantOf(MainHelpUI::_getDialog()));
    // The effect layout takes the size of the hole, so its contents can be placed against the
    // control's edges.
    EXPECT_EQ(mask->getEffectLayout()->getContentSize(), mask->getFocusRect().size);
    EXPECT_EQ(mask->getMaskPieces()[0], nullptr) << "a spotlight needs no mask pieces";
    shot("tutorial-mask-spotlight");

    MainHelpUI::closeUI();
    advance(1s);
    EXPECT_EQ(mask->getEffectLayout(), nullptr) << "the effect left with its dialog";
    // The control went with its dialog, so the mask has to forget it instead of keeping a pointer
    // to a removed node.
    EXPECT_EQ(mask->getFocusWidget(), nullptr);
    EXPECT_NE(mask->getSpotlight(), nullptr);
}

TEST_F(Mask, ASpotlightLayoutLiesOnItsControlAtEveryZoomAndScroll)
{
    const engine::Size screen = engine::winSize();
    auto* view = engine::create<engine::ScrollView>(screen);
    // Three screens wide and two high, with the control at 1.4 screen widths: it starts outside
    // the screen, and the view has room to scroll both ways.
    view->setContainerSize({screen.width * 3, screen.height * 2});
    view->setZoomLimits(0.5f, 2);
    auto* far = engine::create<Widget>();
    far->setContentSize({160, 90});
    far->setPosition(screen.width * 1.4f, screen.height * 0.8f);
    view->addChild(far);
    MainHelpUI::_getDialog()->addChild(view, -1);

    mask->setCtrlFocus(far, "ui/guide_finger.csb", "ui/guide_spot.csb", 0, 0, true);
    // Waits out the scroll that the focus starts to bring the control into view.
    advance(1.1s);
    ASSERT_NE(mask->getSpotlight(), nullptr);
    const Node* clear = mask->getSpotlight()->findDescendant("edge");
    ASSERT_NE(clear, nullptr);
    for (const auto& [zoom, scroll] : {std::pair{1.0f, Vec2()}, {0.5f, Vec2(-120, 40)}, {1.8f, Vec2(60, -200)}}) {
        view->setZoomScale(zoom);
        // The zoom is set outright, but the scroll is added to the offset that the round before
        // has left, so the rounds build on each other and their order matters.
        view->setContentOffset(view->getContentOffset() + scroll);
        step();
        const Rect control = onScreen(*far);
        EXPECT_TRUE(isNear(onScreen(*clear).center(), control.center(), 0.5f)) << zoom;
        // The picture's clear middle is an ellipse 0.42 of its size across: every corner of the control lies in it.
        const Rect spot = onScreen(*clear);
        // Half of 0.42 gives the half axes of the ellipse: a picture 400 across has a clear middle
        // 168 across and a half axis of 84.
        const Vec2 half(spot.size.width * 0.21f, spot.size.height * 0.21f);
        // Two opposite corners are enough, since the centres were just found to agree within half
        // a point and the other two corners mirror these.
        for (const Vec2 corner : {control.origin, control.origin + Vec2(control.size.width, control.size.height)}) {
            const Vec2 d = corner - spot.center();
            // The ellipse equation: up to 1 is inside. With half axes of 84, a corner 59 off both
            // ways gives 0.99 and passes, while one 60 off gives 1.02 and lies in the dark.
            EXPECT_LE(d.x * d.x / (half.x * half.x) + d.y * d.y / (half.y * half.y), 1.0f) << zoom;
        }
    }
    shot("tutorial-mask-spotlight-zoomed");
}

TEST_F(Mask, ThePointingHandStaysOnScreenBesideItsControl)
{
    const engine::Size screen = engine::winSize();
    // Below its control where the screen allows, above it at the screen's foot; over the help's lines in the middle
    // it stands aside, where it leaves them to be read.
    const struct {
        Vec2 place;
        const char* where;
        // Left empty where either side of the control will do; the hand's height is then not
        // compared.
        std::optional<bool> below;
    } cases[] = {
        {{screen.width / 2, screen.height / 2}, "in the middle", std::nullopt},
        {{screen.width / 2, 30}, "at the screen's foot", false},
        {{screen.width - 70, 30}, "in the bottom right corner", false},
        {{10, screen.height - 90}, "at the top left", true},
    };
    for (const auto& [place, where, below] : cases) {
        auto* control = engine::create<Widget>();
        control->setContentSize({140, 60});
        control->setAnchorPoint({0, 0});
        // Takes the place as the middle of the control's lower edge: at x 640 a control of 140
        // starts at 570.
        control->setPosition(place - Vec2(control->getContentSize().width / 2, 0));
        // Near the screen's sides the control is pushed back in. On a screen 1280 wide, x 1210
        // becomes 1140, so that the control ends at the edge, while x 10 is used as the left edge
        // itself.
        if (place.x > screen.width - 100 || place.x < 100)
            control->setPosition({std::clamp(place.x, 0.0f, screen.width - 140), place.y});
        MainHelpUI::_getDialog()->addChild(control);
        mask->setCtrlFocus(control, "ui/guide_finger.csb", nullptr, 0, 0, true);
        // The hand bobs, so its place is checked over thirty frames; a single look could miss the
        // moment at which it touches the control, a line or the screen's edge.
        for (int frame = 0; frame < 30; ++frame) {
            step();
            const Node* hand = mask->getEffectLayout()->findDescendant("hand");
            ASSERT_NE(hand, nullptr);
            const Rect box = onScreen(*hand);
            EXPECT_TRUE(standsInside(box, Rect({0, 0}, screen))) << where;
            EXPECT_TRUE(standApart(box, onScreen(*control))) << where << ": the hand hides the control";
            if (below) {
                // Heights grow upward, so a smaller y means that the hand is below its control.
                EXPECT_EQ(box.center().y < onScreen(*control).center().y, *below) << where;
            }
            // The characters of each line, where their alignment puts them in the line's room.
            MainHelpUI::_getDialog()->forEachDescendant([&](Node& part) {
                auto* text = dynamic_cast<engine::Text*>(&part);
                if (!text || !text->isVisible() || text->getString().empty())
                    return;
                const engine::Label& label = *text->getRenderer();
                const Rect room = onScreen(label);
                const engine::Size words = label.getTextSize();
                // The label's room can be wider than its words, and the hand may stand in the
                // empty part. With a room of 300, words of 100 and a share of 0.5, the letters
                // start 100 in.
                const float left =
                    (label.getContentSize().width - words.width) * engine::shareBefore(label.getHorizontalAlignment());
                // The same for the height, counted from the bottom of the room.
                const float low =
                    (label.getContentSize().height - words.height) * engine::shareBelow(label.getVerticalAlignment());
                const Rect glyphs(room.origin + Vec2(left, low), words);
                EXPECT_TRUE(standApart(box, glyphs)) << where << ": the hand covers " << text->getString();
            });
        }
        if (place.y < 100)
            shot("tutorial-mask-hand-from-above");
        // The focus is dropped before the control is removed, so that the mask lets go of it
        // first.
        mask->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
        control->removeFromParent();
    }
}

TEST_F(Mask, ATapWhereTheHandsFingerPointsReachesTheControlWhereverTheHandBobs)
{
    // The finger stands a gap and a bob off the hole: a tap where it points, at every frame of the bob, below or above
    // the control or beside it, is one on the control, whether the mask hands touches on or lets them fall through.
    const engine::Size screen = engine::winSize();
    const Vec2 places[] = {{screen.width / 2, screen.height / 2}, {screen.width / 2, 30}, {10, screen.height - 90}};
    auto* guided = engine::create<Widget>();
    guided->setContentSize({140, 60});
    guided->setAnchorPoint({0, 0});
    // Set along with the callback, so that the control takes taps by itself in the round where the
    // mask lets them fall through.
    guided->setTouchEnabled(true);
    guided->setClickCallback([this](Widget*) { ++clicks; });
    MainHelpUI::_getDialog()->addChild(guided);
    for (const bool swallow : {true, false}) {
        s_touchSwallow = swallow;
        for (const Vec2& place : places) {
            // Centres the control of 140 on the place and keeps it on screen: x 10 would start it
            // at -60, which becomes 0.
            guided->setPosition({std::clamp(place.x - 70, 0.0f, screen.width - 140), place.y});
            mask->setCtrlFocus(guided, "ui/guide_finger.csb", nullptr, 0, 0, true);
            // Twelve looks a little over 0.1 s apart catch the hand at different points of its
            // bob.
            for (int frame = 0; frame < 12; ++frame) {
                step();
                advance(0.1s);
                const Node* hand = mask->getEffectLayout()->findDescendant("hand");
                ASSERT_NE(hand, nullptr);
                const Rect box = onScreen(*hand);
                const Rect hole = onScreen(*guided);
                // Fatal, because the tip below means something only for a hand off the control; on
                // an overlap it could be a point of the control itself. For a hand from (100, 100)
                // to (180, 180) under a hole centred at (140, 260), the tip is (140, 180), on the
                // hand's upper edge.
                ASSERT_TRUE(standApart(box, hole));
                // The fingertip: the point of the hand nearest its control.
                const Vec2 tip(std::clamp(hole.center().x, box.minX(), box.maxX()),
                               std::clamp(hole.center().y, box.minY(), box.maxY()));
                // Taken anew for each tap, as the count runs on through the frames, places and
                // touch modes.
                const int before = clicks;
                tapAt(tip);
                EXPECT_EQ(clicks, before + 1) << (swallow ? "handed on" : "falling through") << ", at " << place.x
                                              << "," << place.y << ", frame " << frame << ": the tap flashed the mask";
                EXPECT_FALSE(flashing());
            }
        }
    }
    // Off the hand and the hole, a tap still only flashes the mask.
    const int before = clicks;
    // The last round has left s_touchSwallow false, so this also shows that a stray tap flashes
    // the mask when touches are let through.
    tapOn(&control<Node>("m_pImgExpedition"));
    EXPECT_EQ(clicks, before);
    EXPECT_TRUE(flashing());
    mask->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
    guided->removeFromParent();
}

TEST_F(Mask, InAGapSmallerThanItselfTheHandShrinksToPointFromItWithoutCoveringLetters)
{
    // A control between two like it, with a line of words above and below it: a gap of `gap` points on either side.
    // In a gap the hand and its bob fit, it stays its own size; in a narrower one it shrinks to fit, and hides no
    // letter and no twin wherever it bobs.
    for (const auto& child : MainHelpUI::_getDialog()->getChildren())
        child->setVisible(false);
    const engine::Size screen = engine::winSize();
    for (const float gap : {160.f, 70.f}) {
        auto* row = engine::create<Node>();
        MainHelpUI::_getDialog()->addChild(row);
        std::vector<Widget*> cells;
        for (int index = 0; index < 3; ++index) {
            auto* cell = engine::create<Widget>();
            cell->setContentSize({100, 100});
            cell->setTouchEnabled(true);
            // Cells of 100 at a distance of 116 leave 16 between them, too little even for a hand
            // of half its size, 40. It has to find its place above or below the control.
            cell->setPosition({screen.width / 2 - 50 + static_cast<float>(index - 1) * 116, screen.height / 2 - 50});
            row->addChild(cell);
            cells.push_back(cell);
        }
        std::vector<engine::Text*> lines;
        const Rect control = onScreen(*cells[1]);
        for (const bool above : {true, false}) {
            // Wider than the screen: no slide along the control's side finds a gap in it.
            auto* line = engine::create<engine::Text>(std::string(120, 'W'), 24.f);
            // Anchored on the side that faces the control, so that the gap runs from the control's
            // edge to the near edge of the line, whatever the height of the text.
            line->setAnchorPoint({0.5f, above ? 0.f : 1.f});
            line->setPosition(
                row->convertToNodeSpace({screen.width / 2, above ? control.maxY() + gap : control.minY() - gap}));
            row->addChild(line);
            lines.push_back(line);
        }
        mask->setCtrlFocus(cells[1], "ui/guide_finger.csb", nullptr, 0, 0, true);
        step();
        const Node* hand = mask->getEffectLayout()->findDescendant("hand");
        ASSERT_NE(hand, nullptr);
        // Gathers the hand's rectangle over the whole stretch of frames. The result also holds
        // places between the single looks, which makes the checks below stricter than one per
        // frame.
        Rect swept = onScreen(*hand);
        for (int frame = 0; frame < 60; ++frame) {
            step();
            swept = swept.united(onScreen(*hand));
        }
        const std::string where = "in a gap of " + std::to_string(static_cast<int>(gap));
        EXPECT_TRUE(standApart(swept, onScreen(*cells[1]))) << where;
        for (const Widget* twin : {cells[0], cells[2]}) {
            EXPECT_TRUE(standApart(swept, onScreen(*twin))) << where << ": the hand lies on a cell like its control";
        }
        for (const engine::Text* line : lines) {
            EXPECT_TRUE(standApart(swept, onScreen(*line))) << where << ": the hand covers a line";
        }
        // The full height is 80. The gap of 160 must leave it so; the gap of 70 must give less
        // than 60, so that the hand has room to bob, but no less than 39.5, about half, so that it
        // can still be made out.
        const float side = onScreen(*hand).size.height;
        if (gap > 120) {
            EXPECT_NEAR(side, 80, 0.5f) << where;
        } else {
            EXPECT_LT(side, 80 * 0.75f) << where;
            EXPECT_GE(side, 80 * 0.5f - 0.5f) << where;
            shot("tutorial-mask-hand-in-a-narrow-gap");
        }
        mask->setCtrlFocus(nullptr, nullptr, nullptr, 0, 0, true);
        row->removeFromParent();
    }
}

TEST_F(Mask, TheSkipButtonMovesOffTheHoleAndTheControlsBelow)
{
    holdTheMaskWithItsSkipButton();
    Widget* next = mask->getNextButton();
    ASSERT_NE(next, nullptr);
    // Where the button stands before a control is focused, which is the place the blocker then
    // takes.
    const Rect home = onScreen(*next);

    // A control just where the button would stand, and a label beside the next place down.
    auto* blocker = engine::create<Widget>();
    blocker->setAnchorPoint({0, 0});
    blocker->setContentSize(home.size);
    blocker->setPosition(home.origin);
    // Taking taps is what makes the blocker something to avoid; a bare widget that takes none
    // would not push the button off.
    blocker->setTouchEnabled(true);
    MainHelpUI::_getDialog()->addChild(blocker);
    auto* label = engine::create<engine::Text>("A word the player reads");
    label->setAnchorPoint({0, 0});
    label->setPosition(home.origin - Vec2(0, home.size.height + 20));
    MainHelpUI::_getDialog()->addChild(label);

    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    step();
    ASSERT_TRUE(next->isVisible());
    // Both kinds of thing that the button avoids, controls that take taps and words to be read,
    // together with the focused control.
    const std::vector<const Node*> below = {blocker, label, territory, &control<Node>("m_pBtnClose"),
                                            &control<Node>("m_pTextTerritory")};
    for (const Node* covered : below)
        EXPECT_TRUE(standApart(onScreen(*next), onScreen(*covered))) << covered->getName();
    EXPECT_TRUE(standsInside(onScreen(*next), Rect({0, 0}, engine::winSize())));
    // Off everything is not enough: after its move the button must still take a tap through the
    // mask that holds the others.
    EXPECT_TRUE(isReachable(next));

    // Focused where the button stands, the hole pushes it away.
    const Rect place = onScreen(*next);
    // This widget takes no taps and holds no words, so it is the hole around it that pushes the
    // button away.
    auto* focused = engine::create<Widget>();
    focused->setAnchorPoint({0, 0});
    focused->setContentSize(place.size);
    focused->setPosition(place.origin);
    MainHelpUI::_getDialog()->addChild(focused);
    mask->setCtrlFocus(focused, nullptr, nullptr, 0, 0, true);
    step();
    EXPECT_TRUE(standApart(onScreen(*next), onScreen(*focused)));
}

// A building's idle marks float up from below the button's place and fade, again and again: the button keeps off their
// whole way from its first look, not only off where they stood then.
TEST_F(Mask, TheSkipButtonKeepsOffTheWholeWayOfAFloatingMark)
{
    holdTheMaskWithItsSkipButton();
    Widget* next = mask->getNextButton();
    ASSERT_NE(next, nullptr);
    const Rect home = onScreen(*next);

    constexpr int kIdleMarks = 1006;
    auto* holder = engine::create<Node>();
    MainHelpUI::_getDialog()->addChild(holder);
    ASSERT_NE(IEffect::createFromID(kIdleMarks, holder), nullptr);
    step();
    std::vector<const engine::Text*> marks;
    // The effect's words are found by type, wherever it has put them under the holder.
    holder->forEachDescendant([&](Node& part) {
        if (const auto* text = dynamic_cast<const engine::Text*>(&part))
            marks.push_back(text);
    });
    ASSERT_FALSE(marks.empty());
    // The marks begin a little below the button's place, under its middle, and float up through it.
    const Rect first = onScreen(*marks.front());
    // Moves the holder by the way from the first mark's upper left corner to its wanted place.
    // With the button's middle at 600 and its lower edge at 500, and a mark 40 wide whose left is
    // at 10 and top at 30, the holder goes to (550, 458).
    holder->setPosition(Vec2(home.center().x - first.size.width, home.minY() - 12) - Vec2(first.minX(), first.maxY()));

    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    // Ends at the first failure, so that one overlap is not reported again for each frame that
    // follows.
    for (int frame = 0; frame < 100 && !HasFailure(); ++frame) {
        step();
        ASSERT_TRUE(next->isVisible());
        for (const engine::Text* mark : marks)
            if (mark->getDisplayedOpacity() > 0) {
                // A mark that has faded out wholly hides nothing and may lie under the button.
                EXPECT_TRUE(standApart(onScreen(*next), onScreen(*mark))) << "frame " << frame;
            }
    }
}

TEST_F(Mask, TheSkipButtonLooksAgainOverFramesAndMovesOffWhatCameUnderIt)
{
    holdTheMaskWithItsSkipButton();
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    step();
    Widget* next = mask->getNextButton();
    ASSERT_TRUE(next && next->isVisible());

    // A screen of many nodes, more than a frame's look takes, and then a control that comes where the button stands.
    auto* crowd = engine::create<Widget>();
    // With the crowd itself this makes 12001 nodes, so the search for a free place has to spread
    // over several frames.
    for (int i = 0; i < 6000; ++i) {
        auto* holder = engine::create<Node>();
        holder->addChild(engine::create<Widget>());
        crowd->addChild(holder);
    }
    MainHelpUI::_getDialog()->addChild(crowd);
    const Rect place = onScreen(*next);
    auto* blocker = engine::create<Widget>();
    blocker->setAnchorPoint({0, 0});
    blocker->setContentSize(place.size);
    blocker->setPosition(place.origin);
    blocker->setTouchEnabled(true);
    MainHelpUI::_getDialog()->addChild(blocker);

    // The look begins within half a second, and the crowd leaves while it is on its way through it.
    for (int frame = 0; frame < 120 && onScreen(*next) == place; ++frame) {
        step();
        // Takes away nodes that the search may still have ahead of it. It has to carry on without
        // touching them and still find the blocker that was added after them.
        if (frame == 32)
            crowd->removeFromParent();
    }
    // The loop ends when the button moves or after 120 frames, so these checks tell whether it
    // moved, and to a free place.
    EXPECT_TRUE(standApart(onScreen(*next), onScreen(*blocker)));
    EXPECT_TRUE(standApart(onScreen(*next), mask->getFocusRect()));
    EXPECT_TRUE(isReachable(next));
}

// What comes under the skip button during a frame is off it as that frame is drawn: words that another frame end moves
// there, a list's row that a timer adds, a part that begins to take taps.
TEST_F(Mask, TheSkipButtonIsOffWhatCameUnderItInTheFrameThatDrawsIt)
{
    holdTheMaskWithItsSkipButton();
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    settle();
    Widget* next = mask->getNextButton();
    ASSERT_TRUE(next && next->isVisible());
    Node* screen = MainHelpUI::_getDialog();
    // The part must already have a parent, whose space the point is converted into; each use
    // therefore comes after addChild.
    const auto putAt = [](Node* part, Vec2 place) {
        part->setAnchorPoint({0, 0});
        part->setPosition(part->getParent()->convertToNodeSpace(place));
    };

    const struct {
        const char* what;
        /// Puts the part where the button stands, or beside it, while it is nothing that the button keeps off there.
        std::function<Node*(const Rect& button)> put;
        /// Brings it under the button in the next frame.
        std::function<void(Node* part, const Rect& button)> bring;
    } ways[] = {
        {"words that a frame end moves under it",
         [&](const Rect& button) -> Node* {
             auto* words = engine::create<engine::Text>("Gold");
             screen->addChild(words);
             // Three button heights down, clear of the button, so that the settling which follows
             // leaves the button where it is.
             putAt(words, button.origin - Vec2(0, 3 * button.size.height));
             return words;
         },
         [&](Node* words, const Rect& button) {
             // Captures by value, since the callback runs at the end of a later frame, after the
             // function that scheduled it has returned.
             words->scheduleFrameEnd("come", [=] { putAt(words, button.origin); });
         }},
        {"a row that a timer adds to a list",
         [&](const Rect& button) -> Node* {
             // Reaching a little above the button, and far below it.
             const engine::Size size(button.size.width + 100, 8 * button.size.height);
             // For a button from y 500 to 540 the list is 320 high and stands from 260 to 580,
             // reaching 50 past the button on both sides. Empty, it is nothing to keep off.
             auto* list = engine::create<engine::ListView>(size);
             screen->addChild(list);
             putAt(list, {button.minX() - 50, button.maxY() + button.size.height - size.height});
             return list;
         },
         [](Node* list, const Rect& button) {
             list->scheduleOnce("fill", 0, [list, button] {
                 auto* row = engine::create<engine::Button>();
                 // With the same numbers a row at the top of the list spans 500 to 580 and so
                 // covers the button.
                 row->setContentSize({list->getContentSize().width, 2 * button.size.height});
                 static_cast<engine::ListView*>(list)->pushBackItem(row);
             });
         }},
        {"a part that begins to take taps",
         [&](const Rect& button) -> Node* {
             auto* part = engine::create<Widget>();
             part->setContentSize(button.size);
             screen->addChild(part);
             putAt(part, button.origin);
             return part;
         },
         [](Node* part, const Rect&) {
             // The cast holds because the put function above makes this part a Widget. The timer
             // has no delay, so it fires in the one step that the loop takes.
             part->scheduleOnce("take", 0, [part] { static_cast<Widget*>(part)->setTouchEnabled(true); });
         }},
    };
    for (const auto& [what, put, bring] : ways) {
        // Read anew in each round, because the round before may have sent the button elsewhere.
        const Rect place = onScreen(*next);
        Node* part = put(place);
        settle();
        // Shows that the part alone, before it is brought, does not move the button, so a later
        // move is due to the change.
        EXPECT_EQ(onScreen(*next), place) << what << ": the button moved before";
        bring(part, place);
        // One step and no more: a button that moved a frame late would be drawn once over the
        // part.
        step();
        // A list lays its rows out as the frame is drawn, at the latest.
        auto* list = dynamic_cast<engine::ListView*>(part);
        // The size is not used; asking for it makes the list lay out its new row, so that the
        // rectangle read below is the final one.
        if (list)
            list->getInnerContainerSize();
        // For a list the row counts and not the list itself, which reached over the button's place
        // before and still does.
        const Node& shown = list && list->getItemCount() > 0 ? *list->getItem(0) : *part;
        EXPECT_TRUE(standApart(onScreen(*next), onScreen(shown))) << what;
        // Removed and settled, so that the next way starts with a button at rest and nothing of
        // this one under it.
        part->removeFromParent();
        settle();
    }
}

// The castle that a march heads for may stand beyond the world map's view as the words speak, where the map hides its
// model: the words keep off the place where it will stand as the march arrives all the same.
TEST_F(Mask, WhatAMarchArrivesAtIsKeptInSightWhileTheMapHidesItBeyondTheView)
{
    Node& screen = *MainHelpUI::_getDialog();
    auto* march = engine::create<Node>();
    march->setPosition(300, 500);
    screen.addChild(march);
    auto* castle = engine::create<Node>();
    castle->setPosition(900, -300);
    auto* towers = engine::create<engine::Sprite>();
    towers->setAnchorPoint({0, 0});
    towers->setContentSize({120, 90});
    // The towers span -60 to 60 across and 10 to 100 up from the castle's own point, so the
    // castle's position alone would not tell what has to be kept in sight.
    towers->setPosition(-60, 10);
    castle->addChild(towers);
    // Hidden like a model beyond the view. A rectangle built from visible nodes alone would leave
    // the castle out.
    castle->setVisible(false);
    screen.addChild(castle);
    mask->setShownParts({march, castle});
    // Names the castle as what the march arrives at, so its towers are to be counted at the
    // march's place and not at its own.
    mask->setShownArrival(march, castle);

    // Where the castle's towers will stand as the view brings it to the march.
    const Rect arriving(mask->convertToNodeSpace(march->getWorldPosition()) + Vec2(-60, 10), {120, 90});
    // With the march at (300, 500), the towers will stand from (240, 510) to (360, 600) in the
    // dialog's space, far from where the hidden castle has them now.
    const Rect kept = mask->getKeptInSight();
    EXPECT_TRUE(standsInside(arriving, kept))
        << "kept from (" << kept.minX() << ", " << kept.minY() << ") to (" << kept.maxX() << ", " << kept.maxY() << ")";
}

TEST_F(Mask, AnImageSpotlightShrinksOntoTheHole)
{
    mask->setCtrlFocus(territory, nullptr, "ui/guide/spot.png", 0, 0, true);
    step();
    auto* spot = dynamic_cast<engine::Sprite*>(mask->getSpotlight());
    ASSERT_NE(spot, nullptr);
    // An image spotlight waits unseen until a touch outside the hole calls it up.
    EXPECT_FALSE(spot->isVisible());
    tapOn(&control<Node>("m_pBtnClose"));
    EXPECT_TRUE(spot->isVisible());
    const float startScale = spot->getScale();
    // Long enough for the picture to shrink below half its first scale, and short enough for it to
    // be still on screen.
    advance(0.35s);
    EXPECT_LT(spot->getScale(), startScale / 2);
    EXPECT_EQ(spot->getPosition(), mask->getFocusRect().center());
    shot("tutorial-mask-image-spotlight");
    advance(1s);
    EXPECT_FALSE(spot->isVisible());
}

TEST_F(Mask, TheRectangleOfATurnedControlHoldsAllItsCorners)
{
    territory->setRotation(45);
    territory->setScale(2);
    bool visible = false;
    const Rect rect = mask->getRect(territory, visible);
    EXPECT_TRUE(visible);
    // A square turned by 45 degrees has bounds as wide as its diagonal: a side of 100 at scale 2
    // gives 200 times 1.414, about 283. The height is held to the same number, which counts on the
    // picture being square.
    const float side = territory->getContentSize().width * 2 * std::sqrt(2.0f);
    EXPECT_NEAR(rect.size.width, side, 0.5);
    EXPECT_NEAR(rect.size.height, side, 0.5);
    EXPECT_TRUE(isNear(rect.center(), mask->convertToNodeSpace(middleOf(*territory))));

    // Hides the parent and leaves the control's own flag alone, so visibility has to be judged
    // through the ancestors.
    territory->getParent()->setVisible(false);
    mask->getRect(territory, visible);
    EXPECT_FALSE(visible);
}

TEST_F(Mask, AControlOutsideTheScreenIsScrolledToTheMiddleOfItsView)
{
    const engine::Size screen = engine::winSize();
    auto* view = engine::create<engine::ScrollView>(screen);
    // As high as the screen, so the view scrolls sideways alone, and the control is placed at half
    // the height from the start.
    view->setContainerSize({screen.width * 3, screen.height});
    auto* far = engine::create<Widget>();
    far->setContentSize({100, 100});
    far->setPosition(screen.width * 1.6f, screen.height / 2);
    view->addChild(far);
    MainHelpUI::_getDialog()->addChild(view, -1);

    mask->setCtrlFocus(far, nullptr, nullptr, 0, 0, true);
    // The focus itself starts the scroll; the wait lets it end before the control's place is read.
    advance(1.1s);
    EXPECT_TRUE(isNear(middleOf(*far), {screen.width / 2, screen.height / 2}));

    // The hole follows the control as the view zooms and scrolls.
    view->setZoomLimits(0.5f, 2);
    for (const float zoom : {0.5f, 1.7f}) {
        view->setZoomScale(zoom);
        // Shifts the content after the zoom, so that the hole has to follow both changes within
        // one step.
        view->setContentOffset(view->getContentOffset() + Vec2(-40, 0));
        step();
        EXPECT_TRUE(standsInside(mask->getFocusRect(), onScreen(*far))) << zoom;
        EXPECT_TRUE(standsInside(onScreen(*far), mask->getFocusRect())) << zoom;
    }
    // Back to the plain scale, so that the end of the container is reckoned without a zoom.
    view->setZoomScale(1);

    // Clamped at the container's end.
    auto* last = engine::create<Widget>();
    last->setContentSize({100, 100});
    // Too near the end to reach the middle. On a screen of 1000 the container is 3000 wide, and
    // centring would take an offset of about -2440, but the view stops at its minimum, -2000.
    last->setPosition(screen.width * 3 - 60, screen.height / 2);
    view->addChild(last);
    mask->setCtrlFocus(last, nullptr, nullptr, 0, 0, true);
    advance(1.1s);
    EXPECT_NEAR(view->getContentOffset().x, view->getMinContentOffset().x, 0.5);
}

TEST_F(Mask, ATableViewScrollsOnlyAtTheFirstTouchAndKeepMaskWaitsForIt)
{
    const engine::Size screen = engine::winSize();
    // Ten rows side by side, each 0.4 of the screen wide: the third stands half outside.
    struct Rows : engine::TableViewDataSource {
        // On a screen of 1000 a row is 400 wide, and the third spans 800 to 1200.
        explicit Rows(engine::Size screen) : size(screen.width * 0.4f, 100) {}
        int numberOfCellsInTableView(engine::TableView*) override { return 10; }
        engine::Size cellSizeForTable(engine::TableView*) override { return size; }
        engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override
        {
            engine::TableViewCell* cell = table->dequeueOrCreateCell();
            // A cell taken from the queue may still hold the row of another index. Without this,
            // it would show two rows and answer to two names.
            cell->removeAllChildren();
            auto* row = engine::create<Widget>();
            row->setAnchorPoint({0, 0});
            row->setContentSize(size);
            row->setName("row" + std::to_string(index));
            cell->addChild(row);
            return cell;
        }
        engine::Size size;
    } rows(screen);
    auto* table = engine::create<engine::TableView>(engine::Size(screen.width, 100), &rows);
    table->setDirection(engine::ScrollDirection::Horizontal);
    table->setPosition(0, screen.height / 2);
    MainHelpUI::_getDialog()->addChild(table, -1);
    step();
    // The row can be found after one step because a part of it is in view, so the table has made
    // its cell.
    auto* far = dynamic_cast<Widget*>(table->findDescendant("row2"));
    ASSERT_NE(far, nullptr);

    mask->setCtrlFocus(far, nullptr, nullptr, 0, 0, true);
    advance(1.1s);
    // Unlike the scroll view in the test above, a table stays where it is when the focus is set.
    EXPECT_EQ(table->getContentOffset().x, 0);

    // Stands for the first touch: it starts the scroll, and the flash waits until that has ended,
    // which is why nothing flashes on the next line.
    mask->keepMask();
    EXPECT_FALSE(flashing());
    advance(1.1s);
    // With the numbers above, the middle of the third row goes from 1000 to 500.
    EXPECT_NEAR(middleOf(*far).x, screen.width / 2, 0.5);
    EXPECT_TRUE(flashing()) << "the flash follows the scroll";
}

TEST_F(Mask, TheSkipButtonShowsAtATouchAfterTheDelayWhileTheStepMaySkip)
{
    CTutorialManager& runner = *CTutorialManager::singleton();
    runner.useScript(R"(<Script skiptime="3000">
                          <Tutorial id="7" cond="mask_always" skip="1"><Step func="MaskHold"/></Tutorial>
                        </Script>)");
    runner.onComplete();
    passes();
    // The button is offered while the current step may be skipped, so the script has to have
    // reached its step before the rest means anything.
    ASSERT_TRUE(runner.isCurrentStepSkipable());
    CTutorialUI::showUI(true);
    Widget* next = mask->getNextButton();
    ASSERT_NE(next, nullptr);
    mask->setCtrlFocus(territory, nullptr, nullptr, 0, 0, true);
    // Past the script's delay of 3000, yet time alone does not bring the button up.
    advance(4s);
    EXPECT_FALSE(next->isVisible()) << "the delay is checked at touches only";
    // Outside the hole, so the mask takes this tap instead of the close button, and it is at this
    // touch that the delay is found to have passed.
    tapOn(&control<Node>("m_pBtnClose"));
    EXPECT_TRUE(next->isVisible());
    shot("tutorial-mask-skip");
    EXPECT_TRUE(isReachable(next));

    // The button does not skip at once: it first puts the question to the player.
    tap(next);
    EXPECT_TRUE(shows(text("guide_ui_note_confirm")));
}

} // namespace
