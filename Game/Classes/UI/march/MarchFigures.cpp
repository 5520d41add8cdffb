/*
 * Adds up what a list of heroes brings to a march, orders such a list, and works out the sums
 * after recruiting. sumMarchHeroes makes the totals that fillNeedList and marchSpeedFactor read;
 * the recruiting functions work on running sums that the caller holds.
 */
#include "UI/march/MarchFigures.h"

#include "base/Saturate.h"
#include "data/hero/ClientHeroInfo.h"

#include <algorithm>
#include <cmath>

MarchTotals sumMarchHeroes(const std::vector<const ClientHeroInfo*>& heroes)
{
    MarchTotals totals;
    std::vector<NumberValue> fill;
    for (const ClientHeroInfo* hero : heroes) {
        hero->getFullAmountResource(fill);
        for (const auto& [resource, amount] : fill)
            totals.fillNeed[resource] += amount;
        totals.load += hero->getSoldierLoad();
        totals.capacity += hero->soldierMaxAmountEx;
        totals.soldiers += hero->soldierAmount;
        totals.power += hero->power + hero->getSoldierPower();
        const ClientSoldierInfo& soldiers = *hero->getSoldierInfo();
        // Both speeds come from the same hero, so the boosted one is not the lowest boosted speed
        // of all: soldiers at 300 boosted to 360 and others at 250 boosted to 400 give 250 and
        // 400. The strict comparison keeps the first of equals.
        if (static_cast<float>(soldiers.moveSpeed) < totals.slowestSpeed) {
            totals.slowestSpeed = static_cast<float>(soldiers.moveSpeed);
            totals.boostedSpeed = static_cast<float>(soldiers.moveSpeedEx);
        }
        // Bonuses of different heroes do not add up: 500 and 800 give 800.
        totals.speedBonus = std::max(totals.speedBonus, hero->maxEffect121);
        totals.loadBonus = std::max(totals.loadBonus, hero->maxEffect122);
    }
    return totals;
}

void sortMarchHeroes(std::vector<const ClientHeroInfo*>& heroes)
{
    // The sort is stable, so heroes whose soldiers match in place, level and id keep the order
    // they came in.
    std::ranges::stable_sort(heroes, [](const ClientHeroInfo* a, const ClientHeroInfo* b) {
        const ClientSoldierInfo& left = *a->getSoldierInfo();
        const ClientSoldierInfo& right = *b->getSoldierInfo();
        if (left.place != right.place)
            return left.place < right.place;
        if (left.level != right.level)
            return left.level > right.level;
        return left.soldierID > right.soldierID;
    });
}

std::vector<NumberValue> fillNeedList(const MarchTotals& totals, bool& needed)
{
    std::vector<NumberValue> list;
    for (const auto& [resource, amount] : totals.fillNeed)
        list.push_back({resource, amount});
    needed = !list.empty() && list.back().second > 0;
    return list;
}

// Only the recruits' share is floored: 1000 so far, a hero of 200 and 15 soldiers at 0.5 each give
// 1200 + 7 = 1207.
int powerAfterRecruit(int powerSoFar, int heroPower, int soldiers, float powerPerSoldier)
{
    return saturate<int>(static_cast<float>(powerSoFar + heroPower) +
                         std::floor(static_cast<float>(soldiers) * powerPerSoldier));
}

// 100 so far and 7 soldiers at 1.5 each give 100 + 10 = 110.
int loadAfterRecruit(int loadSoFar, int soldiers, float loadPerSoldier)
{
    return saturate<int>(static_cast<float>(loadSoFar) + std::floor(static_cast<float>(soldiers) * loadPerSoldier));
}

float marchSpeedFactor(const MarchTotals& totals, int kindBonus)
{
    return marchSpeedFactor(totals.slowestSpeed, totals.boostedSpeed, totals.speedBonus, kindBonus);
}
