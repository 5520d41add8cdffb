#pragma once

#include "config/enums/BuildingType.h"

/// Leading the player to a place of the city, as the go-tos of quests, requirements and level-up tips do: the city
/// scrolls there, and once the scroll has ended the place is tapped as the player would tap it.
namespace city {

/// Scrolls the city to a slot; the seconds that the scroll takes, 0 while the city is not open.
float scrollToSlot(int slot);

/// Leads to the first free slot that takes the type and taps it there with `offered` (the type itself, or
/// `BuildingType::None` for the slot's own choice), which offers to build. False, and nothing moves, when no slot is
/// free for it.
bool leadToFreeSlot(BuildingType type, BuildingType offered);

/// Leads to the player's highest building of the type and taps it there, which opens its ring menu; without one, to
/// a free slot as `leadToFreeSlot` does. False when the city has neither.
bool leadToBuilding(BuildingType type, BuildingType offered);

} // namespace city
