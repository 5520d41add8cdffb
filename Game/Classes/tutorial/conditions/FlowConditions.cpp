// The conditions about the tutorial itself and where the player is: "false", "start", "TutorialDone", "Skip",
// "AtBigMap" and "DioGiftExpired". Each class is registered under its script name and used only through it.

#include "base/Logging.h"
#include "data/daily/TaskDataManager.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/TutCond_Start.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

#include <string_view>
#include <vector>

namespace {

/// The tutorials whose start condition is "start", in the script last loaded.
std::vector<int> s_startTutorialIds;

class TutCond_False : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 0; }
};

class TutCond_Start : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override
    {
        for (const int id : s_startTutorialIds) {
            if (CTutorialManager::singleton()->isTutorialDone(id))
                return 0;
        }
        return 1;
    }
};

class TutCond_TutorialDone : public ITutorialCondition {
public:
    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "tutorial_id")) {
            LOG_ERROR("TutorialDone: lost attribute 'tutorial_id'");
            return 0;
        }
        return CTutorialManager::singleton()->isTutorialDone(tutorialIntAttribute(element, "tutorial_id")) ? 1 : 0;
    }
};

class TutCond_Skip : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return CTutorialManager::singleton()->isSkipped() ? 1 : 0; }
};

class TutCond_AtBigMap : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return RurerevMap::getInstance()->isVisible() ? 1 : 0; }
};

class TutCond_DioGiftExpired : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return TaskDataManager::singleton()->getNewBieRemainTime() == 0 ? 1 : 0; }
};

REGISTER_TUTORIAL_CONDITION("false", TutCond_False);
REGISTER_TUTORIAL_CONDITION("start", TutCond_Start);
REGISTER_TUTORIAL_CONDITION("TutorialDone", TutCond_TutorialDone);
REGISTER_TUTORIAL_CONDITION("Skip", TutCond_Skip);
REGISTER_TUTORIAL_CONDITION("AtBigMap", TutCond_AtBigMap);
REGISTER_TUTORIAL_CONDITION("DioGiftExpired", TutCond_DioGiftExpired);

} // namespace

void TutCond_Start_Init(const TiXmlElement* root)
{
    // Read afresh at every load: the same script gives the same list, and another script none of the old one's ids.
    s_startTutorialIds.clear();
    if (!root)
        return;
    for (const TiXmlElement* tutorial = root->FirstChildElement("Tutorial"); tutorial;
         tutorial = tutorial->NextSiblingElement("Tutorial")) {
        if (!tutorial->Attribute("id")) {
            LOG_ERROR("Tutorial: lost 'id' attribute.");
            continue;
        }
        const char* condition = tutorial->Attribute("cond");
        if (!condition) {
            LOG_ERROR("Tutorial: lost 'cond' attribute");
            continue;
        }
        if (std::string_view(condition) == "start")
            s_startTutorialIds.push_back(tutorialIntAttribute(tutorial, "id"));
    }
}
