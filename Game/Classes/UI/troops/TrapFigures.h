#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <vector>

struct TrapConfig;

// What making a number of traps of one kind takes.

/// Each cost of the trap times the count.
std::vector<NumberValue> trapNeeds(const TrapConfig& trap, int count);
/// The making time, shortened by the lord's trap speed.
int trapSeconds(const TrapConfig& trap, int count);
/// The gold to make them at once: what is short of the resources, and the time.
int64_t trapGold(const TrapConfig& trap, int count);
