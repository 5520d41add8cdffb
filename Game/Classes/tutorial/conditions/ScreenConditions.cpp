// The conditions about what the screen shows: "OpenUI", "NotExistUI" and "CtrlVisible". Each class is registered
// under its script name and used only through it.

#include "Engine/widgets/Widget.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/Logging.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

#include <memory>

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

/// Holds while no dialog of the name is open. While one is, the runner looks again once it has left the screen: a
/// battle that a dropped connection took the first battle's guide from plays on, and the guide comes back after it.
class TutCond_NotExistUI : public WaitingCondition {
public:
    ~TutCond_NotExistUI() override
    {
        // Whoever set the dialog's exit callback since keeps it; this one only goes quiet.
        *m_alive = false;
    }

    int check(const TiXmlElement* element) override
    {
        const char* name = tutorialAttribute(element, "cond_ui");
        if (!name) {
            LOG_ERROR("NotExistUI: lost attribute 'cond_ui'");
            return 0;
        }
        IBaseDialog* dialog = _findDialog(name);
        if (!dialog)
            return 1;
        dialog->setOnExitCallback([alive = m_alive] {
            if (*alive)
                recheck();
        });
        return 0;
    }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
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
