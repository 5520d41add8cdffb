/*
 * Clicks, lookups and requests on city buildings log through UNBUILT(), and the queries then
 * answer with a fixed "nothing there" value. The index or type passed in does not affect the
 * answer.
 */
#include "base/Unbuilt.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpenAreaManager.h"

void CMainCityBuilding::onClickEvent()
{
    UNBUILT();
}

void CMainCityBuilding::realClick(bool)
{
    UNBUILT();
}

void CMainCityBuilding::showBuilding(engine::Widget*)
{
    UNBUILT();
}

// The four reference arguments are not written, so a caller that passes 0, 0, 0 and 0 still has
// those values afterwards.
LevelUpTipKind CMainCityBuilding::getLevelUpTip(int&, int&, float&, float&) const
{
    UNBUILT();
    return LevelUpTipKind::None;
}

void CMainCityBuilding::modifyOperation(OpearteAction&, tModelPopMenuInfo&) const
{
    UNBUILT();
}

bool CMainCityBuilding::isHaveTimeCounter() const
{
    UNBUILT();
    return false;
}

// Callers must test for null before using the result.
CMainCityBuilding* CBuildingDataManager::getBuilding(int)
{
    UNBUILT();
    return nullptr;
}

void CBuildingDataManager::showBuilding(int)
{
    UNBUILT();
}

void CBuildingDataManager::putEditIndex(int)
{
    UNBUILT();
}

bool CBuildingDataManager::getBuildingCanLevelUp(int)
{
    UNBUILT();
    return false;
}

void CBuildingDataManager::sendCollect(int)
{
    UNBUILT();
}

// Compare the result with kNoSlot before using it as an index.
int CBuildingDataManager::getEmtpyIndexByBuildingType(BuildingType)
{
    UNBUILT();
    return kNoSlot;
}

int CBuildingDataManager::getAllHostpitalCapWithEffect() const
{
    UNBUILT();
    return 0;
}

void COpenAreaManager::sendOpenAreaOpen(int)
{
    UNBUILT();
}

void COpenAreaManager::sendGoldOpenArea(int)
{
    UNBUILT();
}
