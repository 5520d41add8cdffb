#pragma once

#include "base/NumberValue.h"
#include "config/troop/MarchRules.h"

#include <cstdint>
#include <map>
#include <vector>

class ClientHeroInfo;

// The figures of the march dispatch dialog, apart from its widgets. Bonuses and effects are in ten-thousandths.

/// What the chosen heroes bring together.
struct MarchTotals {
    /// Kept while no hero is chosen.
    static constexpr float kNoSpeed = MarchTrip::kNoSpeed;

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

/// The speed factor of the chosen heroes' soldiers (see `marchSpeedFactor` of the march rules).
float marchSpeedFactor(const MarchTotals& totals, int kindBonus);
