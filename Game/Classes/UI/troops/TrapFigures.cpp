/*
 * Computes what a number of traps costs in resources, seconds and gold, from the trap's config and
 * the main player. The gold figure is built on the other two.
 */
#include "UI/troops/TrapFigures.h"

#include "base/ClampToInt.h"
#include "base/Saturate.h"
#include "config/city/CTrapConfigManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cmath>

std::vector<NumberValue> trapNeeds(const TrapConfig& trap, int count)
{
    std::vector<NumberValue> needs;
    needs.reserve(trap.cost.size());
    // Multiplied in 64 bits and then clamped: 3,000,000 times 1,000 would not fit an int.
    for (const auto& [attribute, amount] : trap.cost)
        needs.push_back({attribute, clampToInt(int64_t{amount} * count)});
    return needs;
}

int trapSeconds(const TrapConfig& trap, int count)
{
    const PlayerUser* player = GetMainPlayer();
    // Rounded up once, after the multiplication: 1.5 seconds times 3 is 4.5 and gives 5, not 6.
    // The floor of 0 keeps a negative value out of the unsigned cast below.
    const int seconds = std::max(saturate(std::ceil(trap.time * static_cast<float>(count))), 0);
    return player ? clampToInt(int64_t{player->getTimeSpeed(EffectType::TrapSpeed, static_cast<unsigned>(seconds))})
                  : seconds;
}

int64_t trapGold(const TrapConfig& trap, int count)
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return 0;
    return player->getResourceAndTimeCost(trapNeeds(trap, count)) +
           player->getResourceAndTimeCost({{static_cast<int>(AttributeNumber::TrapTime), trapSeconds(trap, count)}});
}
