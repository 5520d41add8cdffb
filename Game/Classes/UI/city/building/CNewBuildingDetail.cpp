#include "UI/city/building/CNewBuildingDetail.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/CBagItemShopUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "base/DelayCaller.h"
#include "base/Formatting.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CImagePathConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/CWorkerManger.h"
#include "data/city/WorkerHire.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr unsigned kTimeParts = 3;
constexpr int kBenefitLineCount = 8;

TextInfo filled(const std::string& id, const auto&... args)
{
    TextInfo entry = TextConfigManager::singleton()->getConfig(id);
    entry.text = tableText(id, args...);
    return entry;
}

const std::string& picture(const std::string& key)
{
    return CImagePathConfig::singleton()->getPath(key);
}

SSString buildingName(BuildingType type)
{
    const ClientBuildingInfo* row = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    return row ? TextConfigManager::singleton()->getText(row->name_tid) : SSString();
}

/// The building speed-up items, or null when the table has none.
const std::vector<int>* buildingSpeedUpItems()
{
    const itemSpeedUpData* row = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Building);
    return row ? &row->ItemId : nullptr;
}

bool holdsBuildingSpeedUpItem()
{
    const std::vector<int>* items = buildingSpeedUpItems();
    return items && ItemManager::singleton()->isHaveItem(*items);
}

/// Scrolls the city to a free slot for the type and taps it there, which offers to build.
void goToFreeSlot(BuildingType type)
{
    const int slot = CBuildingDataManager::singleton()->getEmtpyIndexByBuildingType(type);
    float seconds = 0;
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->moveScrollViewToBuidling(seconds, slot, false);
    DelayCaller::callOnce(
        [slot, type](int) {
            if (CMainCityUI* city = CMainCityUI::_getDialog())
                city->onClickBuildingCell(slot, type);
        },
        static_cast<int>(seconds * 1000));
}

/// Leads to the player's highest building of the type, or to a free slot for one.
void goToBuilding(BuildingType type)
{
    const int slot = CBuildingDataManager::singleton()->getHighestLvlBuidingIndex(type);
    CNewBuildingDetail::closeUI();
    if (slot == -1) {
        goToFreeSlot(type);
        return;
    }
    float seconds = 0;
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->moveScrollViewToBuidling(seconds, slot, false);
    DelayCaller::callOnce(
        [slot](int) {
            if (CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot))
                building->realClick(true);
        },
        static_cast<int>(seconds * 1000));
}

} // namespace

CNewBuildingDetail::CNewBuildingDetail()
{
    CUserManager::singleton()->RegListener(this);
    initTextShow();
}

CNewBuildingDetail::~CNewBuildingDetail()
{
    clearResourceNeeds();
    CUserManager::singleton()->UnRegListener(this);
}

void CNewBuildingDetail::initTextShow()
{
    for (BuildingType type = BuildingType::TownHall; type <= BuildingType::Hospital;
         type = static_cast<BuildingType>(static_cast<int>(type) + 1))
        if (BenefitBlock block = benefitBlockFor(type))
            m_benefits[type] = block;
}

void CNewBuildingDetail::handleCustomData(const ShowData& data)
{
    m_slot = data.slot;
    setInfo(data.info, data.levelInfo);
}

void CNewBuildingDetail::setInfo(const ClientBuildingInfo* info, const LevelUpInfo* levelInfo)
{
    m_info = info;
    m_levelInfo = levelInfo;
}

void CNewBuildingDetail::initData(const ShowData& data)
{
    // A show for another building fills the whole dialog anew, so that what it says is what its buttons do.
    const bool another = data.slot != m_slot || data.info != m_info || data.levelInfo != m_levelInfo;
    handleCustomData(data);
    if (another)
        fillHeader();
    initData();
}

bool CNewBuildingDetail::isCreate() const
{
    return m_levelInfo && m_levelInfo->level == 1;
}

int CNewBuildingDetail::targetLevel() const
{
    return m_levelInfo ? m_levelInfo->level : 0;
}

int CNewBuildingDetail::buildSeconds() const
{
    return m_levelInfo ? static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::BuildSpeed,
                                                                        std::max(m_levelInfo->requirement_time, 0)))
                       : 0;
}

void CNewBuildingDetail::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (!m_info || !m_levelInfo)
        return;
    onClick("m_pBtnBuildonce", [this] { onClickConfirm(); });
    onClick("m_pBtnBuildnow", [this] { onClickByGem(); });
    onClick("m_pBtnBuilditem", [this] { onClickItem(); });
    find(m_pBtnBuildonce, "m_pBtnBuildonce");
    find(m_pTextBuildonce, "m_pTextBuildonce");
    find(m_pBtnBuildnow, "m_pBtnBuildnow");
    find(m_pTextBuildnow, "m_pTextBuildnow");
    find(m_pTextBuildgoldnum, "m_pTextBuildgoldnum");
    find(m_pBtnBuilditem, "m_pBtnBuilditem");
    find(m_pTextBuilditem, "m_pTextBuilditem");
    find(m_pTextItemtime, "m_pTextItemtime");
    find(m_pText_2, "Text_2");
    find(m_pimgHideonce, "m_pimgHideonce");
    find(m_pimgHidetwo, "m_pimgHidetwo");
    find(m_benefitLines.description, "m_pTextBuildtxt");
    find(m_pTextBuildTitle, "m_pTextBuildTitle");
    find(m_pTextBuildlevel, "m_pTextBuildlevel");
    find(m_pText_8, "Text_8");
    find(m_pTextBuildType, "m_pTextBuildType");
    find(m_pTextBuildPossess, "m_pTextBuildPossess");
    find(m_pText_1, "Text_1");
    find(m_pLayerBuildlist, "m_pLayerBuildlist");
    find(m_pimgBuilding, "m_pimgBuilding");
    find(m_pLayerBuildinfo, "m_pLayerBuildinfo");
    for (int line = 0; line < kBenefitLineCount; ++line)
        find(m_benefitLines.lines[static_cast<size_t>(line)], "m_pTextBuildinfo_" + std::to_string(line + 1));
    for (Text* caption : {m_pTextBuilditem, m_pTextBuildType, m_pTextBuildPossess, m_pText_1})
        fillText(caption);
}

void CNewBuildingDetail::fillHeader()
{
    if (!m_info || !m_levelInfo)
        return;
    setText(m_benefitLines.description, m_info->descrip_tid);
    safeVisible(m_benefitLines.description, true);
    if (!holdsBuildingSpeedUpItem()) {
        safeVisible(m_pBtnBuilditem, false);
        SetNodeGray(m_pBtnBuilditem, true);
    }
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    safeVisible(m_pimgHideonce, inLeague);
    safeVisible(m_pimgHidetwo, !inLeague);

    const SSString time = FormatTimeString(buildSeconds(), kTimeParts);
    setText(m_pText_2, "build_up_ui_up_time", time);
    setText(m_pTextItemtime, "build_up_ui_up_time", time);
    const bool create = targetLevel() == 1;
    setText(m_pTextBuildonce, create ? "build_create_ui_btn_create_1" : "build_up_ui_btn_up");
    setText(m_pTextBuildnow, create ? "build_create_ui_btn_create_once" : "build_up_ui_btn_up_once");
    setText(m_pTextBuildTitle, "build_up_ui_title_build_name", tableText(m_info->name_tid));
    if (create) {
        setText(m_pTextBuildlevel, "build_create_ui_lv");
    } else {
        setText(m_pTextBuildlevel, "build_up_ui_lv", m_info->level);
        setText(m_pText_8, "build_up_ui_lv_next", targetLevel());
    }
    safeVisible(m_pText_8, !create);
    for (Text* line : m_benefitLines.lines)
        safeVisible(line, false);
    layOut(getRootNode());
}

void CNewBuildingDetail::initData()
{
    m_normalAllowed = true;
    m_goldAllowed = true;
    if (!m_pLayerBuildlist) {
        engine::log("CNewBuildingDetail: m_pListView is null(config max can not up).");
        return;
    }
    m_pLayerBuildlist->removeAllItems();
    m_rowIndex = 0;
    if (m_info && m_levelInfo) {
        const ClientBuildingInfo* next =
            CClientBuildingConfigManager::singleton()->getInfo(m_info->build_Type, m_info->level + 1);
        setImageTexture(m_pimgBuilding, (next ? next : m_info)->small_icon);
        addBuilderRow();
        addBuildingLevelRows();
        addResourceRows();
        addBuildingCountRows();
        addItemRows();
    }
    if ((!m_levelInfo || m_levelInfo->level != 1) && m_info) {
        if (const auto block = m_benefits.find(m_info->build_Type); block != m_benefits.end()) {
            safeVisible(m_benefitLines.description, false);
            block->second(m_benefitLines, m_info->build_Type, m_info->level, targetLevel());
            layOut(m_pLayerBuildinfo);
        }
    }
    setBuildButtonEnable(m_normalAllowed);
    setItemBuildButtonEnable(m_normalAllowed);
    setGoldBuildButtonEnable(m_goldAllowed);
    updateGoldNum();
}

void CNewBuildingDetail::addRow(buildingCellData& row, std::function<void(BuildingCellWiget&)> afterFill)
{
    BuildingCellWiget* cell = BuildingCellWiget::create();
    cell->initData(row);
    if (afterFill)
        afterFill(*cell);
    cell->setContentSize({m_pLayerBuildlist->getContentSize().width, cell->getContentSize().height});
    cell->layoutUI();
    m_pLayerBuildlist->insertItem(cell, m_rowIndex++);
}

void CNewBuildingDetail::addBuilderRow()
{
    CWorkerManger& workers = *CWorkerManger::singleton();
    if (workers.isHaveWorkerFree())
        return;
    const ClientWorkerInfo* busy = workers.getShortestTimeWorker();
    CMainCityBuilding* building = busy ? CBuildingDataManager::singleton()->getBuilding(busy->slot) : nullptr;
    if (!building || !buildingSpeedUpItems())
        return;

    const int slot = busy->slot;
    const int remaining = building->getBuildingRemainTime();
    buildingCellData row;
    row.type = buildingCellTpye::Builder;
    row.icon = picture("main_comon_icon_time");
    row.need = filled("build_up_ui_up_red", tableText(building->getClientInfo()->name_tid), "{1}");
    if (remaining <= GetMainPlayer()->getBuildingFreeTime())
        row.goTo = [slot] { CBuildingDataManager::singleton()->sendFinfishNow(slot); };
    else if (holdsBuildingSpeedUpItem())
        row.goTo = [slot] { CItemSpeedUpUI::showUI(false, {.target = slot, .job = itemSpeedUpType::Building}); };
    else
        row.goTo = [slot] {
            COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_BUILD_GOLD_SPEEDUP, slot);
        };
    row.buttonPicture = picture("aui_btn_9");
    m_normalAllowed = false;
    m_goldAllowed = false;
    addRow(row, [remaining](BuildingCellWiget& cell) { cell.runTimeCount(remaining, 0, kTimeParts); });

    // The row changes when the builder is done; one refresh waits for that at a time.
    if (!m_refreshPending) {
        m_refreshPending = true;
        getRootNode()->runAction(act::sequence(act::delay(remaining + 1), act::call(guarded([this] {
                                                   m_refreshPending = false;
                                                   initData();
                                               }))));
    }
}

void CNewBuildingDetail::addBuildingLevelRows()
{
    for (const auto& [typeNumber, level] : m_levelInfo->requirement_build_level) {
        const auto type = static_cast<BuildingType>(typeNumber);
        const int have = CBuildingDataManager::singleton()->getHighestLvl(type);
        buildingCellData row;
        row.type = buildingCellTpye::BuildingLevel;
        row.met = have >= level;
        if (CClientBuildingConfigManager::singleton()->getInfo(type, 1))
            row.title = filled("build_up_ui_need_build_name", buildingName(type));
        row.need = filled("build_up_ui_need_build_lv", level);
        row.have = filled(row.met ? "build_up_ui_have_build_lv" : "build_up_ui_have_build_lv_red", have);
        if (!row.met) {
            row.goTo = [type] { goToBuilding(type); };
            row.buttonPicture = picture("aui_btn_8");
            m_normalAllowed = false;
            m_goldAllowed = false;
        }
        addRow(row);
    }
}

void CNewBuildingDetail::addResourceRows()
{
    for (const auto& [attributeNumber, amount] : m_levelInfo->requirement_money) {
        const auto attribute = static_cast<AttributeNumber>(attributeNumber);
        const int64_t held = GetMainPlayer()->getValue(attribute);
        buildingCellData row;
        row.type = buildingCellTpye::Resource;
        row.met = held >= amount;
        row.need = filled("build_up_ui_need_res", amount);
        row.have = filled(row.met ? "build_up_ui_have_res" : "build_up_ui_have_res_red", held);
        recordResourceNeed(attribute, amount);
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(attributeNumber))
            row.icon = icon->Image;
        if (!row.met) {
            row.goTo = [attribute] { CBuyResourceUI::showUI(false, {attribute}); };
            row.buttonPicture = picture("aui_btn_5");
            // Gold makes up for missing resources.
            m_normalAllowed = false;
        }
        addRow(row);
    }
}

void CNewBuildingDetail::addBuildingCountRows()
{
    for (const auto& [typeNumber, count] : m_levelInfo->requirement_build_num) {
        const auto type = static_cast<BuildingType>(typeNumber);
        if (!CClientBuildingConfigManager::singleton()->getInfo(type, 1))
            continue;
        const int have = CBuildingDataManager::singleton()->getBuildingNums(type);
        buildingCellData row;
        row.type = buildingCellTpye::BuildingCount;
        row.met = have >= count;
        row.title = filled("build_up_ui_need_build_name", buildingName(type));
        row.need = filled("build_up_ui_need_build_num", count);
        row.have = filled(row.met ? "build_up_ui_have_build_num" : "build_up_ui_have_build_num_red", have);
        if (!row.met) {
            row.goTo = [type] { goToFreeSlot(type); };
            m_normalAllowed = false;
            m_goldAllowed = false;
        }
        addRow(row);
    }
}

void CNewBuildingDetail::addItemRows()
{
    for (const auto& [itemId, count] : m_levelInfo->requirement_item) {
        const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
        if (!item || !item->info)
            continue;
        buildingCellData row;
        row.type = buildingCellTpye::Item;
        row.met = item->count >= count;
        row.title = filled("build_up_ui_need_build_name", tableText(item->info->NameID));
        row.need = filled("build_up_ui_need_item", count);
        row.have = filled(row.met ? "build_up_ui_have_item" : "build_up_ui_have_item_red", item->count);
        if (!row.met) {
            row.goTo = [] { CBagItemShopUI::showUI(false); };
            // Gold buys the missing items.
            m_normalAllowed = false;
        }
        addRow(row);
    }
}

uint64_t CNewBuildingDetail::getGold(int seconds) const
{
    if (!m_levelInfo)
        return 0;
    const PlayerUser& player = *GetMainPlayer();
    return static_cast<uint64_t>(player.getResourceAndTimeCost(m_levelInfo->requirement_money)) +
           static_cast<uint64_t>(player.getItemCost(m_levelInfo->requirement_item)) +
           static_cast<uint64_t>(
               player.getResourceAndTimeCost({{static_cast<int>(AttributeNumber::BuildTime), seconds}}));
}

void CNewBuildingDetail::updateGoldNum()
{
    if (!m_pTextBuildgoldnum || !m_levelInfo)
        return;
    const uint64_t cost = getGold(std::max(buildSeconds() - GetMainPlayer()->getBuildingFreeTime(), 0));
    if (cost == 0)
        setText(m_pTextBuildgoldnum, "ui_gold_free");
    else
        setText(m_pTextBuildgoldnum,
                static_cast<uint64_t>(std::max<int64_t>(GetMainPlayer()->getValue(AttributeNumber::Gold), 0)) >= cost
                    ? "build_create_ui_btn_once_white"
                    : "build_create_ui_btn_once_red",
                cost);
}

void CNewBuildingDetail::setBuildButtonEnable(bool enable)
{
    safeEnableButton(m_pBtnBuildonce, enable);
    SetNodeGray(m_pBtnBuildonce, !enable);
}

void CNewBuildingDetail::setGoldBuildButtonEnable(bool enable)
{
    safeEnableButton(m_pBtnBuildnow, enable);
    SetNodeGray(m_pBtnBuildnow, !enable);
}

void CNewBuildingDetail::setItemBuildButtonEnable(bool enable)
{
    safeEnableButton(m_pBtnBuilditem, enable);
    SetNodeGray(m_pBtnBuilditem, !enable);
}

void CNewBuildingDetail::onMainPlayerAttrChange(AttributeNumber)
{
    initData();
}

void CNewBuildingDetail::sendRequest(bool withGold) const
{
    CBuildingDataManager::singleton()->sendBuild(m_slot, m_info->build_Type, targetLevel(), withGold);
}

void CNewBuildingDetail::requestWithBuilder(const std::function<void()>& then)
{
    const int seconds = buildSeconds();
    uint64_t rentLeft = 0;
    uint64_t shortfall = 0;
    if (!CWorkerManger::singleton()->isHaveWorkerFree(static_cast<uint64_t>(seconds), rentLeft, shortfall) &&
        shortfall > 0) {
        // The hire box asks for gold, so it checks that the player has it.
        offerLongerRent(static_cast<uint64_t>(seconds), rentLeft, shortfall, m_info->name_tid, guarded([this] {
                            sendRequest(false);
                            close();
                        }),
                        true);
        return;
    }
    sendRequest(false);
    then();
}

void CNewBuildingDetail::onClickConfirm()
{
    if (m_info && m_levelInfo)
        requestWithBuilder([this] { close(); });
}

void CNewBuildingDetail::onClickItem()
{
    if (!m_info || !m_levelInfo)
        return;
    requestWithBuilder([this] {
        CItemSpeedUpUI::showUI(
            false, {.target = m_slot, .flag = true, .job = itemSpeedUpType::Building, .onNoItem = guarded([this] {
                                                                                          close();
                                                                                      })});
    });
}

void CNewBuildingDetail::onClickByGem()
{
    if (!m_info || !m_levelInfo)
        return;
    const uint64_t cost = getGold(std::max(buildSeconds() - GetMainPlayer()->getBuildingFreeTime(), 0));
    const auto buildNow = guarded([this] {
        sendRequest(true);
        setGoldBuildButtonEnable(false);
        close();
    });
    if (cost == 0) {
        buildNow();
        return;
    }
    TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.reset();
    param.content = &texts.getConfig("build_once_finish");
    param.buttonText = texts.tryGetConfig("item_pop_btn_01");
    param.gold = static_cast<int64_t>(std::min<uint64_t>(cost, INT64_MAX));
    param.checkGold = true;
    CMessageBoxMgr::singleton()->showConfirm(param, [buildNow](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            buildNow();
    });
}

void CNewBuildingDetail::onClose()
{
    if (auto callback = std::exchange(m_onClose, nullptr))
        callback();
    m_normalAllowed = true;
    m_goldAllowed = true;
    m_slot = -1;
    m_info = nullptr;
    m_levelInfo = nullptr;
}
