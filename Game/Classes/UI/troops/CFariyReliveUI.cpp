/*
 * Heals the city's wounded, dealing with one troop type at a time. readWounded takes the type and
 * number from the troop manager, and initControls makes that number both the maximum and the
 * starting count. The panel owns the count from then on and calls refreshAll when it changes, so
 * food, wood, time and gold follow it. Healing is sent as a list with one entry, either as a
 * normal request, paid at once with gold, or as a normal request followed by the item speed-up
 * dialog.
 */
#include "UI/troops/CFariyReliveUI.h"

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
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/troop/CFariyConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"

namespace {

/// When nothing can be priced.
constexpr int64_t kUnpricedGold = 10;

constexpr const char* kStaticLabels[] = {
    "m_pTextHide",
    "m_pTextfairyvive_none",
    "m_pTextType",
    "m_pTextOwn",
    "m_pTextNeed",
    "m_pTextFairyrevive_immed",
    "m_pTextFairyrevive_revive",
    "m_pTextFairyrevive_title",
    "m_pTextFairyrevive_item",
    "m_pTextinfo",
    "m_pTextFairyrevive_numtxt",
    "m_pTextFairyrevive_numtxt_1",
};

// Without a player there is no cut and the full cost applies.
float costCut()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getLordEffectPerValue(EffectType::HealCostCut) : 0;
}

// Without a player the holdings are 0, so showBtns finds a need above 0 uncovered.
int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

CFariyReliveUI::CFariyReliveUI()
{
    CUserManager::singleton()->RegListener(this);
}

CFariyReliveUI::~CFariyReliveUI()
{
    // The food and wood needs recorded by showNeedResource are kept outside the dialog and would
    // otherwise outlast it.
    clearResourceNeeds();
    CUserManager::singleton()->UnRegListener(this);
}

// Gives null when the config has no row for the type, so callers test the result before they price
// or draw anything.
const FariyData* CFariyReliveUI::troopRow() const
{
    return CFariyConfig::singleton()->getFariyData(m_troopType);
}

// Reads only a list of exactly one entry, as the dialog has room for one type and one number. One
// entry of type 12 with 40 wounded sets 12 and 40, and a negative count becomes 0. A list of
// another size leaves both fields as they were.
void CFariyReliveUI::readWounded()
{
    const CFairyManager::Troops& wounded = CFairyManager::singleton()->getInjured();
    if (wounded.size() != 1)
        return;
    m_troopType = wounded.front().troopType;
    m_wounded = std::max(wounded.front().count, 0);
}

void CFariyReliveUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnNormal, "m_pBtnFairyrevive_revive");
    find(m_pBtnGold, "m_pBtnFairyrevive_gold");
    find(m_pBtnItem, "m_pBtnFairyrevive_item");
    m_panel.bind(find, onClick, "m_pTextFairyrevive_itemtime", [this] { refreshAll(); });
    find(m_pTextNumMax, "m_pTextFairyrevivelist_nummax");
    find(m_pTextGold, "m_pTextFairyrevive_goldnum");
    find(m_pTextInfo, "m_pTextFairyrevive_info");
    find(m_pTextInfo1, "m_pTextFairyrevive_info_1");
    find(m_pLayerHide, "m_pLayerHide");
    find(m_pTextHide, "m_pTextHide");
    find(m_pLayerHide1, "m_pLayerHide_1");
    find.get("m_pTextFairypro_own");
    find.get("m_pTextFairy_name");
    for (const char* label : kStaticLabels)
        fillText(find.get<engine::Text>(label));

    onClick("m_pBtnFairyrevive_revive", [this] { onClickNormalCreate(); });
    onClick("m_pBtnFairyrevive_gold", [this] { onClickGoldCreate(); });
    onClick("m_pBtnFairyrevive_item", [this] { clickItem(); });
    // League membership picks one of two images when the dialog is bound; joining or leaving a
    // league later does not swap them while it stays open.
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    safeVisible(find.get("m_pimgfairyrevive_hideone"), inLeague);
    safeVisible(find.get("m_pimgfairyrevive_hidetwo"), !inLeague);
}

// The wounded are read first because the layers depend on them: the healing page shows with
// wounded, the notice without. The maximum is set before the count, so that the count starts with
// all the wounded under the new limit.
void CFariyReliveUI::initControls()
{
    readWounded();
    safeVisible(m_pLayerHide, m_wounded != 0);
    safeVisible(m_pTextHide, m_wounded == 0);
    safeVisible(m_pLayerHide1, m_wounded == 0);
    changeMaxByType();
    // All three buttons are switched on before showBtns runs, which then turns off those that do
    // not apply. In the other order this would undo its result.
    safeEnableButton(m_pBtnNormal, true);
    safeEnableButton(m_pBtnItem, true);
    safeEnableButton(m_pBtnGold, true);
    m_panel.setCount(m_wounded);
    m_panel.showInTextField();
    showNeedResource();
    showCreateTime();
    showBtns();
    updateGoldNum();
    showOwnFairyNum();
}

// Reads the wounded itself, so it gives the right maximum even when called apart from
// initControls.
void CFariyReliveUI::changeMaxByType()
{
    readWounded();
    m_panel.setMaxCount(m_wounded);
    if (m_pTextNumMax) {
        setText(m_pTextNumMax, "build_fairyrevive_nummax", m_wounded);
        engine::layOut(m_pTextNumMax);
    }
}

// Runs when the count changes. The layers, the maximum and the hospital labels are left out
// because they follow the number of wounded, not the number chosen.
void CFariyReliveUI::refreshAll()
{
    m_panel.showInTextField();
    showNeedResource();
    showBtns();
    showCreateTime();
    updateGoldNum();
}

void CFariyReliveUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    showNeedResource();
    showBtns();
    updateGoldNum();
}

void CFariyReliveUI::onSilderChange()
{
    m_panel.onSilderChange();
}

void CFariyReliveUI::addCurrentFair(int count)
{
    m_panel.addCurrent(count);
}

// The one source for the displayed needs, the button check and the gold price. In a row with food
// 20, wood 10 and a further food 5, the per-troop amounts are 20 and 10 and the last entry is
// ignored. The two values are given in the order food, wood, which must match the fields of Needs.
CFariyReliveUI::Needs CFariyReliveUI::needs() const
{
    const FariyData* row = troopRow();
    if (!row)
        return {};
    // Healing counts only the first amount of food and of wood.
    const float cut = costCut();
    return {
        troopNeed(firstAmountOf(row->OneReliveNeedr, static_cast<int>(AttributeNumber::Food)), m_panel.getCount(), cut),
        troopNeed(firstAmountOf(row->OneReliveNeedr, static_cast<int>(AttributeNumber::Wood)), m_panel.getCount(),
                  cut)};
}

void CFariyReliveUI::showNeedResource()
{
    if (!troopRow())
        return;
    const Needs need = needs();
    recordResourceNeed(AttributeNumber::Food, need.food);
    recordResourceNeed(AttributeNumber::Wood, need.wood);
    m_panel.showResource(AttributeNumber::Food, need.food);
    m_panel.showResource(AttributeNumber::Wood, need.wood);
}

// Gold needs only wounded, while normal and item healing also need the food and wood. With 40
// wounded and 599 food against a need of 600, gold stays on and the other two go off. If the
// normal or the gold button is missing, no button is changed.
void CFariyReliveUI::showBtns()
{
    if (!troopRow() || !m_pBtnNormal || !m_pBtnGold)
        return;
    safeEnableButton(m_pBtnGold, m_wounded != 0);
    const Needs need = needs();
    const bool can = m_wounded != 0 && holdsEnough(held(AttributeNumber::Food), need.food) &&
                     holdsEnough(held(AttributeNumber::Wood), need.wood);
    safeEnableButton(m_pBtnNormal, can);
    safeEnableButton(m_pBtnItem, can);
    TroopCountPanel::showItemButton(m_pBtnItem, itemSpeedUpType::Healing);
}

// The time of one troop goes through the panel, which brings in the chosen count and the healing
// speed effect. Without a row the time is 0.
int CFariyReliveUI::secondsToHeal() const
{
    const FariyData* row = troopRow();
    return row ? m_panel.countSeconds(row->OneReliveTime, EffectType::HealSpeed) : 0;
}

void CFariyReliveUI::showCreateTime()
{
    if (!troopRow())
        return;
    m_panel.showTime(secondsToHeal());
}

// Prices the whole food and wood needs and the healing time together, for the chosen count and not
// for all wounded. The needs are clamped because the list takes int values.
int64_t CFariyReliveUI::getGold() const
{
    const PlayerUser* player = GetMainPlayer();
    if (!troopRow() || !player)
        return kUnpricedGold;
    const Needs need = needs();
    return player->getResourceAndTimeCost({{static_cast<int>(AttributeNumber::Food), clampToInt(need.food)},
                                           {static_cast<int>(AttributeNumber::Wood), clampToInt(need.wood)},
                                           {static_cast<int>(AttributeNumber::TroopTime), secondsToHeal()}});
}

void CFariyReliveUI::updateGoldNum()
{
    showPriceText(m_pTextGold, AttributeNumber::Gold, getGold(), "build_fairyrevive_button_goldnum",
                  "build_fairyrevive_button_goldnum_red");
}

// Both labels get the same text, the total of wounded against the capacity of all hospitals, so
// moving the count does not change them.
void CFariyReliveUI::showOwnFairyNum()
{
    const int capacity = CBuildingDataManager::singleton()->getAllHostpitalCapWithEffect();
    for (engine::Text* label : {m_pTextInfo, m_pTextInfo1}) {
        setText(label, "build_fairyrevive_num", FormatThousandsSeparator(m_wounded),
                FormatThousandsSeparator(capacity));
        if (label)
            engine::layOut(label);
    }
}

void CFariyReliveUI::onClickNormalCreate()
{
    if (m_panel.getCount() <= 0)
        return;
    // Disabled before sending, so that a second press cannot request the same healing twice before
    // the dialog is gone.
    safeEnableButton(m_pBtnNormal, false);
    CFairyManager::singleton()->sendNormalCured({{m_troopType, m_panel.getCount()}});
    close();
}

const GoldAsk kHealNow{"hospital: heal now", {.checkGold = false, .askWhenFree = true}};

void CFariyReliveUI::onClickGoldCreate()
{
    if (m_panel.getCount() <= 0)
        return;
    // The button goes off while the question is open, so that a second press cannot ask again.
    safeEnableButton(m_pBtnGold, false);
    if (!GetMainPlayer())
        return;
    // What is sent is what was priced; a closed dialog is left alone.
    const CFairyManager::Troops troops{{m_troopType, m_panel.getCount()}};
    askToSpendGold(
        kHealNow, {.gold = getGold()}, [troops] { CFairyManager::singleton()->sendGoldCured(troops); },
        [] {
            // Looks the dialog up afresh and captures no pointer to it, since it may have closed
            // in the meantime. showBtns then sets the gold button by the wounded again, which ends
            // the lock made at the press.
            if (CFariyReliveUI* open = _getDialog())
                open->showBtns();
        });
}

// The healing is requested first so that the speed-up dialog has a job to shorten. This dialog
// stays open and closes through the callback handed over here.
void CFariyReliveUI::clickItem()
{
    if (m_panel.getCount() <= 0)
        return;
    CFairyManager::singleton()->sendNormalCured({{m_troopType, m_panel.getCount()}});
    CItemSpeedUpUI::showUI(
        false, {.target = 0, .flag = true, .job = itemSpeedUpType::Healing, .onNoItem = guarded([this] { close(); })});
}
