/*
 * Checks single attacks down to the damage, the flags, the log text and the number of random
 * draws. Direct hits return their result and leave the soldiers in place, while launch() also
 * applies losses and lets the target react. Armies have attack 100, defence 100 and 100 hit points
 * unless a case says otherwise, and a soldier deals attack squared over attack plus defence, which
 * is 50.
 */
#include "Tests/battle/BattleTest.h"
#include "battle/fight/HitReactions.h"
#include "battle/units/CFightTower.h"
#include "battle/units/CFightTrap.h"

namespace battle {
namespace {

/// 100 infantry against 1000: a plain hit deals 5000 damage and kills 50, and draws for dodge, critical hit and parry.
class Hits : public BattleTest {
protected:
    void muster()
    {
        // Needed for each row, since units cannot join once a battle exists and effects stay with
        // their unit.
        restart();
        m_attacker = addArmy(kAttacker, kFoot, 100);
        m_target = addArmy(kDefender, kFoot, 1000);
    }

    AttackResult hit(double scale = 100, bool isCounter = false)
    {
        // The scale is a percentage, so 100 is one full attack.
        return m_attacker->attack(&theBattle(), m_target, scale, isCounter, 0);
    }

    std::shared_ptr<CFightArmy> m_attacker;
    std::shared_ptr<CFightArmy> m_target;
};

TEST_F(Hits, FollowTheChancesAndTheDamageFactor)
{
    const struct {
        FightBonus attacker, target;
        int32_t flags;
        double damage;
        int draws;
    } cases[] = {
        {{}, {}, 1, 5000, 3},
        {{}, {.dodgeRate = 4000, .dodgeRateExtra = 6000}, 9, 0, 1},
        {{.critRate = 10000}, {}, 2, 7500, 3},
        {{}, {.parryRate = 10000}, 5, 3000, 3},
        {{.critRate = 10000}, {.parryRate = 10000}, 6, 4500, 3},
        {{.damageAddition = 30000}, {}, 1, 10000, 3},
        {{}, {.damageReduce = 9500}, 1, 1000, 3},
        {{.attackRate = -10000}, {}, 0, 0, 3},
        {{.attackRate = -10000}, {.defenseRate = -10000}, 0, 0, 1},
        {{}, {.hpRate = -10000}, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        muster();
        m_attacker->bonus = c.attacker;
        m_target->bonus = c.target;
        const AttackResult result = hit();
        EXPECT_EQ(result.flags, c.flags);
        EXPECT_EQ(result.damage, c.damage);
        EXPECT_EQ(takeDraws(), c.draws);
    }
}

TEST_F(Hits, AreChangedByEffectsThatEachDrawOnce)
{
    enum Holder { kOfAttacker, kOfCriticalAttacker, kOfTarget };
    const struct {
        Holder holder;
        Type type;
        const char* values;
        double damage;
        const char* reported;
    } cases[] = {
        {kOfAttacker, Type::ScaleAttack, "30000", 22500, ""},
        {kOfAttacker, Type::AttackFromSpeed, "200000", 22500, "army0 effect 234 @4: army0 attack=200\n"},
        {kOfAttacker, Type::AttackFromSpeed, "-200000", 5000, "army0 effect 234 @4: army0 attack=0\n"},
        {kOfAttacker, Type::PierceDefenseRate, "7500", 8000, "army0 effect 252 @4: army1 defenseRate=-7500\n"},
        {kOfAttacker, Type::PierceDefenseRate, "10001", 5000, ""},
        {kOfAttacker, Type::PierceDefenseValue, "150", 10000, "army0 effect 253 @4: army1 defense=-150\n"},
        {kOfAttacker, Type::StrengthenHit, "20000", 15000, "army0 effect 228 @4: army0 damage=20000\n"},
        {kOfAttacker, Type::DamageByAmount, "20000", 6000, "army0 effect 229 @4: army0 damage=2000\n"},
        {kOfAttacker, Type::DamageByKills, "10000", 5500, "army0 effect 233 @4: army0 damage=1000\n"},
        {kOfAttacker, Type::DamageByLosses, "1000000", 6000, "army0 effect 237 @4: army0 damage=2000\n"},
        {kOfAttacker, Type::CritChance, "10000", 7500, "army0 effect 238 @4: army0 critRate=10000\n"},
        {kOfCriticalAttacker, Type::CritDamage, "1000", 8000, "army0 effect 236 @4: army0 damage=6000\n"},
        {kOfCriticalAttacker, Type::StackCritDamage, "18,1000", 8000, "army0 effect 258 @4: army0 damage=1000\n"},
        {kOfTarget, Type::SoftenHit, "9000", 500, "army1 effect 210 @3: army1 damage=-9000\n"},
        {kOfTarget, Type::SoftenHit, "20000", 0, "army1 effect 210 @3: army1 damage=-20000\n"},
        {kOfTarget, Type::DodgeChance, "-1", 5000, "army1 effect 239 @3: army1 dodgeRate=-1\n"},
        {kOfTarget, Type::ParryChance, "10000", 3000, "army1 effect 241 @3: army1 dodgeRate=10000\n"},
        {kOfTarget, Type::StoreDamage, "2000,1,5000", 4000, ""},
        {kOfTarget, Type::DamageThreshold, "5000", 0, ""},
        {kOfTarget, Type::DamageThreshold, "4999", 5000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.type));
        muster();
        // Twenty lost soldiers give DamageByLosses its 2000. The others still hit with the
        // strength of 100, so the plain damage stays 5000.
        m_attacker->setAmount(80);
        m_attacker->bonus.critRate = c.holder == kOfCriticalAttacker ? kFullRate : 0;
        const bool ofTarget = c.holder == kOfTarget;
        give(ofTarget ? m_target : m_attacker, c.type, ofTarget ? Timing::BeingAttacked : Timing::Attacking, c.values);
        EXPECT_EQ(hit().damage, c.damage);
        EXPECT_EQ(m_log.take(), c.reported);
        // Three draws for the hit and one for the effect, even where the effect changes nothing.
        EXPECT_EQ(takeDraws(), 4);
    }
}

TEST_F(Hits, CounterAttacksHaveTheirOwnScaleEffect)
{
    muster();
    // A scale of 0 would wipe out the damage if it touched counters. It does not even draw: three
    // rolls and the other effect make the four.
    give(m_attacker, Type::ScaleAttack, Timing::Attacking, "0");
    give(m_attacker, Type::ScaleCounterAttack, Timing::Attacking, "30000");
    EXPECT_EQ(hit(100, true).damage, 22500);
    EXPECT_EQ(takeDraws(), 4);
}

TEST_F(Hits, ShieldsAndStacksLastFromHitToHit)
{
    muster();
    m_attacker->bonus.critRate = kFullRate;
    give(m_attacker, Type::StackCritDamage, Timing::Attacking, "18,1000");
    makeEffect(Type::Shield, Timing::BeingAttacked, "10000", {{"Range", "1"}, {"Target", "3"}})
        .dispatch(theBattle(), m_target);
    // The stack raises each critical hit by a tenth of 5000: 8000, 8500, 9000. The shield of 10000
    // swallows the first and has 2000 left for the second; the third lands in full.
    EXPECT_EQ(hit().flags, 0);
    EXPECT_EQ(hit().damage, 8500 - 2000);
    EXPECT_EQ(hit().damage, 9000);
}

TEST_F(Hits, CarryARemainderOrOverflow)
{
    muster();
    m_target->setAmount(5);
    // 5 percent of an attack is 250 damage: two soldiers die and 50 carries over to the next hit.
    EXPECT_EQ(hit(5).killedAmount, 2u);
    EXPECT_EQ(m_target->damageRemainder, 50);

    // 950 and the 50 carried over make 1000, but five soldiers take only 500, so half of the scale
    // is left. All five are still there because a direct hit does not take its dead away.
    const AttackResult overflow = hit(19);
    EXPECT_EQ(overflow.killedAmount, 5u);
    EXPECT_EQ(overflow.restScale, 19 * (1 - 500.0 / 1000));
    EXPECT_EQ(m_target->damageRemainder, 0);
    // Five soldiers use up a hundredth of this attack, which would leave 990, but no more than
    // seven tenths may go on.
    EXPECT_EQ(hit(1000).restScale, 700) << "three tenths of an attack are always spent";
}

TEST_F(Hits, OverflowGoesOnToTheNextTarget)
{
    m_attacker = addArmy(kAttacker, kFoot, 100);
    addArmy(kDefender, kFoot, 25);
    addArmy(kDefender, kFlyer, 1000);
    // The 25 infantry take half of the 5000 damage, and the other half kills 25 flyers.
    EXPECT_EQ(launch(m_attacker), "army0 hit @4: army1 soldiers=-25\narmy0 hit @4: army2 overflow=-25\n");
    EXPECT_EQ(takeDraws(), 2 * (1 + 3));
}

TEST_F(Hits, TowersAndTrapsScaleWithTheirTargetAndTrapsRunOut)
{
    const auto army = addArmy(kAttacker, kFoot, 54);
    const auto tower = std::make_shared<CFightTower>(kDefender, 1, 1, 1, 1);
    const auto trap = std::make_shared<CFightTrap>(kDefender, 1, 1, 1, 0, 30);
    add(tower);
    add(trap);
    EXPECT_EQ(launch(tower), "tower1 hit @4: army0 soldiers=-4\n");
    // Sets the army to an odd size. The traps kill 25, about half of it, and 26 of the 30 are
    // spent.
    army->setAmount(51);
    EXPECT_EQ(launch(trap), "trap2 hit @4: army0 soldiers=-25\n");
    EXPECT_EQ(trap->getAmount(), 30u - 26u);
    EXPECT_EQ(launch(trap), "trap2 hit @4: army0 soldiers=-4\n") << "four traps deal at most 400";
    EXPECT_FALSE(trap->isAlive());
}

TEST_F(Hits, SetOffTheTargetsReactions)
{
    const std::string plainHit = "army0 hit @4: army1 soldiers=-50\n";
    const std::string parriedHit = "army0 hit @4: army1 parried=-30\n";
    const std::string dodgedHit = "army0 hit @4: army1 dodged=0\n";
    // Certain for one hit: the extra chance is used up by the hit that it decides, as the last
    // check in the loop shows.
    const FightBonus parries = {.parryRateExtra = kFullRate};
    const FightBonus dodges = {.dodgeRateExtra = kFullRate};
    const struct {
        Type type;
        Timing timing;
        const char* values;
        FightBonus bonus;
        std::string log;
        uint32_t attackersLeft, targetsLeft;
        int draws; ///< an effect with timing 3 also rolls, in vain, before the hit
    } cases[] = {
        {Type::GuardWhenHit,
         Timing::HitReaction,
         "10,700",
         {},
         plainHit + "army1 effect 257 @8: army1 parryRate=700\n",
         100,
         950,
         4},
        {Type::GuardWhenHit,
         Timing::HitReaction,
         "9,700",
         {},
         plainHit + "army1 effect 257 @8: army1 dodgeRate=700\n",
         100,
         950,
         4},
        {Type::DodgeCounter, Timing::HitReaction, "16,200", dodges,
         dodgedHit + "army1 acts\n  army1 effect 261 @4: army1\n  army1 hit @4: army0 soldiers=-10\n", 90, 1000, 5},
        {Type::ParryReaction, Timing::HitReaction, "13,0", parries,
         parriedHit + "army1 acts\n  army1 effect 256 @8: army1\n  army1 hit @8: army0 soldiers=-100\n", 0, 970, 7},
        {Type::ParryReaction, Timing::HitReaction, "2,500", parries,
         parriedHit + "army1 effect 256 @8: army1 defenseRate=500\n", 100, 970, 4},
        {Type::CounterWhenHit,
         Timing::BeingAttacked,
         "400",
         {},
         plainHit + "army1 acts\n  army1 effect 246 @4: army1\n  army1 hit @4: army0 soldiers=-20\n",
         80,
         950,
         8},
        {Type::Reflect,
         Timing::BeingAttacked,
         "-5000",
         {},
         plainHit + "army1 acts\n  army1 effect 211 @4: army0 soldiers=-25\n",
         75,
         950,
         5},
        {Type::RestoreFromDamage,
         Timing::BeingAttacked,
         "1250",
         {},
         plainHit + "army1 effect 216 @3: army1 soldiers=12\n",
         100,
         962,
         5},
        {Type::StoreDamage,
         Timing::BeingAttacked,
         "2000,3,5000",
         {},
         "army0 hit @4: army1 soldiers=-40\narmy1 acts\n  army1 effect 254 @4: army0 soldiers=-5\n",
         95,
         960,
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.type));
        muster();
        m_target->bonus = c.bonus;
        give(m_target, c.type, c.timing, c.values);
        // Launching also applies the losses, so the amounts checked next are those after the hit
        // and its reactions.
        EXPECT_EQ(launch(m_attacker), c.log);
        EXPECT_EQ(m_attacker->getAmount(), c.attackersLeft);
        EXPECT_EQ(m_target->getAmount(), c.targetsLeft);
        EXPECT_EQ(takeDraws(), c.draws);
        EXPECT_LT(m_target->bonus.parryRateExtra + m_target->bonus.dodgeRateExtra, kFullRate) << "used up";
    }
}

TEST_F(Hits, SplashReachesTheNeighbour)
{
    muster();
    const auto horses = addArmy(kDefender, kHorse, 100);
    give(m_attacker, Type::Splash, Timing::Attacking, "5000");
    // Half of the damage splashes over, and 2500 against 200 hit points kills 12 horsemen.
    EXPECT_EQ(launch(m_attacker), "army0 hit @4: army1 soldiers=-50\narmy0 effect 226 @4: army2 splash=-12\n");
    EXPECT_EQ(horses->getAmount(), 88u);
}

TEST_F(Hits, ADefenderReleasesStoredDamageWithItsAttackersReach)
{
    const auto horses = addArmy(kAttacker, kHorse, 10);
    const auto flyers = addArmy(kAttacker, kFlyer, 100);
    give(addArmy(kDefender, kFoot, 1000), Type::StoreDamage, Timing::BeingAttacked, "10000,5,10000");
    // The whole hit is stored, so it reports nothing itself. The release falls on the horses that
    // caused it and spares the flyers.
    EXPECT_EQ(launch(horses), "army2 acts\n  army2 effect 254 @4: army0 soldiers=-11\n");
    EXPECT_EQ(flyers->getAmount(), 100u);
}

TEST_F(Hits, AStrikeFollowsHitsAndCountersUpToItsLimit)
{
    muster();
    // A counter of strength 0 kills nobody but still lets the strike follow: 200 of 10000 of 1000
    // soldiers is 20, and the resistance halves it to 10.
    give(m_target, Type::CounterWhenHit, Timing::BeingAttacked, "0");
    give(m_target, Type::StrikeByAmount, Timing::Attacking, "200,2");
    give(m_attacker, Type::ResistStrike, Timing::BeingAttacked, "10000,5000");
    EXPECT_THAT(launch(m_attacker), testing::EndsWith("army1 effect 255 @4: army0 soldiers=-10\n"));
    EXPECT_THAT(launch(m_target), testing::Not(testing::HasSubstr("effect 255"))) << "the victim is already doomed";

    muster();
    give(m_attacker, Type::StrikeByAmount, Timing::Attacking, "1000,2");
    // Each attack kills 50 and a strike adds a tenth of the 100 attackers. After two strikes the
    // limit is reached, so the third launch takes only 50.
    for (const uint32_t left : {940u, 880u, 830u}) {
        launch(m_attacker);
        EXPECT_EQ(m_target->getAmount(), left);
    }
}

TEST_F(Hits, ADoomedArmyOffersNoEffectsNotEvenItsRally)
{
    muster();
    // An empty army still takes a number, and attackers are numbered before defenders, so the
    // target is army2 although it was added second.
    addArmy(kAttacker, kFoot, 0);
    m_target->setAmount(50);
    const CSkillEffect rally = makeEffect(Type::DeathRally, Timing::HitReaction, "0,5");
    m_target->keepEffect(rally);
    EXPECT_EQ(launch(m_attacker), "army0 hit @4: army2 soldiers=-50\n");
    // Only the three rolls of the hit: the rally of an army that is about to die is not even
    // rolled for.
    EXPECT_EQ(takeDraws(), 3);

    const BattleContext context{&theBattle(), m_attacker, m_target};
    const AttackResult fatalHit;
    UnitSet damaged;
    // Calls the rally directly to show what it would have done. Its one report is for army0, and
    // the empty army1 gets none.
    HitReactions(context, fatalHit, damaged, 0).rallyOnDeath(rally);
    EXPECT_EQ(m_log.take(), "army2 effect 259 @8: army0 damage=-5\n");
    EXPECT_EQ(m_attacker->bonus.damageReduce, 5);
}

} // namespace
} // namespace battle
