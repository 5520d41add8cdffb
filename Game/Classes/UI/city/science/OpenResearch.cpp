/*
 * Opens the research screen for the city's research building, whose client info supplies the level
 * shown there.
 */
#include "UI/city/science/OpenResearch.h"

#include "UI/city/science/CScienceMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "data/city/CBuildingDataManager.h"

CScienceMainUI* openResearch()
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Research);
    if (!building) {
        CSystemTip::showTid("attackui_shortbattlenum_noscience");
        return nullptr;
    }
    CScienceMainUI::showUI(false, {building->getIndex(), building->getClientInfo()});
    // Asked for only after showUI, which puts the dialog up.
    return CScienceMainUI::_getDialog();
}
