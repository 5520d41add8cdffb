#pragma once

#include "config/Table.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <string>
#include <vector>

/// A feature that opens at a town-hall level.
struct BuildingTipsActive {
    int id = 0;
    int lv = 0;
    std::string icon;
    std::string tid;
};

/// What reaching one level of a building unlocks.
struct buildingTip {
    int level = 0;
    /// Ids of `BuildingTipsActive` rows.
    std::vector<int> active;
    std::vector<int> building;
    /// Kinds of `BuildingFlyTip` rows.
    std::vector<int> fly;
};

/// An icon that flies to the control of a newly opened feature.
struct BuildingFlyTip {
    int type = 0;
    int offset = 0;
    int page = -1;
    std::string icon;
    std::string csd;
    std::string name;
};

/// The hints that the city shows when a building reaches a level.
class CbuildingTipsConfig : public Table<CbuildingTipsConfig> {
public:
    CbuildingTipsConfig() { init(); }

    const buildingTip* getBuildingTip(BuildingType type, int level) const;
    const BuildingTipsActive* getActvie(int id) const { return findRow(m_active, id); }
    const BuildingFlyTip* getBuildFlyTip(int kind) const { return findRow(m_flyTips, kind); }
    /// The ids of the features that open at exactly this level, ascending.
    std::vector<int> getAllFlyTip(int level) const;

private:
    void init();

    std::map<int, BuildingTipsActive> m_active;
    std::map<BuildingType, std::map<int, buildingTip>> m_tips;
    std::map<int, BuildingFlyTip> m_flyTips;
};
