/*
 * Presents one building record together with the slot it stands on, and leads from there to the
 * table of levels or to cancelling the slot's work. A show stores both values first, and binding
 * and filling then do nothing unless a record is set. Filling remembers the pair it drew, so a
 * repeated show of the same pair leaves the widgets alone. No building pointer is kept: filling
 * and the cancel click each look it up by slot.
 */
#include "UI/city/building/CHomeTownInfoUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/BuildingLevelTables.h"
#include "UI/city/building/BuildingWorkCancel.h"
#include "UI/framework/WidgetUtils.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"

void CHomeTownInfoUI::handleCustomData(const ShowData& data)
{
    m_slot = data.slot;
    m_info = data.info;
}

void CHomeTownInfoUI::initData(const ShowData& data)
{
    handleCustomData(data);
    if (m_info && (data.slot != m_shownSlot || data.info != m_shownInfo))
        initControls();
}

void CHomeTownInfoUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (!m_info)
        return;
    onClick("m_pLayerBuildclose", [] { closeUI(); });
    onClick("m_pBtnBuildnow", [this] { moreDetail(); });
    onClick("m_pBtnBuildonce", [this] { onClickRemoveBuild(); });
    onClick("m_pBtnMore", [this] { moreDetail(); });
    find(m_pBtnBuildnow, "m_pBtnBuildnow");
    find(m_pBtnBuildonce, "m_pBtnBuildonce");
    find(m_pBtnMore, "m_pBtnMore");
    find(m_pTextBuildtitle, "m_pTextBuildtitle");
    find(m_pTextBuildlevel, "m_pTextBuildlevel");
    find(m_pTextBuildtxt, "m_pTextBuildtxt");
    find(m_pTextBuildInfo, "m_pTextBuildInfo");
    find(m_pLayerBuilding_img, "m_pLayerBuilding_img");
    find(m_pTextBuildlevel_1, "m_pTextBuildlevel_1");
    find(m_pimgBuilding, "m_pimgBuilding");
    find(m_pPanel_1, "Panel_1");
    safeVisible(m_pBtnBuildonce, false);
    safeVisible(m_pTextBuildlevel_1, false);
    setText(m_pBtnBuildnow, "build_ui_operate_btn_4");
    setText(m_pBtnMore, "build_ui_operate_btn_4");
    // Taken before any record's offset is added. With x laid out at 100 and an offset_x of 20,
    // each fill gives 120, not 120 and then 140.
    if (m_pimgBuilding)
        m_picturePosition = m_pimgBuilding->getPosition();
}

void CHomeTownInfoUI::initControls()
{
    if (!m_info)
        return;
    m_shownSlot = m_slot;
    m_shownInfo = m_info;
    setText(m_pTextBuildtitle, m_info->name_tid);
    setText(m_pTextBuildtxt, m_info->descrip_tid);
    setText(m_pTextBuildInfo, m_info->detail_tid);
    setText(m_pTextBuildlevel, "build_up_ui_lv_next", m_info->level);
    setImageTexture(m_pLayerBuilding_img, m_info->small_icon);
    if (m_pimgBuilding) {
        setImageTexture(m_pimgBuilding, m_info->small_icon);
        m_pimgBuilding->setScale(m_info->scale);
        // From the laid-out place, so that a second fill does not move it twice.
        m_pimgBuilding->setPosition(m_picturePosition + engine::Vec2{static_cast<float>(m_info->offset_x),
                                                                     static_cast<float>(m_info->offset_y)});
    }

    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    if (!building || !m_pBtnBuildonce)
        return;
    // A null title means that there is nothing to cancel. The cancel button then gives way to
    // m_pBtnMore alone; otherwise it stands beside m_pBtnBuildnow, which opens the same table, so
    // the table stays within reach in both layouts.
    if (const char* title = getCancleButonTid(building->getNowStatus(), building->isCanRemove())) {
        setText(m_pBtnBuildonce, title);
        safeVisible(m_pBtnBuildonce, true);
        safeVisible(m_pBtnBuildnow, true);
        safeVisible(m_pBtnMore, false);
    } else {
        safeVisible(m_pBtnBuildonce, false);
        safeVisible(m_pBtnBuildnow, false);
        safeVisible(m_pBtnMore, true);
    }
}

void CHomeTownInfoUI::moreDetail()
{
    if (m_info)
        levelTables::open(levelTables::townHallPower, *m_info);
}

void CHomeTownInfoUI::onClickRemoveBuild()
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    if (!building)
        return;
    if (!CWorkerManger::singleton()->isHaveWorkerFree()) {
        showBuildersBusy();
        return;
    }
    // Status and removability are read again at the click, because the work may have moved on
    // since initControls chose the buttons.
    askToCancelBuildingWork(m_slot, building->getNowStatus(), building->isCanRemove(), [] { closeUI(); });
}
