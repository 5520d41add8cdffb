#pragma once

#include "battle/BattleTypes.h"
#include "battle/effects/SkillEffectType.h"

#include <string>

namespace battle {

/// The units of one side, of one or more players. The list never changes: the dead stay in it. Sums wrap at 32 bits.
class CFightSide {
public:
    /// No unit may be empty.
    explicit CFightSide(UnitList units);

    const UnitList& getUnits() const { return m_units; }
    UnitList getPlayerQueue(uint64_t ownerId, uint32_t queueId) const;
    std::shared_ptr<CFightHero> findHeroUnit(uint64_t ownerId, uint32_t heroId, uint32_t queueId) const;

    /// Power is that of the armies and traps.
    uint32_t getInitPower() const { return m_initPower; }
    uint32_t calcVariablePower() const;
    uint32_t getPowerLoss() const;
    uint32_t getArmyAmount() const;
    uint32_t getInitArmyAmount() const;
    /// Whether no army has soldiers left; towers and traps do not hold a side.
    bool isAllDie() const;

    UnitList getAttackers() const;
    /// The armies that can still be hit, front to rear, ties in random order. Draws one number fewer than the side
    /// has units of any kind, dead or alive.
    UnitList getDefenders(const UnitSet& excluded = {}) const;
    /// The living armies whose move type is in the mask, in side order. Draws nothing.
    UnitList getCanAttackTargets(uint32_t moveTypeMask) const;
    /// The army nearest to a unit in the list that can still be hit; the earlier one of two.
    UnitPtr getAliveNeighbor(const UnitPtr& unit) const;
    /// The living army furthest in front.
    std::shared_ptr<CFightArmy> getFirstAliveArmy() const;

    void dispatchEffect(const CBattle& battle);
    void onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, uint32_t index);
    void afterRound();
    void afterFight();

    std::string dump() const;

private:
    UnitList m_units;
    uint32_t m_initPower;
};

/// The units that satisfy a test, in their order.
template <typename Predicate>
UnitList selectUnits(const UnitList& units, Predicate isWanted)
{
    UnitList selected;
    for (const UnitPtr& unit : units) {
        if (isWanted(*unit)) {
            selected.push_back(unit);
        }
    }
    return selected;
}

} // namespace battle
