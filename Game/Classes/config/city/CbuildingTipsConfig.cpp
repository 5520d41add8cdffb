/*
 * Loads three linked sets of hints: features by id, tips by building type and level, and flying
 * icons by kind. A tip stores only numbers, so a caller first finds the tip and then looks up its
 * features and icons one by one.
 */
#include "config/city/CbuildingTipsConfig.h"

#include "config/TableReader.h"

void CbuildingTipsConfig::init()
{
    const TableFile file("resource/xml/build_up_tip.xml");
    const TableRow root = file.root();
    for (const TableRow row : root.child("active").children()) {
        const int id = row.integer("id");
        m_active[id] = {id, row.integer("lv"), row.text("icon"), row.text("tid")};
    }
    for (const TableRow building : root.children("build_type")) {
        // This creates the entry of the type even if no level rows follow. The reference stays
        // valid while the outer map grows.
        std::map<int, buildingTip>& tips = m_tips[building.get<BuildingType>("id")];
        for (const TableRow row : building.children()) {
            const int level = row.integer("level");
            tips[level] = {level, row.integers("active"), row.integers("building"), row.integers("fly")};
        }
    }
    for (const TableRow row : root.child("fly_icon").children()) {
        // A fresh object for each row keeps values from leaking over from the row before.
        BuildingFlyTip tip;
        row.read("type", tip.type);
        row.read("offset", tip.offset);
        row.read("page", tip.page);
        row.read("icon", tip.icon);
        row.read("csd", tip.csd);
        row.read("name", tip.name);
        m_flyTips[tip.type] = tip;
    }
}

const buildingTip* CbuildingTipsConfig::getBuildingTip(BuildingType type, int level) const
{
    const auto* tips = findRow(m_tips, type);
    // Null means either an unknown type or a level without a tip of its own; no lower level is
    // tried.
    return tips ? findRow(*tips, level) : nullptr;
}

std::vector<int> CbuildingTipsConfig::getAllFlyTip(int level) const
{
    std::vector<int> ids;
    for (const auto& [id, entry] : m_active) {
        // The map is ordered by id, which makes the result ascending. If features 4 and 9 have
        // level 3, asking for 3 gives 4, 9, and a level that opens nothing gives an empty list.
        if (entry.lv == level) {
            ids.push_back(id);
        }
    }
    return ids;
}
