#pragma once

#include <cstdint>
#include <string>

/// The extension of a chat message that announces a league, which readers can tap to see it.
std::string createJoinLeague(uint64_t leagueId, const std::string& name);
