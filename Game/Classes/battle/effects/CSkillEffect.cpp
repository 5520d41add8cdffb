/*
 * Takes a skill's effect from its table rule to the units it concerns, then decides at each timing
 * point whether it comes up. dispatch narrows the units by range, target kind and limits and
 * leaves a copy with each of them. Later onSkillTiming and the fetch templates ask those copies,
 * all through checkEffectCondition. That check draws from the battle's generator, so the number
 * and order of calls shape the rest of the fight.
 */
#include "battle/effects/CSkillEffect.h"

#include "battle/BattleRandom.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightTower.h"

namespace battle {
namespace {

using ConditionKind = SkillEffectConfigInfo::Condition::Kind;

// Falls back to a static default rule, so m_rule is never null and the getters can read it
// unchecked. Copies of an effect share the rule by pointer.
const SkillEffectConfigInfo* findRule(uint32_t ruleId)
{
    static const SkillEffectConfigInfo kInvalid;
    const SkillEffectConfigInfo* rule = BattleEnv::instance().getSkillEffectConfigInfo(ruleId);
    return rule != nullptr ? rule : &kInvalid;
}

// An army is paired with its hero, any other caster with its army. Without a partner the caster
// stands alone, so the list holds no empty pointer.
UnitList withPartner(const UnitPtr& caster)
{
    UnitPtr partner = caster->getArmy();
    if (caster->isArmy()) {
        partner = caster->getArmy()->getHero();
    }
    return partner ? UnitList{caster, partner} : UnitList{caster};
}

/// The server looks for the attacker's camp on either side, so on side two this finds nobody.
UnitList mainUnitsOf(const CFightSide& side)
{
    return selectUnits(side.getUnits(),
                       [](const CFightUnit& unit) { return unit.getCampType() == FightCampType::Attacker; });
}

/// Unlike status effects, skills know a tower's range and ignore what the table says of a trap.
bool isShutOut(const StatusLimits& effectLimits, const CFightUnit& unit)
{
    static const StatusLimits kTowerLimits = {{StatusLimitType::Range, CFightTower::kRangeType}};
    switch (unit.getRoleType()) {
    case RoleType::Tower:
        return bEffectLimit(effectLimits, kTowerLimits);
    case RoleType::Trap:
        return false;
    default:
        return bEffectLimit(effectLimits, unit.getLimits());
    }
}

UnitPtr unitOf(const BattleContext& context, SkillEffectConfigInfo::ContextUnit which)
{
    switch (which) {
    case SkillEffectConfigInfo::ContextUnit::Actor:
        return context.actor;
    case SkillEffectConfigInfo::ContextUnit::Other:
        return context.other;
    default:
        return nullptr;
    }
}

bool isInCategory(const CBattle& battle, uint32_t category)
{
    const BattleCategory actual = battle.getConfig().getBattleCategory(battle.getBattleType());
    // Category 0 in the rule accepts every battle.
    return category == 0 || category == static_cast<uint32_t>(actual);
}

} // namespace

CSkillEffect::CSkillEffect(uint32_t ruleId, uint32_t skillId, uint32_t skillLevel)
    : m_rule(findRule(ruleId)), m_skillId(skillId), m_skillLevel(skillLevel)
{}

void CSkillEffect::dispatch(const CBattle& battle, const UnitPtr& caster)
{
    const UnitList targets = filter(battle, caster);
    if (targets.empty()) {
        return;
    }
    // An effect without values is kept by no unit, yet the recorder below still hears of it.
    if (!getValues().empty()) {
        if (getType() == SkillEffectType::Shield) {
            // Set before the copies are made, so each target starts with the full amount: a shield
            // of 500 on three targets gives 500 to each, not a share.
            m_userData = getValues().front();
        }
        for (const UnitPtr& target : targets) {
            target->keepEffect(*this);
        }
    }
    if (BattleRecorderInterface* recorder = battle.getRecorder()) {
        recorder->onEffectDispatch(battle, *this, caster, targets);
    }
}

// An invalid rule or an empty caster gives an empty list, which spares the three filters any check
// of their own.
UnitList CSkillEffect::filter(const CBattle& battle, const UnitPtr& caster) const
{
    return isValid() && caster ? filterByLimit(filterByTarget(filterByRange(battle, caster))) : UnitList();
}

UnitList CSkillEffect::filterByRange(const CBattle& battle, const UnitPtr& caster) const
{
    switch (m_rule->range) {
    case RangeKind::Self:
        return withPartner(caster);
    case RangeKind::OwnMain:
        return mainUnitsOf(*battle.getOwnSide(*caster));
    case RangeKind::OwnSide:
        return battle.getOwnSide(*caster)->getUnits();
    case RangeKind::EnemyMain:
        return mainUnitsOf(*battle.getEnemySide(*caster));
    case RangeKind::EnemySide:
        return battle.getEnemySide(*caster)->getUnits();
    default:
        return {};
    }
}

UnitList CSkillEffect::filterByTarget(const UnitList& units) const
{
    return selectUnits(units, [this](const CFightUnit& unit) {
        return targetCovers(m_rule->target, targetKindOf(unit.getRoleType()));
    });
}

UnitList CSkillEffect::filterByLimit(const UnitList& units) const
{
    return selectUnits(units, [this](const CFightUnit& unit) { return !isShutOut(m_rule->limits, unit); });
}

CSkillEffect::ConditionResult CSkillEffect::checkEffectCondition(SkillEffectTimingType timing,
                                                                 const BattleContext& context,
                                                                 const UnitPtr& holder) const
{
    // Tested before the roll, so a call at another timing uses up no random number. Rolling first
    // would shift every later draw of the fight.
    if (timing != m_rule->timing || !isValid() || context.battle == nullptr || !holder) {
        return {};
    }
    if (!rollChance(m_rule->probability)) {
        return {};
    }
    const SkillEffectConfigInfo::Condition& condition = m_rule->condition;
    switch (condition.kind) {
    case ConditionKind::Always:
        return {true, holder};
    case ConditionKind::BattleCategory:
        return {isInCategory(*context.battle, condition.value), holder};
    case ConditionKind::Round:
        return condition.value == static_cast<uint32_t>(context.battle->getRound()) ? ConditionResult{true, holder}
                                                                                    : ConditionResult{};
    case ConditionKind::ArmyType:
    case ConditionKind::AmountBelowLimit:
    case ConditionKind::RangeType:
    case ConditionKind::AmountBelowSubject:
    case ConditionKind::LostMoreThan:
    case ConditionKind::SlowerThanSubject:
        return checkUnitCondition(context);
    }
    // Reached by a condition kind without a case above; the effect does not hold, though its draw
    // has been made.
    return {};
}

// The initiator becomes the subject and the condition target is the one judged. Either may be
// empty in the context: without a judged unit the condition fails, while an empty subject is
// passed on.
CSkillEffect::ConditionResult CSkillEffect::checkUnitCondition(const BattleContext& context) const
{
    const UnitPtr subject = unitOf(context, m_rule->initiator);
    const UnitPtr judged = unitOf(context, m_rule->conditionTarget);
    if (!judged) {
        return {false, subject};
    }
    if (m_rule->condition.kind == ConditionKind::SlowerThanSubject) {
        // Strictly faster: a subject at 120 against a judged unit at 100 holds, equal speeds do
        // not.
        return {subject && subject->getAttackSpeed() > judged->getAttackSpeed(), subject};
    }
    return {judged->judgeCondition(m_rule->condition, subject), subject};
}

void CSkillEffect::onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, const UnitPtr& holder,
                                 uint32_t index) const
{
    const ConditionResult result = checkEffectCondition(timing, context, holder);
    if (result.holds) {
        ++m_uses;
        // The effect goes to the subject of the result, which for conditions on units is the
        // rule's initiator and need not be the holder.
        onApplyEffect(timing, result.subject, context, index);
    }
}

bool CSkillEffect::onEffectAddtion(std::vector<int32_t>& values, const std::vector<EffectAddtion>& additions) const
{
    for (const EffectAddtion& addition : additions) {
        const bool matches =
            addition.type == getType() && addition.skillId == m_skillId && addition.values.size() == values.size();
        // The match is tested first, so additions for other skills draw nothing. Each matching one
        // rolls on its own: with values {100} and additions {20} and {30}, of which only the
        // second comes up, the result is {130}.
        if (!matches || !rollChance(addition.probability)) {
            continue;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            wrappingAdd(values[i], addition.values[i]);
        }
    }
    return true;
}

std::vector<int32_t> CSkillEffect::rollValues(const CFightUnit& holder) const
{
    // A copy, so the additions never reach the shared table rule. Each call rolls anew and may
    // give different values.
    std::vector<int32_t> values = getValues();
    onEffectAddtion(values, holder.getEffectAddion());
    return values;
}

} // namespace battle
