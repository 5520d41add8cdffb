#pragma once

#include "Sandbox/server/Player.h"

namespace sandbox {

/// Makes the player one who has not bought the newcomers' investment plan, with none of its returns collected, and
/// tells the game at once when the player is online.
void undoInvestment(Player& player);

} // namespace sandbox
