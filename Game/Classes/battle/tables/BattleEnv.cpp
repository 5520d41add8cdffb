/*
 * Holds the one set of battle tables and answers look-ups in it. The constructor loads the groups
 * in the order of `BattleConfigType`, through the same switch that `reload` uses for a single
 * group. The plain getters search one table by key and hand out a pointer to the row, while those
 * for equipment effects chain several look-ups and fall back to 0 or an empty list. Rows are
 * handed out in place, not copied, so clearing a group ends all pointers into it.
 */
#include "battle/tables/BattleEnv.h"

namespace battle {
namespace {

// Serves ordered and hashed tables alike. The pointer stays valid while other rows are added, and
// until its own row is erased.
template <typename Table>
const typename Table::mapped_type* findRow(const Table& table, const typename Table::key_type& key)
{
    const auto row = table.find(key);
    return row != table.end() ? &row->second : nullptr;
}

} // namespace

BattleEnv& BattleEnv::instance()
{
    // Built by the first call, which therefore takes as long as loading all the tables; another
    // thread that calls meanwhile waits for it.
    static BattleEnv env;
    return env;
}

// A constructor returns nothing, so the outcome is kept in `m_loaded`; a failed load still leaves
// an instance to ask.
BattleEnv::BattleEnv()
{
    loadConfig();
}

bool BattleEnv::loadConfig()
{
    m_loaded = true;
    // Groups are loaded by their number, so Campaign must stay the last enumerator and the numbers
    // must have no gaps. The flag also ends the loop: if Hero, number 2, fails, groups 3 to 13 are
    // not tried.
    for (int group = 0; m_loaded && group <= static_cast<int>(BattleConfigType::Campaign); ++group) {
        m_loaded = loadGroup(static_cast<BattleConfigType>(group));
    }
    return m_loaded;
}

// Clears first, so that rows the new file no longer has do not linger. The answer concerns this
// group alone.
bool BattleEnv::reload(BattleConfigType group)
{
    clear(group);
    return loadGroup(group);
}

bool BattleEnv::loadGroup(BattleConfigType group)
{
    switch (group) {
    case BattleConfigType::Battle:
        return loadBattleConfig();
    case BattleConfigType::SkillEffect:
        return loadSkillEffectConfig();
    case BattleConfigType::Hero:
        return loadHeroConfig();
    case BattleConfigType::HeroSkill:
        return loadHeroSkillConfig();
    case BattleConfigType::Army:
        return loadArmyConfig();
    case BattleConfigType::ArmySkill:
        return loadArmySkillConfig();
    case BattleConfigType::Tower:
        return loadTowerConfig();
    case BattleConfigType::Trap:
        return loadTrapConfig();
    case BattleConfigType::StatusEffect:
        return loadStatusEffectConfig();
    case BattleConfigType::Soul:
        return loadSoulConfig();
    case BattleConfigType::Equip:
        return loadEquipConfig();
    case BattleConfigType::EquipValue:
        return loadEquipValue();
    case BattleConfigType::EquipExtraBuff:
        return loadEquipExtraBuff();
    // Three tables form this group, and the first that fails keeps the rest from being read.
    case BattleConfigType::Campaign:
        return loadPVEConfig() && loadPVEMonsterConfig() && loadPVEStarConfig();
    }
    // Reached only with a value outside the enumeration. As the switch has no default label, a
    // compiler can warn of a group without a case.
    return false;
}

void BattleEnv::clear(BattleConfigType group)
{
    switch (group) {
    case BattleConfigType::Battle:
        // The parsers append to a list, so filling one that still has entries would double them.
        // The plain numbers are left as they are.
        m_battleConfig.cityBattleResource.clear();
        m_battleConfig.dominionBattleResource.clear();
        m_battleConfig.anabasisBattleResource.clear();
        m_battleConfig.cityBattleTypes.clear();
        m_battleConfig.wildBattleTypes.clear();
        break;
    case BattleConfigType::SkillEffect:
        m_skillEffects.clear();
        break;
    case BattleConfigType::Hero:
        m_heroes.clear();
        break;
    case BattleConfigType::HeroSkill:
        m_heroSkills.clear();
        break;
    case BattleConfigType::Army:
        m_armies.clear();
        break;
    case BattleConfigType::ArmySkill:
        m_armySkills.clear();
        break;
    case BattleConfigType::Tower:
        m_towers.clear();
        break;
    case BattleConfigType::Trap:
        m_traps.clear();
        break;
    case BattleConfigType::StatusEffect:
        m_statusEffects.clear();
        break;
    case BattleConfigType::Soul:
        m_souls.clear();
        break;
    case BattleConfigType::Equip:
        m_equips.clear();
        // Goes together with the rows, or `getEquipID` would answer ids that `getEquipConfigInfo`
        // no longer finds.
        m_equipIdsByTypeAndQuality.clear();
        break;
    case BattleConfigType::EquipValue:
        m_equipValues.clear();
        break;
    case BattleConfigType::EquipExtraBuff:
        m_extraBuffs.clear();
        break;
    case BattleConfigType::Campaign:
        m_stages.clear();
        m_stageCounts.clear();
        m_campaignEnemies.clear();
        m_starRewards.clear();
        m_starRule.clear();
        break;
    }
}

const SkillEffectConfigInfo* BattleEnv::getSkillEffectConfigInfo(uint32_t id) const
{
    return findRow(m_skillEffects, id);
}

const HeroSkillConfigInfo* BattleEnv::getHeroSkillConfigInfo(uint32_t id) const
{
    return findRow(m_heroSkills, id);
}

const ArmySkillConfigInfo* BattleEnv::getArmySkillConfigInfo(uint32_t id) const
{
    return findRow(m_armySkills, id);
}

const StatusEffectConfigInfo* BattleEnv::getStatusEffectConfigInfo(uint32_t id) const
{
    return findRow(m_statusEffects, id);
}

const HeroConfigInfo* BattleEnv::getHeroConfigInfo(uint32_t id) const
{
    return findRow(m_heroes, id);
}

const ArmyConfigInfo* BattleEnv::getArmyConfigInfo(uint32_t id) const
{
    return findRow(m_armies, id);
}

const TowerFunCfg* BattleEnv::getTowerConfigInfo(int16_t level) const
{
    return findRow(m_towers, level);
}

const TrapConstructorCostInfo* BattleEnv::getTrapConfigInfo(uint32_t id) const
{
    return findRow(m_traps, id);
}

const SoulConfigInfo* BattleEnv::getSoulConfigInfo(uint32_t id) const
{
    return findRow(m_souls, id);
}

const EquipConfigInfo* BattleEnv::getEquipConfigInfo(uint32_t id) const
{
    return findRow(m_equips, id);
}

const EquipExtraBuff* BattleEnv::getEquipExtraBuff(uint32_t id) const
{
    return findRow(m_extraBuffs, id);
}

const EquipValueInfo* BattleEnv::getEquipValueInfo(uint32_t id) const
{
    return findRow(m_equipValues, id);
}

const PVELengthConfig* BattleEnv::getPVELengthConfig(uint32_t stageId) const
{
    return findRow(m_stages, stageId);
}

const PVEMonsterConfig* BattleEnv::getPVEMonsterConfig(uint32_t id) const
{
    return findRow(m_campaignEnemies, id);
}

const PVEStarConfig* BattleEnv::getPVEStarConfig(uint32_t chapter) const
{
    return findRow(m_starRewards, chapter);
}

uint32_t BattleEnv::getMaxChapterNum(uint32_t chapter) const
{
    // The table holds plain counts, so an unknown chapter can be answered with 0 instead of a null
    // pointer.
    const uint32_t* count = findRow(m_stageCounts, chapter);
    return count != nullptr ? *count : 0;
}

// Goes through `instance()` because it is static, so a first call here loads the tables. The type
// is looked up before the level, and a miss in either gives 0.
float BattleEnv::getArmySinglePower(uint32_t armyId, uint32_t level)
{
    const ArmyConfigInfo* army = instance().getArmyConfigInfo(armyId);
    const ArmyConfigInfo::Level* row = army != nullptr ? entryForLevel(army->levels, level) : nullptr;
    return row != nullptr ? row->power : 0.0f;
}

uint32_t BattleEnv::getEquipID(int32_t typeId, int32_t quality) const
{
    // The braces build the pair that keys this index; a combination without an entry gives 0.
    const uint32_t* id = findRow(m_equipIdsByTypeAndQuality, {typeId, quality});
    return id != nullptr ? *id : 0;
}

const IdList& BattleEnv::getEquipEffectList(uint32_t extraBuffId) const
{
    // Static because a reference to it is returned, which must outlive the call.
    static const IdList kNone;
    const EquipExtraBuff* buff = getEquipExtraBuff(extraBuffId);
    return buff != nullptr ? buff->effectIds : kNone;
}

// Takes the first value of the level: {5, 8} gives 5. An unknown id, an unknown level and an empty
// list all give 0.
int32_t BattleEnv::getEquipEffectValue(uint32_t id, int32_t level) const
{
    const std::vector<int32_t>& values = getEquipEffectValueEx(id, level);
    return values.empty() ? 0 : values.front();
}

const std::vector<int32_t>& BattleEnv::getEquipEffectValueEx(uint32_t id, int32_t level) const
{
    static const std::vector<int32_t> kNone;
    const EquipValueInfo* effect = getEquipValueInfo(id);
    // The level must match exactly: with entries for levels 1 and 3, level 2 gives the empty list.
    const std::vector<int32_t>* values = effect != nullptr ? findRow(effect->levels, level) : nullptr;
    return values != nullptr ? *values : kNone;
}

// Goes from buff ids to effect ids to rows, and keeps order and duplicates. If buff 7 lists
// effects 1 and 2 and buff 9 lists effect 2, the result for 7 and 9 is the rows of 1, 2 and 2.
std::vector<const EquipValueInfo*> BattleEnv::getEquipEffects(const EquipConfigInfo& equip,
                                                              const IdList& extraAttrs) const
{
    // A copy, since the ids of the equipment's row are appended to it and the caller's list must
    // stay unchanged.
    IdList buffIds = extraAttrs;
    buffIds.insert(buffIds.end(), equip.attribIds.begin(), equip.attribIds.end());
    buffIds.insert(buffIds.end(), equip.exclusiveIds.begin(), equip.exclusiveIds.end());

    std::vector<const EquipValueInfo*> effects;
    for (const uint32_t buffId : buffIds) {
        for (const uint32_t effectId : getEquipEffectList(buffId)) {
            // Effects without a row are skipped, so the result holds no null pointers; an unknown
            // buff adds nothing, as its effect list is empty.
            if (const EquipValueInfo* effect = getEquipValueInfo(effectId)) {
                effects.push_back(effect);
            }
        }
    }
    return effects;
}

} // namespace battle
