#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The mailbox.
class CMailAllUI : public UnbuiltDialog<CMailAllUI> {
public:
    void closeDlg();
};
