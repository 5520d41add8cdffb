#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The progress of the traps being built.
class CreateTrapPageSpeedUI : public UnbuiltDialog<CreateTrapPageSpeedUI> {
public:
    /// Restarts the countdown.
    void updateTimeUI();
};
