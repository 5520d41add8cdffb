#pragma once

#include "config/enums/ChatChannel.h"

#include <cstdint>

namespace sandbox {

class Player;

/// Seconds until the player may share on the world or the league channel again, counted from the last share there.
uint32_t shareCoolDownLeft(Player& player, ChatChannel channel);

} // namespace sandbox
