#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

struct SkillLvCfg {
    /// The description with this level's values.
    std::string getInfoText() const;
    /// The description of the step to the next level.
    std::string getUpInfoText() const;

    int LV = 0;
    std::string Info;
    std::string UpInfo;
    int Power = 0;
    int Rage = 0;
    int skillai = 0;
    int cd = 0;
    int Type = 0;
    int Trigger = 0;
    int Exp = 0;
    /// Buff-effect ids.
    std::vector<int> CulEffect;
    std::vector<std::string> ShowVariable;
    std::vector<std::string> ShowUpVariable;
};

struct SkillCfgInfo {
    int ID = 0;
    std::string Name;
    std::string Icon;
    int Sound = 0;
    int Effect = 0;
    int HitEffect = 0;
    int Projectile = 0;
    int ProjectileSpeed = 0;
    int levelCount = 0;
    std::string TeamShow;
    std::vector<SkillLvCfg> levels;
};

/// The heroes' own skills, as the hero screens show them.
class SkillConfig : public Table<SkillConfig> {
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/skill.xml";

    SkillConfig() { _loadConfig(); }

    /// Replaces every row.
    bool initialize();

    const SkillCfgInfo* getSkillInfo(int id) const { return findRow(m_skills, id); }
    const SkillLvCfg* getSkillLvInfo(int id, int level) const
    {
        return rowAtLevel(findRowOrEmpty(m_skills, id).levels, level);
    }
    int getSkillMaxLv(int id) const { return findRowOrEmpty(m_skills, id).levelCount; }
    bool isSkillMaxLv(int id, int level) const { return level >= getSkillMaxLv(id); }
    /// The length of the longest icon name of the table: what a view that shows any skill's icon needs room for.
    size_t longestIconName() const { return m_longestIconName; }

private:
    bool _loadConfig();

    std::map<int, SkillCfgInfo> m_skills;
    size_t m_longestIconName = 0;
};
