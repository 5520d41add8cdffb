#pragma once

#include <cstdint>
#include <string>

// Rules of the soldier dialogs that need no widget.

/// The soldiers a hero keeps for the city's defence and may not dismiss: the maximum times the defence rate, rounded
/// up in single precision as the server does (100 at 0.1 gives 10, not 11).
int defenceFloor(int maxSoldiers, float defenceRate);
