#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "net/messages/leagueContribution.h"

#include <map>

namespace sandbox {

/// Every member's contribution to the sample league, the sample members' own from the start.
struct LeagueContributions {
    static constexpr KeptName kKeptName{"league contributions", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::map<uint64_t, MSGC_CONTRIBUTE_DATA> members = {
        {1'001, {1'001, 1'200, 3'400, 150, 420}}, {5'002, {5'002, 8'800, 2'100, 900, 260}},
        {5'003, {5'003, 400, 5'600, 0, 700}},     {5'005, {5'005, 3'200, 900, 400, 50}},
        {5'006, {5'006, 600, 2'400, 0, 300}},
    };

    void fields(auto& io) { io(kept(members)); }
};

/// Adds to the player's contribution, this week's and all time's.
void addContribution(Player& player, int64_t warfare, int64_t resource);

} // namespace sandbox
