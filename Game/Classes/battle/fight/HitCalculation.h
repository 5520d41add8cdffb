#pragma once

#include "battle/units/CFightUnit.h"

#include <optional>

namespace battle {

struct BattleConfigInfo;

/// The arithmetic of one hit, from the dodge roll to the soldiers killed. At each step the effects of the attacker or
/// the target may change the figure, and each that is asked draws for its own chance, so the order of steps is fixed.
class HitCalculation {
public:
    HitCalculation(const CBattle& battle, const UnitPtr& attacker, const UnitPtr& target, uint32_t index);

    AttackResult resolve(double scale, bool isCounter);

private:
    /// An effect that came up, with the first of its values.
    struct Offer {
        CSkillEffect& effect;
        int32_t value;
        const UnitPtr& holder;
        SkillEffectTimingType timing;
    };

    template <typename Handler>
    void ask(const UnitPtr& holder, SkillEffectTimingType timing, SkillEffectType type, Handler handler);
    template <typename Handler>
    void askAttacker(SkillEffectType type, Handler handler);
    template <typename Handler>
    void askTarget(SkillEffectType type, Handler handler);
    void report(const Offer& offer, const UnitPtr& subject, SkillEffectType key, int64_t value) const;

    bool rollDodge();
    bool rollCritical();
    bool rollParry();
    uint32_t attackPower(bool isCounter);
    int32_t piercedDefense();
    std::optional<double> baseDamage(double scale, bool isCounter);
    int64_t damageFactor();
    int64_t factorFromSoldierCounts();
    int64_t criticalFactor();
    void grantExtraAttacks();
    double limitToTraps(double damage) const;
    double absorbInShields(double damage);
    double storeShare(double damage);
    double applyThresholds(double damage);
    AttackResult kill(int32_t flags, double damage, double scale) const;

    const BattleConfigInfo& m_config;
    BattleContext m_context;
    const UnitPtr& m_attacker;
    const UnitPtr& m_target;
    uint32_t m_index;
};

} // namespace battle
