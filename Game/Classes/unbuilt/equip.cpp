#include "base/Unbuilt.h"
#include "data/equip/CEquipDataManager.h"

CEquipDataManager* CEquipDataManager::singleton()
{
    UNBUILT();
    static CEquipDataManager instance;
    return &instance;
}
