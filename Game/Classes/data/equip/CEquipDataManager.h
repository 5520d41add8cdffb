#pragma once

/// The player's equipment.
class CEquipDataManager {
public:
    static CEquipDataManager* singleton();
};
