/*
 * Shows one building and routes its buttons by the operation that opened the dialog.
 * handleCustomData stores slot, record and operation; fillHeader draws what belongs to the record,
 * and initData then empties the list and runs the section found for the operation. The sections
 * add their lines through addLine, which counts them. The action button is set up by
 * initButtonCancle and carried out through the actions table, so those two must agree on the
 * operations they serve.
 */
#include "UI/city/building/CBuildingDetailInfo.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/BuildingLevelTables.h"
#include "UI/city/building/BuildingWorkCancel.h"
#include "UI/city/building/CArmCellUI.h"
#include "UI/city/building/CBuildingInfoList.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/troops/CTrapManager.h"

namespace {

constexpr uint8_t kDimmed = 128;
constexpr uint8_t kBright = 255;

bool isTroopBuilding(BuildingType type)
{
    // Goes by enum order: whatever type has a value from WalkTroops through CarTroops counts, so
    // no other type may be placed between them.
    return type >= BuildingType::WalkTroops && type <= BuildingType::CarTroops;
}

} // namespace

// The lines that each detail operation shows. The research building has none: its list stays empty.
const std::map<BuildingOpearteType, CBuildingDetailInfo::Section>& CBuildingDetailInfo::sections()
{
    // Built once, on the first call. An operation without an entry is no error: initData finds
    // nothing to run and the list stays empty.
    static const std::map<BuildingOpearteType, Section> table = {
        {OPERATE_RESOURCE_INFO, &CBuildingDetailInfo::funListResourceDetail},
        {OPERATE_HOMETOWN_DETAIL, &CBuildingDetailInfo::funHometown},
        {OPERATE_TRAP_INFO, &CBuildingDetailInfo::funTrapDetail},
        {OPERATE_WALL_INFO, &CBuildingDetailInfo::funWall},
        {OPERATE_TOWER_INFO, &CBuildingDetailInfo::funTower},
        {OPERATE_STORAGE_INFO, &CBuildingDetailInfo::funStorage},
        {OPERATE_WATCH_TOWER_INFO, &CBuildingDetailInfo::funLookTower},
        {OPERATE_WISH_POOL_INFO, &CBuildingDetailInfo::funWishoPool},
        {OPERATE_EMBASSY_INFO, &CBuildingDetailInfo::funEmbassy},
        {OPERATE_MARKET_INFO, &CBuildingDetailInfo::funMarket},
        {OPERATE_WAR_HALL_INFO, &CBuildingDetailInfo::funWarHall},
        {OPERATE_HOSPITAL_INFO, &CBuildingDetailInfo::funHospital},
        {OPERATE_EXPEDITION_INFO, &CBuildingDetailInfo::funExpedition},
        {OPERATE_WALK_INFO, &CBuildingDetailInfo::funWalk},
        {OPERATE_HORSE_INFO, &CBuildingDetailInfo::funHorse},
        {OPERATE_SKY_INFO, &CBuildingDetailInfo::funSky},
        {OPERATE_CAR_INFO, &CBuildingDetailInfo::funCar},
        {OPERATE_FAIRY_INFO, &CBuildingDetailInfo::funFairy},
        {OPERATE_EQUIP_INFO, &CBuildingDetailInfo::funEquip},
    };
    return table;
}

// The action button's work: resource buildings, hospitals and training grounds may be demolished, and the trap
// works may stop their production.
const std::map<BuildingOpearteType, CBuildingDetailInfo::Action>& CBuildingDetailInfo::actions()
{
    // These are the four operations for which initButtonCancle may leave the action button
    // visible. An operation added there needs an entry here, or its button does nothing when
    // clicked.
    static const std::map<BuildingOpearteType, Action> table = {
        {OPERATE_RESOURCE_INFO, &CBuildingDetailInfo::onRemoveBuilding},
        {OPERATE_HOSPITAL_INFO, &CBuildingDetailInfo::onRemoveBuilding},
        {OPERATE_FAIRY_INFO, &CBuildingDetailInfo::onRemoveBuilding},
        {OPERATE_TRAP_INFO, &CBuildingDetailInfo::onStopCreateTrap},
    };
    return table;
}

const char* CBuildingDetailInfo::getUIFilePath() const
{
    // The layout follows the record's type, so the record has to be stored before the path is
    // asked for. Without a record the common layout is used.
    const BuildingType type = m_info ? m_info->build_Type : BuildingType::None;
    if (isTroopBuilding(type))
        return "ui/buildinginfo_army.csb";
    if (type == BuildingType::TroopTraining || type == BuildingType::Hospital)
        return "ui/buildinginfo_fairy.csb";
    return "ui/buildinginfo.csb";
}

void CBuildingDetailInfo::handleCustomData(const ShowData& data)
{
    m_slot = data.slot;
    m_info = data.info;
    m_operation = data.kind;
}

void CBuildingDetailInfo::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextBuildTitle, "m_pTextBuildTitle");
    find(m_pTextBuildlevel, "m_pTextBuildlevel");
    find(m_pTextBuildtxt, "m_pTextBuildtxt");
    find(m_pimgBuilding, "m_pimgBuilding");
    find(m_pLayerBuildlist, "m_pLayerBuildlist");
    find(m_pTextBuildType, "m_pTextBuildType");
    find(m_pTextBuildPossess, "m_pTextBuildPossess");
    find(m_pTextBuildTlist, "m_pTextBuildTlist");
    find(m_pBtnBuildnow, "m_pBtnBuildnow");
    find(m_pBtnBuildmid, "m_pBtnBuildmid");
    find(m_pBtnBuildonce, "m_pBtnBuildonce");
    find(m_pLayerArmy, "m_pLayerArmy");
    find(m_pTextbuildinginfo, "m_pTextbuildinginfo");
    // This and the next three are looked up as optional, since several layouts share this code.
    // They may stay null, so later code reaches them through helpers such as safeVisible.
    m_pLayer_Hide = find.optional("m_pLayer_Hide");
    m_pTextnum = find.optional<engine::Text>("m_pTextnum");
    m_pimgarmyhide = find.optional<engine::ImageView>("m_pimgarmyhide");
    m_pBtnHelp = find.optional<engine::Button>("m_pBtnHelp");

    setText(m_pTextBuildType, "build_info_title_tpye");
    safeVisible(m_pTextBuildType, false);
    setText(m_pTextBuildPossess, "build_info_title_have");
    safeVisible(m_pTextBuildPossess, false);
    safeVisible(m_pTextBuildTlist, false);
    setText(m_pBtnBuildnow, "build_ui_operate_btn_4");
    // Both buttons carry the same text and handler, because m_pBtnBuildmid merely stands in for
    // m_pBtnBuildnow when the action button is away.
    setText(m_pBtnBuildmid, "build_ui_operate_btn_4");
    safeVisible(m_pBtnBuildmid, false);
    safeVisible(m_pLayer_Hide, false);
    safeVisible(m_pBtnHelp, false);
    fillText(m_pTextbuildinginfo);

    onClick("m_pBtnBuildnow", [this] { onClickMoreDetailInfo(); });
    onClick("m_pBtnBuildmid", [this] { onClickMoreDetailInfo(); });
    onClick("m_pBtnBuildonce", [this] { onClickBtnBuildonce(); });
    // Replaces the dialog's own help: troop buildings explain the troop kinds.
    onClick.optional("m_pBtnHelp", [] { HeroExpeditionHelpUI::showUI(false); });
}

void CBuildingDetailInfo::initData(const ShowData& data)
{
    handleCustomData(data);
    // The header is refilled when the slot, the record or the operation differs from what it
    // shows. The records are compared by address, not by content.
    if (data.slot != m_shown.slot || data.info != m_shown.info || data.kind != m_shown.kind)
        fillHeader();
    // The section is rebuilt on every show, even for the same building, because its numbers come
    // from managers whose data may have changed. Clearing comes first, as sections count their
    // lines from zero and may hide the list.
    clearSection();
    if (const auto section = sections().find(m_operation); section != sections().end())
        (this->*section->second)();
    // A troop building has one of the layouts that may hold a help button, which bindController
    // hid.
    if (m_info && isTroopBuilding(m_info->build_Type))
        safeVisible(m_pBtnHelp, true);
    if (engine::Node* root = getRootNode())
        engine::layOut(root);
}

void CBuildingDetailInfo::fillHeader()
{
    // Noted before the null test, so that a null record counts as shown too and the next show with
    // the same data does not come back here.
    m_shown = {m_slot, m_info, m_operation};
    if (!m_info)
        return;
    setText(m_pTextBuildTitle, m_info->name_tid);
    setText(m_pTextBuildlevel, "build_info_ui_lv", m_info->level);
    setText(m_pTextBuildtxt, m_info->detail_tid);
    if (m_pimgBuilding) {
        setImageTexture(m_pimgBuilding, m_info->small_icon);
        m_pimgBuilding->setVisible(true);
    }
    // Needs slot and operation already stored: the building on the slot and the operation decide
    // which buttons remain.
    initButtonCancle();
    addArmyCell();
}

void CBuildingDetailInfo::addArmyCell()
{
    if (!m_pLayerArmy)
        return;
    // Removes the cell of the building shown before, also when the present one has no troops and
    // adds none.
    m_pLayerArmy->removeAllChildren();
    CArmCellData army;
    getArmyData(army, m_info->build_Type);
    // For a troop building the list also holds marked kinds of other buildings, so being empty
    // normally means that the type has no troops at all.
    if (army.list.empty())
        return;
    CArmCellUI* cell = CArmCellUI::create(army);
    m_pLayerArmy->addChild(cell);
}

void CBuildingDetailInfo::clearSection()
{
    // The count is also the index at which addLine inserts, so it has to go back to zero together
    // with the emptied list.
    m_lineCount = 0;
    if (m_pLayerBuildlist) {
        m_pLayerBuildlist->removeAllItems();
        // funLookTower hides the list to show a text in its place; the next section needs it back.
        m_pLayerBuildlist->setVisible(true);
    }
    safeVisible(m_pTextBuildTlist, false);
    safeVisible(m_pLayer_Hide, false);
}

void CBuildingDetailInfo::hideAction()
{
    safeVisible(m_pBtnBuildonce, false);
    modifyButtonPosition();
}

void CBuildingDetailInfo::modifyButtonPosition()
{
    if (!m_pBtnBuildnow)
        return;
    // Nothing is moved: the layout has a second button in the middle, which is shown while the
    // first one is hidden.
    safeVisible(m_pBtnBuildmid, true);
    m_pBtnBuildnow->setVisible(false);
}

void CBuildingDetailInfo::initButtonCancle()
{
    // Back to the layout's two buttons before deciding, so that another building's show starts afresh.
    safeVisible(m_pBtnBuildonce, true);
    safeVisible(m_pBtnBuildnow, true);
    safeVisible(m_pBtnBuildmid, false);
    switch (m_operation) {
    case OPERATE_RESOURCE_INFO:
    case OPERATE_HOSPITAL_INFO:
    case OPERATE_FAIRY_INFO: {
        // The title comes from the state of the building on the slot, not from the record, which
        // describes a level. No title means that there is nothing to cancel or demolish, and the
        // button goes.
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
        if (!building || !m_pBtnBuildonce)
            return;
        if (const char* title = getCancleButonTid(building->getNowStatus(), building->isCanRemove()))
            setText(m_pBtnBuildonce, title);
        else
            hideAction();
        return;
    }
    case OPERATE_TRAP_INFO:
        // With less than one unit of time left there is no production to stop: 0 hides the button,
        // 1 keeps it.
        if (CTrapManager::singleton()->getRemainTime() < 1)
            hideAction();
        else
            setText(m_pBtnBuildonce, "build_ui_operate_btn_6");
        return;
    default:
        // The other operations have no entry in the actions table, so their button is taken away.
        hideAction();
        return;
    }
}

void CBuildingDetailInfo::setCancleButton(bool enable)
{
    // A hidden dialog ignores the call, and its button keeps the state it had.
    if (!isVisible() || !m_pBtnBuildonce)
        return;
    m_pBtnBuildonce->setEnabled(enable);
    m_pBtnBuildonce->setOpacity(enable ? kBright : kDimmed);
}

void CBuildingDetailInfo::onClickMoreDetailInfo()
{
    // The operation picks the opener of the level table, and the record tells it which building
    // and level to show.
    if (m_info)
        levelTables::open(levelTables::forOperation(m_operation), *m_info);
}

void CBuildingDetailInfo::onClickBtnBuildonce()
{
    // A click for an operation without an action is ignored.
    if (const auto action = actions().find(m_operation); action != actions().end())
        (this->*action->second)();
}

void CBuildingDetailInfo::onRemoveBuilding()
{
    // Looked up again at the click instead of being kept from fillHeader, as the building may have
    // changed or gone in the meantime.
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    if (!building)
        return;
    const BuildingState state = building->getNowStatus();
    // Cancelling gives a builder back; demolishing takes one.
    if (state == BuildingState::Idle && !CWorkerManger::singleton()->isHaveWorkerFree()) {
        // An idle building that cannot be demolished gets no message about builders, since there
        // is nothing a free builder could do for it here.
        if (building->isCanRemove())
            showBuildersBusy();
        return;
    }
    // The state passed on is the one just tested, so the question matches it. The callback
    // captures nothing and so holds no pointer to this dialog.
    askToCancelBuildingWork(m_slot, state, building->isCanRemove(), [] { closeUI(); });
}

void CBuildingDetailInfo::onStopCreateTrap()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    // The parameter takes pointers to the text table's own entries, not copies of them.
    param.content = &texts.getConfig("build_cancel_operate_make");
    param.buttonText = &texts.getConfig("ui_msg_quit_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent result) {
        // Any other answer leaves both the production and this dialog as they are.
        if (result != eMessageBoxEvent::Confirm)
            return;
        // The lambda works through the singleton and the static closeUI, so it needs no dialog
        // object when the answer arrives.
        CTrapManager::singleton()->sendStopCreate();
        closeUI();
    });
}

void CBuildingDetailInfo::insertCustomItem(engine::Widget* item, int index)
{
    if (item && m_pLayerBuildlist)
        m_pLayerBuildlist->insertItem(item, index);
}

void CBuildingDetailInfo::addLine(const std::string& icon, const TextInfo* name, const TextInfo* value,
                                  const TextInfo* extra)
{
    CBuildingInfoList* line = CBuildingInfoList::createCell();
    // Dropped before the count goes up, so a line that failed to load leaves no gap in the
    // indexes.
    if (!line->getRootNode())
        return;
    line->initDetailInfo(icon, name, value, extra, false);
    insertCustomItem(line, m_lineCount++);
}
