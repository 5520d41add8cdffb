#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The figures of a battle, round by round. It waits for its report while it loads.
class CMailBattleDetailUI : public UnbuiltDialog<CMailBattleDetailUI> {
public:
    /// The text of a detail file, which lasts for the call only.
    void showInfo(const char* source);
};
