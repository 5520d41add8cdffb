/*
 * Tries skill effects one at a time on small hand-made armies, without playing a whole fight. The
 * fixture adds the units and supplies the battle, and an effect is either built with makeEffect
 * and asked directly, or given to a unit and set off through onSkillTiming. Results are read from
 * the log, the unit's amount and attack scale, and the count of random draws. That count matters
 * as much as the effect, since one draw too many or too few would change all later rolls.
 */
#include "Tests/battle/BattleTest.h"
#include "battle/units/CFightTower.h"

namespace battle {
namespace {

using SkillEffects = BattleTest;

TEST_F(SkillEffects, FindTheirTargetsByRangeKindAndLimit)
{
    const auto foot = addArmy(kAttacker, kFoot, 1);
    const auto hero = addHero(foot, 1);
    addArmy(FightCampType::AttackerFriend, kHorse, 1);
    const auto flyers = addArmy(kDefender, kFlyer, 1);
    add(std::make_shared<CFightTower>(kDefender, 1, 1, 1, 1));
    const struct {
        UnitPtr caster;
        // The reached names carry the order of adding: foot 0, its hero 1, horses 2, flyers 3,
        // tower 4. A limit narrows what range and target find: range 3 with target 3 reaches army0
        // and army2, and the limit "1,2;2,0" leaves army2.
        const char *range, *target, *limit, *reached;
    } cases[] = {
        {hero, "1", "4", "", "hero1 army0 "},
        {foot, "1", "2", "", "hero1 "},
        {hero, "2", "3", "", "army0 "},
        {hero, "3", "3", "", "army0 army2 "},
        {hero, "3", "3", "1,2;2,0", "army2 "},
        {hero, "5", "3", "1,2", "army3 "},
        {hero, "5", "5", "3,1", "tower4 "},
        {hero, "5", "5", "3,2", ""},
        {flyers, "4", "3", "", "army0 "},
        {hero, "4", "3", "", ""},
        {flyers, "2", "3", "", ""},
    };
    for (const auto& c : cases) {
        const CSkillEffect effect = makeEffect(Type::AddAttackRate, Timing::FightStart, "1",
                                               {{"Range", c.range}, {"Target", c.target}, {"Limit", c.limit}});
        std::string reached;
        for (const UnitPtr& unit : effect.filter(theBattle(), c.caster)) {
            reached += m_log.nameOf(unit) + " ";
        }
        EXPECT_EQ(reached, c.reached) << c.range << " " << c.target << " " << c.limit;
    }
    // Covers all cases together: looking for targets must not use up a draw.
    EXPECT_EQ(takeDraws(), 0);
}

TEST_F(SkillEffects, RollOnceAtTheirTimingWhateverTheChanceOrCondition)
{
    const auto horses = addArmy(kAttacker, kHorse, 1000);
    const auto foot = addArmy(kDefender, kFoot, 1000);
    addHero(foot, 2000);
    // The foot now stands at 400 of 1000, or 4000 in ten thousandths, with 6000 lost. The cases
    // for triggers 5 and 6 lie on both sides of these shares and show that an equal value does not
    // hold.
    foot->setAmount(400);
    const BattleContext context{&theBattle(BattleType::City), horses, foot};
    const std::pair<const char*, bool> cases[] = {
        {"0,0", true},    {"1,0", true},     {"1,1", true}, {"1,2", false}, {"2,1", true},    {"2,2", false},
        {"3,2005", true}, {"3,2004", false}, {"4,2", true}, {"4,1", false}, {"5,4010", true}, {"5,4000", false},
        {"6,5999", true}, {"6,6000", false}, {"7,0", true}, {"8,0", true},  {"8,1", false},   {"9,0", false},
    };
    for (const auto& [trigger, holds] : cases) {
        const CSkillEffect effect = makeEffect(Type::AddDamage, Timing::Attacking, "1",
                                               {{"trigger", trigger}, {"initiator", "1"}, {"target", "2"}});
        // The wrong timing fails before the roll: the single draw counted below belongs to the
        // second call, which rolls even when its condition fails.
        EXPECT_FALSE(effect.checkEffectCondition(Timing::RoundStart, context, horses).holds);
        EXPECT_EQ(effect.checkEffectCondition(Timing::Attacking, context, horses).holds, holds) << trigger;
        EXPECT_EQ(takeDraws(), 1) << trigger;
    }

    give(horses, Type::AddDamage, Timing::Attacking, "1", {{"time", "4,0"}});
    give(horses, Type::Splash, Timing::Attacking, "1");
    horses->onSkillTiming(Timing::Attacking, context, 0);
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(takeDraws(), 2) << "for a chance of 0, and for a kind that does nothing here";
}

TEST_F(SkillEffects, ChangeTheirSubject)
{
    // An army of 1000 that is down to 401, whose hero may lead 500.
    const struct {
        Type type;
        // Null means that nothing may be logged. Healing by 1000 gives a tenth of the hero's 500,
        // so 50; by 2500 it would give 125 but stops at 99, where the army reaches 500. Restoring
        // 5000 gives half of the 599 lost, rounded down to 299, and may pass the 500, as may a
        // summon of a quarter of 1000.
        const char *value, *reported;
        // Equals the soldiers left except for the shadow, which adds a fifth of 500 to the 401
        // without adding soldiers.
        uint32_t attackScale;
    } cases[] = {
        {Type::AddAttackRate, "-5", " army0 attackRate=-5", 401},
        {Type::AddDamageReduce, "300", " army0 damage=-300", 401},
        {Type::RaiseHpRate, "-5", nullptr, 401},
        {Type::DefenseToAttack, "1290", " army0 attack=12 defense=-12", 401},
        {Type::HealByLimit, "1000", " army0 soldiers=50", 451},
        {Type::HealByLimit, "2500", " army0 soldiers=99", 500},
        {Type::RestoreLost, "5000", " army0 soldiers=299", 700},
        {Type::RestoreFrontArmy, "5000", " army0 soldiers=299", 700},
        {Type::Summon, "2500", " army0 soldiers=250", 651},
        {Type::Shadow, "2000", " army0 shadow=2000", 501},
    };
    for (const auto& c : cases) {
        // Starts the naming afresh, so that the army is army0 in each case.
        restart();
        const auto army = addArmy(kAttacker, kFoot, 1000);
        addHero(army, 500);
        army->setAmount(401);
        give(army, c.type, Timing::RoundStart, c.value);
        army->onSkillTiming(Timing::RoundStart, {&theBattle(), nullptr, nullptr}, 0);
        const std::string id = std::to_string(static_cast<uint32_t>(c.type));
        EXPECT_EQ(m_log.take(), c.reported ? "army0 effect " + id + " @5:" + c.reported + "\n" : "");
        EXPECT_EQ(army->getAttackScale(0), c.attackScale) << id;
    }
}

TEST_F(SkillEffects, HealingCutsAnOverfullArmyToItsLimit)
{
    const auto army = addArmy(kAttacker, kFoot, 1000);
    addHero(army, 500);
    give(army, Type::HealByLimit, Timing::RoundStart, "100");
    army->onSkillTiming(Timing::RoundStart, {&theBattle(), nullptr, nullptr}, 0);
    // The log reports no gain and does not show the cut from 1000 to 500, so the amount is checked
    // as well.
    EXPECT_EQ(m_log.take(), "army0 effect 212 @5: army0 soldiers=0\n");
    EXPECT_EQ(army->getAmount(), 500u);
}

TEST_F(SkillEffects, OnlyMatchingAdditionsRoll)
{
    const CSkillEffect effect = makeEffect(Type::ChainAttack, Timing::Attacking, "1,2");
    const uint32_t skill = effect.getSkillId();
    std::vector<int32_t> values = effect.getValues();
    theBattle();
    // The first addition rolls and turns 1,2 into 11,22. The second rolls against a chance of 0
    // and adds nothing. The others have too few values, another skill or another kind, and are
    // passed over without a draw, which leaves two draws.
    effect.onEffectAddtion(values, {{Type::ChainAttack, skill, 10000, {10, 20}},
                                    {Type::ChainAttack, skill, 0, {100, 100}},
                                    {Type::ChainAttack, skill, 10000, {100}},
                                    {Type::ChainAttack, skill + 1, 10000, {100, 100}},
                                    {Type::Splash, skill, 10000, {100, 100}}});
    EXPECT_THAT(values, testing::ElementsAre(11, 22));
    EXPECT_EQ(takeDraws(), 2);
}

} // namespace
} // namespace battle
