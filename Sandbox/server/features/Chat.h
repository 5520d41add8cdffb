#pragma once

#include "config/enums/ChatChannel.h"

#include <cstdint>
#include <string>

namespace sandbox {

class Player;

/// Seconds until the player may share on the world or the league channel again, counted from the last share there.
uint32_t shareCoolDownLeft(Player& player, ChatChannel channel);
/// Takes the player to have shared on the channel at that time, in seconds on the server's clock.
void noteShare(Player& player, ChatChannel channel, int64_t time);

/// Adds what just happened in a league to the end of that league's event log: a kind of the log and its JSON.
void noteLeagueEvent(Player& player, uint64_t leagueId, uint32_t kind, std::string content);

} // namespace sandbox
