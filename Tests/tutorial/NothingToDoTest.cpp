#include "Engine/core/Log.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/NothingToDoWatch.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Records its starts by the element's "tag" and ends when the test says so.
RecordingStep s_tagged;
const bool kTagged = TutorialFunctions::Register("LockTagged", &s_tagged);

/// The help dialog open under a tutorial whose steps may hold the mask over it.
struct NothingToDo : TutorialTest {
    void SetUp() override
    {
        TutorialTest::SetUp();
        s_tagged.started.clear();
        MainHelpUI::showUI(false);
        settle();
    }
    void TearDown() override
    {
        engine::setLogSink({});
        TutorialTest::TearDown();
    }

    /// Tutorial 60, which may be skipped as `skip` says, holds every touch and then runs `steps`; tutorial 61 follows
    /// it once it is done.
    void play(const std::string& steps, const char* skip = "0", const char* skiptime = "1000")
    {
        const std::string script = std::string(R"(<Script skiptime=")") + skiptime +
                                   R"("><Tutorial id="60" cond="always" skip=")" + skip + R"(">)" +
                                   R"(<Step func="SetTouchSwallow" swallow="1"/>)" + steps +
                                   R"(<Next func="LockTagged" tag="never"/></Tutorial>)" +
                                   R"(<Tutorial id="61" cond="TutorialDone" tutorial_id="60">)" +
                                   R"(<Step func="LockTagged" tag="the next"/></Tutorial></Script>)";
        s_tagged.started.clear();
        lines.clear();
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        runner.useScript(script.c_str());
        runner.onComplete();
        step(3);
        settle();
    }
    /// Whether the player's tap on the help dialog's close button reaches it.
    bool closeIsReachable() { return isReachable("m_pBtnClose"); }

    CTutorialManager& runner = *CTutorialManager::singleton();
    std::vector<std::string> lines;
};

// Every step that waits while the mask takes every touch, in a tutorial that may not be skipped: none holds the screen
// longer than the stated time. The tutorial is reported passed over, the next may start, and the player's taps reach
// the screens.
TEST_F(NothingToDo, NoStepHoldsTheScreenOfATutorialThatMayNotBeSkipped)
{
    const struct {
        const char* step;
        const char* named;
    } holds[] = {
        {R"(<Next func="Halt"/>)", R"(line 1 ("Halt"))"},
        {R"(<Next func="WaitForUI" ui="no_such_dialog"/>)", R"(("WaitForUI"))"},
        {R"(<Next func="WaitForUIClose" ui="main_help"/>)", R"(("WaitForUIClose"))"},
        {R"(<Next func="Delay" time="100000"/>)", R"(("Delay"))"},
        {R"(<Next func="WaitForBuildDone" idx="0"/>)", R"(("WaitForBuildDone"))"},
    };
    for (const auto& [steps, named] : holds) {
        SCOPED_TRACE(steps);
        play(steps);
        ASSERT_NE(s_tutorialUI, nullptr);
        EXPECT_FALSE(closeIsReachable()) << "the mask takes every touch";
        advance(std::chrono::seconds(29));
        step(3);
        EXPECT_FALSE(runner.isTutorialDone(60)) << "the wait is not cut short";
        EXPECT_TRUE(lines.empty());

        advance(std::chrono::seconds(3));
        step(3);
        EXPECT_TRUE(runner.isTutorialDone(60));
        EXPECT_THAT(s_tagged.started, ElementsAre("the next"));
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_THAT(lines[0], HasSubstr("tutorial 60 ends, reported as skipped: its step of "));
        EXPECT_THAT(lines[0], HasSubstr(named));
        EXPECT_THAT(lines[0], HasSubstr("left the player nothing to do for 30 s"));
        EXPECT_EQ(s_tutorialUI, nullptr);
        EXPECT_TRUE(closeIsReachable());
        // The next row starts from nothing done.
        runner.OnGameReloaded();
    }
}

// Where the player can do something, however long he takes, the step waits on: a skip that comes, the guide's words
// that wait for his tap, a control in the hole, touches let through.
TEST_F(NothingToDo, AStepThatLeavesThePlayerSomethingToDoWaitsAsLongAsHeTakes)
{
    const struct {
        const char* step;
        const char* skip;
    } waits[] = {
        {R"(<Next func="Halt"/>)", "1"},
        {R"(<Next func="LoadFile" file="ui/tutorial_talk.csb"/><Next func="PlayFile" timeline="talk" wait_for_touch="1"/>)",
         "0"},
        {R"(<Next func="Click" ui="main_help" node="m_pBtnClose"/>)", "0"},
        {R"(<Next func="SetTouchSwallow" swallow="0"/><Next func="Halt"/>)", "0"},
    };
    for (const auto& [steps, skip] : waits) {
        SCOPED_TRACE(steps);
        play(steps, skip);
        advance(std::chrono::seconds(120));
        step(3);
        EXPECT_FALSE(runner.isTutorialDone(60));
        EXPECT_TRUE(runner.isInAnyTutorial());
        EXPECT_TRUE(lines.empty());
        // The next row starts from nothing done.
        runner.OnGameReloaded();
    }
}

// What the player sees decides, not what the tutorial holds: a hole over a control that is hidden, a skip button whose
// delay never ends, clouds closed over screens that the mask lets touches through to. Each ends its tutorial in time,
// and the screens below can be used again.
TEST_F(NothingToDo, AStepWithNothingToTapOnTheScreenAsDrawnEndsItsTutorial)
{
    const struct {
        const char* step;
        const char* skip;
        const char* skiptime;
        bool hideClose;
        const char* named;
    } holds[] = {
        {R"(<Next func="Click" ui="main_help" node="m_pBtnClose"/>)", "0", "1000", true, R"(("Click"))"},
        {R"(<Next func="Halt"/>)", "1", "2147483647", false, R"(("Halt"))"},
        {R"(<Next func="SetTouchSwallow" swallow="0"/><Next func="CloudBegin"/><Next func="Halt"/>)", "0", "1000",
         false, R"(("Halt"))"},
    };
    for (const auto& [steps, skip, skiptime, hideClose, named] : holds) {
        SCOPED_TRACE(steps);
        engine::Widget& close = control<engine::Widget>("m_pBtnClose");
        close.setVisible(!hideClose);
        play(steps, skip, skiptime);
        EXPECT_FALSE(closeIsReachable());
        // A tap where the hidden control stands, or anywhere, changes nothing.
        tapAt(onScreen(close).center());
        advance(std::chrono::seconds(29));
        step(3);
        EXPECT_FALSE(runner.isTutorialDone(60)) << "the wait is not cut short";

        advance(std::chrono::seconds(3));
        step(3);
        EXPECT_TRUE(runner.isTutorialDone(60));
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_THAT(lines[0], HasSubstr(named));
        EXPECT_THAT(lines[0], HasSubstr("left the player nothing to do for 30 s"));
        close.setVisible(true);
        advance(std::chrono::seconds(2));
        EXPECT_TRUE(closeIsReachable()) << "no clouds or mask stay over the screen";
        runner.OnGameReloaded();
    }
}

// A box over every screen, as the back key's offer to quit, leads back to the same screen once answered: opened and
// answered again and again, it does not keep a screen that has nothing else to do.
TEST_F(NothingToDo, ABoxAnsweredAgainAndAgainDoesNotKeepAScreenWithNothingElseToDo)
{
    play(R"(<Next func="SetTouchSwallow" swallow="0"/><Next func="CloudBegin"/><Next func="Halt"/>)");
    for (int asked = 0; asked < 9 && !runner.isTutorialDone(60); ++asked) {
        CMessageBoxMgr::singleton()->showConfirm("guide_ui_note_confirm");
        advance(std::chrono::seconds(1));
        ASSERT_TRUE(isReachable("m_pButtonConfirm"));
        tap("m_pButtonConfirm");
        advance(std::chrono::seconds(4));
    }
    EXPECT_TRUE(runner.isTutorialDone(60));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr("left the player nothing to do for 30 s"));
}

// The skip delay is weighed whole: none below zero, and the largest the script can give is as long as it says. A
// skip that the player's next tap brings is something to do, and the step waits.
TEST_F(NothingToDo, TheSkipDelayIsWeighedWhole)
{
    EXPECT_TRUE(skipDelayPassed(5'000, 5'000, -1));
    EXPECT_TRUE(skipDelayPassed(5'000, 5'000, std::numeric_limits<int>::min()));
    EXPECT_FALSE(skipDelayPassed(5'000, 5'999, 1'000));
    EXPECT_TRUE(skipDelayPassed(5'000, 6'000, 1'000));
    EXPECT_FALSE(skipDelayPassed(0, 2'147'483'646, std::numeric_limits<int>::max()));
    EXPECT_TRUE(skipDelayPassed(0, 2'147'483'647, std::numeric_limits<int>::max()));
    // The clock's milliseconds wrap: a delay that began just before counts on across it.
    EXPECT_TRUE(skipDelayPassed(0xFFFF'FF00U, 0x0000'0400U, 1'000));

    for (const char* skiptime : {"-1", "0"}) {
        SCOPED_TRACE(skiptime);
        play(R"(<Next func="Halt"/>)", "1", skiptime);
        ASSERT_NE(s_tutorialUI, nullptr);
        tapAt(onScreen(*s_tutorialUI).center());
        ASSERT_NE(s_tutorialUI->getNextButton(), nullptr);
        EXPECT_TRUE(s_tutorialUI->getNextButton()->isVisible()) << "the first tap brings the skip";
        advance(std::chrono::seconds(120));
        step(3);
        EXPECT_FALSE(runner.isTutorialDone(60));
        EXPECT_TRUE(lines.empty());
        runner.OnGameReloaded();
    }
}

// Steps that follow one another keep the tutorial going: the count starts again with each.
TEST_F(NothingToDo, TheCountStartsAgainWithEachStep)
{
    play(R"(<Next func="Delay" time="20"/><Next func="Delay" time="20"/><Next func="LockTagged" tag="after"/>)");
    advance(std::chrono::seconds(45));
    step(3);
    EXPECT_FALSE(runner.isTutorialDone(60));
    EXPECT_THAT(s_tagged.started, ElementsAre("after"));
    EXPECT_TRUE(lines.empty());
}

} // namespace
