/*
 * Declares a trap stack whose current count can change during battle while its starting count
 * stays fixed. After construction setAmount is the one way to change the count; life and power
 * follow it at once, the history at the next saveBattleHistory. The values per trap come from a
 * table row found at construction, and without it they are 0 or default-built.
 */
#pragma once

#include "battle/tables/UnitTables.h"
#include "battle/units/BattleHistory.h"
#include "battle/units/CFightUnit.h"

namespace battle {

/// A city's traps of one kind. They cannot be hit; the damage they deal uses them up.
class CFightTrap : public CFightUnit {
public:
    CFightTrap(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t trapId, uint32_t type, uint32_t amount);

    uint32_t getType() const { return m_type; }
    // Sets the count outright and checks nothing, so the caller must work out what is left.
    void setAmount(uint32_t amount) { m_amount = amount; }
    const std::vector<RoundTally>& getBattleHistory() const { return m_battleHistory; }

    uint32_t getId() const override { return m_id; }
    RoleType getRoleType() const override { return RoleType::Trap; }
    bool isAlive() const override { return m_amount != 0; }
    uint32_t getAmount() const override { return m_amount; }
    uint32_t getInitAmount() const override { return m_initAmount; }
    // Power counts the remaining traps: 3 each with 40 left makes 120, and it falls as traps are
    // used up.
    uint32_t getPower() const override { return m_row ? m_row->power * m_amount : 0; }
    uint32_t getAttackBase() const override { return m_row ? m_row->attack : 0; }
    uint32_t getHpBase() const override { return m_row ? m_row->hp : 0; }
    uint32_t getAttackSpeedBase() const override { return m_row ? m_row->attackSpeed : 0; }
    uint32_t getAttackTargetType() const override { return m_row ? m_row->attackTarget : 0; }
    AttackOrder getAttackOrder() const override { return m_row ? m_row->attackOrder : AttackOrder(); }
    AttackAi getAttackAi() const override { return m_row ? m_row->attackAi : AttackAi(); }
    uint32_t getAttackRangeType() const override { return kDefaultRangeType; }
    const StatusLimits& getLimits() const override { return m_row ? m_row->limits : CFightUnit::getLimits(); }
    uint32_t getAttackScale(uint32_t targetScale) const override;
    void saveBattleHistory() override;
    std::string dump() const override;

private:
    uint32_t m_id;
    uint32_t m_type;
    uint32_t m_initAmount;
    uint32_t m_amount;
    // Looked up by trap id, not by type; not owned, and may be null.
    const TrapConstructorCostInfo* m_row;
    std::vector<RoundTally> m_battleHistory;
};

} // namespace battle
