/*
 * Works out the defence floor in float arithmetic, then converts it to int.
 */
#include "UI/hero/growth/SoldierRules.h"

#include "base/Saturate.h"

#include <cctype>
#include <cmath>
#include <limits>

int defenceFloor(int maxSoldiers, float defenceRate)
{
    return saturate<int>(std::ceil(static_cast<float>(maxSoldiers) * defenceRate));
}
