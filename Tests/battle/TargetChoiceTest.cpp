/*
 * Checks which enemies a unit picks when its attack AI, an attack order, a taunt or a mark has a
 * say. The tests line up armies, give effects to them and read the choice as a string of battle
 * indexes. After muster the attacker is 0, the foot 1, the horses 2 and the flyers 3, so "31"
 * means flyers first and then foot.
 */
#include "Tests/battle/BattleTest.h"
#include "battle/units/CFightTrap.h"

namespace battle {
namespace {

/// Three enemies front to rear, so that the candidates' order does not depend on the seed.
class Targets : public BattleTest {
protected:
    void muster(Soldier attacker)
    {
        restart();
        m_attacker = addArmy(kAttacker, attacker, 100);
        addArmy(kDefender, kFoot, 20);
        m_horses = addArmy(kDefender, kHorse, 30);
        m_flyers = addArmy(kDefender, kFlyer, 10);
    }

    std::string choose(const UnitPtr& attacker)
    {
        std::string names;
        for (const UnitPtr& unit : theBattle().chooseAttackTarget(attacker, {}, 0)) {
            names += std::to_string(unit->getBattleIndex());
        }
        return names;
    }

    UnitPtr m_attacker;
    UnitPtr m_horses;
    UnitPtr m_flyers;
};

TEST_F(Targets, FollowTheAttackAi)
{
    // The second number limits the picks for some kinds: "1,2" takes two from the front while
    // "1,0" takes all three. Kind 4 begins with the smallest army, flyers 10 and then foot 20;
    // kind 10 begins with the largest, horses 30 and then foot 20.
    const struct {
        const char *ai, *byFoot, *byHorses; // horses cannot reach flyers
    } cases[] = {{"1,2", "12", "12"},  {"1,0", "123", "12"}, {"2,1", "3", "2"},  {"4,2", "31", "12"},
                 {"5,1", "123", "12"}, {"6,1", "1", "1"},    {"7,1", "2", "2"},  {"8,1", "3", ""},
                 {"9,1", "", ""},      {"10,2", "21", "21"}, {"11,0", "1", "1"}, {"12,1", "", ""}};
    for (const auto& c : cases) {
        for (const Soldier soldier : {kFoot, kHorse}) {
            muster(soldier);
            give(m_attacker, Type::ReplaceAttackAi, Timing::AttackStart, c.ai);
            EXPECT_EQ(choose(m_attacker), soldier == kFoot ? c.byFoot : c.byHorses) << c.ai;
            EXPECT_EQ(m_log.take(), "army0 effect 222 @6: army0\n");
            // Shuffling three candidates takes two draws, and one more is made besides.
            EXPECT_EQ(takeDraws(), 2 + 1) << c.ai;
        }
    }
}

TEST_F(Targets, TheRandomAiShufflesAgainAndTheRowAiTakesAWholePlace)
{
    muster(kFoot);
    addArmy(kDefender, kSiege, 1);
    give(m_attacker, Type::ReplaceAttackAi, Timing::AttackStart, "3,1");
    EXPECT_EQ(choose(m_attacker).size(), 1u);
    // Four candidates take three draws to shuffle, and this AI shuffles them a second time.
    EXPECT_EQ(takeDraws(), 3 + 1 + 3);

    // Foot 1 and siege 4 share the front place, so both are taken, in either order.
    makeEffect(Type::ReplaceAttackAi, Timing::AttackStart, "11,0");
    EXPECT_THAT(choose(m_attacker), testing::AnyOf("14", "41"));
}

TEST_F(Targets, ATauntBeatsTheOrderWhichBeatsTheAi)
{
    muster(kHorse);
    give(m_attacker, Type::ReplaceAttackAi, Timing::AttackStart, "2,1");
    give(m_flyers, Type::Mark, Timing::AttackStart, "1");
    EXPECT_EQ(choose(m_attacker), "2") << "a mark out of reach";

    give(m_attacker, Type::ReplaceAttackOrder, Timing::AttackStart, "5,0");
    EXPECT_EQ(choose(m_attacker), "13") << "an order ignores reach";

    give(m_horses, Type::Taunt, Timing::AttackStart, "2");
    // Emptied so that the log below covers this choice alone. It then shows just the taunt's
    // effect: those of the order and the AI do not fire once a taunt decides.
    m_log.take();
    EXPECT_EQ(choose(m_attacker), "2");
    EXPECT_EQ(m_log.take(), "army2 effect 224 @4: army2\n");

    muster(kFoot);
    give(m_attacker, Type::ReplaceAttackOrder, Timing::AttackStart, "8,1");
    give(m_attacker, Type::ReplaceAttackAi, Timing::AttackStart, "2,1");
    // For foot the AI "2,1" would pick the flyers, 3, so the answer 2 has to come from the mark.
    give(m_horses, Type::Mark, Timing::AttackStart, "1");
    give(m_flyers, Type::Taunt, Timing::AttackStart, "2");
    EXPECT_EQ(choose(m_attacker), "2") << "neither taunt nor order fits, so the mark counts";
}

TEST_F(Targets, ATrapNeverFallsBackOnItsAi)
{
    addArmy(kAttacker, kHorse, 10);
    const auto infantryTrap = std::make_shared<CFightTrap>(kDefender, 1, 1, 1, 0, 10);
    add(infantryTrap);
    EXPECT_EQ(choose(infantryTrap), "");
}

} // namespace
} // namespace battle
