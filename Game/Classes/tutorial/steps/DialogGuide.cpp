#include "tutorial/steps/DialogGuide.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "net/MessageSubject.h"
#include "tutorial/steps/CityWatches.h"

void DialogGuide::clear()
{
    UIManager::singleton()->removeEvent(this);
    MessageSubject::singleton()->unregisterListener(this);
    dropCallbacks();
}

void DialogGuide::advanceOnExit(IBaseDialog& dialog)
{
    dialog.setOnExitCallback(guarded([] { tutorialAdvance(); }));
}

void DialogGuide::advanceOnOpen(const std::string& uiName)
{
    UIManager::singleton()->setOnAddUIEvent(uiName, this, [this, uiName](engine::Node* added) {
        const auto* dialog = dynamic_cast<IBaseDialog*>(added);
        if (dialog && dialog->getUIName() == uiName) {
            UIManager::singleton()->removeEvent(this);
            tutorialAdvance();
        }
    });
}
