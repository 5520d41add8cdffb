/*
 * Calls for city tips, science, building commands and area opening end here: each body logs
 * through UNBUILT() and returns. No message is sent and no manager state is filled in, whatever
 * the arguments.
 */
#include "UI/city/scene/CBuildingModel.h"
#include "base/Unbuilt.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"
#include "data/science/CScienceManager.h"

void CMainTips::init()
{
    UNBUILT();
}

void COpenAreaManager::init()
{
    UNBUILT();
}

void CScienceManager::init()
{
    UNBUILT();
}

void CScienceManager::OnGameReloaded()
{
    UNBUILT();
}

void CScienceManager::calculateState()
{
    UNBUILT();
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

void COpeatorBuilding::init()
{
    UNBUILT();
}

void COpeatorBuilding::command(BuildingOpearteType, int) const
{
    UNBUILT();
}

// The answer is 0 before and after calculateState(), since that method stores no time for this one
// to read.
int CScienceManager::getEndingTime() const
{
    UNBUILT();
    return 0;
}

void CScienceManager::sendMsgCompleteByTimeOver()
{
    UNBUILT();
}

void COpenAreaManager::sendOpenAreaOpen(int)
{
    UNBUILT();
}

void COpenAreaManager::sendGoldOpenArea(int)
{
    UNBUILT();
}
