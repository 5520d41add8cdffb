/*
 * Works out power figures from table keys and levels, without keeping any state of its own.
 * armyPower builds on heroPower, which in turn adds equipPower for each piece. A part whose table
 * row is missing adds nothing, while a missing hero row makes the whole hero worth 0. Sums stay in
 * double until the last step, so fractions from several parts can add up.
 */
#include "config/hero/HeroPower.h"

#include "base/Saturate.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/SoulConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/troop/MarchRules.h"
#include "config/troop/SoldierConfig.h"

#include <cmath>

namespace {

constexpr double kWholeRatio = 10'000;

int powerOfAttribute(int id)
{
    const Stu_Equip_ExtraBuff* const attribute = HeroEquipConfig::singleton()->getEquipExtraBuffConfig(id);
    return attribute ? attribute->Power : 0;
}

// Pairs skills with levels by position and stops at the shorter list: three skills with two levels
// count only the first two.
double soldierSkillsPower(int32_t soldierId, std::span<const int32_t> levels)
{
    const SoldierCfgInfo* const soldier = SoldierConfig::singleton()->getSoldierCfgInfo(soldierId);
    if (!soldier)
        return 0;
    double total = 0;
    for (size_t index = 0; index < soldier->Skill.size() && index < levels.size(); ++index) {
        const int id = soldier->Skill[index].id;
        if (const ArmySkillLvInfo* const row = ArmySkillConfig::singleton()->getSkillLvInfo(id, levels[index]))
            total += row->Power;
    }
    return total;
}

} // namespace

int equipPower(const PowerPiece& piece)
{
    const Stu_Equip_Cfg* const row =
        piece.configId != 0 ? HeroEquipConfig::singleton()->getEquipConfig(piece.configId) : nullptr;
    if (!row)
        return 0;

    // The order of these operations decides the rounding.
    const CGlobalConfig* const rules = CGlobalConfig::singleton();
    // Ratios are in ten-thousandths, so 5000 means 0.5. With that ratio, a quality ratio of 2,
    // level 10 and a BeginPower of 100, the base is 100 + 0.5 * 20 = 110.
    const double perLevel = rules->EquipPowerLVRatio / kWholeRatio;
    const double levels = rules->getEquipQualityRatio(row->PowerQuality) * piece.level;
    // The base goes through saturate before any attribute is added, and the sum goes through it
    // again on return.
    double power = saturate(row->BeginPower + perLevel * levels);

    power += powerOfAttribute(row->Exclusive_ID);
    for (const uint32_t id : piece.extraAttributes)
        power += powerOfAttribute(static_cast<int>(id));
    return saturate(power);
}

double heroPower(const HeroPowerParts& parts)
{
    const HeroCfgInfo* const hero = HeroConfig::singleton()->getHeroCfgInfoByID(parts.heroId);
    if (!hero)
        return 0;
    const CGlobalConfig* const rules = CGlobalConfig::singleton();
    // These factors are multiplied, so the hero's own part scales with his level; everything after
    // it is added on top.
    double total = rules->getHoerQualityRatio(hero->Quality) * rules->getHeorStarRatio(parts.star) *
                   rules->PowerLVRatio * parts.level;

    if (const SkillLvCfg* const skill = SkillConfig::singleton()->getSkillLvInfo(hero->Skill, parts.skillLevel))
        total += skill->Power;
    total += soldierSkillsPower(parts.soldierId, parts.soldierSkillLevels);
    for (const IDValue& soul : parts.souls) {
        // The soul's value serves as its level in the look-up.
        if (const SoulLvInfo* const row = SoulConfig::singleton()->getSoulLvInfo(soul.id, soul.value))
            total += row->Power;
    }
    for (const PowerPiece& piece : parts.pieces)
        total += equipPower(piece);
    return total;
}

int64_t armyPower(const HeroPowerParts& hero, int soldierLevel, int soldiers)
{
    const SoldierLvCfg* const soldier = SoldierConfig::singleton()->getSoldierLvCfgInfo(hero.soldierId, soldierLevel);
    // Only the hero's share is floored, before the soldiers are added: 1234.9 counts as 1234. An
    // unknown soldier level still leaves the hero's share.
    return static_cast<int64_t>(std::floor(heroPower(hero))) + (soldier ? soldiersTotal(soldier->Power, soldiers) : 0);
}
