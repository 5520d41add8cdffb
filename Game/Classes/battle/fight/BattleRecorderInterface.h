#pragma once

#include "battle/BattleTypes.h"
#include "battle/effects/SkillEffectType.h"

#include <map>

namespace battle {

enum class FightEventType {
    FightStart = 1,
    EffectDispatchStart = 2,
    EffectDispatchEnd = 3,
    RoundStart = 4,
    BoutStart = 5, ///< a bout is the turns of the units of one speed
    BoutEnd = 6,
    AttackStart = 7, ///< a unit that strikes back gets a pair of its own inside the acting unit's
    AttackEnd = 8,   ///< at the end of a turn, its losses have been applied
    RoundEnd = 9,
    FightEnd = 10, ///< the result is final
};

/// For each unit concerned, what a hit or an effect did to it.
using ResultList = std::vector<std::pair<UnitPtr, std::map<SkillEffectType, int32_t>>>;

/// Hears everything that a viewer needs to show a fight, on the thread that runs it. A recorder may block, but it
/// must not draw from the battle's generator, change a unit or construct another battle.
class BattleRecorderInterface {
public:
    virtual ~BattleRecorderInterface() = default;

    /// Only AttackStart and AttackEnd carry a unit.
    virtual void onFightEvent(const CBattle& battle, FightEventType event, const UnitPtr& unit) = 0;
    /// An effect found its targets before the first round.
    virtual void onEffectDispatch(const CBattle& battle, const CSkillEffect& effect, const UnitPtr& caster,
                                  const UnitList& targets) = 0;
    /// `effect` is null for a plain hit; `index` counts the attacks of a turn from 0.
    virtual void onResult(SkillEffectTimingType timing, const CBattle& battle, const UnitPtr& caster,
                          const ResultList& results, const CSkillEffect* effect, int index) = 0;
};

} // namespace battle
