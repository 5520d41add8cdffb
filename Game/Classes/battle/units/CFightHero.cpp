/*
 * Gives a battle hero its data, effects and conditions. The constructor looks up the hero's table
 * row, the star row within it and the attack value for the level, and the other methods read
 * those. Anything about soldiers is asked of the army, so amount and attack scale are 0 until
 * setArmy has supplied one. getSkillEffects gathers from the hero's own skill, then its souls,
 * then its equipment; the first two can fail the whole call, the last cannot.
 */
#include "battle/units/CFightHero.h"

#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"

#include <sstream>

namespace battle {
namespace {

const HeroSkillConfigInfo::HeroSkillLevelInfo* findSkillLevel(uint32_t skillId, uint32_t level)
{
    const HeroSkillConfigInfo* skill = BattleEnv::instance().getHeroSkillConfigInfo(skillId);
    return skill != nullptr ? entryForLevel(skill->levels, level) : nullptr;
}

// Builds one effect for each rule id of the skill row and drops invalid ones without telling the
// caller, so a row may add nothing.
void appendEffects(std::vector<CSkillEffect>& effects, const SkillLevelInfo& row, uint32_t skillId, uint32_t level)
{
    for (const uint32_t ruleId : row.skillEffects) {
        const CSkillEffect effect(ruleId, skillId, level);
        if (effect.isValid()) {
            effects.push_back(effect);
        }
    }
}

} // namespace

CFightHero::CFightHero(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t heroId, uint8_t star,
                       uint32_t level, uint8_t skillLevel, std::vector<SoulSlot> soulSlots, uint32_t armyAmountLimit,
                       std::vector<EquipMiniData> equips)
    : CFightUnit(camp, ownerId, queueId), m_id(heroId), m_star(star), m_level(level), m_skillLevel(skillLevel),
      m_soulSlots(std::move(soulSlots)), m_armyAmountLimit(armyAmountLimit), m_equips(std::move(equips)),
      m_row(BattleEnv::instance().getHeroConfigInfo(heroId)),
      m_starRow(m_row ? entryForLevel(m_row->stars, star) : nullptr)
{
    if (const auto* levelRow = m_starRow ? entryForLevel(m_starRow->levels, level) : nullptr) {
        m_attackBase = levelRow->attack;
    }
}

void CFightHero::setArmy(const std::shared_ptr<CFightArmy>& army)
{
    if (army) {
        m_army = army;
    }
}

uint32_t CFightHero::getAmount() const
{
    return m_army ? m_army->getAmount() : 0;
}

// The target's scale plays no part: the army is asked with 0, and the hero gets the configured
// rate of the answer.
uint32_t CFightHero::getAttackScale(uint32_t /*targetScale*/) const
{
    const uint32_t rate = BattleEnv::instance().getBattleConfigInfo().heroScaleRate;
    return m_army ? static_cast<uint32_t>(unsignedShare(m_army->getAttackScale(0), rate)) : 0;
}

// A false answer can leave the list half filled, for instance with the own skill when a soul is
// unknown. CFightSide::dispatchEffect then throws the list away, so the hero brings in nothing at
// all.
bool CFightHero::getSkillEffects(std::vector<CSkillEffect>& effects) const
{
    if (!appendOwnSkill(effects) || !appendSoulSkills(effects)) {
        return false;
    }
    appendEquipSkills(effects);
    return true;
}

bool CFightHero::appendOwnSkill(std::vector<CSkillEffect>& effects) const
{
    const auto* skill = m_row ? findSkillLevel(m_row->skill, m_skillLevel) : nullptr;
    // A skill that is not automatic adds nothing but still counts as found; only a missing row
    // makes the call fail.
    if (skill != nullptr && skill->isAutomatic) {
        appendEffects(effects, *skill, m_row->skill, m_skillLevel);
    }
    return skill != nullptr;
}

bool CFightHero::appendSoulSkills(std::vector<CSkillEffect>& effects) const
{
    for (const SoulSlot& slot : m_soulSlots) {
        const SoulConfigInfo* soul = BattleEnv::instance().getSoulConfigInfo(slot.soulType);
        if (soul == nullptr) {
            return false;
        }
        const uint32_t* skillId = entryForLevel(soul->skillIds, slot.level);
        // No skill at this level, or id 0, only skips the slot; an unknown soul or a named skill
        // without a row fails the call.
        if (skillId == nullptr || *skillId == 0) {
            continue;
        }
        const auto* skill = findSkillLevel(*skillId, slot.level);
        if (skill == nullptr) {
            return false;
        }
        appendEffects(effects, *skill, *skillId, slot.level);
    }
    return true;
}

void CFightHero::appendEquipSkills(std::vector<CSkillEffect>& effects) const
{
    const BattleEnv& env = BattleEnv::instance();
    for (const EquipMiniData& piece : m_equips) {
        const EquipConfigInfo* equip = env.getEquipConfigInfo(piece.equipId);
        // Equipment that is unknown or does not fit this hero is passed over, so it does not cost
        // the hero its other effects.
        if (equip == nullptr || !equip->fitsHero(m_id)) {
            continue;
        }
        for (const EquipValueInfo* granted : env.getEquipEffects(*equip, piece.extraAttrs)) {
            const bool isSkill = granted->type == EquipValueInfo::Type::HeroSkill;
            // The rules come from the skill's level 1 row whatever the piece, while the effects
            // carry the piece's level: a level 5 piece reads row 1 and hands 5 to each effect.
            if (const auto* skill = isSkill ? findSkillLevel(granted->id, 1) : nullptr) {
                appendEffects(effects, *skill, granted->id, piece.level);
            }
        }
    }
}

bool CFightHero::judgeCondition(const SkillEffectConfigInfo::Condition& condition, const UnitPtr& other) const
{
    using Kind = SkillEffectConfigInfo::Condition::Kind;
    switch (condition.kind) {
    case Kind::AmountBelowLimit:
        // The limit is m_armyAmountLimit cut to the share in the condition, and the test is
        // strict: if the share comes to 500, 499 soldiers pass and 500 do not.
        return m_army && m_army->getAmount() < unsignedShare(m_armyAmountLimit, condition.value);
    case Kind::RangeType:
        return m_row != nullptr && m_row->range == condition.value;
    case Kind::AmountBelowSubject:
    case Kind::LostMoreThan:
        return m_army && m_army->judgeCondition(condition, other);
    default:
        return false;
    }
}

void CFightHero::saveBattleHistory()
{
    appendRound(m_battleHistory, getBeatTotal());
}

std::string CFightHero::dump() const
{
    std::ostringstream text;
    text << "{ Hero: id=" << m_id << ", owner=" << getOwnerId() << ", camp=" << FightCampTypeToString(getCampType());
    text << ", attack=" << getAttack() << ", attack speed=" << getAttackSpeed();
    text << ", attack scale=" << getAttackScale(0);
    text << ", damage adddition=" << bonus.damageAddition << ", damage reduce=" << bonus.damageReduce;
    text << ", dodge=" << bonus.dodgeChance() << ", crit=" << bonus.critChance() << ", parry=" << bonus.parryChance();
    text << ", move type=" << getMoveType() << ", attack target type=" << getAttackTargetType();
    text << ", attack AI type=" << static_cast<uint32_t>(getAttackAi().type);
    text << ", attack range=" << getAttackRangeType() << ", star=" << unsigned{m_star} << ", level=" << m_level;
    text << ", beat=" << getBeatTotal() << ", army=" << (m_army ? m_army->getId() : 0) << " }";
    return text.str();
}

} // namespace battle
