/*
 * Loads the upgrade table into two maps keyed by building type, one for the rules of a type and
 * one for its level rows in file order. The constructor runs the load, so every lookup works on
 * filled maps. The static helper needs no table: it searches the row that its caller hands in.
 */
#include "config/city/CBuildingLevelUpConfig.h"

#include "config/TableReader.h"

void CBuildingLevelUpConfig::init()
{
    const TableFile file("resource/xml/building_levelup_info.xml");
    for (const TableRow building : file.root().childrenFrom("item")) {
        const auto type = building.get<BuildingType>("build_Type");
        // If a type appears twice, the first rules stay, while the level rows of both entries end
        // up in one list.
        m_typeRules.try_emplace(type, TypeRules{building.integer("max_count"), building.integer("could_remove")});
        for (const TableRow row : building.children()) {
            m_levels[type].push_back({
                .level = row.integer("level"),
                .requirement_time = row.integer("requirement_time"),
                .requirement_worker = row.integer("requirement_worker") == 1,
                .remove_time = row.integer("remove_time"),
                .power = row.integer("power"),
                .requirement_money = row.pairs("requirement_money"),
                .requirement_build_level = row.pairs("requirement_build_level"),
                .requirement_build_num = row.pairs("requirement_build_num"),
                .requirement_item = row.pairs("requirement_item"),
            });
        }
    }
}

int CBuildingLevelUpConfig::getMaxLevel(BuildingType type) const
{
    const std::vector<LevelUpInfo>* levels = getBuildingAllInfo(type);
    // A list comes into being only with its first row, so `back()` has an element here. Rows are
    // not sorted: levels 1, 2, 3 in the file give 3.
    return levels ? levels->back().level : 0;
}

int CBuildingLevelUpConfig::getBuildRequirelvlFromInfo(const LevelUpInfo* info, BuildingType type)
{
    if (!info) {
        return 0;
    }
    for (const auto& [requiredType, level] : info->requirement_build_level) {
        // The first matching pair wins. With the pairs (3, 5) and (7, 2), asking for type 7 gives
        // 2.
        if (static_cast<BuildingType>(requiredType) == type) {
            return level;
        }
    }
    return 0;
}
