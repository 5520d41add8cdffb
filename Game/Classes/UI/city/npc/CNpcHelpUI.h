#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// A townsperson's offer of help.
class CNpcHelpUI : public UnbuiltDialog<CNpcHelpUI> {
public:
    struct ShowData {
        int npcKind = 0;
        int step = 0;
    };

    void updateNext();
};
