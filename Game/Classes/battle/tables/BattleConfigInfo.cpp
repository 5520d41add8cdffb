/*
 * Sorts a battle type into city, wild or neither by the two type lists of the configuration; a
 * type in both lists counts as city.
 */
#include "battle/tables/BattleConfigInfo.h"

#include <algorithm>

namespace battle {

BattleCategory BattleConfigInfo::getBattleCategory(BattleType type) const
{
    const auto isListedIn = [type](const std::vector<int32_t>& types) {
        return std::find(types.begin(), types.end(), static_cast<int32_t>(type)) != types.end();
    };
    if (isListedIn(cityBattleTypes)) {
        return BattleCategory::City;
    }
    return isListedIn(wildBattleTypes) ? BattleCategory::Wild : BattleCategory::None;
}

} // namespace battle
