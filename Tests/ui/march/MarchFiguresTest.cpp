/*
 * Checks the sums behind a march with hand-made heroes. sumMarchHeroes folds a team into
 * MarchTotals, and the fields of that result then feed the functions for filling, load, speed and
 * time. Factors are in ten-thousandths, so 10000 means unchanged. The team is passed as pointers,
 * so the heroes have to outlive the call.
 */
#include "UI/march/MarchFigures.h"
#include "data/hero/ClientHeroInfo.h"

#include <gtest/gtest.h>

namespace {

// A test names just the fields it is about. The defaults are neutral: the plain and boosted speeds
// are equal, which gives a speed ratio of one.
struct HeroSpec {
    int id = 0;
    int soldiers = 0;
    int capacity = 100;
    int speed = 60;
    int boostedSpeed = 60;
    int place = 1;
    int level = 1;
    int64_t speedBonus = 0;
    int64_t loadBonus = 0;
};

ClientHeroInfo hero(const HeroSpec& spec)
{
    ClientHeroInfo info;
    info.heroID = spec.id;
    info.power = 100;
    info.soldierAmount = spec.soldiers;
    info.soldierMaxAmountEx = spec.capacity;
    info.maxEffect121 = spec.speedBonus;
    info.maxEffect122 = spec.loadBonus;
    // This refers to the soldiers held by info, so the lines below change the hero that is
    // returned.
    ClientSoldierInfo& soldiers = *info.getSoldierInfo();
    // The soldier id grows with the hero id, which decides the order between heroes of equal place
    // and level.
    soldiers.soldierID = spec.id * 10;
    soldiers.amount = spec.soldiers;
    soldiers.moveSpeed = spec.speed;
    soldiers.moveSpeedEx = spec.boostedSpeed;
    soldiers.place = spec.place;
    soldiers.level = spec.level;
    soldiers.power = 2;
    soldiers.loadEx = 1.5f;
    soldiers.recruitCost = {{.id = 3, .value = 2}, {.id = 12, .value = 1}};
    return info;
}

} // namespace

// The slowest soldiers set the pace, the first of equally slow heroes counts, and of the heroes' own bonuses only
// the largest applies.
TEST(MarchFigures, SumsTheTeamAtTheSlowestPaceAndTheLargestBonuses)
{
    const ClientHeroInfo fast = hero({.id = 1, .soldiers = 40, .speed = 80, .boostedSpeed = 90, .loadBonus = 500});
    const ClientHeroInfo slow =
        hero({.id = 2, .soldiers = 100, .speed = 60, .boostedSpeed = 66, .speedBonus = 300, .loadBonus = 1500});
    const ClientHeroInfo alsoSlow = hero({.id = 3, .soldiers = 10, .speed = 60, .boostedSpeed = 70});
    const MarchTotals totals = sumMarchHeroes({&fast, &slow, &alsoSlow});
    // slow and alsoSlow both move at 60. slow comes first, so its boosted 66 counts, not the 70 of
    // alsoSlow or the 90 of fast.
    EXPECT_EQ(totals.slowestSpeed, 60.0f);
    EXPECT_EQ(totals.boostedSpeed, 66.0f);
    EXPECT_EQ(totals.soldiers, 150);
    EXPECT_EQ(totals.capacity, 300);
    // Three heroes have 100 power each, and each of the 150 soldiers adds 2.
    EXPECT_EQ(totals.power, 300 + 150 * 2);
    // Each soldier carries 1.5, so 40, 100 and 10 soldiers carry 60, 150 and 15.
    EXPECT_EQ(totals.load, 60 + 150 + 15);
    EXPECT_EQ(totals.speedBonus, 300);
    EXPECT_EQ(totals.loadBonus, 1500);
    // 60 and 90 soldiers missing, at 2 of resource 3 and 1 of resource 12 each.
    EXPECT_EQ(totals.fillNeed, (std::map<int, int>{{3, 300}, {12, 150}}));
    // The flag starts as the opposite of the expected answer, so the check fails if fillNeedList
    // leaves it unwritten.
    bool needed = false;
    EXPECT_EQ(fillNeedList(totals, needed), (std::vector<NumberValue>{{3, 300}, {12, 150}}));
    EXPECT_TRUE(needed);

    // 10000 + 1500 + 1000 is 12500, a factor of 1.25. 225 * 1.25 is 281.25, cut to 281, and a last
    // argument of 10 divides that down to 28.
    EXPECT_EQ(marchLoadFactor(totals.loadBonus, 1000), 12500);
    EXPECT_EQ(marchLoadUnits(225, 12500, 1), 281);
    EXPECT_EQ(marchLoadUnits(225, 12500, 10), 28);
    // 66 against 60 is a tenth faster, and the bonuses add on.
    EXPECT_EQ(marchSpeedFactor(totals, 200), 10000.0f + 1000 + 200 + 300);
}

TEST(MarchFigures, AnEmptyTeamMarchesAtRatioOneAndNeedsNoFilling)
{
    const MarchTotals none = sumMarchHeroes({});
    // Without heroes there is no boosted pace to set against a plain one, so the ratio falls back
    // to one instead of dividing by zero.
    EXPECT_EQ(marchSpeedFactor(none, 0), 10000.0f);
    EXPECT_EQ(marchSeconds(12000, none.slowestSpeed, 10000), 0);
    bool needed = true;
    EXPECT_TRUE(fillNeedList(none, needed).empty());
    EXPECT_FALSE(needed);
}

// Soldiers that do not move would make the time endless: it shows as none instead.
TEST(MarchFigures, TimeIsDistanceOverTheBoostedPaceAndNoneWithoutAPace)
{
    // A factor of 12000 lifts the pace from 60 to 72, and 12000 / 72 is 166.7, cut to 166.
    EXPECT_EQ(marchSeconds(12000, 60, 12000), 166);
    EXPECT_EQ(marchSeconds(12000, 0, 12000), 0);
    EXPECT_EQ(marchSeconds(12000, 60, 0), 0);

    // Both speeds are 0 here. The ratio stays at 10000, and the zero pace then makes the time 0.
    const ClientHeroInfo still = hero({.id = 4, .speed = 0, .boostedSpeed = 0});
    const MarchTotals totals = sumMarchHeroes({&still});
    EXPECT_EQ(marchSpeedFactor(totals, 0), 10000.0f);
    EXPECT_EQ(marchSeconds(5000, totals.slowestSpeed, marchSpeedFactor(totals, 0)), 0);
}

TEST(MarchFigures, OnlyExpeditionsAndMonsterAttacksHaveAKindBonus)
{
    const struct {
        int kind;
        // Kind 2 gets the monster bonus alone, while 12 and 16 get the player and building
        // bonuses, 500 + 200. Kinds 11 and 17 check the neighbours just outside.
        int bonus;
    } cases[] = {{1, 0}, {2, 15000}, {3, 0}, {11, 0}, {12, 700}, {16, 700}, {17, 0}};
    for (const auto& [kind, bonus] : cases)
        EXPECT_EQ(
            marchKindSpeedBonus(
                {.marchKind = kind, .playerSpeedEffect = 500, .buildingSpeedBonus = 200, .monsterAttackBonus = 15000}),
            bonus)
            << "kind " << kind;
}

TEST(MarchFigures, TheFrontLineLeadsThenHigherLevelsThenHigherSoldierIds)
{
    const ClientHeroInfo rear = hero({.id = 1, .place = 3});
    const ClientHeroInfo frontLow = hero({.id = 2, .place = 1, .level = 2});
    const ClientHeroInfo frontHigh = hero({.id = 3, .place = 1, .level = 5});
    // Place and level equal those of frontHigh, so the soldier ids decide: 40 goes before 30.
    const ClientHeroInfo frontHighBigger = hero({.id = 4, .place = 1, .level = 5});
    std::vector<const ClientHeroInfo*> team{&rear, &frontLow, &frontHigh, &frontHighBigger};
    sortMarchHeroes(team);
    std::vector<int> order;
    for (const ClientHeroInfo* member : team)
        order.push_back(member->heroID);
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1}));
}

TEST(MarchFigures, RecruitsAddWholeSoldiersOfPowerAndLoad)
{
    EXPECT_EQ(powerAfterRecruit(1000, 200, 30, 2.5f), 1275);
    // 7 * 1.5 is 10.5, and the half is dropped before the sum: 50 + 10.
    EXPECT_EQ(loadAfterRecruit(50, 7, 1.5f), 60);
}
