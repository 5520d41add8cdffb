/*
 * Declares a tower unit that has no soldiers or hit points to lose, so it counts as alive
 * throughout. Its attack values come from one table row found at construction, and the base class
 * supplies the rest, such as not being a target. Without a row those values are 0 or
 * default-built, and the tower still exists.
 */
#pragma once

#include "battle/tables/UnitTables.h"
#include "battle/units/CFightUnit.h"

namespace battle {

/// A city's defence tower: shoots for the whole battle, the harder the larger its target.
class CFightTower : public CFightUnit {
public:
    // Takes the place of a table value: every tower has this range type, whatever its level.
    static constexpr uint32_t kRangeType = 1;

    CFightTower(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t towerId, uint32_t level);

    uint32_t getLevel() const { return m_level; }
    /// The soldiers killed in each round.
    const std::vector<uint32_t>& getBattleHistory() const { return m_battleHistory; }

    uint32_t getId() const override { return m_id; }
    RoleType getRoleType() const override { return RoleType::Tower; }
    bool isAlive() const override { return true; }
    uint32_t getAttackBase() const override { return m_row ? m_row->attack : 0; }
    uint32_t getAttackSpeedBase() const override { return m_row ? m_row->attackSpeed : 0; }
    uint32_t getAttackTargetType() const override { return m_row ? m_row->attackTarget : 0; }
    AttackOrder getAttackOrder() const override { return m_row ? m_row->attackOrder : AttackOrder(); }
    AttackAi getAttackAi() const override { return m_row ? m_row->attackAi : AttackAi(); }
    uint32_t getAttackRangeType() const override { return kRangeType; }
    uint32_t getAttackScale(uint32_t targetScale) const override;
    void saveBattleHistory() override;
    std::string dump() const override;

private:
    uint32_t m_id;
    uint32_t m_level;
    // Not owned here; null when the tables have no row for the level.
    const TowerFunCfg* m_row;
    std::vector<uint32_t> m_battleHistory;
};

} // namespace battle
