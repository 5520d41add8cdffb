#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <vector>

/// What it takes to reach one level of a building.
struct LevelUpInfo {
    int level = 0;
    /// Seconds.
    int requirement_time = 0;
    bool requirement_worker = false;
    int remove_time = 0;
    /// What this level adds to the player's power.
    int power = 0;
    /// Resource and amount.
    std::vector<NumberValue> requirement_money;
    /// Building type and level.
    std::vector<NumberValue> requirement_build_level;
    /// Building type and count.
    std::vector<NumberValue> requirement_build_num;
    /// Item id and count.
    std::vector<NumberValue> requirement_item;
};

/// The cost and the conditions of building and upgrading, by building type and level.
class CBuildingLevelUpConfig : public Table<CBuildingLevelUpConfig> {
public:
    CBuildingLevelUpConfig() { init(); }

    const LevelUpInfo* getBuildInfo(BuildingType type, int level) const { return rowAtLevel(m_levels, type, level); }
    const std::vector<LevelUpInfo>* getBuildingAllInfo(BuildingType type) const { return findRow(m_levels, type); }
    /// What the type's last row calls its level; 0 for an unknown type.
    int getMaxLevel(BuildingType type) const;
    bool isBuildingCanRemove(BuildingType type) const { return findValue(m_typeRules, type).could_remove > 0; }

    /// The level of `type` that a row asks for; 0 when it asks for none.
    static int getBuildRequirelvlFromInfo(const LevelUpInfo* info, BuildingType type);

private:
    struct TypeRules {
        int max_count = 0;
        int could_remove = 0;
    };

    void init();

    std::map<BuildingType, TypeRules> m_typeRules;
    std::map<BuildingType, std::vector<LevelUpInfo>> m_levels;
};
