/*
 * Checks the rules that units in a fight keep: attack and power figures, the skill effects they
 * bring, credit for kills, shadows, dump texts and the order of units within a side. Units are
 * made through the fixture's helpers or by hand and then added to the fight. Where order matters,
 * theBattle is called only after they have been added, because the battle indexes belong to the
 * fight.
 */
#include "Tests/battle/BattleTest.h"
#include "battle/units/CFightTower.h"
#include "battle/units/CFightTrap.h"

namespace battle {
namespace {

using testing::ElementsAre;
using FightUnits = BattleTest;

/// The rules that a unit brings, each as "rule/skill/level"; "refused" when it answers false.
std::string effectsOf(const CFightUnit& unit)
{
    std::vector<CSkillEffect> effects;
    // The effects are listed after a refusal too, since a unit may have added some before it
    // refused.
    std::string text = unit.getSkillEffects(effects) ? "" : "refused ";
    for (const CSkillEffect& effect : effects) {
        text += std::to_string(effect.getId()) + "/" + std::to_string(effect.getSkillId()) + "/" +
                std::to_string(effect.getSkillLevel()) + " ";
    }
    return text;
}

TEST_F(FightUnits, StatsTruncateAndNeverGoBelowZero)
{
    const auto army = addArmy(kAttacker, kFoot, 1);
    // With a base attack of 100 and rates in ten-thousandths, 2599 and -50 give 125.99 - 50 =
    // 75.99, cut to 75. A rate of -20000 takes the base part to 0 before the value is added, which
    // leaves 25. With INT32_MAX, too, just the value remains.
    const struct {
        int32_t rate, value;
        uint32_t attack;
    } cases[] = {{2599, -50, 75}, {-20000, 25, 25}, {0, -101, 0}, {INT32_MAX, 7, 7}};
    for (const auto& c : cases) {
        army->bonus.attackRate = c.rate;
        army->bonus.attackValue = c.value;
        EXPECT_EQ(army->getAttack(), c.attack) << c.rate;
    }
    // At 2.5 for each horse the power would pass the 32-bit range, so it stops at the largest
    // value.
    EXPECT_EQ(addArmy(kAttacker, kHorse, UINT32_MAX)->getPower(), UINT32_MAX);
}

TEST_F(FightUnits, HeroesAndArmiesBringTheirSkills)
{
    const auto hero = [](uint32_t id, uint8_t skillLevel, std::vector<SoulSlot> souls) {
        return effectsOf(CFightHero(kAttacker, 1, 1, id, 1, 1, skillLevel, std::move(souls), 0, {{3, 2, {}}}));
    };
    EXPECT_EQ(hero(1, 1, {{0, 1}, {1, 1}, {2, 1}}), "11/101/1 12/201/2 13/301/3 ");
    EXPECT_EQ(hero(2, 1, {}), "") << "the skill is not automatic and the piece is another hero's";
    EXPECT_EQ(hero(1, 0, {{2, 1}}), "refused ");
    // The hero's own skill is already in the list when the soul {1, 9} is turned down, and it
    // stays there.
    EXPECT_EQ(hero(1, 1, {{1, 9}}), "refused 11/101/1 ");

    EXPECT_EQ(effectsOf(CFightArmy(kAttacker, 1, 1, {kFoot, 1, 1, {1, 2, 1, 1}})), "11/501/1 13/503/1 ");
    // Changing the second number from 2 to 0 takes skill 503 away and leaves 501 as it was.
    EXPECT_EQ(effectsOf(CFightArmy(kAttacker, 1, 1, {kFoot, 1, 1, {1, 0, 1, 1}})), "11/501/1 ");
}

TEST_F(FightUnits, KeepOnlyHigherLevelsOfASkillsEffect)
{
    const auto army = addArmy(kAttacker, kFoot, 1);
    // An effect is known by its rule and skill together. The same level again is refused and a
    // higher one is kept, while another skill or another rule starts afresh. Rule 999 is refused
    // even though nothing was kept for it.
    EXPECT_TRUE(army->keepEffect({11, 101, 2}));
    EXPECT_FALSE(army->keepEffect({11, 101, 2}));
    EXPECT_TRUE(army->keepEffect({11, 101, 3}));
    EXPECT_TRUE(army->keepEffect({11, 102, 1}));
    EXPECT_TRUE(army->keepEffect({12, 101, 1}));
    EXPECT_FALSE(army->keepEffect({999, 103, 1}));
}

TEST_F(FightUnits, SharedKillsAreCreditedInBattleOrder)
{
    for (const bool firstIsOlder : {true, false}) {
        restart();
        UnitPtr first = std::make_shared<CFightArmy>(kDefender, 1, 1, ArmyInfo{kFoot, 1, 1, {}});
        UnitPtr second = std::make_shared<CFightArmy>(kDefender, 1, 1, ArmyInfo{kFoot, 1, 1, {}});
        // The swap puts the younger object first in the fight, so that an order by creation cannot
        // pass for battle order.
        if (!firstIsOlder) {
            std::swap(first, second);
        }
        const auto victim = addArmy(kAttacker, kFoot, 60);
        add(first);
        add(second);
        theBattle();

        // The blows add up to 80 on an army of 60. Credit follows battle order: first gets its 20
        // + 10 in full, and second gets the remaining 30 of its 50 although it struck first.
        victim->reduceDefendScale(second, 50);
        victim->reduceDefendScale(first, 20);
        victim->reduceDefendScale(first, 10);
        // Until onDamage runs, the losses are noted but the army still counts as alive.
        EXPECT_TRUE(victim->isAlive() && victim->isDoomed());
        victim->onDamage();
        EXPECT_EQ(first->getBeatTotal(), 30u);
        EXPECT_EQ(second->getBeatTotal(), 30u);
    }
}

TEST_F(FightUnits, AShadowShrinksAgainAtEveryDamage)
{
    const auto army = addArmy(kAttacker, kFoot, 1000);
    const auto hero = addHero(army, 1000);
    army->setShadow(200);
    army->reduceDefendScale(addArmy(kDefender, kFoot, 1), 250);
    army->onDamage();
    // 750 of 1000 are left, so the shadow shrinks to the same share: 200 * 0.75 = 150.
    EXPECT_EQ(army->getAttackScale(0), 750u + 150u);
    army->onDamage();
    // The share is applied again without new losses: 150 * 0.75 = 112.5, cut to 112. The hero's
    // scale is a tenth of the 862, cut to 86.
    EXPECT_EQ(army->getAttackScale(0), 750u + 112u);
    EXPECT_EQ(hero->getAttackScale(0), 86u);
}

TEST_F(FightUnits, DescribeThemselves)
{
    const auto army = addArmy(kAttacker, kHorse, 40);
    addHero(army, 50);
    add(std::make_shared<CFightTower>(kDefender, 2, 0, 7, 65537));
    add(std::make_shared<CFightTrap>(FightCampType::DefenderFriend, 2, 0, 1, 0, 10));
    // The text is compared letter by letter, spelling and spaces included, with side one before
    // side two. The tower's level of 65537 needs more than 16 bits and has to come out whole.
    EXPECT_EQ(theBattle().getSideOne()->dump() + theBattle().getSideTwo()->dump(),
              "{ Army: id=2, owner=1, camp=Attacker, attack=300, defend=100, hp=200, damage remainder=0, attack "
              "speed=20, attack scale=40, damage adddition=0, damage reduce=0, shadow amount=0, dodge=0, crit=0, "
              "parry=0, army type=2, move type=1, place=2, attack target type=1, attack AI type=1, attack range=2, "
              "hero={id=1, owner=1}, level=1, amount=40, beat=0, killed=0 }\n"
              "{ Hero: id=1, owner=1, camp=Attacker, attack=400, attack speed=30, attack scale=4, damage adddition=0, "
              "damage reduce=0, dodge=0, crit=0, parry=0, move type=1, attack target type=3, attack AI type=1, attack "
              "range=2, star=1, level=1, beat=0, army=2 }\n"
              "{ Tower: id=7, owner=2, camp=Defender, attack=100, attack speed=40, attack scale=0, damage adddition=0, "
              "damage reduce=0, attack target type=3, attack AI type=1, level=65537, beat=0 }\n"
              "{ Trap: id=1, owner=2, camp=DefenderFriend, attack=100, hp=100, attack scale=0, damage adddition=0, "
              "damage reduce=0, attack target type=3, attack speed=50, attack AI=(1, 1, amount=10, beat=0 }\n");
}

TEST_F(FightUnits, ASetOfUnitsWalksInBattleOrderWhereverTheyLie)
{
    // Made in one order and placed in the fight in the other, so that neither the addresses nor the order of making
    // can pass for the order of the fight.
    std::vector<UnitPtr> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(
            std::make_shared<CFightArmy>(i % 2 == 0 ? kAttacker : kDefender, 1, i + 1, ArmyInfo{kFoot, 1, 1, {}}));
    }
    for (auto unit = made.rbegin(); unit != made.rend(); ++unit) {
        add(*unit);
    }
    theBattle();
    // Filled after theBattle, so that the indexes on which the expected order rests are there when
    // the set sorts its units.
    const UnitSet walked(made.begin(), made.end());
    std::vector<size_t> order;
    for (const UnitPtr& unit : walked) {
        order.push_back(unit->getBattleIndex());
    }
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(FightUnits, AnArmyDescribesItsRemainderInFull)
{
    const auto army = addArmy(kAttacker, kFoot, 40);
    // In binary this sum is not exactly 0.3, and showing the difference takes 17 significant
    // digits.
    army->damageRemainder = 0.1 + 0.2;
    EXPECT_THAT(army->dump(), testing::HasSubstr("damage remainder=0.30000000000000004,"));
}

TEST_F(FightUnits, ASideOffersItsLivingArmiesFrontToRear)
{
    const auto unplaced = addArmy(kDefender, Soldier{99}, 1);
    const auto flyers = addArmy(kDefender, kFlyer, 1);
    const auto dead = addArmy(kDefender, kFoot, 0);
    const auto horses = addArmy(kDefender, kHorse, 1);
    const auto hero = addHero(horses, 1);
    const CFightSide& side = *theBattle().getSideTwo();

    EXPECT_THAT(side.getDefenders(), ElementsAre(horses, flyers, unplaced));
    // Five units lie on this side, and shuffling them takes one draw fewer than there are units.
    EXPECT_EQ(takeDraws(), 4) << "the hero and the dead are shuffled too";
    EXPECT_THAT(side.getDefenders({flyers}), ElementsAre(horses, unplaced));
    EXPECT_THAT(side.getCanAttackTargets(2), ElementsAre(flyers));
    EXPECT_EQ(side.getFirstAliveArmy(), horses);
    // The flyers were added just before the dead army. From the horses, too, the answer is the
    // flyers, as the dead army between them is passed over.
    EXPECT_EQ(side.getAliveNeighbor(dead), flyers);
    EXPECT_EQ(side.getAliveNeighbor(horses), flyers);
    EXPECT_EQ(side.findHeroUnit(1, 1, 1), hero);
    EXPECT_EQ(side.findHeroUnit(1, 1, 2), nullptr);
}

} // namespace
} // namespace battle
