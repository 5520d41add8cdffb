#pragma once

#include "Tests/support/game/UiTest.h"
#include "tutorial/CTutorialManager.h"

#include <string>
#include <vector>

/// A step for scripts under test: it starts, records the element's "tag" and runs until the test ends it.
class RecordingStep : public ITutorialFunction {
public:
    void execute(const TiXmlElement* element) override;
    void clear() override { ++cleared; }

    /// The tags of the steps started, in order.
    std::vector<std::string> started;
    int cleared = 0;
};

/// Ends the game that a test played as a soft restart ends it: the connection, the pending calls and what the managers
/// hold of the world go, and the game is back at its login.
void endGameSession();

/// A screen test of the tutorial's pieces. Its game ends as a soft restart ends one, so that a test after it in the
/// same process meets a runner, a mask and managers with nothing left of it.
class TutorialTest : public UiTest {
protected:
    /// With the host's tutorial switch on, whatever a test before it in the process was handed.
    void SetUp() override;
    void TearDown() override;
};

/// Plays a script given as text through the real runner, with "Record" as a step that waits for the test and
/// "always" as a condition that holds.
class TutorialScript : public TutorialTest {
public:
    static RecordingStep& recorder();

    void play(const char* script);
    /// Ends the recording step that runs, as a step reports its end.
    void finishRecordedStep();
    /// The runner's pending advance or launch check happens, and the frame after it.
    void passes(int count = 3) { step(count); }

    CTutorialManager& runner = *CTutorialManager::singleton();

protected:
    void SetUp() override;
};
