#pragma once

#include "battle/tables/UnitTables.h"
#include "battle/units/BattleHistory.h"
#include "battle/units/CFightUnit.h"

#include <array>

namespace battle {

struct ArmyInfo {
    uint32_t soldierID = 0;
    uint32_t level = 0;
    uint32_t amount = 0;
    std::array<uint32_t, 4> skillLevels{};
};

/// Soldiers of one type and level: the only kind of unit that can be hit.
class CFightArmy : public CFightUnit {
public:
    CFightArmy(FightCampType camp, uint64_t ownerId, uint32_t queueId, const ArmyInfo& info);

    uint32_t getArmyLevel() const { return m_info.level; }
    uint32_t getArmyType() const { return m_row ? m_row->armyType : uint32_t{kInfantry}; }
    uint32_t getArmySkillLevel(size_t index) const;
    std::shared_ptr<CFightHero> getHero() const { return m_hero.lock(); }
    /// An empty pointer changes nothing.
    void setHero(const std::shared_ptr<CFightHero>& hero);
    /// The most soldiers its hero may lead; 0 without a hero.
    uint32_t getMaxAmount() const;
    /// How far the army is below its initial amount.
    uint32_t getMissingAmount() const { return flooredDifference(getInitAmount(), m_amount); }
    void setAmount(uint32_t amount) { m_amount = amount; }
    /// Shadow soldiers attack with the army but cannot be hit.
    void setShadow(uint32_t amount) { m_shadowAmount = amount; }
    void setSummonRate(uint32_t rate) { m_summonRate = rate; }
    /// Takes the summoned share off again after the fight.
    void reduceSummonArmy();
    const std::vector<RoundTally>& getBattleHistory() const { return m_battleHistory; }

    uint32_t getId() const override { return m_info.soldierID; }
    RoleType getRoleType() const override { return RoleType::Army; }
    std::shared_ptr<CFightArmy> getArmy() override;
    bool canBeAttacked() const override { return true; }
    bool isAlive() const override { return m_amount != 0; }
    uint32_t getAmount() const override { return m_amount; }
    uint32_t getInitAmount() const override { return m_info.amount; }
    uint32_t getPower() const override;
    uint32_t getAttackBase() const override { return m_levelRow ? m_levelRow->attack : 0; }
    uint32_t getDefenseBase() const override { return m_levelRow ? m_levelRow->defense : 0; }
    uint32_t getHpBase() const override { return m_levelRow ? m_levelRow->hp : 0; }
    uint32_t getAttackSpeedBase() const override { return m_levelRow ? m_levelRow->attackSpeed : 0; }
    uint32_t getMoveType() const override { return m_row ? m_row->moveType : kGroundMoveType; }
    uint32_t getAttackTargetType() const override { return m_row ? m_row->attackTarget : 0; }
    AttackOrder getAttackOrder() const override { return m_levelRow ? m_levelRow->attackOrder : AttackOrder(); }
    AttackAi getAttackAi() const override { return m_row ? m_row->attackAi : AttackAi(); }
    uint32_t getAttackRangeType() const override { return m_row ? m_row->range : kDefaultRangeType; }
    int32_t getPlace() const override { return m_row ? static_cast<int32_t>(m_row->place) : kNoPlace; }
    const StatusLimits& getLimits() const override { return m_row ? m_row->limits : CFightUnit::getLimits(); }
    uint32_t getAttackScale(uint32_t /*targetScale*/) const override { return m_amount + m_shadowAmount; }
    uint32_t getDefendScale() const override { return flooredDifference(m_amount, getPendingTotal()); }
    uint32_t tryDamage() const override;
    void reduceDefendScale(const UnitPtr& attacker, uint32_t killed) override;
    void onDamage() override;
    void suicide() override;
    bool getSkillEffects(std::vector<CSkillEffect>& effects) const override;
    bool judgeCondition(const SkillEffectConfigInfo::Condition& condition, const UnitPtr& other) const override;
    void saveBattleHistory() override;
    std::string dump() const override;

private:
    struct PendingLoss {
        std::weak_ptr<CFightUnit> attacker;
        size_t battleIndex = 0;
        uint32_t killed = 0;
    };

    uint32_t getPendingTotal() const;

    ArmyInfo m_info;
    const ArmyConfigInfo* m_row;
    const ArmyConfigInfo::Level* m_levelRow;
    double m_singlePower;
    std::weak_ptr<CFightHero> m_hero;
    uint32_t m_amount;
    uint32_t m_lostAmount = 0;
    uint32_t m_shadowAmount = 0;
    uint32_t m_summonRate = 0;
    /// In the attackers' battle order, so that the credit for more kills than soldiers is the same on every run.
    std::vector<PendingLoss> m_pendingLosses;
    std::vector<RoundTally> m_battleHistory;
};

} // namespace battle
