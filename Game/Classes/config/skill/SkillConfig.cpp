/*
 * Loads the heroes' skills from XML, one entry per ID with its levels in file order, and tracks
 * the longest icon path on the way. A level's text getters hand its text id and values to
 * formatSkillText, which pairs ShowVariable and ShowUpVariable by position.
 */
#include "config/skill/SkillConfig.h"

#include "config/TableLists.h"
#include "config/skill/SkillText.h"

#include <algorithm>

namespace {

SkillLvCfg readLevel(TableRow row)
{
    SkillLvCfg level;
    row.read("LV", level.LV);
    row.read("Info", level.Info);
    row.read("UpInfo", level.UpInfo);
    row.read("Power", level.Power);
    row.read("Rage", level.Rage);
    row.read("skillai", level.skillai);
    row.read("cd", level.cd);
    row.read("Type", level.Type);
    row.read("Trigger", level.Trigger);
    row.read("Exp", level.Exp);
    row.read("CulEffect", level.CulEffect);
    level.ShowVariable = readAllTexts(row, "ShowVariable");
    level.ShowUpVariable = readAllTexts(row, "ShowUpVariable");
    return level;
}

} // namespace

std::string SkillLvCfg::getInfoText() const
{
    return formatSkillText(Info, ShowVariable);
}

std::string SkillLvCfg::getUpInfoText() const
{
    return formatSkillText(UpInfo, ShowVariable, ShowUpVariable);
}

bool SkillConfig::initialize()
{
    m_skills.clear();
    // The loader only raises this, so a leftover length would outlive the icon it was measured on.
    m_longestIconName = 0;
    return _loadConfig();
}

bool SkillConfig::_loadConfig()
{
    const TableFile file(SC_CONFIG_PATH, "_loadConfig");
    const std::string imagePath = file.root().text("ImagePath");
    for (const TableRow row : file.rows("Skill")) {
        const int id = row.integer("ID");
        SkillCfgInfo& skill = m_skills[id];
        skill.ID = id;
        skill.Name = row.text("Name");
        skill.Icon = imagePath + row.text("Icon");
        // Measured with the image path in front, as the icon is stored.
        m_longestIconName = std::max(m_longestIconName, skill.Icon.size());
        skill.Sound = row.integer("Sound");
        skill.Effect = row.integer("Effect");
        skill.HitEffect = row.integer("HitEffect");
        skill.Projectile = row.integer("Projectile");
        skill.ProjectileSpeed = row.integer("ProjectileSpeed");
        skill.TeamShow = row.text("TeamShow");
        for (const TableRow level : row.children("List")) {
            skill.levels.push_back(readLevel(level));
        }
        // getSkillMaxLv answers from this field and not from the list, so it is set once the last
        // level is in.
        skill.levelCount = static_cast<int>(skill.levels.size());
    }
    return static_cast<bool>(file.root());
}
