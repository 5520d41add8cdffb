#pragma once

#include "tutorial/TutFunc_BaseFunc.h"

#include <string>

class IBaseDialog;

/// A guide step that looks again as dialogs open or leave and as the server's messages come, and that leaves nothing
/// armed behind it once the runner has cleared it, its children's hand and hole included.
class DialogGuide : public TutFunc_BaseFunc {
public:
    void clear() override;

protected:
    /// The step looks again when the dialog leaves the screen.
    void advanceOnExit(IBaseDialog& dialog);
    /// The step looks again when a dialog of that name opens; the watch ends when it fires.
    void advanceOnOpen(const std::string& uiName);
};
