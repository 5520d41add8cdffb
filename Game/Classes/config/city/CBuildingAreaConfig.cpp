/*
 * Loads the city's building slots and the areas that open them from two sections of one table.
 * Slots and areas are kept in separate maps, linked only by the slot numbers that each area lists.
 * Questions about one slot go to the slot map, while building limits and the search for a slot's
 * area go to the area map.
 */
#include "config/city/CBuildingAreaConfig.h"

#include "config/TableReader.h"

#include <algorithm>

void CBuildingAreaConfig::init()
{
    const TableFile file("resource/xml/build_area.xml");
    for (const TableRow row : file.root().child("empty_area").children()) {
        readSlot(row);
    }
    for (const TableRow row : file.root().child("open_area").children()) {
        const openArea area{
            .home_town_lvl = row.integer("home_town_lvl"),
            .area_id = row.integers("area_id"),
            .cost = row.pairs("cost"),
            .res_build_num = row.pairs("res_build_num"),
            .tip_tid = row.get<SSString>("tip_tid"),
        };
        // The first row of an areaIndex stays and a later one is dropped whole, unlike a repeated
        // slot, whose rows are merged.
        m_areas.try_emplace(row.integer("areaIndex"), area);
    }
}

/// A repeated slot keeps its first row's types and takes its last row's level; any row makes it movable.
void CBuildingAreaConfig::readSlot(TableRow row)
{
    const auto [entry, isNew] = m_slots.try_emplace(row.integer("index"));
    Slot& slot = entry->second;
    if (isNew) {
        for (const int type : row.integers("allow_build")) {
            slot.accepted.push_back(static_cast<BuildingType>(type));
        }
    }
    slot.movable = slot.movable || row.integer("if_move") > 0;
    slot.unlockLevel = row.integer("city_lv_limit");
}

const std::vector<BuildingType>* CBuildingAreaConfig::getBuildVec(int slot) const
{
    const Slot* found = findRow(m_slots, slot);
    return found ? &found->accepted : nullptr;
}

int CBuildingAreaConfig::getBuildMaxNum(int highestArea, BuildingType type) const
{
    const openArea* row = getOpenArea(highestArea);
    if (!row)
        return 0;
    int allowed = 0;
    for (const auto& [buildingType, count] : row->res_build_num) {
        if (buildingType == static_cast<int>(type))
            allowed = count;
    }
    return allowed;
}

int CBuildingAreaConfig::getOpenIndex(int slot) const
{
    int highest = kNoArea;
    for (const auto& [index, area] : m_areas) {
        if (std::find(area.area_id.begin(), area.area_id.end(), slot) != area.area_id.end()) {
            // The map runs in ascending order of index, so the last match is the highest: a slot
            // listed by areas 2 and 5 gives 5. Stopping at the first match would give 2.
            highest = index;
        }
    }
    return highest;
}
