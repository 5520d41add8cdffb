/*
 * Starts the building or upgrade of one slot and shows what it needs and gives. A show stores the
 * slot, the record and the target level; fillHeader writes what follows from these, and refresh
 * rebuilds what follows from the player's state. The rows' verdict sets two flags, which enable
 * the buttons. The normal and item buttons go through requestWithBuilder and the gold button
 * through a gold question, and all three end in sendRequest. Closing drops the records, so they
 * have to be read before that.
 */
#include "UI/city/building/CNewBuildingDetail.h"

#include "Engine/actions/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/BuildingRequirementRows.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "base/Formatting.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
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
// The layout numbers its lines from 1, so index 0 binds m_pTextBuildinfo_1 and index 7 binds
// m_pTextBuildinfo_8. The array in BenefitLines must hold at least this many.
constexpr int kBenefitLineCount = 8;

} // namespace

CNewBuildingDetail::CNewBuildingDetail()
{
    // Paired with UnRegListener in the destructor; without that the manager could call a destroyed
    // dialog.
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
    // Steps through the enum by number with both ends included, so a type numbered after Hospital
    // is not visited. A type without a block gets no entry, and refresh then leaves its
    // description in view.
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
    // Only the pointers are kept, so both records must outlive their use here.
    m_info = info;
    m_levelInfo = levelInfo;
}

void CNewBuildingDetail::initData(const ShowData& data)
{
    // A show for another building fills the whole dialog anew, so that what it says is what its buttons do.
    const bool another = data.slot != m_slot || data.info != m_info || data.levelInfo != m_levelInfo;
    // Overwrites the three fields just compared, so it has to follow the comparison.
    handleCustomData(data);
    if (another)
        fillHeader();
    // Runs for the same building too, since the player's resources or builders may have changed in
    // between.
    refresh();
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
    // A negative time in the table counts as 0 before the speed effects apply.
    return m_levelInfo ? static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::BuildSpeed,
                                                                        std::max(m_levelInfo->requirement_time, 0)))
                       : 0;
}

void CNewBuildingDetail::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // Without both records the widgets stay null, and refresh stops at its check of the list.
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
    find(m_pTextBuildTime, "Text_2");
    find(m_pimgInLeague, "m_pimgHideonce");
    find(m_pimgNoLeague, "m_pimgHidetwo");
    find(m_benefitLines.description, "m_pTextBuildtxt");
    find(m_pTextBuildTitle, "m_pTextBuildTitle");
    find(m_pTextBuildlevel, "m_pTextBuildlevel");
    find(m_pTextNextLevel, "Text_8");
    find(m_pTextBuildType, "m_pTextBuildType");
    find(m_pTextBuildPossess, "m_pTextBuildPossess");
    find(m_pTextActionCaption, "Text_1");
    find(m_pLayerBuildlist, "m_pLayerBuildlist");
    find(m_pimgBuilding, "m_pimgBuilding");
    find(m_pLayerBuildinfo, "m_pLayerBuildinfo");
    for (int line = 0; line < kBenefitLineCount; ++line)
        find(m_benefitLines.lines[static_cast<size_t>(line)], "m_pTextBuildinfo_" + std::to_string(line + 1));
    // These captions do not depend on the record, so binding fills them and fillHeader leaves them
    // out.
    for (Text* caption : {m_pTextBuilditem, m_pTextBuildType, m_pTextBuildPossess, m_pTextActionCaption})
        fillText(caption);
}

void CNewBuildingDetail::fillHeader()
{
    if (!m_info || !m_levelInfo)
        return;
    setText(m_benefitLines.description, m_info->descrip_tid);
    // Shown again because refresh may have hidden it in favour of an earlier record's benefits.
    safeVisible(m_benefitLines.description, true);
    if (!holdsBuildingSpeedUpItem()) {
        safeVisible(m_pBtnBuilditem, false);
        SetNodeGray(m_pBtnBuilditem, true);
    }
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    safeVisible(m_pimgInLeague, inLeague);
    safeVisible(m_pimgNoLeague, !inLeague);

    const SSString time = FormatTimeString(buildSeconds(), kTimeParts);
    setText(m_pTextBuildTime, "build_up_ui_up_time", time);
    setText(m_pTextItemtime, "build_up_ui_up_time", time);
    const bool create = isCreate();
    setText(m_pTextBuildonce, create ? "build_create_ui_btn_create_1" : "build_up_ui_btn_up");
    setText(m_pTextBuildnow, create ? "build_create_ui_btn_create_once" : "build_up_ui_btn_up_once");
    setText(m_pTextBuildTitle, "build_up_ui_title_build_name", tableText(m_info->name_tid));
    if (create) {
        setText(m_pTextBuildlevel, "build_create_ui_lv");
    } else {
        setText(m_pTextBuildlevel, "build_up_ui_lv", m_info->level);
        setText(m_pTextNextLevel, "build_up_ui_lv_next", targetLevel());
    }
    safeVisible(m_pTextNextLevel, !create);
    // Hides the lines of an earlier record; refresh hands them to the benefit block of the new
    // one.
    for (Text* line : m_benefitLines.lines)
        safeVisible(line, false);
    layOut(getRootNode());
}

void CNewBuildingDetail::refresh()
{
    // Both start as allowed and the verdict of the rows replaces them. Without records they stay
    // true, and the click handlers return early instead.
    m_normalAllowed = true;
    m_goldAllowed = true;
    if (!m_pLayerBuildlist) {
        // The warning's words are the ones this dialog has always written, whatever its list is called now.
        engine::log("CNewBuildingDetail: m_pListView is null(config max can not up).");
        return;
    }
    m_pLayerBuildlist->removeAllItems();
    if (m_info && m_levelInfo) {
        // An upgrade from level 4 shows the icon of level 5. When there is no record for the next
        // level, the present icon stays.
        const ClientBuildingInfo* next =
            CClientBuildingConfigManager::singleton()->getInfo(m_info->build_Type, m_info->level + 1);
        setImageTexture(m_pimgBuilding, (next ? next : m_info)->small_icon);
        const RequirementVerdict verdict = fillRequirementRows(*m_pLayerBuildlist, *m_levelInfo, [] { closeUI(); });
        m_normalAllowed = verdict.normal;
        m_goldAllowed = verdict.gold;
        // The rows change when the busy builder is done; one refresh waits for that at a time.
        if (verdict.builderSeconds >= 0 && !m_refreshPending) {
            m_refreshPending = true;
            // Waits one second past the builder's end: 30 seconds left gives a delay of 31. A
            // negative builderSeconds plans nothing.
            getRootNode()->runAction(act::sequence(act::delay(verdict.builderSeconds + 1), act::call(guarded([this] {
                                                       // Cleared before the refresh, so that the refresh
                                                       // can plan another wait. In the other order its own
                                                       // check would still find the flag set.
                                                       m_refreshPending = false;
                                                       refresh();
                                                   }))));
        }
    }
    // Benefits compare the present level with the target, such as 4 with 5, so a new building
    // keeps its description instead.
    if (!isCreate() && m_info) {
        if (const auto block = m_benefits.find(m_info->build_Type); block != m_benefits.end()) {
            safeVisible(m_benefitLines.description, false);
            block->second(m_benefitLines, m_info->build_Type, m_info->level, targetLevel());
            layOut(m_pLayerBuildinfo);
        }
    }
    setBuildButtonEnable(m_normalAllowed);
    // The item button follows the normal verdict, because its request also goes out without gold.
    setItemBuildButtonEnable(m_normalAllowed);
    setGoldBuildButtonEnable(m_goldAllowed);
    updateGoldNum();
}

uint64_t CNewBuildingDetail::getGold(int seconds) const
{
    if (!m_levelInfo)
        return 0;
    const PlayerUser& player = *GetMainPlayer();
    // Adds three prices: resources, items and time. The time goes in as a one-entry list under
    // BuildTime, priced by the same call as resources. Prices of 200, 50 and 30 give 280.
    return static_cast<uint64_t>(player.getResourceAndTimeCost(m_levelInfo->requirement_money)) +
           static_cast<uint64_t>(player.getItemCost(m_levelInfo->requirement_item)) +
           static_cast<uint64_t>(
               player.getResourceAndTimeCost({{static_cast<int>(AttributeNumber::BuildTime), seconds}}));
}

void CNewBuildingDetail::updateGoldNum()
{
    if (!m_pTextBuildgoldnum || !m_levelInfo)
        return;
    // Only time beyond the free allowance is charged: 600 seconds with 300 free prices 300, and
    // 200 with 300 free prices 0 instead of -100. onClickByGem uses the same expression, and the
    // two must agree for the player to be asked the price shown.
    const uint64_t cost = getGold(std::max(buildSeconds() - GetMainPlayer()->getBuildingFreeTime(), 0));
    if (cost == 0) {
        clearPriceColour(m_pTextBuildgoldnum);
        setText(m_pTextBuildgoldnum, "ui_gold_free");
    } else {
        showPriceText(m_pTextBuildgoldnum, AttributeNumber::Gold, static_cast<int64_t>(cost),
                      "build_create_ui_btn_once_white", "build_create_ui_btn_once_red");
    }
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
    // The attribute is ignored, because rows, buttons and price are rebuilt together.
    refresh();
}

void CNewBuildingDetail::sendRequest(bool withGold) const
{
    // Reads m_info without a check, so it must run before closing, which sets it to null.
    CBuildingDataManager::singleton()->sendBuild(m_slot, m_info->build_Type, targetLevel(), withGold);
}

void CNewBuildingDetail::requestWithBuilder(const std::function<void()>& then)
{
    const int seconds = buildSeconds();
    uint64_t rentLeft = 0;
    uint64_t shortfall = 0;
    // The call fills rentLeft and shortfall. Only a shortfall above 0 opens the hire box;
    // otherwise the request goes out directly.
    if (!CWorkerManger::singleton()->isHaveWorkerFree(static_cast<uint64_t>(seconds), rentLeft, shortfall) &&
        shortfall > 0) {
        // The hire box asks for gold, so it checks that the player has it.
        offerLongerRent(static_cast<uint64_t>(seconds), rentLeft, shortfall, m_info->name_tid, guarded([this] {
                            // This way closes the dialog itself and does not run `then`, so the
                            // item button opens no speed-up dialog from here.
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
    // The request goes out first, so that the speed-up dialog has work on this slot to act on.
    requestWithBuilder([this] {
        CItemSpeedUpUI::showUI(
            false, {.target = m_slot, .flag = true, .job = itemSpeedUpType::Building, .onNoItem = guarded([this] {
                                                                                          close();
                                                                                      })});
    });
}

const GoldAsk kUpgradeNow{"building detail: build now", {}};

void CNewBuildingDetail::onClickByGem()
{
    if (!m_info || !m_levelInfo)
        return;
    const uint64_t cost = getGold(std::max(buildSeconds() - GetMainPlayer()->getBuildingFreeTime(), 0));
    const auto buildNow = guarded([this] {
        // Sending comes before close, since onClose resets the slot and the records that the
        // request is made from.
        sendRequest(true);
        setGoldBuildButtonEnable(false);
        close();
    });
    askToSpendGold(kUpgradeNow, {.gold = static_cast<int64_t>(std::min<uint64_t>(cost, INT64_MAX))}, buildNow);
}

void CNewBuildingDetail::onClose()
{
    // The callback is moved out before it runs, so a second close cannot run it again.
    if (auto callback = std::exchange(m_onClose, nullptr))
        callback();
    m_normalAllowed = true;
    m_goldAllowed = true;
    // With the slot at -1 and null records, the next show counts as another building and fills the
    // header again.
    m_slot = -1;
    m_info = nullptr;
    m_levelInfo = nullptr;
}
