/*
 * Compares limits kind by kind; one conflict, such as Race 1 against Race 2, is enough to shut the
 * unit out.
 */
#include "battle/tables/StatusLimits.h"

namespace battle {

bool bEffectLimit(const StatusLimits& effectLimits, const StatusLimits& unitLimits)
{
    for (const auto& [kind, required] : effectLimits) {
        const auto own = unitLimits.find(kind);
        if (required != 0 && own != unitLimits.end() && own->second != 0 && own->second != required) {
            return true;
        }
    }
    return false;
}

} // namespace battle
