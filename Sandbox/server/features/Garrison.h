#pragma once

#include <cstdint>

namespace sandbox {

class Player;

/// Calls the player's march of that queue home from the territory's garrison; false when none stands there.
bool recallFromGarrison(Player& player, uint16_t queueId);

} // namespace sandbox
