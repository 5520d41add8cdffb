/*
 * Plays small tutorial scripts whose steps wait for dialogs or the city, halt, close dialogs, set
 * a building's storage, change the music or guide an upgrade. A Record step placed behind the step
 * under test adds its tag to the recorder once the tutorial gets that far, so the list of tags
 * shows what ran and in which order. Tests move the tutorial by opening and closing dialogs or by
 * dispatching server messages, then call passes() before they read the tags. The list grows
 * through a whole test, so each later expectation repeats the earlier tags.
 */
#include "Tests/tutorial/TutorialScript.h"
#include "UI/city/main/MainHelpUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "app/audio/AudioManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialOverlay.h"

#include <tinyxml.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct FlowSteps : TutorialScript {
    // The building manager has to exist before a test sends it anything: messages go to
    // MessageSubject, which does not name the manager.
    void SetUp() override
    {
        TutorialScript::SetUp();
        CBuildingDataManager::singleton();
    }
    static void openHelp() { MainHelpUI::showUI(false); }
    // The two steps let the close play out. Callers still run passes() before they check where the
    // tutorial went.
    void closeHelp()
    {
        MainHelpUI::closeUI();
        step(2);
    }
    // The frame is a temporary that lives until the end of this statement, so the pointer from
    // data() is valid for the dispatch and no longer.
    static void receive(const auto& message) { MessageSubject::singleton()->dispatch(message.toFrame().data()); }
    static void buildings(std::vector<MSG_BUILDING_INFO> records)
    {
        CMSG_BUILDING_INFO message;
        message.buildings = std::move(records);
        receive(message);
    }
    // The building in the reply is a farm in each case; tests vary the operation, slot and level.
    // The casts are needed because brace initialisation refuses to narrow an int to int16_t.
    static void reply(BuildingRequest operation, int slot, int level)
    {
        CMSG_BUILDING_OPERAT_RETURN message;
        message.operation = operation;
        message.building = {static_cast<int16_t>(slot), BuildingType::Farm, static_cast<int16_t>(level)};
        receive(message);
    }
};

TEST_F(FlowSteps, WaitingForDialogsEndsWhenOneOfThemOpensOrIsOpenAlready)
{
    // The first wait names two dialogs and one of them is enough. The second ends its list with a
    // comma, and the empty entry after it must not keep the wait from ending.
    play(R"(<Script><Tutorial id="1" cond="always">
              <Step func="WaitForUI" ui="bag,main_help"/><Next func="Record" tag="opened"/>
              <Next func="WaitForUI" ui="main_help,"/><Next func="Record" tag="open already"/>
            </Tutorial></Script>)");
    // The overlay is a dialog that the step does not name, so its opening must leave the wait in
    // place.
    CTutorialOverlay::showUI(true, {});
    passes();
    EXPECT_TRUE(recorder().started.empty());
    openHelp();
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("opened"));

    // Ending "opened" starts the second wait while main_help still stands open, so it has to end
    // without a new opening.
    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("opened", "open already"));
}

TEST_F(FlowSteps, WaitingForADialogToCloseEndsOnceAsItGoesOrAtOnceWhenItIsGone)
{
    openHelp();
    play(R"(<Script><Tutorial id="2" cond="always">
              <Step func="WaitForUIClose" ui="main_help"/><Next func="Record" tag="closed"/>
              <Next func="WaitForUIClose" ui="main_help"/><Next func="Record" tag="gone already"/>
            </Tutorial></Script>)");
    EXPECT_TRUE(recorder().started.empty());
    closeHelp();
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("closed"));

    // The second wait starts with the dialog already gone; no close will come to end it.
    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("closed", "gone already"));
    // A dialog of that name opened later is not watched.
    openHelp();
    closeHelp();
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("closed", "gone already"));
}

TEST_F(FlowSteps, WaitingForTheCityEndsWhenItOpensOrAtOnceWhenItIsOpenAlready)
{
    // The city must be closed first, or the first wait would end at once and the test would not
    // show that opening ends it.
    CMainCityUI::closeUI();
    step(2);
    ASSERT_FALSE(CMainCityUI::_getDialog());
    play(R"(<Script><Tutorial id="5" cond="always">
              <Step func="WaitForEnterCity"/><Next func="Record" tag="entered"/>
              <Next func="WaitForEnterCity"/><Next func="Record" tag="there already"/>
            </Tutorial></Script>)");
    passes();
    EXPECT_TRUE(recorder().started.empty());
    CMainCityUI::showUI(true);
    step(2);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("entered"));

    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("entered", "there already"));
}

TEST_F(FlowSteps, ADroppedWaitNeverGoesOnWithALaterStep)
{
    openHelp();
    play(R"(<Script>
              <Tutorial id="3" cond="always">
                <Step func="WaitForUIClose" ui="main_help"/><Next func="WaitForUI" ui="bag"/><Next func="Record"/>
              </Tutorial>
              <Tutorial id="4" cond="always"><Step func="Record" tag="later"/><Next func="Record" tag="too early"/></Tutorial>
            </Script>)");
    // The skip leaves tutorial 3 while its close wait is pending, and tutorial 4 starts. The close
    // below is the one that wait was for: if it still counted, it would advance tutorial 4 and
    // record "too early".
    runner.SkipStep(3);
    passes();
    ASSERT_THAT(recorder().started, ElementsAre("later"));
    closeHelp();
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("later"));
}

TEST_F(FlowSteps, HaltHoldsTheTutorialAgainstAnyAdvance)
{
    play(
        R"(<Script><Tutorial id="5" cond="always"><Step func="Halt"/><Next func="Record" tag="never"/></Tutorial></Script>)");
    runner.Next(nullptr);
    passes();
    EXPECT_TRUE(recorder().started.empty());
    // An empty list alone would also fit a tutorial that had ended, so this checks that it is
    // still running.
    EXPECT_TRUE(runner.isInAnyTutorial());
}

TEST_F(FlowSteps, ClosingADialogGoesOnOnlyWhenTheStepNamesOne)
{
    openHelp();
    // The bag was not opened in this test, yet the step that names it goes on to the next one.
    play(R"(<Script>
              <Tutorial id="6" cond="always"><Step func="CloseUI" ui="bag"/><Next func="CloseUI" ui="main_help"/>
                <Next func="Record" tag="closed"/></Tutorial>
            </Script>)");
    EXPECT_THAT(recorder().started, ElementsAre("closed"));
    EXPECT_EQ(MainHelpUI::_getDialog(), nullptr);

    // Reset makes room for the second script but the recorded tags stay, so the list below still
    // holds "closed" from the first.
    runner.Reset();
    play(
        R"(<Script><Tutorial id="7" cond="always"><Step func="CloseUI"/><Next func="Record" tag="never"/></Tutorial></Script>)");
    EXPECT_THAT(recorder().started, ElementsAre("closed"));
}

TEST_F(FlowSteps, ABuildingGetsItsStoredAmountAndMissingValuesAreZero)
{
    buildings({{51, BuildingType::Farm, 3}});
    // Slot 51 goes from 1200 to 0 when the value is missing, and stays at 0 when a value of 5
    // comes without a slot. None of the three steps holds the tutorial up.
    play(R"(<Script><Tutorial id="8" cond="always">
              <Step func="SetBuildStorage" build="51" value="1200"/><Next func="Record" tag="set"/>
              <Next func="SetBuildStorage" build="51"/><Next func="Record" tag="zero"/>
              <Next func="SetBuildStorage" value="5"/><Next func="Record" tag="no building"/>
            </Tutorial></Script>)");
    CMainCityBuilding* farm = CBuildingDataManager::singleton()->getBuilding(51);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getStorage(), 1200);
    finishRecordedStep();
    EXPECT_EQ(farm->getStorage(), 0);
    finishRecordedStep();
    EXPECT_THAT(recorder().started, ElementsAre("set", "zero", "no building"));
    EXPECT_EQ(farm->getStorage(), 0) << "a step without a slot names none";
}

TEST_F(FlowSteps, ATuneBecomesTheMusicAndOneWithoutAnIdStopsIt)
{
    play(R"(<Script><Tutorial id="12" cond="always">
              <Step func="BGM" id="3"/><Next func="Record" tag="tune"/>
              <Next func="BGM"/><Next func="Record" tag="silence"/>
            </Tutorial></Script>)");
    ASSERT_THAT(recorder().started, ElementsAre("tune"));
    EXPECT_EQ(AudioManager::singleton()->getCurrentMusicId(), 3);
    finishRecordedStep();
    ASSERT_THAT(recorder().started, ElementsAre("tune", "silence"));
    // Music id 0 is what the manager reports once the tune has been stopped.
    EXPECT_EQ(AudioManager::singleton()->getCurrentMusicId(), 0);
}

TEST_F(FlowSteps, AGuidedUpgradeEndsWhenTheServerFinishesItsBuilding)
{
    buildings({{51, BuildingType::Farm, 1}, {52, BuildingType::Farm, 1}});
    play(R"(<Script><Tutorial id="9" cond="always">
              <Step func="ListenForBuildDone" idx="51" lv="2">
                <Step func="Record" tag="guide"/>
              </Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    ASSERT_THAT(recorder().started, ElementsAre("guide"));
    // Each of these replies carries the right level but misses on one point: the first has the
    // wrong slot, the second the wrong operation.
    reply(BuildingRequest::FinishUpgrade, 52, 2);
    reply(BuildingRequest::FinishBuild, 51, 2);
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("guide"));

    // Read just before the matching reply, so that the comparison covers that reply alone: the
    // guide's end starts "after" without clearing the recorder.
    const int clearedBefore = recorder().cleared;
    reply(BuildingRequest::FinishUpgrade, 51, 2);
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("guide", "after"));
    EXPECT_EQ(recorder().cleared, clearedBefore);
}

TEST_F(FlowSteps, AGuidedUpgradeThatIsDoneAlreadyRunsNoChild)
{
    // Level 4 is past the wanted 3, so the guide counts as done without an exact match.
    buildings({{51, BuildingType::Farm, 4}});
    play(R"(<Script><Tutorial id="10" cond="always">
              <Step func="ListenForBuildDone" idx="51" lv="3"><Step func="Record" tag="guide"/></Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    EXPECT_THAT(recorder().started, ElementsAre("after"));
}

// The level can come without the upgrade's own reply (a reconnect brings every building again): the guide finds it
// when it looks again, and the tutorial goes on rather than holding the guide on the stack for ever.
TEST_F(FlowSteps, AGuidedUpgradeThatFindsItsLevelWhenItLooksAgainGoesOn)
{
    buildings({{51, BuildingType::Farm, 1}});
    play(R"(<Script><Tutorial id="12" cond="always">
              <Step func="ListenForBuildDone" idx="51" lv="2"><Step func="Record" tag="guide"/></Step>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    ASSERT_THAT(recorder().started, ElementsAre("guide"));

    // The child ends as a guided tap does, with an advance of whatever runs.
    buildings({{51, BuildingType::Farm, 2}});
    // This advance makes the guide look again: slot 51 now has level 2, which meets lv="2", so
    // "after" runs and "guide" is not started a second time.
    runner.Next(nullptr);
    passes();
    EXPECT_THAT(recorder().started, ElementsAre("guide", "after"));
}

TEST_F(FlowSteps, TheFinishOfAnUpgradeEndsTheStepsStartedAboveTheGuide)
{
    buildings({{51, BuildingType::Farm, 1}});
    play(R"(<Script><Tutorial id="11" cond="always">
              <Step func="ListenForBuildDone" idx="51" lv="2"/>
              <Next func="Record" tag="after"/>
            </Tutorial></Script>)");
    // A later step sits in front of the guide, as a step of the guide's own children would.
    RecordingStep above;
    // The front of the deque is the top of the call stack. The accessor gives a const view, hence
    // the cast. The step is a local object, so the runner must have let go of it before the test
    // returns.
    const_cast<std::deque<ITutorialFunction*>&>(runner.getCallStack()).push_front(&above);

    reply(BuildingRequest::FinishUpgrade, 51, 2);
    passes();
    // The step on top is cleared exactly once as the guide beneath it ends. It counts for itself,
    // apart from recorder().
    EXPECT_EQ(above.cleared, 1);
    EXPECT_THAT(recorder().started, ElementsAre("after"));
}

} // namespace
