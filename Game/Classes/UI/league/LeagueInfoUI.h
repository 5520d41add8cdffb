#pragma once

#include "net/messages/league.h"
#include "unbuilt/UnbuiltDialog.h"

/// The card of a league: with a record it fills at once, without one it waits for the server's reply.
class LeagueInfoUI : public UnbuiltDialog<LeagueInfoUI> {
public:
    struct ShowData {
        SLeagueInfo league;
    };
};
