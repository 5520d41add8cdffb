/*
 * Checks what happens across a whole battle: random sequence, length, winner, order of turns,
 * further attacks and seed. Most armies here are harmless, so that rounds run their course without
 * losses and only the rule under test shows. Order is read from the log, and the count of random
 * numbers drawn shows that no roll was added or left out.
 */
#include "Engine/core/Clock.h"
#include "Tests/battle/BattleTest.h"
#include "battle/BattleRandom.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(BattleRandom, MatchesTheServersSequence)
{
    battle::srand(1);
    // A range of one value and an index below zero choices draw nothing, so the rand() further
    // down still gives the first number after the seed: 1103515245 + 12345.
    EXPECT_EQ(battle::rand(5, 5), 5);
    EXPECT_EQ(detail::randIndex(0), 0u);
    EXPECT_EQ(battle::rand(), 1103527590);
    // Bounds may come in either order: 3 to 10 holds 8 values, the remainder is 7 and the result
    // 10.
    EXPECT_EQ(battle::rand(10, 3), 3 + 377401575 % 8);
    EXPECT_EQ(battle::rand(), 662824084);

    // The same numbers swap the second element with the first, then the third with the first, then the fourth.
    battle::srand(INT32_MIN + 1);
    std::vector<int> order = {0, 1, 2, 3};
    shuffle(order);
    // The three numbers leave remainder 0 when divided by 2, 3 and 4, so the first place is
    // swapped each time: 0123 becomes 1023, 2013 and then 3012.
    EXPECT_THAT(order, ElementsAre(3, 0, 1, 2));
}

class Fights : public BattleTest {
protected:
    /// An army that hits without hurting anybody.
    std::shared_ptr<CFightArmy> addHarmless(FightCampType camp, Soldier soldier, uint32_t amount = 1000)
    {
        auto army = addArmy(camp, soldier, amount);
        // Minus the full rate takes away the whole attack, yet the army still takes its turns and
        // its random draws.
        army->bonus.attackRate = -kFullRate;
        return army;
    }

    static std::string turnsOf(const std::string& log)
    {
        std::string turns;
        for (size_t at = log.find(" acts"); at != std::string::npos; at = log.find(" acts", at + 1)) {
            // Takes the last digit of the name before " acts", so it can tell apart no more than
            // ten units.
            turns += log[at - 1];
        }
        return turns;
    }
};

TEST_F(Fights, LastAsLongAsTheirTypeAllows)
{
    const int roundsByType[] = {1, 3, 2, 4, 5, 6, 5, 1, 1, 3, 5, 5, 1};
    for (int type = 0; type <= 12; ++type) {
        // Without this the first battle, and with it the first type, would be kept for the other
        // rows.
        restart();
        addHarmless(kAttacker, kFoot);
        addHarmless(kDefender, kHorse);
        fight(static_cast<BattleType>(type));
        EXPECT_EQ(theBattle().getRound(), roundsByType[type]) << type;
    }
}

TEST_F(Fights, AreWonByTheRuleOfTheirType)
{
    const struct {
        BattleType type;
        uint32_t attackersLeft, defendersLeft;
        // In a city the side with more soldiers left wins, and a tie goes to the defenders. In the
        // other two types the attackers need the defenders below 700 of their 1000, so exactly 700
        // is not enough.
        int result;
    } cases[] = {{BattleType::City, 900, 899, 1},   {BattleType::City, 900, 900, 0},
                 {BattleType::City, 1, 0, 1},       {BattleType::City, 0, 0, 0},
                 {BattleType::City, 1500, 999, 1},  {BattleType::Campaign, 1000, 700, 0},
                 {BattleType::Campaign, 1, 699, 1}, {BattleType::Monster, 1, 699, 1},
                 {BattleType::Monster, 0, 0, 0},    {BattleType::Monster, 1000, 2000, 0}};
    for (const auto& c : cases) {
        restart();
        const auto attackers = addArmy(kAttacker, kFoot, 1000);
        const auto defenders = addArmy(kDefender, kFoot, 1000);
        // The battle must exist before the amounts change, so that it starts from 1000 soldiers on
        // each side.
        CBattle& battle = theBattle();
        attackers->setAmount(c.attackersLeft);
        defenders->setAmount(c.defendersLeft);
        battle.checkBattleVictory(c.type);
        EXPECT_EQ(battle.getResult(), c.result) << &c - cases;
    }
}

TEST_F(Fights, SummonedSoldiersLeaveAfterTheWinnerIsDecided)
{
    const auto attackers = addArmy(kAttacker, kFoot, 10);
    const auto defenders = addHarmless(kDefender, kHorse);
    give(defenders, Type::Summon, Timing::FightStart, "2500");
    EXPECT_THAT(fight(BattleType::SingleRound), HasSubstr("the defenders win"));
    // 2500 adds a quarter, making 1250, and the attack kills 2. A fifth of the 1248 left then
    // goes, as a fifth were summoned, which leaves 998.
    EXPECT_EQ(defenders->getAmount(), (1250u - 2u) * 4 / 5);
}

TEST_F(Fights, EqualSpeedsShareAShuffledBout)
{
    addHarmless(kAttacker, kFoot);
    addHarmless(kAttacker, kHorse);
    addHarmless(kDefender, kFoot);
    addHarmless(kDefender, kSiege);
    const std::string turns = turnsOf(fight(BattleType::SingleRound));
    // Each of the four attacks draws once for its target and three times for dodge, critical hit
    // and parry. Shuffling three units takes two more, 18 in all.
    EXPECT_EQ(takeDraws(), 4 * (1 + 3) + 2);

    // takeDraws() has just seeded again, so skipping the four numbers of the horses' attack
    // reaches those that shuffled the other three.
    for (int drawnByHorses = 0; drawnByHorses < 1 + 3; ++drawnByHorses) {
        battle::rand();
    }
    std::vector<char> bout = {'0', '2', '3'};
    shuffle(bout);
    EXPECT_EQ(turns, "1" + std::string(bout.begin(), bout.end()));
}

TEST_F(Fights, ASpeedChangeInMidRoundCanEndTheRound)
{
    // The queue is a tree with speed 20 at its root. The first to act slows the one at 30 to 15; the search for that
    // speed then goes left of the root and finds nobody.
    const auto fastest = addHarmless(kAttacker, kSiege);
    addHarmless(kAttacker, kHorse);
    addHarmless(kAttacker, kFoot);
    const auto slowed = addHarmless(kDefender, kFoot);
    fastest->bonus.attackSpeedValue = 30;
    slowed->bonus.attackSpeedValue = 20;
    // The slowed army is the only defender, so the first attack is sure to set this off. The
    // horses at 20 and the infantry at 10 then lose their turns as well.
    give(slowed, Type::AddAttackSpeedValue, Timing::BeingAttacked, "-15");
    EXPECT_EQ(turnsOf(fight(BattleType::SingleRound)), "0");
}

TEST_F(Fights, CriticalHitsAndChainsGrantFurtherAttacks)
{
    const auto attackers = addArmy(kAttacker, kFoot, 100);
    addHarmless(kDefender, kHorse);
    attackers->bonus.critRate = kFullRate;
    give(attackers, Type::ExtraAttacksOnCrit, Timing::Attacking, "10000,1");
    give(attackers, Type::ChainAttack, Timing::Attacking, "10000,4000,2");
    // A critical hit deals 7500, and a horseman has 200 hit points: 37 fall and half a man carries
    // over, which makes 38 the next time. The chain hits at 4000 of 10000, so 3000 damage kills
    // 15.
    EXPECT_THAT(fight(BattleType::SingleRound), HasSubstr("      army0 acts\n"
                                                          "        army0 hit @4: army1 critical=-37\n"
                                                          "        army0 hit @4 attack 1: army1 critical=-38\n"
                                                          "        army0 effect 208 @4: army0\n"
                                                          "        army0 hit @4 attack 1: army1 critical=-15\n"
                                                          "        army0 hit @4 attack 2: army1 critical=-15\n"
                                                          "the attackers win"));
    EXPECT_EQ(attackers->extraAttackTimes, 1) << "granted again during the chain, for the next turn";
    // The horses' hit; four hits, before each of which both effects roll in vain; two grants, each offered and rolled;
    // the chain, offered and rolled twice.
    EXPECT_EQ(takeDraws(), 3 + 4 * (2 + 3) + 2 * 2 + 3);
}

TEST_F(Fights, ASacrificeReplacesTheAttack)
{
    const auto martyrs = addArmy(kAttacker, kHorse, 100);
    addHarmless(kDefender, kFoot);
    addHarmless(kDefender, kSiege);
    addHarmless(kDefender, kFlyer);
    give(martyrs, Type::Sacrifice, Timing::Attacking, "2,15,5000");
    // Which two of the three armies are struck is drawn, so the pattern takes either number. No
    // hit line may follow the effect, since the sacrifice stands in for the attack.
    EXPECT_THAT(
        fight(BattleType::City),
        testing::ContainsRegex("army0 acts\n +army0 effect 260 @4:( army[123] soldiers=-100){2}\nthe defenders"));
    EXPECT_EQ(theBattle().getSideTwo()->getArmyAmount(), 2800u);
    // The tally holds 200 killed and the army's own 100 lost.
    EXPECT_THAT(martyrs->getBattleHistory(), ElementsAre(RoundTally{200, 100, 0}));
    EXPECT_EQ(takeDraws(), 1 + 2 + 2);
}

TEST_F(Fights, TakeASeedFromTheClockWhenGivenNone)
{
    engine::Clock::useVirtual(0x12340041);
    const auto empty = std::make_shared<CFightSide>(UnitList());
    // The halves of the clock value, 0x1234 and 0x0041, together make 0x1275.
    EXPECT_EQ(CBattle(BattleType::City, empty, empty, 0, 0).getSeed(), 0x1275);

    CBattle battle(BattleType::City, empty, empty, 7, 0);
    // Fighting anew with two sides and no seed replaces the 7 given above by one from the clock.
    // With nobody on either side the result is 0, a win for the defenders.
    EXPECT_EQ(battle.fight(empty, empty), 0);
    EXPECT_EQ(battle.getSeed(), 0x1275);
}

} // namespace
} // namespace battle
