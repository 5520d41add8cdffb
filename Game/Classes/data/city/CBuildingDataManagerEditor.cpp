// Moving buildings between slots: the player picks one, then the slot to swap it with; the swaps go to the server
// together when editing ends.

#include "data/city/CBuildingDataManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/windows/CLoadingManager.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

namespace {

constexpr int kSwapEffect = 1130;
/// Editing ends in a reset after this many swaps.
constexpr int kMostSwaps = 1000;

} // namespace

// Starting, cancelling and ending an edit all pass through here. It empties the swap list, so
// whatever still needs the swaps or the picked slot has to run first.
void CBuildingDataManager::resetEditor(bool editing)
{
    m_editing = editing;
    m_pickedSlot = kNoSlot;
    m_swaps.clear();
}

void CBuildingDataManager::startEdit()
{
    resetEditor(true);
    showAllBuilding();
}

void CBuildingDataManager::putEditIndex(int slot)
{
    // Both taps are checked. A refused second tap leaves the first pick standing.
    if (!CBuildingAreaConfig::singleton()->isCanMove(slot)) {
        CSystemTip::showTid("build_move_ui_error");
        return;
    }
    if (m_pickedSlot == kNoSlot) {
        m_pickedSlot = slot;
        // An empty slot can be picked too. It has no building to mark, and the swap then moves
        // only the other slot's building.
        if (CMainCityBuilding* building = getBuilding(slot); building && building->getClientInfo())
            building->getModel().playEffectInRoot(building->getClientInfo()->pitch_effect_id);
        return;
    }
    if (slot == m_pickedSlot)
        return;
    swapWithPicked(slot);
}

void CBuildingDataManager::swapWithPicked(int slot)
{
    const int picked = m_pickedSlot;
    if (CMainCityUI* city = CMainCityUI::_getDialog()) {
        city->clearBuildingLay(slot);
        city->clearBuildingLay(picked);
    }
    // Both lookups come before either setIndex, because lookups during editing go by the moved
    // position and would find the wrong building halfway through.
    CMainCityBuilding* moving = getBuilding(picked);
    CMainCityBuilding* displaced = getBuilding(slot);
    if (moving)
        moving->setIndex(slot);
    if (displaced)
        displaced->setIndex(picked);
    showBuilding(slot);
    showBuilding(picked);
    for (CMainCityBuilding* building : {moving, displaced}) {
        if (building)
            building->getModel().playEffectInRoot(kSwapEffect);
    }
    // Order matters, since each swap acts on the layout the earlier ones left: 3 with 5, then 5
    // with 8, carries the building from 3 to 8.
    m_swaps.push_back({picked, slot});
    m_pickedSlot = kNoSlot;
    if (static_cast<int>(m_swaps.size()) >= kMostSwaps)
        errorEdit();
}

void CBuildingDataManager::errorEdit()
{
    // The map keys never changed during editing, so each key is the slot its building goes back
    // to.
    resetEditor(false);
    for (auto& [slot, building] : m_buildings) {
        if (building.getIndex() != slot)
            building.setIndex(slot);
    }
    showAllBuilding();
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->showNormalUI();
}

void CBuildingDataManager::endEdit()
{
    if (!m_swaps.empty()) {
        CMSG_EXCHANGE_BUILDING_REQUEST request;
        for (const Swap& swap : m_swaps)
            request.swaps.push_back({static_cast<int16_t>(swap.pickedSlot), static_cast<int16_t>(swap.targetSlot)});
        sendMessage(request);
        CLoadingManager::singleton()->setGlobalLoading(CMSG_EXCHANGE_BUILDING_RETURN::kId);
    }
    // Runs before the reset, which forgets the picked slot and ends the lookup by moved position.
    if (m_pickedSlot != kNoSlot) {
        if (CMainCityBuilding* building = getBuilding(m_pickedSlot); building && building->getClientInfo())
            building->getModel().removeEffectInRoot(building->getClientInfo()->pitch_effect_id);
    }
    resetEditor(false);
}
