#pragma once

#include "base/NumberValue.h"
#include "base/SSString.h"
#include "config/Table.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <vector>

class TableRow;

/// A group of slots that the player opens for a price.
struct openArea {
    int home_town_lvl = 0;
    /// The area's slots.
    std::vector<int> area_id;
    std::vector<NumberValue> cost;
    /// How many buildings of each type may stand while this is the latest area opened.
    std::vector<NumberValue> res_build_num;
    SSString tip_tid;
};

/// The city's ground: its building slots and the areas that they lie in.
class CBuildingAreaConfig : public Table<CBuildingAreaConfig> {
public:
    static constexpr int kNoArea = -1;

    CBuildingAreaConfig() { init(); }

    const openArea* getOpenArea(int areaIndex) const { return findRow(m_areas, areaIndex); }
    /// How many buildings of a type the city may hold while `highestArea` is the latest area opened: the last count
    /// that the area's row gives the type, 0 when the row or the type is missing. The building chooser offers a type
    /// only below it, and the server builds no more.
    int getBuildMaxNum(int highestArea, BuildingType type) const;
    /// The building types that a slot accepts; null for an unknown slot.
    const std::vector<BuildingType>* getBuildVec(int slot) const;
    /// The highest area that holds the slot, or `kNoArea`.
    int getOpenIndex(int slot) const;
    bool isCanMove(int slot) const { return findRowOrEmpty(m_slots, slot).movable; }
    /// The town-hall level that unlocks a slot.
    int getHomtTownLimit(int slot) const { return findRowOrEmpty(m_slots, slot).unlockLevel; }

private:
    struct Slot {
        std::vector<BuildingType> accepted;
        bool movable = false;
        int unlockLevel = 0;
    };

    void init();
    void readSlot(TableRow row);

    std::map<int, Slot> m_slots;
    std::map<int, openArea> m_areas;
};
