#pragma once

#include "config/enums/BuildingType.h"

/// The city's buildings.
class CBuildingDataManager {
public:
    static CBuildingDataManager* singleton();

    int getHighestLvl(BuildingType type) const;
};
