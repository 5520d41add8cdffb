#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's home screen.
class LeagueMainUI : public UnbuiltDialog<LeagueMainUI> {
public:
    void updateBattleCount();
    /// Shows the newest entry of the event log.
    void updateLeagueScroll();
};
