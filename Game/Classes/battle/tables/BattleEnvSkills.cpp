/*
 * Loads skill effects, hero skills, army skills and status effects, each into its own map through
 * storeIn. Hero and army skills have the same outer shape, so one template reads both and takes
 * the level reader as a parameter. Those level readers fill their own fields and then pass the
 * level to a common reader for the shared ones.
 */
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"
#include "battle/tables/TableElement.h"

namespace battle {
namespace {

// The value of AutoSkill that marks a skill as automatic; any other number, 1 or 3 for instance,
// leaves it not automatic.
constexpr uint32_t kAutomaticSkill = 2;

bool readGroup(const TableElement& element, SkillEffectConfigInfo& rule)
{
    std::vector<int32_t> numbers;
    if (!element.readOptional("GroupBuff", numbers)) {
        return false;
    }
    // The first number switches grouping on and the second is the group. "1,7" gives group 7, "1"
    // gives a group buff with id 0, and "0,7" gives no group buff with id 0. An absent attribute
    // acts like the last case.
    rule.isGroupBuff = !numbers.empty() && numbers[0] > 0;
    rule.groupId = rule.isGroupBuff && numbers.size() > 1 ? numbers[1] : 0;
    return true;
}

bool readTrigger(const TableElement& element, SkillEffectConfigInfo& rule)
{
    uint32_t timing = 0;
    uint32_t conditionKind = 0;
    // Both attributes hold two numbers: "time" the timing and probability, "trigger" the
    // condition's kind and value. The enum fields are assigned only after both have parsed.
    if (!parseNumbers(element.text("time"), timing, rule.probability) ||
        !parseNumbers(element.text("trigger"), conditionKind, rule.condition.value)) {
        return false;
    }
    rule.timing = static_cast<SkillEffectTimingType>(timing);
    rule.condition.kind = static_cast<SkillEffectConfigInfo::Condition::Kind>(conditionKind);
    rule.initiator = static_cast<SkillEffectConfigInfo::ContextUnit>(element.getUnsigned("initiator"));
    // Lower-case "target" is the unit the condition looks at. It is a different attribute from
    // "Target", which readSkillEffect stores in rule.target, as XML names are case-sensitive.
    rule.conditionTarget = static_cast<SkillEffectConfigInfo::ContextUnit>(element.getUnsigned("target"));
    return true;
}

bool readSkillEffect(const TableElement& element, SkillEffectConfigInfo& rule)
{
    rule.id = element.getUnsigned("ID");
    rule.type = static_cast<SkillEffectType>(element.getUnsigned("Type"));
    rule.target = static_cast<TargetKind>(element.getUnsigned("Target"));
    rule.range = static_cast<RangeKind>(element.getUnsigned("Range"));
    return element.readOptional("Value", rule.values) && readGroup(element, rule) &&
           element.readOptional("Limit", rule.limits) && readTrigger(element, rule);
}

// Reads the part common to hero and army skill levels. All three lists may be absent, but a
// malformed one fails the level.
bool readSkillLevel(const TableElement& element, SkillLevelInfo& level)
{
    level.level = element.getUnsigned("LV");
    level.power = element.getUnsigned("Power");
    return element.readOptional("SkillEffect", level.skillEffects) &&
           element.readOptional("CulEffect", level.culEffects) &&
           element.readOptional("SkillEffectRule", level.skillEffectRules);
}

bool readHeroSkillLevel(const TableElement& element, HeroSkillConfigInfo::HeroSkillLevelInfo& level)
{
    level.rage = element.getUnsigned("Rage");
    level.isAutomatic = element.getUnsigned("AutoSkill") == kAutomaticSkill;
    level.cd = element.getUnsigned("cd");
    level.exp = element.getUnsigned("Exp");
    return readSkillLevel(element, level);
}

bool readArmySkillLevel(const TableElement& element, ArmySkillConfigInfo::ArmySkillLevelInfo& level)
{
    level.upNeedLevel = element.getUnsigned("UpNeedLV");
    const char* resources = element.text("UpNeedResource");
    // The null test makes the cost optional, since parseIdAndAmountString rejects null.
    return (resources == nullptr || BattleEnv::parseIdAndAmountString(resources, level.upNeedResources)) &&
           readSkillLevel(element, level);
}

// Taking the level reader as a template argument leaves a function of just an element and a skill,
// the shape storeIn is given for the other tables too.
template <typename Skill, auto readLevel>
bool readSkill(const TableElement& element, Skill& skill)
{
    skill.id = element.getUnsigned("ID");
    skill.sendShow = element.getUnsigned("SendShow");
    skill.roundShow = element.getUnsigned("RoundShow");
    return element.readLevels("List", "LV", skill.levels, readLevel, TableElement::kMostByteLevels);
}

bool readStatusEffect(const TableElement& element, StatusEffectConfigInfo& rule)
{
    rule.id = element.getUnsigned("EffectID");
    rule.type = static_cast<SkillEffectType>(element.getUnsigned("Type"));
    // Read as signed, unlike the numbers around it, so a status effect can carry a negative value.
    rule.value = element.getInt("Value");
    rule.target = static_cast<TargetKind>(element.getUnsigned("Target"));
    rule.range = static_cast<RangeKind>(element.getUnsigned("Range"));
    rule.source = static_cast<uint8_t>(element.getUnsigned("Source"));
    return element.readOptional("Limit", rule.limits);
}

} // namespace

bool BattleEnv::loadSkillEffectConfig()
{
    return loadRows("skillbuff.xml", "BUFF", "buff", storeIn(m_skillEffects, readSkillEffect));
}

bool BattleEnv::loadHeroSkillConfig()
{
    // The root element and its rows are both called Skill; the first name is the root, the second
    // the row.
    return loadRows("skill.xml", "Skill", "Skill",
                    storeIn(m_heroSkills, readSkill<HeroSkillConfigInfo, readHeroSkillLevel>));
}

bool BattleEnv::loadArmySkillConfig()
{
    return loadRows("armyskill.xml", "Armyskill", "Armyskill",
                    storeIn(m_armySkills, readSkill<ArmySkillConfigInfo, readArmySkillLevel>));
}

bool BattleEnv::loadStatusEffectConfig()
{
    return loadRows("buff_effect.xml", "BuffEffect", "List", storeIn(m_statusEffects, readStatusEffect));
}

} // namespace battle
