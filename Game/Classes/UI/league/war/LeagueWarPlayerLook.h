#pragma once

#include "base/SSString.h"

#include <cstdint>
#include <string>

/// How a player of a league battle is named and pictured: a league of the computer (an id from
/// `kNpcLeagueIdOffset` on) by its row of the league table, anyone else by his own name and portrait number.
struct LeagueWarPlayerLook {
    SSString name;
    /// Empty when there is no picture.
    std::string portrait;
};

LeagueWarPlayerLook leagueWarPlayerLook(uint64_t playerId, const std::string& name, uint8_t head);
/// The name with the league's short name in front, as "(ABC)Name"; the bare name without one.
SSString withLeagueTag(const std::string& shortName, const SSString& name);
