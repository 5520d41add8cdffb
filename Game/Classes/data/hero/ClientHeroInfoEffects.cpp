/*
 * Works out a hero's power and gathers the effects that raise its attributes and those of its
 * soldiers. checkEffectID sorts the effects of skill, souls and equipment into one list for the
 * hero and one for the soldiers, then hands over to logicStateChanged. That step adds the
 * soldiers' and the player's effects and writes the fields ending in Ex from the base values, so
 * it can run again without compounding.
 */
#include "data/hero/ClientHeroInfo.h"

#include "base/Saturate.h"
#include "config/buff/CBuffEffect.h"
#include "config/hero/HeroPower.h"
#include "config/hero/SoulConfig.h"
#include "config/skill/SkillConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/player/CLogicStateManager.h"

#include <cmath>

namespace {

/// Null for a slot that is locked or empty.
const SoulLvInfo* soulIn(const ClientSoulSlot& slot)
{
    return slot.isOpen && slot.soulID != 0 ? SoulConfig::singleton()->getSoulLvInfo(slot.soulID, slot.level) : nullptr;
}

} // namespace

// Stores the power rounded down but returns the unrounded total: 1234.8 leaves 1234 in power.
// HeroDataManager sorts by the stored value.
double ClientHeroInfo::calculateHeroPower()
{
    HeroPowerParts parts{.heroId = heroID,
                         .star = star,
                         .level = level,
                         .skillLevel = skillLevel,
                         .soldierId = soldier.soldierID,
                         .soldierSkillLevels = soldier.skillLevels,
                         .souls = {},
                         .pieces = {}};
    for (const ClientSoulSlot& slot : soulSlots) {
        if (slot.isOpen && slot.soulID != 0)
            parts.souls.push_back({slot.soulID, slot.level});
    }
    for (const EquipData& piece : equips)
        parts.pieces.push_back({piece.configID, piece.level, piece.extraAttributes});

    const double total = heroPower(parts);
    power = saturate(std::floor(total));
    return total;
}

void ClientHeroInfo::checkEffectID()
{
    // Both lists are appended to below, so without clearing them a second run would count the same
    // effects twice.
    m_heroEffects.clear();
    m_soldierEffects.clear();
    const SkillLvCfg* const skill = SkillConfig::singleton()->getSkillLvInfo(skillID, skillLevel);
    if (!skill)
        return;

    // The hero's own skill is filtered less than what it carries: an effect on the lord counts for both.
    for (const int effectId : skill->CulEffect) {
        const Buff_Effect_Data* const effect = CBuffEffect::singleton()->getBuffEffectData(effectId);
        if (effect && effect->Range != EffectRange::EnemyMainUnits)
            addEffect(effectId,
                      effect->Target == EffectTarget::Lord ? EffectTarget::HeroesAndSoldiers : effect->Target);
    }
    for (const ClientSoulSlot& slot : soulSlots) {
        if (const SoulLvInfo* const soul = soulIn(slot)) {
            for (const int effectId : soul->CulEffect)
                addCarriedEffect(effectId);
        }
    }
    for (const EquipData& slot : equips) {
        const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(slot.keyID);
        if (!piece)
            continue;
        // The key carries the equipment's level because EffectTotals looks up the value of some
        // effects by it. For skills and souls the level stays 0.
        for (const int effectId : piece->config.Attrib_ID)
            addCarriedEffect({effectId, piece->data.level});
        for (const uint32_t effectId : piece->data.extraAttributes)
            addCarriedEffect({static_cast<int>(effectId), piece->data.level});
    }
    logicStateChanged();
}

void ClientHeroInfo::addCarriedEffect(HeroEffectHashKey key)
{
    // Effects with the range EnemySide are dropped here, though checkEffectID keeps them for the
    // hero's own skill. A target of Lord passes this test, but addEffect then puts it in neither
    // list.
    const Buff_Effect_Data* const effect = CBuffEffect::singleton()->getBuffEffectData(key.effectID);
    if (effect && effect->Range != EffectRange::EnemyMainUnits && effect->Range != EffectRange::EnemySide)
        addEffect(key, effect->Target);
}

void ClientHeroInfo::addEffect(HeroEffectHashKey key, EffectTarget target)
{
    if (target == EffectTarget::Heroes || target == EffectTarget::HeroesAndSoldiers)
        m_heroEffects.push_back(key);
    if (target == EffectTarget::Soldiers || target == EffectTarget::HeroesAndSoldiers)
        m_soldierEffects.push_back(key);
}

void ClientHeroInfo::logicStateChanged()
{
    if (!isOwned)
        return;

    EffectTotals totals(EffectTarget::Heroes, heroLimit);
    totals.add(m_heroEffects);
    if (ownHero)
        totals.add(CLogicStateManager::singleton()->getEffectListByTargetType(EffectTarget::Heroes));
    totals.add(soldier.getEffectByTargetType(EffectTarget::Heroes));

    attackEx = totals.applyTo(EffectTotals::Attack, attack);
    attackSpeedEx = totals.applyTo(EffectTotals::AttackSpeed, attackSpeed);
    soldierMaxAmountEx = totals.applyTo(EffectTotals::SoldierCapacity, soldierMaxAmount);

    // The soldiers are folded before the next two lines read their maxima. The two sides are
    // summed: 300 from the soldiers and 200 from the hero give 500.
    soldier.logicStateChanged(m_soldierEffects);
    maxEffect121 = soldier.maxEffect121 + totals.maxEffect121();
    maxEffect122 = soldier.maxEffect122 + totals.maxEffect122();
}
