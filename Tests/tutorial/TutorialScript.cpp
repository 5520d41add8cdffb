#include "Tests/tutorial/TutorialScript.h"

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
