/*
 * Carries out effects that change a unit or army directly when their timing comes, such as
 * bonuses, healing and summoning. onApplyEffect finds the effect's type in kAppliedKinds and
 * passes the matching function an Application with the battle, the subject, the effect's first
 * value and the source for reports. The function makes the change and reports it through the
 * battle. A type without a row in the table does nothing here.
 */
#include "base/Saturate.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightSide.h"

#include <algorithm>

namespace battle {
namespace {

using enum SkillEffectType;

/// One application of an effect to its subject.
struct Application {
    // These references, like the caster inside `source`, are borrowed from the caller of
    // onApplyEffect, so an Application must not be kept beyond the call it is passed to.
    const CBattle& battle;
    const UnitPtr& subject;
    int32_t value;
    ResultSource source;

    void report(const UnitPtr& unit, ResultValues values) const { battle.reportResult(source, unit, values); }
    void reportNoChange() const { battle.reportResults(source, {}); }
};

// `reportedAs` is needed because results use the codes below 200 and rules those from 200:
// AddCritRate is reported as CritRate. The report carries the amount added, not the new total.
template <BonusField field, SkillEffectType reportedAs>
void addBonus(const Application& use)
{
    wrappingAdd(use.subject->bonus.*field, use.value);
    use.report(use.subject, {{reportedAs, use.value}});
}

template <BonusField field, SkillEffectType reportedAs>
void raiseBonus(const Application& use)
{
    // A negative value is dropped without a report; addBonus would let it lower the bonus.
    if (use.value >= 0) {
        addBonus<field, reportedAs>(use);
    }
}

void addDamageReduce(const Application& use)
{
    wrappingAdd(use.subject->bonus.damageReduce, use.value);
    use.report(use.subject, {{DamageFactor, negated(use.value)}});
}

void turnDefenseToAttack(const Application& use)
{
    // The amount is fixed once, before either bonus changes, so attack gains exactly what defence
    // gives up.
    const auto moved = static_cast<int32_t>(signedShare(use.subject->getDefense(), use.value));
    wrappingAdd(use.subject->bonus.attackValue, moved);
    wrappingAdd(use.subject->bonus.defenseValue, negated(moved));
    use.report(use.subject, {{AttackValue, moved}, {DefenseValue, negated(moved)}});
}

void healByLimit(const Application& use)
{
    if (use.value < 0 || !use.subject->isArmy()) {
        return;
    }
    const auto army = use.subject->getArmy();
    if (!army->isAlive()) {
        use.reportNoChange();
        return;
    }
    const uint32_t limit = army->getMaxAmount();
    if (limit == 0) {
        return;
    }
    const auto offered = saturate<uint32_t>(floatShare(limit, static_cast<float>(use.value)));
    // The offer is capped by the room below the limit: with a limit of 1000, 900 soldiers and an
    // offer of 300, only 100 are added and reported.
    const uint32_t added = std::min(offered, flooredDifference(limit, army->getAmount()));
    // An army above its limit is cut back to it.
    army->setAmount(std::min(army->getAmount() + added, limit));
    use.report(army, {{Soldiers, static_cast<int32_t>(added)}});
}

void restoreShareOfLosses(const Application& use, const std::shared_ptr<CFightArmy>& army)
{
    // Callers must rule out a negative value first, since the share is cast to an unsigned count.
    // A missing, dead or complete army is reported as no change.
    if (!army || !army->isAlive() || army->getMissingAmount() == 0) {
        use.reportNoChange();
        return;
    }
    const auto added = static_cast<uint32_t>(signedShare(army->getMissingAmount(), use.value));
    army->setAmount(army->getAmount() + added);
    use.report(army, {{Soldiers, static_cast<int32_t>(added)}});
}

void restoreLost(const Application& use)
{
    if (use.value >= 0 && use.subject->isArmy()) {
        restoreShareOfLosses(use, use.subject->getArmy());
    }
}

void restoreFrontArmy(const Application& use)
{
    // The subject only tells which side to help; the soldiers go to that side's first living army,
    // which the report then names.
    const SidePtr& side = use.battle.getOwnSide(*use.subject);
    if (use.value >= 0 && side) {
        restoreShareOfLosses(use, side->getFirstAliveArmy());
    }
}

void summon(const Application& use)
{
    if (use.value <= 0 || !use.subject->isArmy()) {
        return;
    }
    const auto army = use.subject->getArmy();
    const auto added = static_cast<uint32_t>(signedShare(army->getInitAmount(), use.value));
    army->setAmount(army->getAmount() + added);
    army->setSummonRate(static_cast<uint32_t>(use.value));
    use.report(army, {{Soldiers, static_cast<int32_t>(added)}});
}

void castShadow(const Application& use)
{
    const auto army = use.subject->getArmy();
    if (use.value >= 0 && army) {
        army->setShadow(static_cast<uint32_t>(signedShare(army->getMaxAmount(), use.value)));
        use.report(army, {{ShadowShare, use.value}});
    }
}

struct AppliedKind {
    SkillEffectType type;
    void (*apply)(const Application&);
};

constexpr AppliedKind kAppliedKinds[] = {
    {AddAttackRate, addBonus<&FightBonus::attackRate, AttackRate>},
    {AddDefenseRate, addBonus<&FightBonus::defenseRate, DefenseRate>},
    {AddHpRate, addBonus<&FightBonus::hpRate, HpRate>},
    {AddDamage, addBonus<&FightBonus::damageAddition, DamageFactor>},
    {AddAttackSpeedRate, addBonus<&FightBonus::attackSpeedRate, AttackSpeedRate>},
    {AddAttackSpeedValue, addBonus<&FightBonus::attackSpeedValue, AttackSpeedValue>},
    {AddCritRate, addBonus<&FightBonus::critRate, CritRate>},
    {AddDodgeRate, addBonus<&FightBonus::dodgeRate, DodgeRate>},
    {AddParryRate, addBonus<&FightBonus::parryRate, ParryRate>},
    {RaiseHpRate, raiseBonus<&FightBonus::hpRate, HpRate>},
    {RaiseDefenseRate, raiseBonus<&FightBonus::defenseRate, DefenseRate>},
    {AddDamageReduce, addDamageReduce},
    {DefenseToAttack, turnDefenseToAttack},
    {HealByLimit, healByLimit},
    {RestoreLost, restoreLost},
    {RestoreFrontArmy, restoreFrontArmy},
    {Summon, summon},
    {Shadow, castShadow},
};

} // namespace

void CSkillEffect::onApplyEffect(SkillEffectTimingType timing, const UnitPtr& subject, const BattleContext& context,
                                 uint32_t index) const
{
    // The check for values must come before the table is searched, because front() on an empty
    // vector is undefined.
    if (!subject || context.battle == nullptr || !isValid() || getValues().empty()) {
        return;
    }
    for (const AppliedKind& kind : kAppliedKinds) {
        if (kind.type == getType()) {
            kind.apply({*context.battle, subject, getValues().front(), {timing, subject, this, index}});
            return;
        }
    }
}

} // namespace battle
