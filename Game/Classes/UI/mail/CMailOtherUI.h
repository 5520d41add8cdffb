#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Shows one mail from outside the mailbox: CMailManager::getViewMail().
class CMailOtherUI : public UnbuiltDialog<CMailOtherUI> {
public:
    /// Reads the view mail again.
    void showInfo();
};
