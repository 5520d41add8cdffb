#pragma once

#include "Engine/widgets/Widget.h"
#include "Tests/support/scene/SceneTest.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Text;
} // namespace engine

/// Works the game's screens by the names of their controls, as a player would: with real touches.
/// By itself it gives dialogs their layers, English texts and timers, and no login; Journey runs the whole game.
///
/// A control is named by its own name, or by a path of names when that is not enough: "m_pListItems/m_pBtnUse".
/// Of several that match, a visible one is taken, in the topmost dialog that has one.
class UiTest : public SceneTest {
public:
    using SceneTest::SceneTest;

    /// Null if there is none.
    static engine::Node* findControl(std::string_view path);
    /// Every visible match in the topmost dialog that has one, from the top of the screen down.
    static std::vector<engine::Node*> findAll(std::string_view path);
    /// Throws, and so ends the test, if there is none of that type.
    template <class Control = engine::Widget>
    static Control& control(std::string_view path)
    {
        auto* found = dynamic_cast<Control*>(findControl(path));
        if (!found)
            throwNoSuchControl(path);
        return *found;
    }
    static bool isShown(std::string_view path);
    template <class Dialog>
    static bool isOpen()
    {
        return Dialog::_getDialog() != nullptr;
    }

    /// What a label, a button or a text field shows.
    static std::string textOf(const engine::Node* node);
    static std::string textOf(std::string_view path) { return textOf(&control<engine::Node>(path)); }
    /// Every visible text on screen or below `root`.
    static std::vector<std::string> visibleTexts(const engine::Node* root = scene());
    /// Whether one of those contains `text`.
    static testing::AssertionResult shows(std::string_view text, const engine::Node* root = scene());
    /// Whether a visible image under `root` draws the picture, as "ui/theme/title_ribbon.png".
    static bool showsPicture(std::string_view picture, const engine::Node* root = scene());
    /// The text table's text of an id.
    static std::string text(const std::string& id);
    /// Where a node stands on screen, from its size and the transforms above it.
    static engine::Rect onScreen(const engine::Node& node);
    /// Whether the one lies within the other, or the two do not overlap, each to half a point.
    static bool standsInside(const engine::Rect& inner, const engine::Rect& outer);
    static bool standApart(const engine::Rect& one, const engine::Rect& other);
    /// The box on screen of a label's or a text's letters, where its alignment puts them in its room.
    static engine::Rect lettersOn(const engine::Label& label);
    static engine::Rect lettersOn(const engine::Text& text);
    /// Whether the scene draws `later` after `earlier`, so that it lies over it where the two meet: under the nearest
    /// ancestor that the two share, the branch that holds `later` comes after the other in the drawing order of the
    /// last frame. False when one holds the other.
    static bool drawnAfter(const engine::Node& later, const engine::Node& earlier);
    /// How far a card's frame reaches into it: what stands on those points looks cut off by the edge.
    static constexpr float kCardFrame = 4;
    /// The names of the shown texts and pictures under `root` that leave `card` (held `inset` points inside its edge).
    static std::vector<std::string> partsOutside(const engine::Node& root, const engine::Node& card, float inset = 0);
    /// The shown texts under `root` that their box cuts: a text longer than its box, clipped at the box's edge.
    static std::vector<std::string> cutTexts(const engine::Node& root);

    /// Waits out the moment after a dialog opens in which touches are swallowed.
    void settle();
    /// These fail the test if the control is hidden, disabled, covered or off screen.
    void tap(std::string_view path);
    void tap(engine::Node* node);
    /// Whether a tap on the control would reach it, rather than fail the test.
    bool isReachable(std::string_view path);
    bool isReachable(engine::Node* node);
    void hold(std::string_view path, Seconds time);
    void hold(engine::Node* node, Seconds time);
    void dragBy(std::string_view path, engine::Vec2 offset);
    /// Taps a field and replaces its text, ending with the enter key.
    void typeInto(std::string_view path, std::string_view text);

protected:
    void SetUp() override
    {
        beginOnAWholeSecond();
        startGame();
    }
    /// Ends the test's game as a soft restart does, so that the managers hand the next test of the same process
    /// what a test run alone meets.
    void TearDown() override;
    virtual void startGame();

    /// Moves the clock on to the start of a second of the game's clock, where the first test of a process begins: the
    /// countdowns of whole seconds, and what falls in one frame with what, are then the same in every test of a
    /// process as in a test run alone, whatever the tests before it took.
    static void beginOnAWholeSecond();

private:
    [[noreturn]] static void throwNoSuchControl(std::string_view path);
    /// The point at which a finger reaches the node.
    engine::Vec2 reach(engine::Node* node);
};
