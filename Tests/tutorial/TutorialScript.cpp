/*
 * Supplies the recording step and the "always" condition that scripts under test name, and the
 * fixtures that play those scripts through the real runner. One recorder object serves the whole
 * process, so SetUp empties its record. TearDown ends the game session while the base fixture is
 * still up.
 */
#include "Tests/tutorial/TutorialScript.h"

#include "app/logic/CGameLogic.h"
#include "app/settings/CGlobalControl.h"

#include <tinyxml.h>

namespace {

RecordingStep s_recorder;
const bool kRegistered = TutorialFunctions::Register("Record", &s_recorder);

class Always : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 1; }
};
REGISTER_TUTORIAL_CONDITION("always", Always);

} // namespace

void RecordingStep::execute(const TiXmlElement* element)
{
    const char* tag = element->Attribute("tag");
    // A step without a tag is recorded as an empty string, since a std::string can't be built from
    // null.
    started.emplace_back(tag ? tag : "");
}

RecordingStep& TutorialScript::recorder()
{
    return s_recorder;
}

void TutorialScript::play(const char* script)
{
    runner.useScript(script);
    runner.onComplete();
    passes();
}

void TutorialScript::finishRecordedStep()
{
    runner.Next(&s_recorder);
    passes();
}

void endGameSession()
{
    CGameLogic::singleton()->endSession();
    CGameLogic::singleton()->SetGameState(E_Game_State::Login);
}

void TutorialTest::SetUp()
{
    UiTest::SetUp();
    CGlobalControl::singleton()->setTutorialFlag(true);
}

void TutorialTest::TearDown()
{
    endGameSession();
    UiTest::TearDown();
}

void TutorialScript::SetUp()
{
    TutorialTest::SetUp();
    s_recorder.started.clear();
    s_recorder.cleared = 0;
}
