/*
 * Loads one XML file into two maps, first the activity rows and then the target rows, both keyed
 * by the row's own id.
 */
#include "config/event/CActivityIconConfig.h"

#include "config/TableReader.h"

void CActivityIconConfig::loadConfig()
{
    const TableFile file("resource/xml/activity_icon.xml");
    for (const TableRow row : file.root().child("activity_type").childrenFrom("List")) {
        // The id is read as unsigned for the key and again into the int field. A repeated id
        // writes into the same entry.
        Stu_Activity_Cfg_Info& activity = m_activities[row.get<unsigned>("ActivityID")];
        row.read("ActivityID", activity.ActivityID);
        row.read("Icon", activity.Icon);
        row.read("ListIcon", activity.ListIcon);
        row.read("NameTid", activity.NameTid);
        row.read("HelpTid", activity.HelpTid);
    }
    for (const TableRow row : file.root().child("activity_target").childrenFrom("List")) {
        Stu_Activity_Target_Cfg_Info& target = m_targets[row.get<unsigned>("TargetID")];
        row.read("TargetID", target.TargetID);
        row.read("Icon", target.Icon);
        row.read("NameTid", target.NameTid);
        row.read("DescribeTid", target.DescribeTid);
    }
}
