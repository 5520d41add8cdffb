#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One player who brings a hero to a rally, as the formation's full view lists it.
struct StancePlayerInfo {
    uint64_t playerId = 0;
    std::string playerName;
    uint8_t headId = 0;
    /// The player's level of the hero.
    int32_t heroLevel = 0;
    int32_t heroId = 0;
    /// Every hero of the player, in the order of the player's record.
    std::vector<int32_t> heroIds;
};
