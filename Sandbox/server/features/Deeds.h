#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"

#include <cstdint>

namespace sandbox {

// What the player has done, counted once, so that every quest and daily task that follows a deed shows the same
// count: the soldiers trained, and the time spent in the game, in all and today.

void countSoldiersTrained(Player& player, int64_t soldiers);
int64_t soldiersTrained(Player& player);
int64_t secondsOnline(Player& player);
int64_t secondsOnlineToday(Player& player);

/// What the lord's own statistics count: his fights won and lost (a hunt is an attack), the monsters he slew, his
/// scouting, what his gatherings brought home, the help he gave his league mates, the enemy soldiers his fights
/// killed and the soldiers of his own that they cost.
struct LordRecord {
    static constexpr KeptName kKeptName{"lord record", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int64_t attacksWon = 0;
    int64_t attacksLost = 0;
    int64_t monstersSlain = 0;
    int64_t scoutings = 0;
    int64_t resourcesGathered = 0;
    int64_t helpsGiven = 0;
    int64_t highestPower = 0;
    int64_t soldiersKilled = 0;
    int64_t soldiersLost = 0;

    void fields(auto& io)
    {
        io(attacksWon, attacksLost, monstersSlain, scoutings, resourcesGathered, helpsGiven, highestPower);
        io(soldiersKilled, soldiersLost);
    }
};

void countHunt(Player& player, bool won);
void countScouting(Player& player);
void countGathered(Player& player, int64_t amount);
void countHelpGiven(Player& player, int64_t helps);
void countSoldiersKilled(Player& player, int64_t soldiers);
void countSoldiersLost(Player& player, int64_t soldiers);
const LordRecord& lordRecord(Player& player);

} // namespace sandbox
