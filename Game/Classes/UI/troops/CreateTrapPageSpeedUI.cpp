/*
 * Shows the batch in progress at the trap works and lets the player finish it for gold, speed it
 * up with items or destroy traps. The carousel supplies the trap in view, while the time, the
 * price and the name of the batch come from the city's data and do not follow the page.
 * bindController prepares the layout, then initControls builds the pages and updateTimeUI starts
 * the countdown, the arc and the delayed close. updateTimeUI has to run again whenever the time
 * left changes, because those actions keep the value they were started with.
 */
#include "UI/troops/CreateTrapPageSpeedUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/troops/TrapMaking.h"
#include "UI/troops/TroopRules.h"
#include "base/ClampToInt.h"
#include "config/city/CTrapConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

namespace {

// The layout is the one CreateTrapPageDetailUI uses, so the parts that have no use during a
// running batch are hidden by name.
constexpr const char* kHidden[] = {"m_pTextHide",    "m_playerHide", "m_pTextHide_1",
                                   "m_pPanelRemove", "m_pImgTime",   "m_pBtnItem"};

} // namespace

void CreateTrapPageSpeedUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find.get("m_pImgtrap");
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextOwn, "m_pTextOwn");
    find.get("m_pBtnInfo");
    find(m_pTextCacpity, "m_pTextCacpity");
    fillText(find.get<engine::Text>("m_pTextPutbuilding"));
    fillText(find.get<engine::Text>("m_pTextRemove"));
    // This can run only after m_pTextCacpity is found, as it writes to that label straight away.
    updateCacptiy();
    find(m_pTextWood, "m_pTextWood");
    find(m_pTextFood, "m_pTextFood");
    find(m_pTextmithril, "m_pTextmithril");
    find(m_pTextCrystal, "m_pTextCrystal");
    // The four needs stay at zero, since a running batch asks for no more resources and
    // updateResourceUI is empty in this class.
    for (engine::Text* need : {m_pTextWood, m_pTextFood, m_pTextmithril, m_pTextCrystal})
        setText(need, "build_ui_pitfall_res", "0");
    find(m_pTextGold, "Text_6");
    auto* time = find.get<engine::Text>("m_pTextTime");
    setText(time, "build_ui_pitfall_make_time");
    // The time label for a new batch is not used here; the time left is drawn in
    // m_pTextRemoveTime.
    safeVisible(time, false);
    setText(find.get<engine::Text>("m_pTextBuildnow"), "build_ui_pitfall_make_speed_gold");
    find(m_pBtnBuild, "m_pBtnBuild");
    find(m_pBtnBuildNow, "m_pBtnBuild_now");
    setText(find.get<engine::Text>("m_pTextBuildonce"), "build_ui_pitfall_make_speed_item");
    // The count runs over the slider's own range, as the layout gives it; there are no plus and minus buttons.
    m_count.bind(find, onClick, {"m_pSlider", "m_pTextField", nullptr, nullptr}, CountStepper::Style::Hold,
                 [this] { onSilderChange(); });
    m_count.setMost(m_count.getLayoutMost());
    setText(m_count.getField(), "build_ui_pitfall_make_num");
    onClick("m_pBtnBuild_now", [this] { onClickGold(); });
    // The widget that starts a batch in CreateTrapPageDetailUI opens the item speed-up here, so
    // the same name has a different action in the two dialogs.
    onClick("m_pBtnBuild", [this] { onClickNormal(); });
    onClick("m_pLayerBtnBack", [] { closeUI(false); });
    onClick("m_pBtnRemove", [this] { onClickDestory(); });
    find(m_pBtnRemove, "m_pBtnRemove");
    find(m_pPageView, "PageView_1");
    m_carousel.bind(m_pPageView);
    if (m_pPageView) {
        m_pPageView->setTouchCallback([this](engine::Widget*, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Moved)
                updateCellSizeAndOrder();
        });
        m_pPageView->setTurnCallback([this](engine::PageView*) { onPageScroll(); });
        // The pages also slide on by themselves after the finger lifts.
        m_pPageView->setMoveCallback([this] { updateCellSizeAndOrder(); });
    }
    for (const char* name : kHidden)
        safeVisible(find.get(name), false);
    safeVisible(find.get("m_playerRemove_schedule"), true);
    find(m_pTextRemoveNow, "m_pTextRemove_now");
    // The name is that of the trap being made, not of the one in view, so turning the pages leaves
    // it alone. If the id has no config row, the name is an empty string.
    const TrapConfig* making =
        CTrapConfigManager::singleton()->getTrap(CTrapManager::singleton()->getNowCreateTrapId());
    setText(m_pTextRemoveNow, "build_ui_pitfall_make_speed_name",
            making ? tableText(making->pitfall_name) : SSString());
    find(m_pImgLoadingProgress, "m_pImgLoadingProgress");
    find(m_pTextRemoveTime, "m_pTextRemove_time");
}

void CreateTrapPageSpeedUI::initControls()
{
    // refreshUI returns early when the carousel has no current trap, so the pages are built before
    // it.
    initPageView();
    refreshUI();
    updateTimeUI();
    refreshUI();
    updateAllImageView();
}

void CreateTrapPageSpeedUI::initPageView()
{
    // The highest trap id is read from the manager at each build, so updateAllUI picks up a trap
    // unlocked since the dialog opened.
    m_carousel.build(CTrapManager::singleton()->getCreateMaxTrapId(), [this] { updateCellSizeAndOrder(); });
}

void CreateTrapPageSpeedUI::updateAllUI()
{
    initPageView();
    refreshUI();
    updateTimeUI();
}

void CreateTrapPageSpeedUI::updateCellSizeAndOrder()
{
    m_carousel.updateCellSizeAndOrder();
    // Passing true only asks for the button; setDestoryButton checks that at least one of the kind
    // in view is held.
    setDestoryButton(true);
    const TrapConfig* trap = getCurrentConfig();
    if (!trap)
        return;
    setText(m_pTextName, "build_ui_pitfall_name", tableText(trap->pitfall_name));
    // Ids above the highest one that can be made are locked: with a highest id of 4, trap 6 shows
    // the unlock text and trap 4 shows the number owned.
    if (CTrapManager::singleton()->getCreateMaxTrapId() < trap->id)
        setText(m_pTextOwn, "build_ui_pitfall_make_unlock_top");
    else
        setText(m_pTextOwn, "build_ui_pitfall_single_num", CTrapManager::singleton()->getTrapNum(trap->id));
}

// This redraws the description, the buttons, the price and the capacity. The trap's name and the
// number owned are left to updateCellSizeAndOrder, and with no trap in view nothing changes.
void CreateTrapPageSpeedUI::refreshUI()
{
    const TrapConfig* trap = getCurrentConfig();
    if (!trap)
        return;
    setText(m_pTextInfo, "build_ui_pitfall_text", tableText(trap->pitfall_text));
    if (m_pTextInfo)
        engine::layOut(m_pTextInfo);
    updateFinishButton();
    onSilderChange();
    updateCacptiy();
}

void CreateTrapPageSpeedUI::updateAllImageView()
{
    m_carousel.updateAllImageView();
}

void CreateTrapPageSpeedUI::onPageScroll()
{
    refreshUI();
    updateAllImageView();
}

void CreateTrapPageSpeedUI::updateFinishButton()
{
    // Finishing for gold asks no count: it is open while the batch runs.
    safeEnableButton(m_pBtnBuildNow, CTrapManager::singleton()->getRemainTime() > 0);
}

// The count is only mirrored into the field. Neither the price nor any request sent from this
// class uses it, which is why the gold text can be drawn before the count is read.
void CreateTrapPageSpeedUI::onSilderChange()
{
    updateGoldText();
    if (m_count.getSlider())
        m_count.setCount(m_count.sliderCount(), false);
    if (engine::TextField* field = m_count.getField())
        field->setString(std::to_string(m_count.getCount()));
    updateFinishButton();
}

void CreateTrapPageSpeedUI::onTextFieldUpdate()
{
    m_count.onField(false, false);
}

// This may be called again while the batch runs, for instance after a speed-up, and it starts
// everything anew from the manager's current time.
void CreateTrapPageSpeedUI::updateTimeUI()
{
    const CTrapManager& traps = *CTrapManager::singleton();
    const int leftBefore = traps.getRemainTime();
    const int total = traps.getAllTime();
    const int left = traps.getRemainTime();
    if (m_pTextRemoveTime) {
        // The old countdown and the old delayed close are dropped together. Otherwise, after a cut
        // from 600 to 300, two countdowns would write to the same label and two closes would be
        // pending.
        m_pTextRemoveTime->stopAllActions();
        m_pTextRemoveTime->runAction(CTimeTextCounterAction::create(left, 0, 3));
        // The close runs beside the countdown as an action of its own and waits for the same time,
        // so the dialog goes away when the label reaches zero.
        m_pTextRemoveTime->runAction(
            engine::act::sequence(engine::act::delay(left), engine::act::call(guarded([this] { close(); }))));
    }
    if (m_pImgLoadingProgress) {
        const int done = trapShareDone(total, leftBefore, left);
        m_pImgLoadingProgress->stopAllActions();
        // The arc shows what is left, so it starts at the share not yet done and empties over the
        // remaining time. With 25 percent done it goes from 75 to 0.
        m_pImgLoadingProgress->runAction(CArcLoadingBarProgressAction::create(static_cast<float>(100 - done), 0, left));
    }
    updateGoldText();
    updateFinishButton();
}

// The price belongs to the running batch and is the same whichever trap is in view; the trap only
// matters in that the price is 0 when there is none.
int64_t CreateTrapPageSpeedUI::getGold() const
{
    if (!getCurrentConfig())
        return 0;
    return CMainCityBuilding::getTrapSpeedUpGold();
}

void CreateTrapPageSpeedUI::updateGoldText()
{
    showPriceText(m_pTextGold, AttributeNumber::Gold, getGold(), "build_ui_pitfall_res", "build_ui_pitfall_res_red");
}

void CreateTrapPageSpeedUI::updateCacptiy()
{
    setText(m_pTextCacpity, "build_ui_pitfall_sum", CTrapManager::singleton()->getAllTrapNum(),
            CTrapManager::getConfigMaxCapacity());
    if (m_pTextCacpity)
        engine::layOut(m_pTextCacpity);
}

const GoldAsk kTrapsFinishNow{"trap works: finish now",
                              {.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .askWhenFree = true}};

void CreateTrapPageSpeedUI::onClickGold()
{
    if (!CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TrapWorks))
        return;
    const int left = CTrapManager::singleton()->getRemainTime();
    // The price and the time left are read at the tap, not taken from the label. The time is
    // raised to at least 0 before the cast, since -1 as a uint32_t would become a countdown of
    // 4294967295. The callback captures nothing, so it does not matter if this dialog has closed
    // itself by the time the player answers.
    askToSpendGold(kTrapsFinishNow,
                   {.gold = clampToInt(CMainCityBuilding::getTrapSpeedUpGold()),
                    .countdown = static_cast<uint32_t>(std::max(left, 0))},
                   [] { CTrapManager::singleton()->sendGoldSpeedUp(); });
}

void CreateTrapPageSpeedUI::onClickNormal()
{
    // No count is passed on: the speed-up dialog is told only that the job is the trap batch.
    CItemSpeedUpUI::showUI(false, {.target = 1, .flag = false, .job = itemSpeedUpType::Traps, .onNoItem = nullptr});
}

void CreateTrapPageSpeedUI::onClickDestory()
{
    // The callback looks the dialog up again instead of capturing this, because the dialog can
    // close itself when the batch ends.
    std::optional<TrapDestroying> destroying = trapDestroying(getCurrentId(), [] {
        if (CreateTrapPageSpeedUI* open = _getDialog())
            open->setDestoryButton(false);
    });
    if (!destroying)
        return;
    // At most the number held can be chosen. nameText points into the local destroying, so it is
    // valid only until this method returns.
    UsedItemInBatches::showUI(false, {.itemId = 0,
                                      .nameTextId = {},
                                      .nameText = &destroying->title,
                                      .confirmText = destroying->button,
                                      .onUse = destroying->onUse,
                                      .count = 1,
                                      .maxCount = destroying->held,
                                      .capAt999 = false,
                                      .showBoxValue = true});
}

// The fraction is cut off and the result is at least 1: a step of 3.7 adds 3, while 0.5, 0 and
// negative steps add 1.
void CreateTrapPageSpeedUI::addSliderPercent(float step)
{
    // A held step adds itself, not the doubling of a held plus button.
    const int by = step >= 0.001f ? static_cast<int>(step) : 1;
    m_count.stepBy(std::max(by, 1));
}

// The size of the step is ignored; each call takes off one.
void CreateTrapPageSpeedUI::decSliderPercent(float)
{
    m_count.stepBy(-1);
}

void CreateTrapPageSpeedUI::addCurrent(int count)
{
    // The sum is made in 64 bits so that a large count cannot overflow int before the clamp. With
    // 90 held and a most of 100, adding 20 gives 100; with 5 held, adding -10 gives 0.
    m_count.setCount(static_cast<int>(std::clamp<int64_t>(int64_t{m_count.getCount()} + count, 0, m_count.getMost())),
                     false);
}

void CreateTrapPageSpeedUI::setDestoryButton(bool on)
{
    // With none of the kind in view held there is nothing to destroy, whatever asks for the button.
    safeEnableButton(m_pBtnRemove, on && CTrapManager::singleton()->getTrapNum(getCurrentId()) >= 1);
}
