#pragma once

#include "config/enums/BuildingState.h"

#include <functional>

/// Asks whether to cancel a building's work, or to demolish it when it is idle; a yes has the city do it for the
/// state the question was asked in, then runs `done`. False when there is nothing to ask: an idle building whose
/// kind cannot be demolished.
bool askToCancelBuildingWork(int slot, BuildingState state, bool removable, std::function<void()> done);

/// Tells the player that every builder is busy.
void showBuildersBusy();
