/*
 * Keeps display data for activities and for their targets in two separate maps, so the two kinds
 * of id may overlap. The constructor fills both through loadConfig, which is private and has no
 * other caller, so the maps stay unchanged afterwards and the look-ups hand out const pointers
 * into them.
 */
#pragma once

#include "config/Table.h"

#include <string>
#include <unordered_map>

struct Stu_Activity_Cfg_Info {
    int ActivityID = 0;
    std::string Icon;
    std::string ListIcon;
    std::string NameTid;
    std::string HelpTid;
};

struct Stu_Activity_Target_Cfg_Info {
    int TargetID = 0;
    std::string Icon;
    std::string NameTid;
    std::string DescribeTid;
};

/// The icons and texts of the events that the server runs, and of their score targets.
class CActivityIconConfig : public Table<CActivityIconConfig> {
public:
    CActivityIconConfig() { loadConfig(); }

    const Stu_Activity_Cfg_Info* getActivityCfgInfo(unsigned activityId) const
    {
        return findRow(m_activities, activityId);
    }
    const Stu_Activity_Target_Cfg_Info* getActivityTargetCfgInfo(unsigned targetId) const
    {
        return findRow(m_targets, targetId);
    }

private:
    void loadConfig();

    std::unordered_map<unsigned, Stu_Activity_Cfg_Info> m_activities;
    std::unordered_map<unsigned, Stu_Activity_Target_Cfg_Info> m_targets;
};
