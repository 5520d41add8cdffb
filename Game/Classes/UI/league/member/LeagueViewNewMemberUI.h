#pragma once

#include "net/messages/league.h"
#include "unbuilt/UnbuiltDialog.h"

/// A player's request to join the league, to accept or turn down.
class LeagueViewNewMemberUI : public UnbuiltDialog<LeagueViewNewMemberUI> {
public:
    struct ShowData {
        SLeagueMemberSynInfo member;
    };
};
