#pragma once

#include "battle/BattleTypes.h"
#include "battle/tables/SkillTables.h"

namespace battle {

/// A chance to raise the values of one skill's effect each time they are used. Comes from equipment.
struct EffectAddtion {
    SkillEffectType type = SkillEffectType::None;
    uint32_t skillId = 0;
    int32_t probability = 0;
    std::vector<int32_t> values;
};

/// One effect of a skill: a rule of the tables, tagged with the skill that brought it. It is copied to its targets
/// before the first round and stays with them for the whole battle.
class CSkillEffect {
public:
    struct ConditionResult {
        bool holds = false;
        UnitPtr subject; ///< the unit that an applied kind changes
    };

    /// An unknown rule gives an invalid effect, which does nothing and never draws.
    CSkillEffect(uint32_t ruleId, uint32_t skillId, uint32_t skillLevel);

    bool isValid() const { return m_rule->id != 0; }
    uint32_t getId() const { return m_rule->id; }
    SkillEffectType getType() const { return m_rule->type; }
    const std::vector<int32_t>& getValues() const { return m_rule->values; }
    uint32_t getSkillId() const { return m_skillId; }
    uint32_t getSkillLevel() const { return m_skillLevel; }
    /// What is left of a shield, the damage stored, or the strikes made this round, by kind.
    int32_t& getUserData() { return m_userData; }
    /// What a stacking effect has gathered.
    int32_t& getStackCounter() { return m_stackCounter; }
    /// How often its timing, chance and condition held in this battle, that is how often its rule was carried out.
    uint32_t getUses() const { return m_uses; }

    /// Hands every target a copy.
    void dispatch(const CBattle& battle, const UnitPtr& caster);
    UnitList filter(const CBattle& battle, const UnitPtr& caster) const;

    /// At the effect's own timing this always draws, whatever the probability and before the condition is looked at.
    ConditionResult checkEffectCondition(SkillEffectTimingType timing, const BattleContext& context,
                                         const UnitPtr& holder) const;
    void onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, const UnitPtr& holder,
                       uint32_t index) const;
    /// Carries out a kind that changes its subject, and reports it. The other kinds are fetched by the code they steer.
    void onApplyEffect(SkillEffectTimingType timing, const UnitPtr& subject, const BattleContext& context,
                       uint32_t index) const;

    template <typename Handler>
    void fetchEffect(SkillEffectTimingType timing, const BattleContext& context, const UnitPtr& holder,
                     Handler&& handler)
    {
        if (checkEffectCondition(timing, context, holder).holds) {
            ++m_uses;
            handler(*this);
        }
    }

    template <typename Handler>
    void fetchEffectEx(SkillEffectTimingType timing, const BattleContext& context, const UnitPtr& holder,
                       Handler&& handler)
    {
        if (checkEffectCondition(timing, context, holder).holds) {
            ++m_uses;
            handler(*this, m_userData);
        }
    }

    /// Rolls for each addition made for this kind, skill and number of values, and adds those that come up.
    bool onEffectAddtion(std::vector<int32_t>& values, const std::vector<EffectAddtion>& additions) const;
    /// The effect's values after rolling for the additions of a unit.
    std::vector<int32_t> rollValues(const CFightUnit& holder) const;

private:
    UnitList filterByRange(const CBattle& battle, const UnitPtr& caster) const;
    UnitList filterByTarget(const UnitList& units) const;
    UnitList filterByLimit(const UnitList& units) const;
    ConditionResult checkUnitCondition(const BattleContext& context) const;

    const SkillEffectConfigInfo* m_rule;
    uint32_t m_skillId;
    uint32_t m_skillLevel;
    int32_t m_userData = 0;
    int32_t m_stackCounter = 0;
    mutable uint32_t m_uses = 0; ///< counted by the fight, read only by tools and tests
};

} // namespace battle
