/*
 * Loads the soldiers' skills with their levels from XML and answers whether a skill can rise. One
 * List row becomes one level, whose text getters later fill its descriptions through
 * formatSkillText. A skill's maximum level is the number of List rows read for it.
 */
#include "config/skill/ArmySkillConfig.h"

#include "config/TableLists.h"
#include "config/skill/SkillText.h"

namespace {

ArmySkillLvInfo readLevel(TableRow row)
{
    ArmySkillLvInfo level;
    row.read("LV", level.LV);
    row.read("Info", level.Info);
    row.read("SimpleInfo", level.SimpleInfo);
    row.read("UpInfo", level.UpInfo);
    row.read("Power", level.Power);
    row.read("BuffID", level.BuffID);
    row.read("UpStarNeed", level.UpStarNeed);
    row.read("UpNeedLV", level.UpNeedLV);
    level.UpNeedResource = readIdValues(row, "UpNeedResource");
    row.read("CulEffect", level.CulEffect);
    level.ShowVariable = readFilledTexts(row, "ShowVariable");
    level.ShowUpVariable = readFilledTexts(row, "ShowUpVariable");
    return level;
}

} // namespace

std::string ArmySkillLvInfo::getInfoText() const
{
    return formatSkillText(Info, ShowVariable);
}

std::string ArmySkillLvInfo::getSimpleInfoText() const
{
    return formatSkillText(SimpleInfo, ShowVariable);
}

std::string ArmySkillLvInfo::getUpInfoText() const
{
    return formatSkillText(UpInfo, ShowVariable, ShowUpVariable);
}

bool ArmySkillConfig::initialize()
{
    // Levels are appended to a skill, so reading again without this would list each level twice.
    m_skills.clear();
    return _loadConfigFile();
}

bool ArmySkillConfig::_loadConfigFile()
{
    const TableFile file(CONFIG_FILE_PATH, "_loadConfigFile");
    const std::string imagePath = file.root().text("ImagePath");
    for (const TableRow row : file.rows("Armyskill")) {
        int id = 0;
        if (!row.read("ID", id)) {
            continue;
        }
        ArmySkillCfgInfo& skill = m_skills[id];
        skill.ID = id;
        skill.Name = row.text("Name");
        skill.Icon = imagePath + row.text("Icon");
        for (const TableRow level : row.children("List")) {
            skill.levels.push_back(readLevel(level));
        }
    }
    return static_cast<bool>(file.root());
}

bool ArmySkillConfig::skillCanLevelUp(int id, int level, int star) const
{
    // The maximum test must come first: it turns away level 0 and unknown skills, whose maximum is
    // 0, before the level's row is dereferenced. With 10 levels, only 1 to 9 reach the star test.
    // UpNeedLV and UpNeedResource are not tested here.
    return !skillIsMaxLevel(id, level) && star >= getSkillLvInfo(id, level)->UpStarNeed;
}
