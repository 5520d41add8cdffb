#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Where a player without a league finds one, creates one or answers invitations.
class LeagueJoinSearchUI : public UnbuiltDialog<LeagueJoinSearchUI> {
public:
    void initData();
};
