/*
 * Works out how many more traps fit, without going below zero.
 */
#include "config/city/TrapRoom.h"

#include "base/ClampToInt.h"

#include <algorithm>

int trapRoomLeft(int capacity, int64_t held, int inProduction)
{
    // The 64-bit sum keeps a large `held` from being cut short. A negative production counts as 0:
    // capacity 100, held 70 and production -5 leave 30, while held 120 leaves 0.
    return clampToInt(std::max<int64_t>(int64_t{capacity} - held - std::max(inProduction, 0), 0));
}
