#pragma once

#include <cstdint>
#include <map>

namespace battle {

enum class StatusLimitType : int32_t { Race = 1, ArmyType = 2, Range = 3 };

/// On an effect, what a unit must be to be reached; on a unit, what it is. A value of 0 means "any".
using StatusLimits = std::map<StatusLimitType, int32_t>;

/// Whether an effect's limits shut a unit out. A kind that the unit lacks never does.
bool bEffectLimit(const StatusLimits& effectLimits, const StatusLimits& unitLimits);

} // namespace battle
