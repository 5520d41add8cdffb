#pragma once

#include "net/Message.h"

#include <cstdint>
#include <vector>

/// What one member has given the league, in war and in resources, all told and this week.
struct MSGC_CONTRIBUTE_DATA {
    uint64_t playerId = 0;
    int64_t warfareAll = 0;
    int64_t resourceAll = 0;
    int64_t warfareWeek = 0;
    int64_t resourceWeek = 0;

    void fields(auto& io) { io(playerId, warfareAll, resourceAll, warfareWeek, resourceWeek); }
};

/// Asks for every member's contribution.
struct CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST : Message<CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST, 672> {};

struct CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN : Message<CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN, 673> {
    std::vector<MSGC_CONTRIBUTE_DATA> members;

    void fields(auto& io) { io(listOf<uint16_t>(members)); }
};
