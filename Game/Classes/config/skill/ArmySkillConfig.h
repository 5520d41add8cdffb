#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

struct ArmySkillLvInfo {
    /// The description with this level's values.
    std::string getInfoText() const;
    std::string getSimpleInfoText() const;
    /// The description of the step to the next level.
    std::string getUpInfoText() const;

    int LV = 0;
    std::string Info;
    std::string SimpleInfo;
    std::string UpInfo;
    int Power = 0;
    int BuffID = 0;
    /// The hero's star, the building's level and the resources needed to rise from this level.
    int UpStarNeed = 0;
    int UpNeedLV = 0;
    std::vector<IDValue> UpNeedResource;
    /// Buff-effect ids.
    std::vector<int> CulEffect;
    std::vector<std::string> ShowVariable;
    std::vector<std::string> ShowUpVariable;
};

struct ArmySkillCfgInfo {
    int ID = 0;
    std::string Name;
    std::string Icon;
    std::vector<ArmySkillLvInfo> levels;
};

/// The skills of the soldiers that a hero leads.
class ArmySkillConfig : public Table<ArmySkillConfig> {
public:
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/armyskill.xml";

    ArmySkillConfig() { _loadConfigFile(); }

    /// Replaces every row.
    bool initialize();

    const ArmySkillCfgInfo* getSkillInfo(int id) const { return findRow(m_skills, id); }
    const ArmySkillLvInfo* getSkillLvInfo(int id, int level) const
    {
        return rowAtLevel(findRowOrEmpty(m_skills, id).levels, level);
    }
    int getSkillMaxLv(int id) const { return static_cast<int>(findRowOrEmpty(m_skills, id).levels.size()); }
    /// Also true for a skill that is not learnt yet (level 0), as it cannot be raised either.
    bool skillIsMaxLevel(int id, int level) const { return level <= 0 || level >= getSkillMaxLv(id); }
    bool skillCanLevelUp(int id, int level, int star) const;

private:
    bool _loadConfigFile();

    std::map<int, ArmySkillCfgInfo> m_skills;
};
