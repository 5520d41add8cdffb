/*
 * Turns running totals into figures for one round by subtracting what earlier rounds recorded:
 * after rounds of 5 and 3, a total of 12 appends 4. The amount left is stored as given.
 */
#include "battle/units/BattleHistory.h"

#include "battle/BattleMath.h"

#include <numeric>

namespace battle {

void appendRound(std::vector<uint32_t>& history, uint32_t beatTotal)
{
    history.push_back(flooredDifference(beatTotal, std::accumulate(history.begin(), history.end(), 0u)));
}

void appendRound(std::vector<RoundTally>& history, RoundTally totals)
{
    RoundTally earlier;
    for (const RoundTally& round : history) {
        earlier.beat += round.beat;
        earlier.lost += round.lost;
    }
    history.push_back(
        {flooredDifference(totals.beat, earlier.beat), flooredDifference(totals.lost, earlier.lost), totals.amount});
}

} // namespace battle
