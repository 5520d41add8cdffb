#include "base/Unbuilt.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"

CWorkerManger* CWorkerManger::singleton()
{
    UNBUILT();
    static CWorkerManger instance;
    return &instance;
}

COpenAreaManager* COpenAreaManager::singleton()
{
    UNBUILT();
    static COpenAreaManager instance;
    return &instance;
}

CBuildingDataManager* CBuildingDataManager::singleton()
{
    UNBUILT();
    static CBuildingDataManager instance;
    return &instance;
}

int CBuildingDataManager::getHighestLvl(BuildingType) const
{
    UNBUILT();
    return 0;
}
