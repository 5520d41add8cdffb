#include "Engine/core/Log.h"
#include "Tests/support/TestFiles.h"
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "UI/framework/UIManager.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CGlobalControl.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::ElementsAre;
using Event = CTutorialManager::eEvent;

/// How often each test condition was asked.
std::map<std::string, int> s_checks;

/// A condition that always answers the same, and counts how often it is asked.
template <int Answer>
class Fixed : public ITutorialCondition {
public:
    explicit Fixed(std::string name) : m_name(std::move(name)) {}
    int check(const TiXmlElement*) override
    {
        ++s_checks[m_name];
        return Answer;
    }

private:
    std::string m_name;
};

const bool kConditions = [] {
    for (const char* name : {"yes", "yes2"})
        TutorialConditions::Register(name, [name] { return new Fixed<1>(name); });
    for (const char* name : {"no", "no2"})
        TutorialConditions::Register(name, [name] { return new Fixed<0>(name); });
    return true;
}();

/// A step that runs until the test lets it end; it records its starts by the element's "tag".
class Waiting : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override { started.push_back(element->Attribute("tag")); }
    void clear() override { ++cleared; }

    std::vector<std::string> started;
    int cleared = 0;
};
Waiting s_waiting;
const bool kSteps = TutorialFunctions::Register("Wait", &s_waiting);

int verdict(const char* expression)
{
    const char* position = expression;
    const TutorialConditionPtr condition = parseTutorialCondition(position);
    return condition ? condition->check(nullptr) : -1;
}

struct Runner : TutorialTest {
    void SetUp() override
    {
        TutorialTest::SetUp();
        s_checks.clear();
        s_waiting.started.clear();
        s_waiting.cleared = 0;
    }
    void TearDown() override
    {
        runner.unregisterListener(this);
        TutorialTest::TearDown();
    }
    void play(const char* script)
    {
        runner.registerListener(this, [this](Event event, const void*) { events.push_back(event); });
        runner.useScript(script);
        runner.onComplete();
    }
    /// Passes of the continual runner, where advances and launch checks run.
    void passes(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            CContinualRunner::singleton()->run();
    }
    /// The running step ends, as a step reports it.
    void finishStep()
    {
        runner.Next(&s_waiting);
        passes();
    }

    CTutorialManager& runner = *CTutorialManager::singleton();
    std::vector<Event> events;
};

TEST(TutorialConditionExpressions, GroupToTheRightWithOneNegationPerLevel)
{
    const struct {
        const char* expression;
        int holds;
    } cases[] = {
        {"yes", 1},
        {"yes,no", 0},
        {"yes&yes", 1},
        {"no|yes", 1},
        {"no|yes&no", 0},  // no | (yes & no)
        {"yes&no|yes", 1}, // yes & (no | yes)
        {"!yes&no", 1},    // not (yes & no)
        {"yes&!no", 1},
        {"!!no", 0},
        {"(no|yes)&no", 1}, // the "&no" after the bracket is never read
        {"yes&(no|yes)", 1},
        {"(yes)", 1},
        {"yes&unknown", 0}, // an operand that cannot be built does not hold
        {"unknown|yes", 1},
        {"!unknown|no", 1}, // not (nothing | no)
        {"unknown", -1},
        {" yes", -1}, // names are taken exactly as written
        {"", -1},
    };
    for (const auto& [expression, holds] : cases)
        EXPECT_EQ(verdict(expression), holds) << expression;
}

TEST(TutorialConditionExpressions, AskTheRightOperandOnlyWhenItMatters)
{
    s_checks.clear();
    EXPECT_EQ(verdict("yes|no"), 1);
    EXPECT_EQ(verdict("no2&yes2"), 0);
    EXPECT_EQ(s_checks["no"], 0);
    EXPECT_EQ(s_checks["yes2"], 0);
    EXPECT_EQ(s_checks["yes"], 1);
    EXPECT_EQ(s_checks["no2"], 1);
}

TEST(TutorialConditionExpressions, AChainOfHalfAMillionOperatorsIsReadCheckedAndDeletedWithoutRunningOutOfStack)
{
    // An odd count, so that a "!" on every level turns the answer over.
    constexpr int kOperators = 500'001;
    const struct {
        const char* link;
        const char* last;
        int holds;
    } cases[] = {
        {"yes&", "yes", 1}, {"yes,", "no", 0}, {"no|", "yes", 1}, {"no|", "no", 0}, {"!yes&", "yes", 0},
    };
    for (const auto& [link, last, holds] : cases) {
        std::string expression;
        for (int i = 0; i < kOperators; ++i)
            expression += link;
        expression += last;
        EXPECT_EQ(verdict(expression.c_str()), holds) << link << "... " << last;
    }
}

TEST(TutorialRegistries, HoldEveryNameOfTheGameAfterLinking)
{
    for (const char* name :
         {"false",      "start",          "TutorialDone",   "AtBigMap",    "BuildLV",       "ItemExist",
          "JoinLeague", "ShowNewBuildUI", "InQuest",        "QuestBegin",  "QuestDone",     "QuestAward",
          "Skip",       "HeroCount",      "OpenUI",         "NotExistUI",  "PVESelectHero", "OpenPVEUI",
          "IsPVEPass",  "GetHero",        "DioGiftExpired", "MonsterKill", "CtrlVisible"}) {
        const TutorialConditionPtr condition(TutorialConditions::CreateProduct(name));
        EXPECT_NE(condition, nullptr) << name;
    }
    for (const char* name : {"MarkAsDone",
                             "DoOpenNewArea",
                             "ShowMainButton",
                             "ShowMainSideButton",
                             "CloudBegin",
                             "CloudEnd",
                             "SkipWhenUIOpen",
                             "SkipWhenUIClose",
                             "BGM",
                             "Halt",
                             "CloseUI",
                             "WaitForUI",
                             "WaitForUIClose",
                             "WaitForEnterMap",
                             "WaitForEnterCity",
                             "CloseCityMenu",
                             "SetBuildStorage",
                             "ListenForBuildDone",
                             "LoadFile",
                             "PlayFile",
                             "Delay",
                             "ClosePlay",
                             "DoPVEGuide",
                             "DoPVEReward",
                             "PauseVideoPlay",
                             "ResumeVideoPlay",
                             "CardCastSkill",
                             "PVERoundBegin",
                             "PVEBattleShowResult",
                             "PlayLocalBattleFile",
                             "ShowThisPVEResult",
                             "ExitPVEBattlePlay",
                             "EnablePVEAutoNext",
                             "WaitForPVEDone",
                             "VideoWaitInitDone"})
        EXPECT_NE(TutorialFunctions::GetObj(name), nullptr) << name;
    EXPECT_EQ(TutorialFunctions::GetObj("Click "), nullptr);
}

// The done list names tutorials by the server's ids: those that the script does not hold are not kept, whether the
// list comes before the script is read or after.
TEST_F(Runner, DoneTutorialsThatTheScriptDoesNotHoldAreNotKept)
{
    // No script is read yet, whatever a test before this one in the process left.
    runner.useScript("<Script/>");
    CMSG_SYN_ALL_COMPLETE_GUIDE done;
    done.ids = {5, 7, 424242};
    MessageSubject::singleton()->dispatch(done.toFrame().data());
    play(R"(<Script>
              <Tutorial id="5" cond="no"><Step func="Wait" tag="five"/></Tutorial>
              <Tutorial id="6" cond="no"><Step func="Wait" tag="six"/></Tutorial>
            </Script>)");
    EXPECT_TRUE(runner.isTutorialDone(5));
    EXPECT_FALSE(runner.isTutorialDone(7));
    EXPECT_FALSE(runner.isTutorialDone(424242));
    EXPECT_EQ(runner.getScriptTutorialCount(), 2U);

    done.ids = {6, 999, -1, 0};
    MessageSubject::singleton()->dispatch(done.toFrame().data());
    EXPECT_TRUE(runner.isTutorialDone(6));
    EXPECT_FALSE(runner.isTutorialDone(999));
    EXPECT_FALSE(runner.isTutorialDone(0)) << "an id that a short list reads as 0";
    EXPECT_EQ(runner.getDoneCount(), 2U);
}

TEST(TutorialMessages, TheDoneListDeliversTheIdsThatAShortFrameCutsAsZeros)
{
    // A count of 4, two ids and half of a third.
    const std::string frame("\x10\x00\xd1\x02\x04\x00\x05\x00\x00\x00\x07\x00\x00\x00\x09\x00", 16);
    EXPECT_THAT(CMSG_SYN_ALL_COMPLETE_GUIDE::fromFrame(frame.data()).ids, ElementsAre(5, 7, 0, 0));
    CMSG_SYN_ALL_COMPLETE_GUIDE whole;
    whole.ids = {5, 7};
    EXPECT_EQ(whole.toFrame(), std::string("\x0e\x00\xd1\x02\x02\x00\x05\x00\x00\x00\x07\x00\x00\x00", 14));

    CMSG_COMPLETE_GUIDE_REQUEST done;
    done.guideId = 0x0102;
    done.isSkip = 1;
    EXPECT_EQ(done.toFrame(), std::string("\x09\x00\xd0\x02\x02\x01\x00\x00\x01", 9));
}

TEST_F(Runner, StartsTheFirstTutorialThatMayStartAndRunsItsStepsInOrder)
{
    play(R"(<Script>
              <Tutorial id="1" cond="no"><Step func="Wait" tag="never"/></Tutorial>
              <Tutorial id="2" cond="yes">
                <Before func="Wait" tag="not a step"/><Step func="Wait" tag="a"/><Then func="Wait" tag="b"/>
              </Tutorial>
              <Tutorial id="3" cond="yes"><Step func="Wait" tag="c"/></Tutorial>
            </Script>)");
    // A tutorial begins at its first child named "Step"; each sibling after it is a step, whatever its name.
    EXPECT_THAT(s_waiting.started, ElementsAre("a"));
    EXPECT_THAT(events, ElementsAre(Event::eStarted));
    EXPECT_EQ(runner.getCurrentId(), 2);

    finishStep();
    EXPECT_THAT(s_waiting.started, ElementsAre("a", "b"));
    EXPECT_FALSE(runner.isTutorialDone(2));

    finishStep();
    EXPECT_TRUE(runner.isTutorialDone(2));
    EXPECT_THAT(s_waiting.started, ElementsAre("a", "b", "c"));
}

TEST_F(Runner, ATutorialWhoseLastStepRunsIsStillRunning)
{
    play(R"(<Script><Tutorial id="4" cond="yes"><Step func="Wait" tag="only"/></Tutorial></Script>)");
    EXPECT_FALSE(runner.isInTutorial());
    EXPECT_TRUE(runner.isInAnyTutorial());
    EXPECT_THAT(events, ElementsAre(Event::eStarted));

    finishStep();
    EXPECT_TRUE(runner.isTutorialDone(4));
    EXPECT_THAT(events, ElementsAre(Event::eStarted, Event::eNoTutorial));
    EXPECT_FALSE(runner.isInAnyTutorial());
}

TEST_F(Runner, AStepThatCannotRunIsPassedOverAndTheTutorialStillEnds)
{
    play(R"(<Script><Tutorial id="5" cond="yes">
              <Step tag="no function"/><Next func="Nonsense"/><Next func="Wait" tag="real"/>
            </Tutorial></Script>)");
    EXPECT_THAT(s_waiting.started, ElementsAre("real"));
    finishStep();
    EXPECT_TRUE(runner.isTutorialDone(5));
    passes();
    EXPECT_THAT(s_waiting.started, ElementsAre("real"));
}

TEST_F(Runner, AStartConditionThatCannotBeBuiltNeverHolds)
{
    play(R"(<Script>
              <Tutorial id="6" cond="unknown"><Step func="Wait" tag="broken"/></Tutorial>
              <Tutorial id="7" cond="yes&amp;unknown"><Step func="Wait" tag="half"/></Tutorial>
              <Tutorial id="8" cond="yes"><Step func="Wait" tag="good"/></Tutorial>
            </Script>)");
    EXPECT_THAT(s_waiting.started, ElementsAre("good"));
}

/// A "cond" of "yes" and "&yes" as long as it may be, or one operand longer, as the script writes it.
std::string longCondition(bool tooLong)
{
    std::string condition = "yes";
    size_t length = condition.size();
    for (; length + 4 <= CTutorialManager::kMaxConditionLength + (tooLong ? 4 : 0); length += 4)
        condition += "&amp;yes";
    return condition;
}

/// The lines that the game logs while it lives.
struct LoggedLines {
    LoggedLines()
    {
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LoggedLines() { engine::setLogSink({}); }
    std::vector<std::string> lines;
};

TEST_F(Runner, AConditionLongerThanAnyOfTheScriptIsRefusedOnceInALineWithTheFileAndTheRestPlays)
{
    const std::string tooLong = longCondition(true);
    const std::string longest = longCondition(false);
    const std::string script = R"(<Script>
          <Function cond=")" + tooLong +
                               R"("><Step func="Wait" tag="function"/></Function>
          <Tutorial id="1" cond=")" +
                               tooLong + R"("><Step func="Wait" tag="refused"/></Tutorial>
          <Tutorial id="2" cond=")" +
                               longest + R"(">
            <Step func="Wait" tag="guarded" cond=")" +
                               tooLong + R"("/><Next func="Wait" tag="after"/>
          </Tutorial>
        </Script>)";
    const LoggedLines logged;
    play(script.c_str());
    // The function does not run, the tutorial does not start, and the step runs as if it had no condition.
    EXPECT_THAT(s_waiting.started, ElementsAre("guarded"));
    finishStep();
    finishStep();
    EXPECT_TRUE(runner.isTutorialDone(2));
    EXPECT_FALSE(runner.isTutorialDone(1));
    // Each is said once, though the launch checks after the tutorial's end looked at the refused one again.
    ASSERT_EQ(logged.lines.size(), 3U);
    for (const char* element : {"Function on line 2", "Tutorial on line 3", "Step on line 5"}) {
        const bool said = std::ranges::any_of(logged.lines, [element](const std::string& line) {
            return line.find(element) != std::string::npos && line.find("(given as text)") != std::string::npos &&
                   line.find("1003 characters long") != std::string::npos;
        });
        EXPECT_TRUE(said) << element << "\n" << logged.lines.front();
    }
}

TEST_F(Runner, AScriptFileThatCannotBeReadIsNamedInOneLineWithWhereItLiesAndNothingOfItRuns)
{
    // A script past any that the game ships, of functions that each run at every load.
    std::string huge = "<Script>";
    while (huge.size() <= CTutorialManager::kMaxScriptBytes)
        huge += R"(<Function cond="start"><Step func="ShowMainButton" id="0"/></Function>)";
    huge += "</Script>";
    // A lead byte of UTF-8 just before the quote that ends a value, and then elements that nest on and on.
    const auto leadBeforeQuote = [](const char* lead) {
        std::string text = std::string(R"(<Script><Tutorial id="1" cond="yes"><Step func="Delay" time="0" v=")") +
                           lead + R"("  x="><a>)";
        for (int level = 0; level < 300'000; ++level)
            text += "<a>";
        return text;
    };
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "it is empty"},
        {" \r\n", "it is empty"},
        // A file cut short: what was read before the cut plays no more than the rest.
        {R"(<Script><Tutorial id="1" cond="yes"><Step func="Wait" tag="cut"/>)", "it does not parse"},
        {"<!-- a script -->", "it holds no element"},
        {"<a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>"
         "<a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>"
         "<a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>",
         "nested deeper than 98 levels"},
        {huge, "bytes long, more than the 1000000 that a script may be"},
        {leadBeforeQuote("\xf0"), "it does not parse"},
        {leadBeforeQuote("\xe2"), "it does not parse"},
    };
    for (const auto& [text, why] : cases) {
        TestFiles::putAsset("resource/xml/tutorial.xml", text);
        const LoggedLines logged;
        runner.useScript(nullptr);
        runner.onComplete();
        passes();
        EXPECT_FALSE(runner.isLoaded()) << why;
        EXPECT_TRUE(s_waiting.started.empty()) << why;
        ASSERT_EQ(logged.lines.size(), 1U) << why;
        const std::string& line = logged.lines.front();
        EXPECT_NE(line.find("tutorial script /"), std::string::npos) << line;
        EXPECT_NE(line.find("/assets/resource/xml/tutorial.xml could not be read: "), std::string::npos) << line;
        EXPECT_NE(line.find(why), std::string::npos) << line;
    }
}

TEST_F(Runner, ADirectStartRunsTheTutorialNamedWhateverItsConditionAndAManualOneIsNeverDone)
{
    play(R"(<Script>
              <Tutorial id="1" cond="no"><Step func="Wait" tag="held back"/></Tutorial>
              <ManualTutorial><Step func="Wait" tag="without an id"/></ManualTutorial>
              <ManualTutorial id="1"><Step func="Wait" tag="manual"/><Next func="Wait" tag="manual, second"/>
              </ManualTutorial>
            </Script>)");
    EXPECT_TRUE(s_waiting.started.empty());

    runner.RunStep(1);
    EXPECT_THAT(s_waiting.started, ElementsAre("held back")) << "started at once, its condition not asked";
    const int cleared = s_waiting.cleared;
    runner.RunManualStep(1);
    EXPECT_EQ(s_waiting.cleared, cleared + 1) << "the running step is taken off first";
    EXPECT_THAT(s_waiting.started, ElementsAre("held back", "manual"));

    finishStep();
    finishStep();
    EXPECT_THAT(s_waiting.started, ElementsAre("held back", "manual", "manual, second"));
    EXPECT_FALSE(runner.isTutorialDone(1));

    runner.RunManualStep(1);
    EXPECT_EQ(s_waiting.started.back(), "manual") << "a manual tutorial may run again";
    const int clearedBefore = s_waiting.cleared;
    runner.RunManualStep(9);
    passes();
    EXPECT_EQ(s_waiting.started.size(), 4U) << "an id that no element carries starts nothing";
    EXPECT_EQ(s_waiting.cleared, clearedBefore + 1) << "but the running step is still taken off";
    EXPECT_TRUE(runner.getCallStack().empty());
}

TEST_F(Runner, MarkingAnotherTutorialDoneLeavesTheLocalListAloneAndMarkingTheRunningOneEndsNothing)
{
    // With an id the mark is the server's alone; without one it is the running tutorial's, which still plays on.
    play(R"(<Script><Tutorial id="3" cond="yes">
              <Step func="MarkAsDone" id="7"/><Next func="Wait" tag="after the mark"/>
              <Next func="MarkAsDone"/><Next func="Wait" tag="after its own mark"/>
            </Tutorial></Script>)");
    passes();
    EXPECT_THAT(s_waiting.started, ElementsAre("after the mark"));
    EXPECT_FALSE(runner.isTutorialDone(7));
    EXPECT_FALSE(runner.isTutorialDone(3));

    finishStep();
    EXPECT_THAT(s_waiting.started, ElementsAre("after the mark", "after its own mark"));
    EXPECT_TRUE(runner.isTutorialDone(3));
    EXPECT_FALSE(runner.isTutorialDone(7));
}

TEST_F(Runner, StepConditionsChooseTheStepsAndNormalFunctionsRunAtTheLoad)
{
    play(R"(<Script>
              <Function cond="no"><Step func="Wait" tag="not run"/></Function>
              <Function cond="unknown"><Step func="Wait" tag="condition not built"/></Function>
              <Function cond="yes&amp;"><Step func="Wait" tag="operand missing"/></Function>
              <Function><Step func="Wait" tag="set up"/><Next func="Wait" tag="skipped" cond="no"/></Function>
              <Tutorial id="9" cond="yes"><Step func="Wait" tag="x" cond="no"/><Next func="Wait" tag="y"/></Tutorial>
            </Script>)");
    EXPECT_THAT(s_waiting.started, ElementsAre("set up", "y"));
    EXPECT_FALSE(runner.isLoadPass());
}

TEST_F(Runner, WithTheServersSwitchOffEveryTutorialIsPassedOver)
{
    CGlobalControl::singleton()->setTutorialFlag(false);
    play(R"(<Script><Tutorial id="10" cond="yes"><Step func="Wait" tag="t"/></Tutorial>
                    <Tutorial id="11" cond="yes"><Step func="Wait" tag="u"/></Tutorial></Script>)");
    EXPECT_TRUE(s_waiting.started.empty());
    EXPECT_TRUE(runner.isTutorialDone(10));
    EXPECT_TRUE(runner.isTutorialDone(11));
}

TEST_F(Runner, SkippingAllWalksOnThroughTheSkippableTutorials)
{
    play(R"(<Script>
              <Tutorial id="20" cond="yes" skip="1"><Step func="Wait" tag="first"/></Tutorial>
              <Tutorial id="21" cond="yes" skip="1"><Step func="Wait"/></Tutorial>
              <Tutorial id="22" cond="yes" skip="2"><Step func="Wait"/></Tutorial>
              <Tutorial id="23" cond="yes" skip="1"><Step func="Wait" tag="after"/></Tutorial>
              <Tutorial id="24" cond="yes"><Step func="Wait"/></Tutorial>
            </Script>)");
    EXPECT_TRUE(runner.isCurrentStepSkipable());
    runner.SkipAllStep();
    for (const int id : {20, 21, 22})
        EXPECT_TRUE(runner.isTutorialDone(id)) << id;
    EXPECT_FALSE(runner.isTutorialDone(24));
    EXPECT_TRUE(runner.isSkipped());
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "after"));
    EXPECT_EQ(events.at(1), Event::eSkipped);
}

// Tutorials whose conditions do not follow one another may start out of their order. A skip from one met before
// those ahead of it in its run of skippable tutorials passes them over too, as far back as the tutorial that ends an
// earlier run or may not be skipped.
TEST_F(Runner, ASkipFromATutorialMetOutOfOrderPassesOverTheRestOfItsRun)
{
    const struct {
        const char* stop;
        int stopId;
    } stops[] = {
        {R"(<Tutorial id="41" cond="no" skip="2"><Step func="Wait"/></Tutorial>)", 41},
        {R"(<Tutorial id="41" cond="no"><Step func="Wait"/></Tutorial>)", 41},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.stop);
        runner.OnGameReloaded();
        s_waiting.started.clear();
        const std::string script = std::string(R"(<Script>
              <Tutorial id="40" cond="no" skip="1"><Step func="Wait"/></Tutorial>)") +
                                   stop.stop + R"(
              <Tutorial id="42" cond="no" skip="1"><Step func="Wait"/></Tutorial>
              <Tutorial cond="no" skip="0"><Step func="Wait"/></Tutorial>
              <Tutorial id="43" cond="no" skip="1"><Step func="Wait"/></Tutorial>
              <Tutorial id="44" cond="yes" skip="1"><Step func="Wait" tag="met first"/></Tutorial>
              <Tutorial id="45" cond="no" skip="1"><Step func="Wait"/></Tutorial>
              <Tutorial id="46" cond="no"><Step func="Wait"/></Tutorial>
            </Script>)";
        play(script.c_str());
        ASSERT_THAT(s_waiting.started, ElementsAre("met first"));
        runner.SkipAllStep();
        for (const int id : {42, 43, 44, 45})
            EXPECT_TRUE(runner.isTutorialDone(id)) << id;
        for (const int id : {40, stop.stopId, 46})
            EXPECT_FALSE(runner.isTutorialDone(id)) << id;
    }
}

TEST_F(Runner, ASoftRestartForgetsTheSkipAndTheDoneTutorials)
{
    play(R"(<Script><Tutorial id="30" cond="yes" skip="1"><Step func="Wait" tag="t"/></Tutorial></Script>)");
    runner.SkipAllStep();
    ASSERT_TRUE(runner.isSkipped());
    const int clearedBefore = s_waiting.cleared;

    runner.OnGameReloaded();
    EXPECT_FALSE(runner.isSkipped());
    EXPECT_FALSE(runner.isTutorialDone(30));
    EXPECT_TRUE(runner.isLoadPass());
    EXPECT_EQ(s_waiting.cleared, clearedBefore);

    const TutorialConditionPtr skip(TutorialConditions::CreateProduct("Skip"));
    EXPECT_EQ(skip->check(nullptr), 0);
}

TEST_F(Runner, AReconnectStartsTheDroppedTutorialAgainOnlyOnceThePlayersStateIsBack)
{
    play(R"(<Script><Tutorial id="31" cond="yes"><Step func="Wait" tag="first"/><Next func="Wait" tag="second"/>
            </Tutorial></Script>)");
    finishStep();
    ASSERT_THAT(s_waiting.started, ElementsAre("first", "second"));

    runner.onQuickLogin();
    EXPECT_FALSE(runner.isInAnyTutorial());
    // A launch check asked for while the game reconnects, by a condition or an advance posted before the drop, starts
    // nothing: what it would open, the reconnect closes as it comes back.
    runner.CheckAndLaunch();
    passes();
    EXPECT_FALSE(runner.isInAnyTutorial());
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second"));

    MessageSubject::singleton()->dispatch(CMSG_USERINFO_RETURN().toFrame().data());
    passes();
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second", "first"));
    EXPECT_EQ(runner.getCurrentId(), 31);
}

TEST_F(Runner, AnAdvanceAskedForBehindTheCloudsComesOnceWhenTheyHaveGone)
{
    play(R"(<Script><Tutorial id="32" cond="yes"><Step func="Wait" tag="first"/><Next func="Wait" tag="second"/>
              <Next func="Wait" tag="third"/></Tutorial></Script>)");
    ASSERT_THAT(s_waiting.started, ElementsAre("first"));

    // The clouds close over the screen and stay: the step's end, and a child's asked for behind the same clouds,
    // wait for them and come as one advance.
    SceneChangeUI::showUI([] {}, {}, false);
    advance(1s);
    ASSERT_TRUE(SceneChangeUI::_getDialog() && SceneChangeUI::_getDialog()->isVisible());
    runner.Next(&s_waiting);
    runner.Next(nullptr);
    advance(1s);
    EXPECT_THAT(s_waiting.started, ElementsAre("first")) << "the next step began behind the clouds";
    SceneChangeUI::closeUI();
    advance(2s);
    ASSERT_FALSE(isOpen<SceneChangeUI>());
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second"));

    // A step that changes the scene itself asks for its advance while its clouds stand.
    SceneChangeUI::showUI([] {}, {}, false);
    advance(1s);
    runner.setIgnoreSceneChange(true);
    finishStep();
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second", "third"));
    runner.setIgnoreSceneChange(false);
    SceneChangeUI::closeUI();
    advance(2s);
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second", "third"));
}

TEST_F(Runner, AnAdvanceHeldBehindTheCloudsIsDroppedWithTheStepsThatAskedForIt)
{
    // The running steps are dropped behind the clouds and a tutorial starts in their place once they have left, as
    // every launch waits for them: the advance that the dropped steps asked for does not end its first step.
    const struct {
        const char* drop;
        void (*act)(CTutorialManager&);
        const char* begun;
        const char* after;
    } drops[] = {
        {"a reconnect",
         [](CTutorialManager& runner) {
             runner.onQuickLogin();
             MessageSubject::singleton()->dispatch(CMSG_USERINFO_RETURN().toFrame().data());
         },
         "first", "second"},
        {"a soft restart",
         [](CTutorialManager& runner) {
             runner.OnGameReloaded();
             runner.onComplete();
         },
         "first", "second"},
        // Last: the skipped tutorial stays done.
        {"a skip", [](CTutorialManager& runner) { runner.SkipAllStep(); }, "next", "last"},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.drop);
        s_waiting.started.clear();
        play(R"(<Script><Tutorial id="33" cond="yes" skip="1"><Step func="Wait" tag="first"/>
                  <Next func="Wait" tag="second"/></Tutorial>
                <Tutorial id="34" cond="yes"><Step func="Wait" tag="next"/><Next func="Wait" tag="last"/></Tutorial>
                </Script>)");
        passes();
        ASSERT_THAT(s_waiting.started, ElementsAre("first"));
        SceneChangeUI::showUI([] {}, {}, false);
        advance(1s);
        runner.Next(nullptr);

        drop.act(runner);
        passes();
        ASSERT_THAT(s_waiting.started, ElementsAre("first"));
        SceneChangeUI::closeUI();
        advance(2s);
        ASSERT_FALSE(isOpen<SceneChangeUI>());
        ASSERT_THAT(s_waiting.started, ElementsAre("first", drop.begun));
        passes();
        EXPECT_THAT(s_waiting.started, ElementsAre("first", drop.begun));
        finishStep();
        EXPECT_THAT(s_waiting.started, ElementsAre("first", drop.begun, drop.after));
    }
}

TEST_F(Runner, AScriptThatReplacesAnotherIsPlayedAfreshWithNothingLeftOfTheOne)
{
    play(R"(<Script><Tutorial id="60" cond="start"><Step func="Wait" tag="first"/></Tutorial></Script>)");
    finishStep();
    ASSERT_TRUE(runner.isTutorialDone(60));

    // The first script's "start" tutorial is done, but it is not this script's.
    play(R"(<Script><Tutorial id="61" cond="start"><Step func="Wait" tag="second"/></Tutorial></Script>)");
    passes();
    ASSERT_THAT(s_waiting.started, ElementsAre("first", "second"));

    // Replaced while its step runs: the step is cleared and nothing of the old script is read again.
    const int cleared = s_waiting.cleared;
    play(R"(<Script><Tutorial id="62" cond="yes"><Step func="Wait" tag="third"/>
              <Next func="Wait" tag="fourth"/></Tutorial></Script>)");
    passes();
    EXPECT_EQ(s_waiting.cleared, cleared + 1);
    finishStep();
    EXPECT_THAT(s_waiting.started, ElementsAre("first", "second", "third", "fourth"));
    EXPECT_FALSE(runner.isTutorialDone(61));
}

TEST_F(Runner, AListenerAddedWhileListenersAreToldHearsOnlyTheNextEvent)
{
    int told = 0;
    int late = 0;
    runner.registerListener(&told, [&](Event, const void*) {
        ++told;
        runner.registerListener(&late, [&](Event, const void*) { ++late; });
        runner.unregisterListener(&told);
    });
    runner.dispatchListener(Event::eStarted, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(late, 0);
    runner.dispatchListener(Event::eNoTutorial, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(late, 1);
    runner.unregisterListener(&late);
}

TEST_F(Runner, ATutorialThatMayStartWhileTheScenesCloudsStandWaitsForThemToGo)
{
    // The player leaves for another scene: its clouds close over the screen, stay and open again.
    bool covered = false;
    SceneChangeUI::showUI([&] { covered = true; }, {}, false);
    ASSERT_TRUE(isOpen<SceneChangeUI>());
    play(R"(<Script><Tutorial id="9" cond="yes"><Step func="Wait" tag="first"/></Tutorial></Script>)");
    passes();
    EXPECT_TRUE(s_waiting.started.empty()) << "the first step ran on the scene being left";
    EXPECT_FALSE(runner.isInAnyTutorial());

    ASSERT_TRUE(stepUntil([&] { return covered; }));
    SceneChangeUI::closeUI();
    EXPECT_TRUE(stepUntil([] { return !s_waiting.started.empty(); }));
    EXPECT_FALSE(SceneChangeUI::_getDialog()) << "the tutorial began before the clouds had gone";
    EXPECT_THAT(s_waiting.started, ElementsAre("first"));
    EXPECT_EQ(runner.getCurrentId(), 9);
}

TEST_F(Runner, TheBattleWaitLeavesTheExitCallbackOfOthersAlone)
{
    auto* playback = engine::create<engine::Node>();
    playback->setName("card_play");
    UIManager::singleton()->getMainLayer()->addChild(playback);

    TiXmlElement element("Step");
    element.SetAttribute("PVEPassID", 10101);
    TutorialConditionPtr waiting(TutorialConditions::CreateProduct("IsPVEPass"));
    EXPECT_EQ(waiting->check(&element), 0);

    // Whoever watches the battle's end after the condition keeps that watch when the condition goes.
    bool othersCalled = false;
    playback->setOnExitCallback([&] { othersCalled = true; });
    waiting.reset();
    playback->removeFromParent();
    step();
    EXPECT_TRUE(othersCalled);
}

TEST_F(Runner, OpeningAWatchedDialogEndsTheTutorialOnce)
{
    // The watch starts after the tutorial's start has been announced, which would end it.
    play(R"(<Script><Tutorial id="40" cond="yes">
              <Step func="Wait" tag="first"/><Next func="SkipWhenUIOpen" ui="nothing,main_help"/>
              <Next func="Wait" tag="held"/>
            </Tutorial></Script>)");
    finishStep();
    passes();
    ASSERT_THAT(s_waiting.started, ElementsAre("first", "held"));
    MainHelpUI::showUI(false);
    passes();
    EXPECT_TRUE(runner.isTutorialDone(40));
    EXPECT_FALSE(runner.isInAnyTutorial());

    MainHelpUI::closeUI();
    advance(1s);
    const size_t eventsBefore = events.size();
    MainHelpUI::showUI(false);
    passes();
    EXPECT_EQ(events.size(), eventsBefore);
}

TEST_F(Runner, ClosingAWatchedDialogEndsItsTutorialUnlessTheWatchWasCancelled)
{
    MainHelpUI::showUI(false);
    play(R"(<Script>
              <Tutorial id="41" cond="yes"><Step func="SkipWhenUIClose" ui="main_help"/><Next func="Wait" tag="a"/></Tutorial>
              <Tutorial id="42" cond="yes">
                <Step func="SkipWhenUIClose" ui="main_help"/><Next func="SkipWhenUIClose" ui="main_help" disble="1"/>
                <Next func="Wait" tag="b"/>
              </Tutorial>
            </Script>)");
    passes();
    ASSERT_THAT(s_waiting.started, ElementsAre("a"));
    MainHelpUI::closeUI();
    advance(1s);
    passes();
    EXPECT_TRUE(runner.isTutorialDone(41));
    ASSERT_THAT(s_waiting.started, ElementsAre("a", "b"));

    MainHelpUI::showUI(false);
    MainHelpUI::closeUI();
    advance(1s);
    passes();
    EXPECT_FALSE(runner.isTutorialDone(42));
}

TEST_F(Runner, MainScreenStepsGoOnWithoutAMainScreen)
{
    play(R"(<Script><Tutorial id="43" cond="yes">
              <Step func="ShowMainButton" id="3"/><Next func="ShowMainSideButton" btn_name="m_pLayerworld"/>
              <Next func="Wait" tag="after"/>
            </Tutorial></Script>)");
    passes(6);
    EXPECT_THAT(s_waiting.started, ElementsAre("after"));
}

} // namespace
