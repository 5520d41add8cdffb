#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// One invitation that the player has received, laid out as a letter, with buttons to accept or refuse it.
class LeagueViewInviteUI : public UnbuiltDialog<LeagueViewInviteUI> {
public:
    struct ShowData {
        /// The invitation is looked up by its league id each time it is used, as the list may change under it.
        uint64_t leagueId = 0;
    };
};
