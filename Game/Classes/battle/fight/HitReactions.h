#pragma once

#include "battle/fight/CBattle.h"
#include "battle/units/CFightUnit.h"

namespace battle {

/// Books and reports one hit, then runs all that it sets off on either unit: counter-attacks, splash, reflection and
/// the like. A counter-attack sets off nothing in turn.
class HitReactions {
public:
    /// The context holds the attacker and the target; `damaged` collects every unit that losses are booked on.
    HitReactions(const BattleContext& context, const AttackResult& hit, UnitSet& damaged, uint32_t index);

    void run(bool isOverflow);

    /// Strengthens a random enemy of the target. A doomed army offers no effects, so no fight gets this far; asking
    /// the target some other way would draw numbers that the server does not.
    void rallyOnDeath(const CSkillEffect& effect);

private:
    using Reaction = void (HitReactions::*)(const CSkillEffect&);

    void askTarget(SkillEffectTimingType timing, SkillEffectType type, Reaction reaction);
    void bookLosses(const UnitPtr& victim, const UnitPtr& killer, uint32_t killed);
    void reportOnTarget(const CSkillEffect& effect, const UnitPtr& unit, ResultValues values) const;
    void reportStrikeBack(const CSkillEffect& effect, const ResultList& results) const;

    void reactToLandedHit();
    void useUpTraps();
    void guard(const CSkillEffect& effect);
    void reactToParry(const CSkillEffect& effect);
    void counterAfterDodge(const CSkillEffect& effect);
    void counterWhenHit(const CSkillEffect& effect);
    void counterAttack(const CSkillEffect& effect, double scale);
    double counterScale(int32_t rate) const;
    void strikeAfterCounter();
    void splash(const CSkillEffect& effect);
    void reflect(const CSkillEffect& effect);
    void restoreFromDamage(const CSkillEffect& effect);
    void releaseStoredDamage(const CSkillEffect& effect, int32_t& stored);
    void strikeByAmount(const UnitPtr& striker, const UnitPtr& victim);
    int32_t rollStrikeResistance(const UnitPtr& victim);

    const BattleContext& m_context;
    const CBattle& m_battle;
    const UnitPtr& m_attacker;
    const UnitPtr& m_target;
    const AttackResult& m_hit;
    UnitSet& m_damaged;
    uint32_t m_index;
    bool m_countered = false;
};

} // namespace battle
