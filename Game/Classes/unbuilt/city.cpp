#include "UI/city/scene/CBuildingModel.h"
#include "base/Unbuilt.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"
#include "data/science/CScienceManager.h"

void CBuildingDataManager::init()
{
    UNBUILT();
}

void CMainTips::init()
{
    UNBUILT();
}

void COpenAreaManager::init()
{
    UNBUILT();
}

void CWorkerManger::init()
{
    UNBUILT();
}

void CScienceManager::init()
{
    UNBUILT();
}

void CBuildingDataManager::OnGameReloaded()
{
    UNBUILT();
}

void CWorkerManger::OnGameReloaded()
{
    UNBUILT();
}

void CScienceManager::OnGameReloaded()
{
    UNBUILT();
}

void CBuildingDataManager::calculateState()
{
    UNBUILT();
}

void CScienceManager::calculateState()
{
    UNBUILT();
}

CMainCityBuilding::~CMainCityBuilding()
{
    UNBUILT();
}

int CBuildingDataManager::getHighestLvl(BuildingType) const
{
    UNBUILT();
    return 0;
}

void CMainTips::refreshUI(MainTipType, const MainTipsData*)
{
    UNBUILT();
}

void CMainTips::onMainPlayerAttrChange(AttributeNumber)
{
    UNBUILT();
}

void CMainTips::onMainPlayerExtraAttr(ExtraAttributeNumber)
{
    UNBUILT();
}

CMainCityBuilding* CBuildingDataManager::getBuildingByType(BuildingType)
{
    UNBUILT();
    return nullptr;
}

void CBuildingDataManager::showbuildingByType(BuildingType)
{
    UNBUILT();
}

void CBuildingDataManager::showBuildingInRepair()
{
    UNBUILT();
}

void CBuildingDataManager::showHelpBuilding()
{
    UNBUILT();
}

void CBuildingDataManager::showAllResourceBuilding()
{
    UNBUILT();
}

void COpeatorBuilding::init()
{
    UNBUILT();
}

void COpeatorBuilding::command(BuildingOpearteType, int) const
{
    UNBUILT();
}
