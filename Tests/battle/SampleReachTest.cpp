// The stored logs of the sample records are compared across compilers and processors, so together the records must
// carry out every rule of the fight, or a rule that differs between machines would pass unseen.

#include "Engine/io/FileSystem.h"
#include "Sandbox/tools/BattleLog.h"
#include "Tests/support/TestFiles.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"

#include <gmock/gmock.h>

#include <set>

namespace battle {
namespace {

using enum SkillEffectType;

/// Every kind that a skill rule may have. The kinds that only status effects have are bonuses added before the
/// fight, not rules of it, and are left out.
constexpr SkillEffectType kSkillKinds[] = {
    AddAttackRate,
    AddDefenseRate,
    AddHpRate,
    AddDamage,
    AddAttackSpeedRate,
    AddAttackSpeedValue,
    AddCritRate,
    AddDodgeRate,
    HealByLimit,
    RestoreLost,
    AddDamageReduce,
    RaiseHpRate,
    RaiseDefenseRate,
    DefenseToAttack,
    AddParryRate,
    Summon,
    RestoreFrontArmy,
    Shadow,
    ChainAttack,
    Sacrifice,
    ReplaceAttackOrder,
    ReplaceAttackAi,
    Mark,
    Taunt,
    StrengthenHit,
    DamageByAmount,
    ScaleAttack,
    DamageByKills,
    AttackFromSpeed,
    CritDamage,
    DamageByLosses,
    CritChance,
    ScaleCounterAttack,
    PierceDefenseRate,
    PierceDefenseValue,
    StackCritDamage,
    ExtraAttacksOnCrit,
    Shield,
    SoftenHit,
    DodgeChance,
    ParryChance,
    StoreDamage,
    DamageThreshold,
    Reflect,
    RestoreFromDamage,
    Splash,
    CounterWhenHit,
    StrikeByAmount,
    ParryReaction,
    GuardWhenHit,
    DeathRally,
    DodgeCounter,
    ResistStrike,
};

/// How a hit may end, by the loss it reports, and who may strike: a trap's hit is limited by its own hit points.
const std::set<std::string> kHitRules = {
    "plain loss", "critical loss", "dodged",       "parried",       "splash loss",
    "overflow",   "hero strikes",  "army strikes", "tower strikes", "trap strikes",
};

/// Not reached by any sample record yet. Each one is a gap in what the comparison of the logs sees.
/// A rally on death is asked for when a hit leaves an army with no soldiers, but such an army offers no effect, so
/// the rule can never act; the server fights by the same rules.
const std::set<SkillEffectType> kKnownGapKinds = {DeathRally};
const std::set<std::string> kKnownGapRules = {};

/// Hears which hit rules a fight used.
class HitRuleTrace : public sandbox::BattleLog {
public:
    void onResult(SkillEffectTimingType timing, const CBattle& fight, const UnitPtr& caster, const ResultList& results,
                  const CSkillEffect* effect, int index) override
    {
        if (effect == nullptr) {
            static constexpr const char* kRoles[] = {"", "hero", "army", "tower", "trap"};
            rules.insert(std::string(kRoles[static_cast<size_t>(caster->getRoleType())]) + " strikes");
        }
        for (const auto& [unit, values] : results) {
            for (const auto& [kind, value] : values) {
                if (const auto rule = ruleOf(kind)) {
                    rules.insert(rule);
                }
            }
        }
        BattleLog::onResult(timing, fight, caster, results, effect, index);
    }

    std::set<std::string> rules;

private:
    static const char* ruleOf(SkillEffectType kind)
    {
        switch (kind) {
        case Soldiers:
            return "plain loss";
        case CriticalLoss:
            return "critical loss";
        case DodgedLoss:
            return "dodged";
        case ParriedLoss:
            return "parried";
        case SplashLoss:
            return "splash loss";
        case OverflowLoss:
            return "overflow";
        default:
            return nullptr;
        }
    }
};

std::string joined(const std::vector<uint32_t>& kinds)
{
    std::string text;
    for (const uint32_t kind : kinds) {
        text += (text.empty() ? "" : " ") + std::to_string(kind);
    }
    return text;
}

TEST(SampleRecords, TogetherReachEverySkillKindAndHitRule)
{
    ASSERT_TRUE(BattleEnv::instance().isLoaded());
    const std::vector<std::string> names = TestFiles::sampleRecords();
    ASSERT_GE(names.size(), 4u);

    std::set<SkillEffectType> kinds;
    HitRuleTrace trace;
    for (const std::string& name : names) {
        const std::string text = engine::FileSystem::instance().read("battles/" + name + ".json").value();
        BattleRecordPlayer player;
        ASSERT_EQ(player.init(text), 1) << name;
        player.play(&trace);
        const CBattle& fight = *player.getBattle();
        for (const SidePtr& side : {fight.getSideOne(), fight.getSideTwo()}) {
            for (const UnitPtr& unit : side->getUnits()) {
                for (const auto& [kind, uses] : unit->getEffectUses()) {
                    if (uses != 0) {
                        kinds.insert(kind);
                    }
                }
            }
        }
    }

    std::vector<uint32_t> missingKinds;
    std::vector<uint32_t> gapsReached;
    for (const SkillEffectType kind : kSkillKinds) {
        const bool reached = kinds.contains(kind);
        if (!reached && !kKnownGapKinds.contains(kind)) {
            missingKinds.push_back(static_cast<uint32_t>(kind));
        }
        if (reached && kKnownGapKinds.contains(kind)) {
            gapsReached.push_back(static_cast<uint32_t>(kind));
        }
    }
    std::vector<std::string> missingRules;
    std::vector<std::string> rulesReached;
    for (const std::string& rule : kHitRules) {
        const bool reached = trace.rules.contains(rule);
        if (!reached && !kKnownGapRules.contains(rule)) {
            missingRules.push_back(rule);
        }
        if (reached && kKnownGapRules.contains(rule)) {
            rulesReached.push_back(rule);
        }
    }
    EXPECT_THAT(missingKinds, testing::IsEmpty())
        << "skill kinds that no sample record carries out: " << joined(missingKinds);
    EXPECT_THAT(missingRules, testing::IsEmpty()) << "hit rules that no sample record reaches";
    EXPECT_THAT(gapsReached, testing::IsEmpty()) << "reached now: take them off the known gaps";
    EXPECT_THAT(rulesReached, testing::IsEmpty()) << "reached now: take them off the known gaps";
    if (!kKnownGapKinds.empty() || !kKnownGapRules.empty()) {
        std::string gaps;
        for (const SkillEffectType kind : kKnownGapKinds) {
            gaps += " " + std::to_string(static_cast<uint32_t>(kind));
        }
        for (const std::string& rule : kKnownGapRules) {
            gaps += " \"" + rule + "\"";
        }
        std::cout << "known gaps of the sample records, unseen by the comparison of their logs:" << gaps << '\n';
    }
}

} // namespace
} // namespace battle
