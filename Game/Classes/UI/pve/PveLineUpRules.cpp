#include "UI/pve/PveLineUpRules.h"

int mostSweeps(int attacksAllowed, int attacksMade, int energy, int energyPerFight)
{
    const int left = attacksAllowed - attacksMade;
    const int byEnergy = energy / std::max(energyPerFight, 1);
    return std::max(std::min(left, byEnergy), 0);
}

int repeatStep(int level)
{
    return level >= 0 && level <= 30 ? 1 << level : 1;
}
