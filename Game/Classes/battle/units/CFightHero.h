/*
 * Declares a hero as a unit whose answers come from two places: table rows fixed at construction
 * and an army that setArmy attaches later. A missing row yields neutral values, such as 0 or the
 * default range, instead of a failure, while a missing army makes the hero count as dead. Effects
 * are collected on request, and the round history grows through saveBattleHistory.
 */
#pragma once

#include "battle/tables/UnitTables.h"
#include "battle/units/CFightUnit.h"
#include "battle/units/EquipMiniData.h"

namespace battle {

// One soul of the hero; its level picks the skill id in the soul's table and then the row of that
// skill.
struct SoulSlot {
    uint8_t level = 0;
    uint8_t soulType = 0;
};

/// Leads one army and attacks with a share of its size. It cannot be hit, and lives while the army has soldiers.
class CFightHero : public CFightUnit {
public:
    CFightHero(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t heroId, uint8_t star, uint32_t level,
               uint8_t skillLevel, std::vector<SoulSlot> soulSlots, uint32_t armyAmountLimit,
               std::vector<EquipMiniData> equips);

    uint8_t getStar() const { return m_star; }
    uint32_t getLevel() const { return m_level; }
    uint32_t getArmyAmountLimit() const { return m_armyAmountLimit; }
    /// An empty pointer changes nothing.
    void setArmy(const std::shared_ptr<CFightArmy>& army);
    /// The soldiers killed in each round.
    const std::vector<uint32_t>& getBattleHistory() const { return m_battleHistory; }

    uint32_t getId() const override { return m_id; }
    RoleType getRoleType() const override { return RoleType::Hero; }
    std::shared_ptr<CFightArmy> getArmy() override { return m_army; }
    // With no army, or an army of 0 soldiers, getAmount is 0 and the hero is dead.
    bool isAlive() const override { return getAmount() != 0; }
    uint32_t getAmount() const override;
    uint32_t getAttackBase() const override { return m_attackBase; }
    // The star row may be missing even when the hero row exists, so the star-based getters test
    // m_starRow, and range and limits test m_row.
    uint32_t getAttackSpeedBase() const override { return m_starRow ? m_starRow->attackSpeed : 0; }
    uint32_t getMoveType() const override { return m_starRow ? m_starRow->moveType : kGroundMoveType; }
    uint32_t getAttackTargetType() const override { return m_starRow ? m_starRow->attackTarget : 0; }
    AttackOrder getAttackOrder() const override { return m_starRow ? m_starRow->attackOrder : AttackOrder(); }
    AttackAi getAttackAi() const override { return m_starRow ? m_starRow->attackAi : AttackAi(); }
    uint32_t getAttackRangeType() const override { return m_row ? m_row->range : kDefaultRangeType; }
    const StatusLimits& getLimits() const override { return m_row ? m_row->limits : CFightUnit::getLimits(); }
    uint32_t getAttackScale(uint32_t targetScale) const override;
    bool getSkillEffects(std::vector<CSkillEffect>& effects) const override;
    bool judgeCondition(const SkillEffectConfigInfo::Condition& condition, const UnitPtr& other) const override;
    void saveBattleHistory() override;
    std::string dump() const override;

private:
    bool appendOwnSkill(std::vector<CSkillEffect>& effects) const;
    bool appendSoulSkills(std::vector<CSkillEffect>& effects) const;
    void appendEquipSkills(std::vector<CSkillEffect>& effects) const;

    uint32_t m_id;
    uint8_t m_star;
    uint32_t m_level;
    uint8_t m_skillLevel;
    std::vector<SoulSlot> m_soulSlots;
    uint32_t m_armyAmountLimit;
    std::vector<EquipMiniData> m_equips;
    // Must stay declared before m_starRow, whose initializer reads it. Neither row is owned here,
    // and either may be null.
    const HeroConfigInfo* m_row;
    const HeroConfigInfo::Star* m_starRow;
    // Stays 0 when the tables have no entry for the hero, star and level.
    uint32_t m_attackBase = 0;
    std::shared_ptr<CFightArmy> m_army;
    std::vector<uint32_t> m_battleHistory;
};

} // namespace battle
