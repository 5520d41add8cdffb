// The building manager's side of the server's replies: the city's buildings as they stand, and each operation's
// outcome shown on the scene, the speed-up dialog and the screens that list buildings.

#include "data/city/CBuildingDataManager.h"

#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"
#include "base/LongDelay.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/KnownRecords.h"
#include "data/city/CWorkerManger.h"
#include "data/shop/CGiftPackManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/GuideHole.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

/// A demolished or cancelled building stays on show this long while its removal plays.
constexpr int kRemovalDelayMs = 2000;
constexpr float kTipSeconds = 2.0f;

CMainCityUI* scene()
{
    return CMainCityUI::_getDialog();
}

void updateSpeedUp(int slot)
{
    if (CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog())
        dialog->updateUI(itemSpeedUpType::Building, slot, false);
}

void closeSpeedUp(int slot)
{
    if (CItemSpeedUpUI* dialog = CItemSpeedUpUI::_getDialog())
        dialog->destoryCloseUI(itemSpeedUpType::Building, slot);
}

} // namespace

// Applies one record, for the full list and for a single reply alike. It changes data but does not
// draw the slot; the callers do that.
void CBuildingDataManager::onMsgBuildingBaseInfoData(const MSG_BUILDING_INFO& record)
{
    const int slot = record.slot;
    // A newer record for the slot outlives the removal that an earlier reply planned.
    m_pendingRemovals.erase(slot);
    // Type and level come first: setStorage ignores its amount on a building without a resource
    // row, and that row depends on both.
    updateBuilding(slot, record.type, record.level);
    // Looked up after the update, which may have changed what stands on the slot.
    if (CMainCityBuilding* building = getBuilding(slot)) {
        building->setStorage(record.stored);
        building->setStatus(record.state);
        building->setBuildingRemainTime(record.remainingSeconds);
        building->setResSpeedUpTime(record.resourceSpeedUpSeconds);
    }
    if (record.type == BuildingType::TownHall) {
        CGiftPackManager::singleton()->onUpdateLvl(record.level);
        if (CMainCityUI* city = scene())
            city->showAllHomeTip();
    }
}

void CBuildingDataManager::onMsgSynBuildingBaseInfo(const CMSG_BUILDING_INFO& message)
{
    // The list replaces the whole city, so slots that it does not name end up empty.
    removeAllBuildings();
    const std::vector<MSG_BUILDING_INFO> records =
        keptRecords(CMSG_BUILDING_INFO::kId, IdKind::Building, message.buildings, &MSG_BUILDING_INFO::type);
    // A slot that the list names more than once takes its last record, and its model is built once, for that one.
    std::unordered_map<int, size_t> lastRecordOf;
    // Slots keep the order of their first appearance. Records for slots 4, 7, 4 give the list 4,
    // 7, and slot 4 is built from the third record.
    std::vector<int> slots;
    for (size_t i = 0; i < records.size(); ++i) {
        if (lastRecordOf.insert_or_assign(records[i].slot, i).second)
            slots.push_back(records[i].slot);
    }
    for (const int slot : slots) {
        onMsgBuildingBaseInfoData(records[lastRecordOf[slot]]);
        showBuilding(slot);
    }
    onChange();

    if (CMainCityUI* city = scene())
        city->freshOpenAreaEffect();
    m_cityArrived.notify();
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->updateWatchTowerLayer();
    // Looked up again, because the callbacks notified above could have opened or closed the scene.
    if (CMainCityUI* city = scene()) {
        city->refreshAll3DNpc();
        city->showAllHomeTip();
    }
}

void CBuildingDataManager::removeBuildingLater(int slot)
{
    // Replaces an earlier plan for the slot; a record that comes meanwhile cancels it.
    m_pendingRemovals[slot] = callAfterMilliseconds(kRemovalDelayMs, [this, slot] {
        m_pendingRemovals.erase(slot);
        // Finds nothing after a cancelled build, whose entry showReply has already erased. After a
        // demolition this is where the building leaves the data.
        m_buildings.erase(slot);
        showBuilding(slot);
    });
}

void CBuildingDataManager::showLevelNews(BuildingType type, int level)
{
    m_heldNewsType = type;
    m_heldNewsLevel = level;
    guide_hole::whenTouchesFree(guarded([this] {
        // If several of these callbacks run, the first shows the latest level and clears the type,
        // and the others stop here.
        if (m_heldNewsType == BuildingType::None)
            return;
        const BuildingType shown = std::exchange(m_heldNewsType, BuildingType::None);
        CBuildingUpTipsUI::showUI(false, {.type = shown, .level = std::exchange(m_heldNewsLevel, 0)});
    }));
}

void CBuildingDataManager::playFinish(int slot)
{
    if (CMainCityBuilding* building = getBuilding(slot))
        building->getModel().playFinish();
}

// Handles the outcome of one operation: apply the record, show level news, then either play the
// demolition or show the reply and refresh the open screens.
void CBuildingDataManager::onMsgSynSingleBuilding(const CMSG_BUILDING_OPERAT_RETURN& message)
{
    const MSG_BUILDING_INFO& record = message.building;
    // A record that is turned down changes nothing, and the bound callbacks are not called for it.
    if (!keepRecord(CMSG_BUILDING_OPERAT_RETURN::kId, IdKind::Building, static_cast<int64_t>(record.type)))
        return;
    const int slot = record.slot;
    const CMainCityBuilding* before = getBuilding(slot);
    // Copied before the record is applied, because that overwrites the level. It is 0 for an empty
    // slot or another type, so a new building at level 1 brings no news, while going from 4 to 5
    // with no time left does.
    const int levelBefore = before && before->getBuildTpye() == record.type ? before->getLevel() : 0;
    onMsgBuildingBaseInfoData(record);
    // An upgrade whose work has ended tells what its new level brings.
    if (levelBefore > 0 && record.level > levelBefore && record.remainingSeconds == 0)
        showLevelNews(record.type, record.level);

    CMainCityBuilding* building = getBuilding(slot);
    const bool found = building != nullptr;
    const int remainingBefore = found ? building->getBuildingRemainTime() : 0;

    // A finished demolition keeps its entry for now, so that the removal effect has a model to
    // play on. It returns early, without showReply and refreshAfterReply, and so without notifying
    // the bound callbacks.
    if (found && message.operation == BuildingRequest::FinishRemove) {
        building->playRemoveEffect();
        // Has to follow the record's handling above, which drops any removal planned for the slot.
        removeBuildingLater(slot);
        onChange();
        CWorkerManger::singleton()->msgToNotify();
        closeSpeedUp(slot);
        return;
    }

    if (CMainCityUI* city = scene())
        city->freshOpenAreaEffect();
    showReply(message);

    // Fetched again, because showReply erases the building when a build is cancelled and the
    // earlier pointer would dangle.
    building = getBuilding(slot);
    const BuildingRequest operation = message.operation;
    if (building && remainingBefore > 0 && building->getBuildingRemainTime() == 0 &&
        operation != BuildingRequest::CancelBuild && operation != BuildingRequest::CancelRemove &&
        operation != BuildingRequest::CancelUpgrade) {
        showBuilding(slot);
        building->getModel().playFinish();
        closeSpeedUp(slot);
    }
    refreshAfterReply();
}

void CBuildingDataManager::flyCosts(int slot, const CMainCityBuilding& building)
{
    const LevelUpInfo* row =
        CBuildingLevelUpConfig::singleton()->getBuildInfo(building.getBuildTpye(), building.getLevel());
    CMainCityUI* city = scene();
    if (!row || !city)
        return;
    // The icon count is random, from 1 to 10 for each resource in the row, and does not follow the
    // amount.
    for (const auto& [resource, amount] : row->requirement_money)
        city->flyResource(slot, static_cast<AttributeNumber>(resource), static_cast<int>(lrand48() % 10) + 1);
}

// Shows an operation's outcome on its slot. The record has already been applied, so the building
// read here is in its new state, or null if the slot is empty.
void CBuildingDataManager::showReply(const CMSG_BUILDING_OPERAT_RETURN& message)
{
    const int slot = message.building.slot;
    CMainCityBuilding* building = getBuilding(slot);
    // Taken from the message itself, not from the building's own countdown.
    const bool finished = message.building.remainingSeconds == 0;

    switch (message.operation) {
    case BuildingRequest::Build:
    case BuildingRequest::Upgrade:
        showBuilding(slot);
        updateSpeedUp(slot);
        break;
    case BuildingRequest::BuildWithGold:
    case BuildingRequest::UpgradeWithGold:
        showBuilding(slot);
        playFinish(slot);
        break;
    case BuildingRequest::CancelBuild:
        if (building) {
            // Comes before the erase, which destroys the building that it reads.
            flyCosts(slot, *building);
            m_buildings.erase(slot);
            removeBuildingLater(slot);
        }
        break;
    case BuildingRequest::FinishBuild:
    case BuildingRequest::FinishUpgrade:
    case BuildingRequest::WorkShortened:
        showBuilding(slot);
        // These requests may leave some work to do: the dialog then gets the new time, and it
        // closes only when nothing remains.
        if (!finished) {
            updateSpeedUp(slot);
        } else {
            closeSpeedUp(slot);
            playFinish(slot);
        }
        break;
    case BuildingRequest::CancelUpgrade:
        if (building)
            flyCosts(slot, *building);
        showBuilding(slot);
        break;
    case BuildingRequest::BoostYieldWithGold:
    case BuildingRequest::BoostYieldWithItem:
        showBuilding(slot);
        if (building && building->getClientInfo()) {
            const ClientBuildingInfo* look = building->getClientInfo();
            const SSString text = TextConfigManager::singleton()->getText(look->res_cue_text);
            SysTipInfo tip;
            // The tip holds plain pointers to the icon path and to the text, so both must stay
            // alive at least until show returns.
            tip.imagePath = look->res_cue_icon.c_str();
            tip.secondLine = &text;
            tip.duration = kTipSeconds;
            CSystemTip::show(tip);
        }
        break;
    case BuildingRequest::FinishWithGold:
    case BuildingRequest::SpeedUpWithItems:
        updateSpeedUp(slot);
        showBuilding(slot);
        if (finished && building) {
            closeSpeedUp(slot);
            playFinish(slot);
        }
        break;
    // Covers the operations without a case of their own, such as CancelRemove, which need no more
    // than a redraw.
    default:
        showBuilding(slot);
        break;
    }
}

// Brings the open screens in line with the new data. A screen that is closed is skipped, and the
// bound callbacks run after the detail and build pages have been refreshed.
void CBuildingDataManager::refreshAfterReply()
{
    if (CMainCityUI* city = scene())
        city->showAllLvlNode();
    onChange();
    CMainUI* mainScreen = CMainUI::_getDialog();
    if (mainScreen)
        mainScreen->showWorkers();
    if (CNewBuildingDetail* detail = CNewBuildingDetail::_getDialog())
        detail->initData();
    if (CCreatePageNewBuildingUI* page = CCreatePageNewBuildingUI::_getDialog())
        page->updateLvlList();
    m_callbacks.notify();
    if (mainScreen) {
        mainScreen->updateActivityFun();
        mainScreen->updateWatchTowerLayer();
    }
    CWorkerManger::singleton()->msgToNotify();
}

void CBuildingDataManager::onMsgEffect(const CMSG_SYN_EFFECT_CHANGE& message)
{
    // The free seconds decide whether a job can be finished without gold, so a change to them
    // alters what buildings at work offer. Other effects are ignored here.
    if (message.effect != EffectType::FreeBuildSeconds)
        return;
    showBuildingInRepair();
    // Drawn separately, because research uses the same free seconds while its building may be idle
    // and so not counted as in repair.
    showbuildingByType(BuildingType::Research);
}
