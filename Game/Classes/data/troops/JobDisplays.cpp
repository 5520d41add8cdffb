/*
 * Passes a change in a job's progress on to the screens that show it. No state is held: each
 * function looks its targets up again on every call, so a dialog may open or close between two
 * calls.
 */
#include "data/troops/JobDisplays.h"

#include "UI/city/main/CMainUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainTips.h"

namespace jobDisplays {

void refreshBuildings(BuildingType type)
{
    CBuildingDataManager::singleton()->showbuildingByType(type);
    CMainTips::singleton()->refreshEvent();
}

void refreshCity(BuildingType type)
{
    refreshBuildings(type);
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->showWorkers();
}

void refreshSpeedUp(itemSpeedUpType job)
{
    if (CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog())
        dialog->updateUI(job, 0, false);
}

void closeSpeedUp(itemSpeedUpType job)
{
    if (CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog())
        dialog->destoryCloseUI(job, 0);
}

} // namespace jobDisplays
