#pragma once

namespace sandbox {

class Player;

/// The city catches fire, as when an enemy march reaches it, and loses some of its durability at once.
void setCityOnFire(Player& player);
/// The city's durability at most: the wall's.
int64_t mostDurability(Player& player);

} // namespace sandbox
