#pragma once

/// The city's buildings.
class CBuildingDataManager {
public:
    static CBuildingDataManager* singleton();
};
