#pragma once

#include <cstdint>

/// Where a chat message belongs. The server may send others; those are kept nowhere.
enum class ChatChannel : int32_t {
    None = 0,
    World = 1,
    League = 2,
    /// A conversation between two players.
    Personal = 3,
    /// What a member addresses to the whole league, apart from the league's chat.
    LeagueGroup = 4,
    LeagueBoard = 5,
    /// World messages in the player's own language. Only ever received: that tab sends on `World`.
    OwnLanguage = 6,
};
