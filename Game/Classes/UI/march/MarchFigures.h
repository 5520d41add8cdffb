#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <map>
#include <vector>

class ClientHeroInfo;

// The figures of the march dispatch dialog, apart from its widgets. Bonuses and effects are in ten-thousandths.

/// What the chosen heroes bring together.
struct MarchTotals {
    /// A speed above any soldier's, kept while no hero is chosen, so that the speed ratio is 1.
    static constexpr float kNoSpeed = 1000000.0f;

    int soldiers = 0;
    int capacity = 0;
    int power = 0;
    int64_t load = 0;
    /// The move speed of the slowest soldiers, and that speed after their effects.
    float slowestSpeed = kNoSpeed;
    float boostedSpeed = kNoSpeed;
    /// The largest of the heroes' own march-speed and load bonuses.
    int64_t speedBonus = 0;
    int64_t loadBonus = 0;
    /// What filling every hero's missing soldiers costs, by resource.
    std::map<int, int> fillNeed;
};

/// The heroes in the order given; of equally slow soldiers the first hero's count.
MarchTotals sumMarchHeroes(const std::vector<const ClientHeroInfo*>& heroes);
/// The order a march sets out in: lower battle place first, then higher soldier level, then higher soldier id.
void sortMarchHeroes(std::vector<const ClientHeroInfo*>& heroes);
/// `fillNeed` as a list by ascending resource, and whether any filling is needed: the last amount is above 0.
std::vector<NumberValue> fillNeedList(const MarchTotals& totals, bool& needed);

/// Power and load after `recruited` more soldiers join a hero, added to the running sums as whole soldiers count.
int powerAfterRecruit(int powerSoFar, int heroPower, int soldiers, float powerPerSoldier);
int loadAfterRecruit(int loadSoFar, int soldiers, float loadPerSoldier);

/// 10000 plus the heroes' and the player's load bonuses.
int64_t marchLoadFactor(int64_t heroLoadBonus, int playerLoadEffect);
/// The load the march carries, as a number of units of the target's resource (each weighing `weight`).
int64_t marchLoadUnits(int64_t load, int64_t factor, int weight);

/// The bonus to the march speed that depends on what the march is for.
struct MarchSpeedInputs {
    int marchKind = 0;
    /// The player's march-speed effect, for expeditions.
    int playerSpeedEffect = 0;
    /// The expedition building's speed bonus, 0 without one.
    int buildingSpeedBonus = 0;
    /// The global bonus for attacks on monsters.
    int monsterAttackBonus = 0;
};
int marchKindSpeedBonus(const MarchSpeedInputs& inputs);

/// 10000 plus the soldiers' own speed-up, the kind's bonus and the heroes' march-speed bonus.
float marchSpeedFactor(const MarchTotals& totals, int kindBonus);
/// Seconds to cover `distanceTimes1000` (thousandths of tiles) at the slowest speed and the factor; 0 when the
/// speed comes to nothing.
int marchSeconds(float distanceTimes1000, float slowestSpeed, float speedFactor);
