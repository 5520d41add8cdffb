#pragma once

#include <cstdint>
#include <vector>

namespace battle {

/// What a unit that can take losses did in one round.
struct RoundTally {
    uint32_t beat = 0;
    uint32_t lost = 0;
    uint32_t amount = 0; ///< left at the end of the round

    bool operator==(const RoundTally&) const = default;
};

/// Append one round to a history, given the totals of the fight so far.
void appendRound(std::vector<uint32_t>& history, uint32_t beatTotal);
void appendRound(std::vector<RoundTally>& history, RoundTally totals);

} // namespace battle
