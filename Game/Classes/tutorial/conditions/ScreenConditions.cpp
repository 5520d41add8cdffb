// The conditions about what the screen shows: "OpenUI", "NotExistUI" and "CtrlVisible". Each class is registered
// under its script name and used only through it.

#include "Engine/widgets/Widget.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/Logging.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

namespace {

class TutCond_OpenUI : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        const char* name = tutorialAttribute(element, "cond_ui");
        if (!name) {
            LOG_ERROR("OpenUI: lost attribute 'cond_ui'");
            return 0;
        }
        if (_findDialog(name)) {
            stopWaiting();
            return 1;
        }
        recheckOnDialog(name);
        return 0;
    }
};

class TutCond_NotExistUI : public ITutorialCondition {
public:
    int check(const TiXmlElement* element) override
    {
        const char* name = tutorialAttribute(element, "cond_ui");
        if (!name) {
            LOG_ERROR("NotExistUI: lost attribute 'cond_ui'");
            return 0;
        }
        return _findDialog(name) ? 0 : 1;
    }
};

/// Holds only for a control that its dialog can hand over at once, and that is visible.
class TutCond_CtrlVisible : public ITutorialCondition {
public:
    int check(const TiXmlElement* element) override
    {
        const char* dialogName = tutorialAttribute(element, "cond_ui");
        const char* controlName = tutorialAttribute(element, "cond_node");
        if (!dialogName || !controlName)
            return 0;
        IBaseDialog* dialog = _findDialog(dialogName);
        bool visible = false;
        if (dialog)
            dialog->getWidgetAsync(controlName,
                                   [&visible](engine::Widget* control) { visible = control && control->isVisible(); });
        return visible ? 1 : 0;
    }
};

REGISTER_TUTORIAL_CONDITION("OpenUI", TutCond_OpenUI);
REGISTER_TUTORIAL_CONDITION("NotExistUI", TutCond_NotExistUI);
REGISTER_TUTORIAL_CONDITION("CtrlVisible", TutCond_CtrlVisible);

} // namespace
