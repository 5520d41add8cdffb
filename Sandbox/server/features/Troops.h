#pragma once

#include "Sandbox/server/Player.h"

namespace sandbox {

/// The troops of a type that stand idle in the city. Those of the reserve soldiers' type are what heroes are filled
/// from, and the player's attribute of that number.
int idleTroops(Player& player, int troopType);
/// Sets them and tells the client.
void setIdleTroops(Player& player, int troopType, int count);
/// Seconds until the troops being healed are well; 0 while none are.
int64_t healingSecondsLeft(Player& player);

} // namespace sandbox
