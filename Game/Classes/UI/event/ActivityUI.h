#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The list of events.
class ActivityUI : public UnbuiltDialog<ActivityUI> {
public:
    struct ShowData {
        /// The server's switch for events.
        int activeFlag = 0;
    };

    /// Refreshes every row in place.
    void refreshAllCell();
};
