#pragma once

#include "battle/BattleTypes.h"

namespace battle {

/// Picks the targets of one attack from the enemy's defenders, in the order they will be hit.
class TargetChoice {
public:
    TargetChoice(const CBattle& battle, const UnitPtr& attacker, UnitList candidates, uint32_t index);

    /// Call once: it may reorder the candidates.
    UnitList choose();

private:
    UnitList chooseTaunting() const;
    AttackOrder rollAttackOrder() const;
    AttackAi rollAttackAi() const;
    UnitList chooseByOrder(AttackOrder order) const;
    UnitList chooseByAi(AttackAi ai);

    bool canReach(const CFightUnit& candidate) const;
    UnitList firstReachable(size_t count) const;
    UnitList allReachableOf(ArmyTypeBit armyType) const;
    UnitList markedOrRear(size_t count);
    UnitList frontRow(size_t count) const;

    const CBattle& m_battle;
    const UnitPtr& m_attacker;
    BattleContext m_context;
    UnitList m_candidates; ///< armies only, front to rear
    uint32_t m_index;
};

} // namespace battle
