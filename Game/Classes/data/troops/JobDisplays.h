#pragma once

#include "config/enums/BuildingType.h"
#include "config/enums/ItemSpeedUpType.h"

/// What shows the progress of training, healing and trap building. Each skips a screen that is not open.
namespace jobDisplays {

/// Redraws the buildings of a type and refreshes the main tips.
void refreshBuildings(BuildingType type);
/// The same, and the main screen's queue rows.
void refreshCity(BuildingType type);
/// These two leave the speed-up dialog alone when it shows another job.
void refreshSpeedUp(itemSpeedUpType job);
void closeSpeedUp(itemSpeedUpType job);

} // namespace jobDisplays
