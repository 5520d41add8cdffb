#pragma once

#include "Sandbox/server/Player.h"

#include <cstdint>

namespace sandbox {

// What the player has done, counted once, so that every quest and daily task that follows a deed shows the same
// count: the soldiers trained, and the time spent in the game, in all and today.

void countSoldiersTrained(Player& player, int64_t soldiers);
int64_t soldiersTrained(Player& player);
int64_t secondsOnline(Player& player);
int64_t secondsOnlineToday(Player& player);

} // namespace sandbox
