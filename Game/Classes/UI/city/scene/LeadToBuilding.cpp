/*
 * Picks a slot from the building data, starts the scroll to it and turns the scroll's seconds into
 * the delay before the tap. The delayed calls keep slot numbers, not pointers, and look up the
 * scene or building when they run.
 */
#include "UI/city/scene/LeadToBuilding.h"

#include "UI/city/scene/CMainCityUI.h"
#include "base/DelayCaller.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"

namespace city {

namespace {

int millisecondsOf(float seconds)
{
    // Fractions are cut off: 1.2345 seconds give 1234.
    return static_cast<int>(seconds * 1000);
}

} // namespace

float scrollToSlot(int slot)
{
    // Must start at 0, since a move that is turned away leaves it untouched.
    float seconds = 0;
    if (CMainCityUI* scene = CMainCityUI::_getDialog())
        scene->moveScrollViewToBuidling(seconds, slot, false);
    return seconds;
}

bool leadToFreeSlot(BuildingType type, BuildingType offered)
{
    const int slot = CBuildingDataManager::singleton()->getEmtpyIndexByBuildingType(type);
    if (slot == CBuildingDataManager::kNoSlot)
        return false;
    DelayCaller::callOnce(
        [slot, offered](int) {
            // The scene may have closed during the delay; the tap is then dropped, though true was
            // already returned.
            if (CMainCityUI* scene = CMainCityUI::_getDialog())
                scene->onClickBuildingCell(slot, offered);
        },
        millisecondsOf(scrollToSlot(slot)));
    return true;
}

bool leadToBuilding(BuildingType type, BuildingType offered)
{
    const int slot = CBuildingDataManager::singleton()->getHighestLvlBuidingIndex(type);
    if (slot == CBuildingDataManager::kNoSlot)
        return leadToFreeSlot(type, offered);
    // The building is looked up again once there: it may have gone in the meantime.
    DelayCaller::callOnce(
        [slot](int) {
            if (CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot))
                building->realClick(true);
        },
        millisecondsOf(scrollToSlot(slot)));
    return true;
}

} // namespace city
