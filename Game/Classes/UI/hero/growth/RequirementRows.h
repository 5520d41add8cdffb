#pragma once

#include "UI/hero/cells/UpgradeResourceCell.h"
#include "config/enums/BuildingType.h"

#include <functional>

namespace engine {
class ListView;
}

// The requirement lists of the two soldier dialogs, refilled with new rows on every redraw.

/// Adds a row to the list and tells whether the player has enough. A row whose layout does not load is left out and
/// decides nothing.
bool addRequirement(engine::ListView* list, UpgradeResourceCell::CellParams params,
                    const std::function<void()>& onAdd = {});

/// The name of a kind of building, from its first level's row; empty for a kind without one.
SSString buildingTypeName(BuildingType type);

/// Closes the soldier dialogs' parents, the hero detail and the roster, so that the player lands on the city.
void closeHeroScreens();
