/*
 * Runs one linear congruential generator per thread, its state held to 31 bits, and derives
 * bounded draws from it by remainder.
 */
#include "battle/BattleRandom.h"

#include "battle/BattleTypes.h"

#include <algorithm>

namespace battle {
namespace {

constexpr uint32_t kMultiplier = 1103515245;
constexpr uint32_t kIncrement = 12345;
constexpr uint32_t kStateMask = 0x7FFFFFFF;

thread_local uint32_t state = 1;

} // namespace

void srand(int seed)
{
    state = static_cast<uint32_t>(seed) & kStateMask;
}

int rand()
{
    state = (state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(state);
}

int rand(int a, int b)
{
    if (a == b) {
        return a;
    }
    const int64_t low = std::min(a, b);
    const int64_t high = std::max(a, b);
    // The bounds are 64 bits wide because high - low + 1 can exceed an int. For rand(1, 10000)
    // this is 1 + draw % 10000.
    return static_cast<int>(low + rand() % (high - low + 1));
}

bool rollChance(int64_t chance)
{
    return rand(1, kFullRate) <= chance;
}

unsigned detail::randIndex(unsigned n)
{
    return n == 0 ? 0 : static_cast<unsigned>(rand()) % n;
}

} // namespace battle
