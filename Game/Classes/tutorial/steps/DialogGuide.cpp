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
    // A guide that ends by itself, on a server's reply or a dialog, may still have a child pointing at a control:
    // the hand and the hole would stay on it after the tutorial had moved on, and the mask keep the city's touches.
    clearChild();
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
