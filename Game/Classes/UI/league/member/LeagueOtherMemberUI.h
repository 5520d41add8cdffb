#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// The members of another league, which it asks the server for.
class LeagueOtherMemberUI : public UnbuiltDialog<LeagueOtherMemberUI> {
public:
    struct ShowData {
        uint64_t leagueId = 0;
    };
};
