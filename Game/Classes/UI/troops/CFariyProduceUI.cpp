/*
 * Prices and sends the training of one troop type in the building of one slot. refreshData settles
 * the troop type, the count and the maximum, from the running batch if there is one and from the
 * building otherwise; initControls then draws the page. The panel owns the count and calls
 * refreshAll when it changes, which redraws needs, buttons, time and gold from that same count.
 * Requests go to the troop manager, and the chosen troop type is stored with the building on
 * closing.
 */
#include "UI/troops/CFariyProduceUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "UI/troops/TroopRules.h"
#include "base/ClampToInt.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/troop/CFariyConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"

#include <algorithm>

namespace {

constexpr const char* kStaticLabels[] = {
    "m_pTextFairypro_immed",
    "m_pTextFairypro_revive",
    "m_pTextFairyrevive_info",
    "m_pTextType",
    "m_pTextOwn",
    "m_pTextNeed",
    "m_pTextinfo",
    "m_pTextFairypro_item",
    "m_pTextFairypro_numtxt",
};

// A missing player means no cut, so the needs come out at their full amount.
float costCut()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getLordEffectPerValue(EffectType::TrainCostCut) : 0;
}

// A missing player holds nothing, so a need above 0 counts as not covered.
int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

// Hides the inherited showUI so that the check comes first. It asks for a training building
// anywhere in the city, not for the one in the given slot; the slot itself is checked in
// refreshData and canSend.
void CFariyProduceUI::showUI(bool flag, const ShowData& data)
{
    if (CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining))
        IUniqueDialog::showUI<CFariyProduceUI>(flag, data);
}

// Registration and removal are a pair: the user manager holds this pointer until the destructor
// takes it back.
CFariyProduceUI::CFariyProduceUI()
{
    CUserManager::singleton()->RegListener(this);
}

CFariyProduceUI::~CFariyProduceUI()
{
    // The needs recorded by showNeedResource are kept outside the dialog, so they have to be
    // cleared when it goes.
    clearResourceNeeds();
    CUserManager::singleton()->UnRegListener(this);
}

void CFariyProduceUI::handleCustomData(const ShowData& data)
{
    // The slot must be set before refreshData, which looks the building up by it. The given troop
    // type lasts only if that slot has no training function; otherwise the batch or the building
    // replaces it.
    m_slot = data.slot;
    m_troopType = data.troopKind;
    refreshData();
}

const FariyData* CFariyProduceUI::troopRow() const
{
    return CFariyConfig::singleton()->getFariyData(m_troopType);
}

// A running batch wins over the building's stored choice. Without a batch, a building set to type
// 12 with the entries 12 to 300 and 13 to 50 gives a count of 300, and a type missing from the
// entries gives 0. If the slot cannot train, the type, the count and the limits all stay as they
// were.
void CFariyProduceUI::refreshData()
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    const FariyFunction* training = building ? building->getFariyFunction() : nullptr;
    if (!training)
        return;
    if (const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo()) {
        m_running = true;
        m_troopType = batch->troopType;
        m_panel.setCount(batch->count, false);
    } else {
        m_running = false;
        m_troopType = building->getFairyType();
        const auto kind = std::find_if(training->fair_info.begin(), training->fair_info.end(),
                                       [this](const NumberValue& each) { return each.first == m_troopType; });
        m_panel.setCount(kind == training->fair_info.end() ? 0 : kind->second, false);
    }
    // The limits come last because changeMaxByType picks by the troop type settled above.
    CBuildingDataManager::singleton()->getAllFairProduceMax(m_limits);
    changeMaxByType();
}

// With limits of 500 for type 12 and 200 for type 13, type 13 sets the maximum to 200. A type that
// is not listed keeps the maximum the panel already has.
void CFariyProduceUI::changeMaxByType()
{
    for (const auto& [troopType, limit] : m_limits) {
        if (troopType == m_troopType)
            m_panel.setMaxCount(limit);
    }
}

void CFariyProduceUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnNormal, "m_pBtnFairyrevive_revive");
    find(m_pBtnGold, "m_pBtnFairyrevive_gold");
    find(m_pBtnItem, "m_pBtnFairyrevive_item");
    // The panel gets refreshAll as its callback, so a change of the count also redraws everything
    // priced from it.
    m_panel.bind(find, onClick, "m_pTextFairypro_itemtime", [this] { refreshAll(); });
    find(m_pTextNumMax, "m_pTextFairyrevivelist_nummax");
    find(m_pTextGold, "m_pTextFairypro_goldnum");
    find(m_pTextOwn, "m_pTextFairypro_own");
    for (const char* label : kStaticLabels)
        fillText(find.get<engine::Text>(label));

    onClick("m_pBtnFairyrevive_revive", [this] { onClickNormalCreate(); });
    onClick("m_pBtnFairyrevive_gold", [this] { onClickGoldCreate(); });
    onClick("m_pBtnFairyrevive_item", [this] { onClickItem(); });
}

void CFariyProduceUI::initControls()
{
    safeEnableButton(m_pBtnNormal, true);
    safeEnableButton(m_pBtnGold, true);
    // An idle building opens with the count at the maximum, replacing the one refreshData read. A
    // running batch keeps its own count and skips this redraw.
    if (!m_running) {
        m_panel.setCount(m_panel.getMaxCount());
        refreshAll();
    }
    if (m_pTextNumMax) {
        setText(m_pTextNumMax, "build_fairyrevive_nummax", m_panel.getMaxCount());
        engine::layOut(m_pTextNumMax);
    }
    showOwnFairyNum();
}

void CFariyProduceUI::refreshAll()
{
    m_panel.showInTextField();
    showNeedResource();
    showBtns();
    showCreateTime();
    updateGoldNum();
}

// A changed attribute can alter what the player holds or the effects that cut the cost, so needs,
// buttons and gold are drawn again. The count and the training time are left as they are.
void CFariyProduceUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    showNeedResource();
    showBtns();
    updateGoldNum();
}

void CFariyProduceUI::onSilderChange()
{
    m_panel.onSilderChange();
}

void CFariyProduceUI::addCurrentFair(int count)
{
    m_panel.addCurrent(count);
}

// The displayed needs, the button check and the gold price all go through here, so they agree on
// the count and the cost cut.
int64_t CFariyProduceUI::needOf(int perTroop) const
{
    return troopNeed(perTroop, m_panel.getCount(), costCut());
}

void CFariyProduceUI::showNeedResource()
{
    const FariyData* row = troopRow();
    if (!row)
        return;
    for (const auto& [resource, perTroop] : row->OneProNeedR) {
        // A resource without a common icon is neither shown nor recorded, yet showBtns and getGold
        // still count it.
        if (!CClientGlobalConfig::singleton()->getUICommonIcon(resource))
            continue;
        const int64_t need = needOf(perTroop);
        const auto attribute = static_cast<AttributeNumber>(resource);
        m_panel.showResource(attribute, need);
        // The table holds resources 0 to 9 only.
        recordResourceNeed(attribute, need);
    }
}

// One resource that falls short turns off both normal and item training, since both send the same
// normal request: needs of 500 and 300 against holdings of 800 and 299 disable the two. The gold
// button is not touched, as gold pays for the resources too.
void CFariyProduceUI::showBtns()
{
    const FariyData* row = troopRow();
    if (!row)
        return;
    bool enough = true;
    for (const auto& [resource, perTroop] : row->OneProNeedR) {
        const int64_t need = needOf(perTroop);
        if (static_cast<uint64_t>(held(static_cast<AttributeNumber>(resource))) < static_cast<uint64_t>(need))
            enough = false;
    }
    safeEnableButton(m_pBtnNormal, enough);
    safeEnableButton(m_pBtnItem, enough);
    TroopCountPanel::showItemButton(m_pBtnItem, itemSpeedUpType::Training);
}

int CFariyProduceUI::secondsToTrain() const
{
    const FariyData* row = troopRow();
    return row ? m_panel.countSeconds(row->OneProTime, EffectType::TrainSpeed) : 0;
}

void CFariyProduceUI::showCreateTime()
{
    if (!troopRow())
        return;
    m_panel.showTime(secondsToTrain());
}

// Puts the training time and the whole need of each resource, not just what is lacking, into one
// list for the player to price. Without a troop row or a player the price is 0.
int64_t CFariyProduceUI::getGold() const
{
    const FariyData* row = troopRow();
    const PlayerUser* player = GetMainPlayer();
    if (!row || !player)
        return 0;
    std::vector<NumberValue> needs{{static_cast<int>(AttributeNumber::TroopTime), secondsToTrain()}};
    // Needs are 64-bit but the list carries int, so they are clamped: 3,000,000,000 goes in as
    // 2,147,483,647 and does not wrap to a negative amount.
    for (const auto& [resource, perTroop] : row->OneProNeedR)
        needs.push_back({resource, clampToInt(needOf(perTroop))});
    return player->getResourceAndTimeCost(needs);
}

void CFariyProduceUI::updateGoldNum()
{
    showPriceText(m_pTextGold, AttributeNumber::Gold, getGold(), "build_fairypro_button_goldnum",
                  "build_fairypro_button_goldnum_red");
}

void CFariyProduceUI::showOwnFairyNum()
{
    if (!troopRow() || !m_pTextOwn)
        return;
    setText(m_pTextOwn, "build_fairypro_num",
            FormatThousandsSeparator(CFairyManager::singleton()->getNormalFairyNum(m_troopType)));
    engine::layOut(m_pTextOwn);
}

bool CFariyProduceUI::canSend() const
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    return m_panel.getCount() > 0 && building && building->getFariyFunction();
}

void CFariyProduceUI::onClickNormalCreate()
{
    if (!canSend())
        return;
    // Disabled before the request goes out, so that a second press cannot send the same training
    // again while the dialog closes.
    safeEnableButton(m_pBtnNormal, false);
    CFairyManager::singleton()->sendNoarmalRequest(m_slot, m_troopType, m_panel.getCount());
    close();
}

const GoldAsk kTrainNow{"training: train now", {.checkGold = false, .askWhenFree = true}};

void CFariyProduceUI::onClickGoldCreate()
{
    if (!GetMainPlayer() || !canSend())
        return;
    // What is sent is what was priced, whatever the dialog shows by the time the player confirms.
    const int slot = m_slot;
    const int troopType = m_troopType;
    const int count = m_panel.getCount();
    askToSpendGold(kTrainNow, {.gold = getGold()}, [slot, troopType, count] {
        CFairyManager::singleton()->sendNormalGoldRequest(slot, troopType, count);
    });
}

void CFariyProduceUI::onClickItem()
{
    if (!canSend())
        return;
    // The training is requested before the speed-up dialog opens, because that dialog needs a job
    // to shorten. Unlike a normal start, this one leaves the dialog open.
    CFairyManager::singleton()->sendNoarmalRequest(m_slot, m_troopType, m_panel.getCount());
    CItemSpeedUpUI::showUI(
        false,
        {.target = m_slot, .flag = true, .job = itemSpeedUpType::Training, .onNoItem = guarded([this] { close(); })});
}

const GoldAsk kTrainingSpeedUp{"training: finish now", {.unasked = true}};

// Works on a batch already started, so it needs only a building in the slot and no check of the
// count. The slot is copied, so the callback does not need the dialog.
void CFariyProduceUI::onClickSpeedUp()
{
    if (!CBuildingDataManager::singleton()->getBuilding(m_slot))
        return;
    const int slot = m_slot;
    askToSpendGold(kTrainingSpeedUp, {.gold = getGold()},
                   [slot] { CFairyManager::singleton()->sendNormalGoldSpeed(slot); });
}

void CFariyProduceUI::onClose()
{
    // refreshData reads this type back when the building is idle, so the next opening starts with
    // the troops last shown here.
    CBuildingDataManager::singleton()->setFairyType(m_slot, m_troopType);
}
