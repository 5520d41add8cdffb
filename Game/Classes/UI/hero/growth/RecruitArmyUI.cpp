/*
 * Shows one hero's soldiers on two tabs, one to fill them up and one to dismiss them, and sends
 * the player's choice to the server. setHeroID is the full redraw: it sets the ranges of both
 * steppers, the costs and the buttons, and it runs on opening and again whenever the hero's data
 * changes. Between redraws a stepper reports each change to _recruitCost or _fireRestore, which
 * refresh the price and the button of their tab. The click handlers work from the hero's current
 * data and the gold costs stored by those steps, and leave the soldier count for the hero's update
 * to change.
 */
#include "UI/hero/growth/RecruitArmyUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/hero/growth/SoldierRules.h"
#include "base/Formatting.h"
#include "base/Saturate.h"
#include "base/core/DataStream.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

constexpr int kSelectedTabZ = 1024;
constexpr const char* kFreeTextId = "ui_gold_free";

int64_t playerValue(AttributeNumber attribute)
{
    return GetMainPlayer()->getValue(attribute);
}

/// The first amount of a cost list when it is in reserve soldiers.
std::optional<int> reserveSoldiersOf(const std::vector<NumberValue>& list)
{
    // Looks at the first entry and no further. An empty result means that the list does not lead
    // with reserve soldiers, which is different from an amount of 0.
    if (list.empty() || list.front().first != static_cast<int>(AttributeNumber::ReserveSoldiers))
        return std::nullopt;
    return list.front().second;
}

int heroMaximum(const ClientHeroInfo& hero)
{
    return hero.soldierMaxAmountEx;
}

// The floor comes from the hero's maximum and not from the soldiers present, so it stays put while
// soldiers are dismissed.
int heroDefenceFloor(const ClientHeroInfo& hero)
{
    return defenceFloor(heroMaximum(hero), CGlobalConfig::singleton()->CityDefendArmyRate);
}

} // namespace

void RecruitArmyUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // These captions are filled once here and need no member, as nothing changes them later.
    for (const char* caption :
         {"m_pTextSoldierTitle", "m_pTextDismissAddup_1", "m_pTextDismissChange_1", "m_pTextFillAddup_1",
          "m_pTextFillChange_1", "m_pTextDismiss_Total", "m_pTextDismiss_Surplus", "m_pTextDismiss_type",
          "m_pTextFill_type", "m_pTextFill_Surplus", "m_pTextFill_Total", "m_pBtnFill", "m_pBtnDismiss"})
        fillText(find.get<engine::Node>(caption));

    find(m_pImgSoldierArms, "m_pImgSoldierArms");
    find(m_pPanel_Fill, "m_pPanel_Fill");
    find(m_pPanel_Dismiss, "m_pPanel_Dismiss");
    find(m_pBtnFillChange_1, "m_pBtnFillChange_1");
    find(m_pBtnFillAddup_now_1, "m_pBtnFillAddup_now_1");
    find(m_pBtnDismissChange_1, "m_pBtnDismissChange_1");
    find(m_pBtnFill, "m_pBtnFill");
    find(m_pBtnDismiss, "m_pBtnDismiss");
    // The fill stepper counts the total to reach, not the soldiers to add; _recruitCost does the
    // subtraction.
    m_fill.bind(find, onClick, {"m_pFill_Slider", "m_pTextFillSoldierAddNum", "m_pBtnFill_Add", "m_pBtnFill_Less"},
                CountStepper::Style::Target, [this] {
                    showFillTarget(m_fill.getCount());
                    _recruitCost(m_fill.getCount());
                });
    // This stepper counts the soldiers to take away, starting from 0, unlike the one above.
    m_dismiss.bind(find, onClick,
                   {"m_pDismiss_Slider", "m_pTextDismissSoldierAddNum", "m_pBtnDismiss_Add", "m_pBtnDismiss_Less"},
                   CountStepper::Style::Target, [this] {
                       showDismissCount(m_dismiss.getCount());
                       _fireRestore(m_dismiss.getCount());
                   });
    for (engine::Button* tab : {m_pBtnFill, m_pBtnDismiss}) {
        if (tab)
            tab->setPressedActionEnabled(false);
    }

    // Each id belongs to the widget found with it and is passed along with that widget on every
    // later setText, so the pairs must not be mixed up.
    m_nameTextId = findSavedText(find, m_pTextArms, "m_pTextArms");
    m_levelTextId = findSavedText(find, m_pTextArms_lv, "m_pTextArms_lv");
    m_haveTextId = findSavedText(find, m_pTextHave_num, "m_pTextHave_num");
    m_dismissReserveTextId = findSavedText(find, m_pTextDismissMercenaryNum, "m_pTextDismissMercenaryNum");
    m_fillReserveCostTextId = findSavedText(find, m_pTextFillMercenaryNum_add, "m_pTextFillMercenaryNum_add");
    m_fillReserveTextId = findSavedText(find, m_pTextFillMercenaryNum, "m_pTextFillMercenaryNum");
    m_fillGoldTextId = findSavedText(find, m_pTextFillAddup_Gold_1, "m_pTextFillAddup_Gold_1");
    m_dismissResultTextId = findSavedText(find, m_pTextDismissMercenaryNum_add, "m_pTextDismissMercenaryNum_add");
    m_fillFieldTextId = findSavedText(find, m_pTextFillSoldierAddNum, "m_pTextFillSoldierAddNum");
    m_dismissFieldTextId = findSavedText(find, m_pTextDismissSoldierAddNum, "m_pTextDismissSoldierAddNum");
    for (engine::TextField* field : {m_pTextFillSoldierAddNum, m_pTextDismissSoldierAddNum}) {
        if (field)
            field->setHorizontalAlignment(engine::TextAlign::Center);
    }

    // Static, so that the rows outlast this call. The label of a row is what a click hands to
    // onLabelChanged.
    static constexpr Tab kTabs[] = {
        {"m_pBtnFill", nullptr, RecruitArmyUILabelType::Fill},
        {"m_pBtnDismiss", nullptr, RecruitArmyUILabelType::Dismiss},
    };
    // The lit tab is dull, pressed and above the other.
    m_tabs.bind(
        find, onClick, kTabs, [this](const Tab& tab) { onLabelChanged(tab.label); }, TabBar<Tab>::Look::DullButton);
    m_tabs.setPaint([](engine::Button& button, bool lit) {
        button.setLocalZOrder(lit ? kSelectedTabZ : 0);
        button.setHighlighted(lit);
    });
    onClick("m_pBtnFillChange_1", [this] { onRecruitArmyButtonClicked(); });
    onClick("m_pBtnFillAddup_now_1", [this] { onFullArmyNowButtonClicked(); });
    onClick("m_pBtnDismissChange_1", [this] { onGreenButtonClicked(); });
}

void RecruitArmyUI::initControls()
{
    onLabelChanged(RecruitArmyUILabelType::Fill);
}

void RecruitArmyUI::initData(const Core::DataStream& stream)
{
    initData(ShowData{.heroId = stream.Next<int32_t>()});
}

void RecruitArmyUI::initData(const ShowData& data)
{
    // The callback holds a plain `this`, which is why onClose has to unregister it.
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const HeroDataManager::HeroIds& heroIds) { onHeroDataChanged(heroIds); });
    // This goes first because it sets the stepper's range and m_heroId, which the lines below rely
    // on. It closes the dialog when the hero is unknown, hence the check after it.
    setHeroID(data.heroId);
    const ClientHeroInfo* const shown = hero();
    if (!shown || isClosing())
        return;
    // The dialog opens at the largest target that the held resources pay for without gold.
    ClientHeroInfo::Resources held;
    HeroDataManager::_costResChanged(m_heroId, held);
    std::vector<NumberValue> cost;
    int affordable = -1;
    shown->getAutoRecruitCount(held, cost, affordable);
    // The count starts at -1 and a negative one adds nothing: 300 soldiers with 120 affordable
    // open at 420, and with -1 at 300.
    const int target = shown->soldierAmount + std::max(affordable, 0);
    showFillTarget(target);
    m_fill.setCount(target);
    _recruitCost(target);
}

void RecruitArmyUI::onClose()
{
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

// Looked up anew on each call instead of being kept, so callers see the latest data and must
// handle null.
const ClientHeroInfo* RecruitArmyUI::hero() const
{
    return HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
}

// Writes the text alone. Code that moves the target itself also has to set m_fill and call
// _recruitCost, as initData does.
void RecruitArmyUI::showFillTarget(int target)
{
    setText(m_pTextFillSoldierAddNum, m_fillFieldTextId, target);
}

void RecruitArmyUI::showDismissCount(int count)
{
    setText(m_pTextDismissSoldierAddNum, m_dismissFieldTextId, count);
}

// Redraws everything for the hero and puts both steppers back to their start, so a target or
// dismissal that the player was choosing is lost when an update arrives. The affordable target
// that initData picks is not chosen again here.
void RecruitArmyUI::setHeroID(int heroId)
{
    const ClientHeroInfo* const shown = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!shown) {
        _doClose(false);
        return;
    }
    // Stored before the calls to _recruitCost and _fireRestore below, which find the hero through
    // it.
    m_heroId = heroId;
    const ClientSoldierInfo& soldier = *shown->getSoldierInfo();
    const int current = shown->soldierAmount;
    const int maximum = heroMaximum(*shown);
    setImageTexture(m_pImgSoldierArms, soldier.iconBody);
    setText(m_pTextArms, m_nameTextId, soldier.getNameText());
    setText(m_pTextArms_lv, m_levelTextId, soldier.levelEx);
    setText(m_pTextHave_num, m_haveTextId, current, maximum);
    showFillTarget(current);
    showDismissCount(0);
    const int64_t reserve = playerValue(AttributeNumber::ReserveSoldiers);
    setText(m_pTextFillMercenaryNum, m_fillReserveTextId, reserve);
    setText(m_pTextDismissMercenaryNum, m_dismissReserveTextId, reserve);

    // The target runs from the soldiers present to the maximum, for example from 300 to 500, so
    // filling cannot ask for fewer than there are.
    m_fill.setMost(maximum);
    m_fill.setLeast(current);
    m_fill.setCount(current);
    const int floor = heroDefenceFloor(*shown);
    // With 300 soldiers and a floor of 100, up to 200 can go. With 80 the difference is negative
    // and the limit becomes 0.
    m_dismiss.setMost(std::max(saturatingSubtract(current, floor), 0));
    m_dismiss.setCount(0);
    _recruitCost(current);
    _fireRestore(0);
    // A greyed tab would look chosen in the theme, where the chosen tab is the one that is not bright.
    if (m_pBtnDismiss) {
        m_pBtnDismiss->setEnabled(current > floor);
        SetNodeGray(m_pBtnDismiss, current <= floor);
    }

    std::vector<NumberValue> fill;
    // Prices the whole gap up to the maximum, wherever the stepper stands; this is the cost behind
    // the button that fills at once.
    shown->getRecruitAmountResource(fill, std::max(saturatingSubtract(maximum, current), 0));
    // The cost is capped while still 64 bits wide, since a larger value would not survive the cast
    // to int.
    m_fillGoldCost = static_cast<int>(std::min<int64_t>(GetMainPlayer()->getResourceAndTimeCost(fill), INT32_MAX));
    showFillGold();
    // An update may bring the hero down to the floor while the dismiss tab is open. That tab has
    // just been disabled, so the dialog moves to the other one.
    if (current <= floor)
        onLabelChanged(RecruitArmyUILabelType::Fill);
    safeEnableButton(m_pBtnFillAddup_now_1, maximum > current);
}

void RecruitArmyUI::showFillGold()
{
    if (!m_pTextFillAddup_Gold_1)
        return;
    m_pTextFillAddup_Gold_1->setTextColor(engine::kWhite);
    // A cost below 1 is shown as the free text instead of a number, after the styling of an
    // earlier price is cleared.
    if (m_fillGoldCost < 1) {
        clearPriceColour(m_pTextFillAddup_Gold_1);
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_fillGoldTextId.AsStdString(), kFreeTextId,
                                                                       m_pTextFillAddup_Gold_1);
        return;
    }
    showStyledPrice(m_pTextFillAddup_Gold_1, AttributeNumber::Gold, m_fillGoldCost, m_fillGoldTextId,
                    SSString(FormateNumber(static_cast<int64_t>(m_fillGoldCost))));
}

// Prices the step from the present soldiers to `target`: from 300 to 420 it asks for the cost of
// 120. The gold for what the player lacks is kept in m_recruitGoldCost, where the recruit button
// reads it, so this has to run after every change of the target.
void RecruitArmyUI::_recruitCost(int target)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    const int added = target - shown->soldierAmount;
    std::vector<NumberValue> need;
    shown->getRecruitAmountResource(need, std::max(added, 0));
    if (const std::optional<int> reserve = reserveSoldiersOf(need))
        setText(m_pTextFillMercenaryNum_add, m_fillReserveCostTextId, *reserve);
    m_recruitGoldCost = static_cast<int>(std::min<int64_t>(GetMainPlayer()->getResourceAndTimeCost(need), INT32_MAX));
    // A target equal to the present count leaves nothing to recruit, so the button is off.
    safeEnableButton(m_pBtnFillChange_1, added > 0);
}

// Shows the reserve as it would stand after the dismissal: 1000 in reserve and 50 given back show
// as 1050. A count of 0 shows the present reserve and turns the button off.
void RecruitArmyUI::_fireRestore(int count)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    std::vector<NumberValue> restore;
    shown->getFireResourceRestor(restore, count);
    int64_t reserve = playerValue(AttributeNumber::ReserveSoldiers);
    if (const std::optional<int> back = reserveSoldiersOf(restore))
        reserve += *back;
    setText(m_pTextDismissMercenaryNum_add, m_dismissResultTextId, reserve);
    safeEnableButton(m_pBtnDismissChange_1, count > 0);
}

void RecruitArmyUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    // The callback reports changes to any heroes, so the ones that do not concern this dialog are
    // passed over.
    if (std::ranges::find(heroIds, m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

// Switches the panels and lights the matching tab. The steppers are not touched, so each tab keeps
// its count when the player goes back and forth.
void RecruitArmyUI::onLabelChanged(RecruitArmyUILabelType tab)
{
    const bool fill = tab == RecruitArmyUILabelType::Fill;
    safeVisible(m_pPanel_Fill, fill);
    safeVisible(m_pPanel_Dismiss, !fill);
    m_tabs.light(m_tabs.find([tab](const Tab& row) { return row.label == tab; }));
}

void RecruitArmyUI::onRecruitArmySliderCallback()
{
    m_fill.onSlider();
}

void RecruitArmyUI::onAddRecruiteCountClicked()
{
    m_fill.onPlus();
}

void RecruitArmyUI::onLessRecruiteCountClicked()
{
    m_fill.onMinus();
}

void RecruitArmyUI::onTextFieldCallback()
{
    m_fill.onField(false, true);
}

void RecruitArmyUI::onFireArmySliderCallback()
{
    m_dismiss.onSlider();
}

void RecruitArmyUI::onAddFireCountClicked()
{
    m_dismiss.onPlus();
}

void RecruitArmyUI::onLessFireCountClicked()
{
    m_dismiss.onMinus();
}

void RecruitArmyUI::onFireTextFieldCallback()
{
    m_dismiss.onField(false, true);
}

// `count` is the number of soldiers to add, not the target. With `useGold` the server is asked to
// make up missing resources with gold.
void RecruitArmyUI::sendRecruit(int count, bool useGold) const
{
    CMSG_HERO_RECRUIT_ARMY request;
    request.heroId = m_heroId;
    request.count = count;
    request.useGold = useGold;
    request.source = CMSG_HERO_RECRUIT_ARMY::Source::HeroScreen;
    sendMessage(request);
}

const GoldAsk kRecruitNow{
    "hero army: recruit now",
    {.textId = "attackui_army_cue_info", .buttonId = "attackui_army_cue_button_immedtxt", .checkGold = false}};

void RecruitArmyUI::onRecruitArmyButtonClicked()
{
    // A function and not a value, because it is evaluated again when the box is confirmed and the
    // hero may have changed by then. A target of 420 over 300 soldiers gives 120; a missing hero
    // or slider gives 0, which sends nothing.
    const auto addedNow = [this]() -> int {
        const ClientHeroInfo* const shown = hero();
        return shown && m_fill.getSlider() ? m_fill.getCount() - shown->soldierAmount : 0;
    };
    // The held resources cover the cost, so the request goes out without a question and without
    // leave to spend gold.
    if (m_recruitGoldCost < 1) {
        if (const int added = addedNow(); added != 0)
            sendRecruit(added, false);
        return;
    }
    // The server judges the player's gold here; what is sent is what the dialog shows when the box is confirmed.
    askToSpendGold(kRecruitNow, {.gold = m_recruitGoldCost}, guarded([this, addedNow] {
                       if (const int added = addedNow(); added != 0)
                           sendRecruit(added, true);
                   }));
}

// Has the same wording and button as kRecruitNow and differs from it in the first string.
const GoldAsk kFillNow{
    "hero army: fill now",
    {.textId = "attackui_army_cue_info", .buttonId = "attackui_army_cue_button_immedtxt", .checkGold = false}};

void RecruitArmyUI::onFullArmyNowButtonClicked()
{
    // Ignores the stepper and takes the whole gap, such as 200 for 300 soldiers of 500. It too is
    // worked out again on confirmation.
    const auto missingNow = [this]() -> int {
        const ClientHeroInfo* const shown = hero();
        return shown ? heroMaximum(*shown) - shown->soldierAmount : 0;
    };
    // Filling now always asks the server to make up any shortfall with gold, also when nothing is short.
    if (m_fillGoldCost < 1) {
        if (const int added = missingNow(); added != 0)
            sendRecruit(added, true);
        return;
    }
    askToSpendGold(kFillNow, {.gold = m_fillGoldCost}, guarded([this, missingNow] {
                       if (const int added = missingNow(); added != 0)
                           sendRecruit(added, true);
                   }));
}

void RecruitArmyUI::onGreenButtonClicked()
{
    const ClientHeroInfo* const shown = hero();
    // Dismissing needs a count above 0, a hero in its home town and at least one soldier. No box
    // asks for confirmation.
    if (!m_dismiss.getSlider() || m_dismiss.getCount() == 0 || !shown || !shown->isInHomeTown() ||
        shown->soldierAmount < 1)
        return;
    std::vector<NumberValue> restore;
    std::vector<NumberValue> cost;
    // Both lists are worked out for all the soldiers and serve purely as a test: the request goes
    // out if each leads with reserve soldiers. Their amounts are not used, and the count sent is
    // the stepper's.
    shown->getFireResourceRestor(restore, shown->soldierAmount);
    shown->getRecruitAmountResource(cost, shown->soldierAmount);
    if (!reserveSoldiersOf(restore) || !reserveSoldiersOf(cost))
        return;
    CMSG_HERO_DISMISS_ARMY request;
    request.heroId = m_heroId;
    request.count = m_dismiss.getCount();
    sendMessage(request);
}
