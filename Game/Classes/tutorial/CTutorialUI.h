#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The tutorial's mask: it darkens the screen, lets touches through only where the step points, and offers to skip.
class CTutorialUI : public UnbuiltDialog<CTutorialUI> {
public:
    /// Resets a mask that swallows touches instead of closing it.
    static void closeUI(bool flag);
};
