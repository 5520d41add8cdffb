/*
 * Turns the numbers of a fight into percents, falling back to fixed values where a divisor would
 * be zero.
 */
#include "UI/pve/PveResultRules.h"

#include "base/Saturate.h"

float PveExpBar::startPercent() const
{
    if (needBefore < 1)
        return endPercent();
    // Without a level gain the old experience is worked back: 500 now less 120 from the fight is
    // 380, so a need of 1000 starts the bar at 38.
    const double gathered =
        levelsGained != 0 ? static_cast<double>(expBefore) : static_cast<double>(exp) - static_cast<double>(fightExp);
    const double percent = gathered / needBefore * 100;
    return saturate(percent) == 0 ? endPercent() : static_cast<float>(percent);
}

float PveExpBar::levelUpStartPercent() const
{
    return needBefore < 1 ? 0 : static_cast<float>(static_cast<double>(expBefore) / needBefore * 100);
}

int starPercent(float share)
{
    return saturate(share * 100);
}

int32_t lossPercent(uint32_t killedByOther, uint32_t troops)
{
    if (troops == 0)
        return 0;
    return saturate<int32_t>(static_cast<float>(killedByOther) / static_cast<float>(troops) * 100.0F);
}
