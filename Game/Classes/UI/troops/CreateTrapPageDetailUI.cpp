/*
 * Runs the page where the player picks a trap kind and a count, sees the cost and then makes, buys
 * or destroys traps. The carousel says which trap is in view, m_count says how many, and nearly
 * every figure is worked out from these two and CTrapManager. bindController must find the widgets
 * and set the count's range before initControls builds the pages and draws them. A turned page
 * goes through refreshUI and updateAllImageView; a changed count or player attribute goes through
 * onSilderChange, which works out the needs before drawing them. The click handlers send the trap
 * id and count to CTrapManager.
 */
#include "UI/troops/CreateTrapPageDetailUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "UI/troops/TrapBatches.h"
#include "UI/troops/TrapFigures.h"
#include "UI/troops/TrapMaking.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CTrapConfigManager.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

namespace {

// These labels go to fillText without a key from here, unlike the labels that setText fills below.
constexpr const char* kLocalisedLabels[] = {"m_pTextPutbuilding", "m_pTextRemove", "m_pTextitem", "m_pTextHide_1"};

} // namespace

// The highest trap id is read once and kept for the life of the dialog. It decides both how the
// carousel is built and which traps updateBtns treats as locked, so the two agree.
CreateTrapPageDetailUI::CreateTrapPageDetailUI()
{
    CUserManager::singleton()->RegListener(this);
    m_highestTrapId = CTrapManager::singleton()->getCreateMaxTrapId();
}

// The listener must go before the object does, or CUserManager would keep a pointer to a destroyed
// dialog. The needs that updateResourceUI recorded are dropped here as well.
CreateTrapPageDetailUI::~CreateTrapPageDetailUI()
{
    CUserManager::singleton()->UnRegListener(this);
    clearResourceNeeds();
}

void CreateTrapPageDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPageView, "PageView_1");
    find(m_pTextName, "m_pTextName");
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextOwn, "m_pTextOwn");
    find(m_pTextCacpity, "m_pTextCacpity");
    find(m_pTextFood, "m_pTextFood");
    find(m_pTextWood, "m_pTextWood");
    find(m_pTextmithril, "m_pTextmithril");
    find(m_pTextCrystal, "m_pTextCrystal");
    find(m_pBtnAddFood, "m_Btntrapadd_food");
    find(m_pBtnAddWood, "m_Btntrapadd_wood");
    find(m_pTextGold, "Text_6");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextItemtime, "m_pTextItemtime");
    find(m_pBtnBuild, "m_pBtnBuild");
    find(m_pBtnBuildNow, "m_pBtnBuild_now");
    find(m_pBtnItem, "m_pBtnItem");
    find(m_playerHide, "m_playerHide");
    find(m_pTextHide, "m_pTextHide");
    find(m_pTextHide1, "m_pTextHide_1");
    find(m_pPanelRemove, "m_pPanelRemove");
    find(m_pBtnRemove, "m_pBtnRemove");
    // The carousel works on the page view, so it is bound only after find has filled m_pPageView.
    m_carousel.bind(m_pPageView);
    for (const char* label : kLocalisedLabels)
        fillText(find.get<engine::Text>(label));
    setText(find.get<engine::Text>("m_pTextBuildnow"), "build_ui_pitfall_btn_1");
    setText(find.get<engine::Text>("m_pTextBuildonce"), "build_ui_pitfall_btn_2");
    for (engine::Text* need : {m_pTextFood, m_pTextWood, m_pTextmithril, m_pTextCrystal})
        setText(need, "build_ui_pitfall_res", 0);
    // Changes of the count come back through onSilderChange, so the price, time and buttons follow
    // the slider, the field and the plus and minus buttons alike.
    m_count.bind(find, onClick, {"m_pSlider", "m_pTextField", "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Hold,
                 [this] { onSilderChange(); });
    m_pTextField = m_count.getField();
    setText(m_pTextField, "build_ui_pitfall_make_num", m_count.getCount());
    updateCacptiy();
    // This needs the slider that m_count.bind has just looked up; without one it leaves the count
    // as it is.
    initSlider();

    onClick("m_pBtnBuild", [this] { onClickNormal(); });
    onClick("m_pBtnBuild_now", [this] { onClickGold(); });
    onClick("m_pBtnItem", [this] { onCLickItem(); });
    onClick("m_pBtnRemove", [this] { onClickDestory(); });
    onClick("m_pLayerBtnBack", [] { closeUI(false); });
    onClick("m_Btntrapadd_food", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Food}); });
    onClick("m_Btntrapadd_wood", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Wood}); });
    if (m_pPageView) {
        // Only the Moved phase matters here: the cells are resized while the finger drags, and the
        // texts wait for the turn callback.
        m_pPageView->setTouchCallback([this](engine::Widget*, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Moved)
                updateCellSizeAndOrder();
        });
        m_pPageView->setTurnCallback([this](engine::PageView*) { onPageScroll(); });
        // The pages also slide on by themselves after the finger lifts.
        m_pPageView->setMoveCallback([this] { updateCellSizeAndOrder(); });
    }

    safeVisible(m_pTextHide1, false);
    safeVisible(find.get("m_playerRemove_schedule"), false);
    safeVisible(m_pBtnAddFood, false);
    safeVisible(m_pBtnAddWood, false);
    // The speed-up button is hidden when the config names no item for traps or the player holds
    // none. This is checked while binding and not on later refreshes.
    const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Traps);
    if (!items || !ItemManager::singleton()->isHaveItem(items->ItemId)) {
        safeVisible(m_pBtnItem, false);
        SetNodeGray(m_pBtnItem, true);
    }
}

// The pages come first because the refreshes ask the carousel which trap is in view.
// updateAllImageView comes last so that its unlock text replaces the owned number refreshUI writes
// for a locked trap.
void CreateTrapPageDetailUI::initControls()
{
    initPageView();
    refreshUI();
    updateAllImageView();
}

void CreateTrapPageDetailUI::initPageView()
{
    m_carousel.build(m_highestTrapId, [this] { updateCellSizeAndOrder(); });
}

// The top of the range is the smaller of the free capacity and the max_trap of the works at its
// highest level, and the count starts there. With room for 300 and a max_trap of 120, both the
// range and the count become 120. Without the building or its config row, the capacity alone is
// the limit.
void CreateTrapPageDetailUI::initSlider()
{
    const CTrapManager& traps = *CTrapManager::singleton();
    int maximum = traps.getTrapMaxCapacity();
    if (CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TrapWorks)) {
        const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TrapWorks);
        if (const TrapFunction* row =
                CBuildingFunctionConfig::singleton()->getTrapFunction(BuildingType::TrapWorks, level))
            maximum = std::min(maximum, row->max_trap);
    }
    if (!m_count.getSlider())
        return;
    m_count.setMost(maximum);
    m_count.setCount(maximum);
}

void CreateTrapPageDetailUI::addSliderPercent(int step)
{
    m_count.onPlus(static_cast<float>(step));
}

void CreateTrapPageDetailUI::decSliderPercent(int)
{
    // The step is ignored: one call counts as one press of minus.
    m_count.onMinus();
}

void CreateTrapPageDetailUI::onTextFieldUpdate()
{
    m_count.onField(false, false);
}

// The order matters: the count is taken from the slider first, then the needs are computed from
// it, then the labels are drawn from the needs. updateBtns has to come last, because it switches
// off for a locked trap the buttons that the earlier steps may have switched on.
void CreateTrapPageDetailUI::onSilderChange()
{
    // The figures are those of the count the slider now holds.
    m_count.setCount(m_count.sliderCount(), false);
    if (getCurrentConfig() && m_count.getSlider())
        updateNeedResource();
    updateResourceUI();
    updateGoldText();
    updateBuildTime();
    if (m_pTextField) {
        m_pTextField->setString(std::to_string(m_count.getCount()));
        engine::layOut(m_pTextField);
    }
    // Building at once depends on the count here and not on the resources, which gate only the
    // other two making buttons.
    safeEnableButton(m_pBtnBuildNow, m_count.getCount() != 0);
    updateBtns();
}

void CreateTrapPageDetailUI::updateNeedResource()
{
    const TrapConfig* trap = getCurrentConfig();
    // The list is replaced as a whole, so nothing of the trap viewed before stays in it; without a
    // trap it is empty.
    m_needs = trap ? trapNeeds(*trap, m_count.getCount()) : std::vector<NumberValue>();
}

void CreateTrapPageDetailUI::updateResourceUI()
{
    // The labels are zeroed first because the loop writes only the resources the trap needs.
    // Otherwise a trap that takes no wood would keep the wood figure of the one viewed before.
    for (engine::Text* need : {m_pTextFood, m_pTextWood, m_pTextmithril, m_pTextCrystal})
        setText(need, "build_ui_pitfall_res", 0);
    // One missing resource is enough to block making. If a batch needs 200 food and 100 wood and
    // the player has 150 food and 500 wood, the food top-up button appears, the wood one stays
    // hidden, and both m_pBtnBuild and m_pBtnItem go off.
    bool shortOf = false;
    for (const auto& [number, amount] : m_needs) {
        const auto attribute = static_cast<AttributeNumber>(number);
        engine::Text* label = nullptr;
        engine::Button* topUp = nullptr;
        switch (attribute) {
        case AttributeNumber::Food:
            label = m_pTextFood;
            topUp = m_pBtnAddFood;
            break;
        case AttributeNumber::Wood:
            label = m_pTextWood;
            topUp = m_pBtnAddWood;
            break;
        // Iron and silver have labels but no top-up button on this page, so topUp stays null for
        // them.
        case AttributeNumber::Iron:
            label = m_pTextmithril;
            break;
        case AttributeNumber::Silver:
            label = m_pTextCrystal;
            break;
        default:
            // This continues the for loop, not just the switch: a need without a label is neither
            // recorded nor counted as a shortage.
            continue;
        }
        // The record outlives this call; the destructor clears it.
        recordResourceNeed(attribute, amount);
        const bool enough = showTrapNeed(label, attribute, amount);
        safeVisible(topUp, !enough);
        shortOf = shortOf || !enough;
    }
    safeEnableButton(m_pBtnBuild, !shortOf);
    safeEnableButton(m_pBtnItem, !shortOf);
}

// The price is for the whole count of the trap in view, and 0 when there is no trap or no slider.
int64_t CreateTrapPageDetailUI::getGold() const
{
    const TrapConfig* trap = getCurrentConfig();
    return trap && m_count.getSlider() ? trapGold(*trap, m_count.getCount()) : 0;
}

void CreateTrapPageDetailUI::updateGoldText()
{
    const int64_t price = getGold();
    showTrapGold(m_pTextGold, price);
}

// Making and making with items take the same base time, so both labels get one string; with no
// trap in view it is formatted from 0.
void CreateTrapPageDetailUI::updateBuildTime()
{
    const TrapConfig* trap = getCurrentConfig();
    const SSString shown = FormatTimeString(trap ? trapSeconds(*trap, m_count.getCount()) : 0, 3);
    setText(m_pTextTime, "build_ui_pitfall_make_time", shown);
    setText(m_pTextItemtime, "build_ui_pitfall_make_time", shown);
}

// A trap is unlocked when its id is not above m_highestTrapId: with a highest id of 5, trap 5 can
// be made and trap 7 gets the note with the building level it needs. The unlocked branch does not
// switch the making buttons on; they stay as updateResourceUI and onSilderChange left them.
void CreateTrapPageDetailUI::updateBtns()
{
    const int trapId = getCurrentId();
    const CTrapManager& traps = *CTrapManager::singleton();
    setDestoryButton(traps.getTrapNum(trapId) >= 1);
    if (m_highestTrapId >= trapId) {
        safeVisible(m_pTextHide, false);
        safeVisible(m_playerHide, true);
        safeVisible(m_pPanelRemove, true);
        safeVisible(m_pBtnRemove, true);
        return;
    }
    setText(m_pTextHide, "build_ui_pitfall_make_unlock", traps.getBuildingLvlByTrapId(trapId));
    safeVisible(m_pTextHide, true);
    safeVisible(m_playerHide, false);
    safeEnableButton(m_pBtnBuildNow, false);
    safeEnableButton(m_pBtnBuild, false);
    safeEnableButton(m_pBtnItem, false);
    safeVisible(m_pPanelRemove, false);
    safeVisible(m_pBtnRemove, false);
}

void CreateTrapPageDetailUI::refreshUI()
{
    const TrapConfig* trap = getCurrentConfig();
    if (trap) {
        setText(m_pTextInfo, "build_ui_pitfall_text", tableText(trap->pitfall_text));
        if (m_pTextInfo)
            engine::layOut(m_pTextInfo);
        refreshNowNum();
    }
    onSilderChange();
    updateBtns();
    // This has to follow updateBtns, which shows m_playerHide for an unlocked trap; when the city
    // is full it must be hidden again.
    updateCacptiy();
}

void CreateTrapPageDetailUI::updateAllImageView()
{
    m_carousel.updateAllImageView();
    const TrapConfig* trap = getCurrentConfig();
    if (!trap)
        return;
    setText(m_pTextName, "build_ui_pitfall_name", tableText(trap->pitfall_name));
    // This is the same id test as in updateBtns, so the unlock text and the disabled buttons
    // appear for the same traps.
    if (trap->id > m_highestTrapId)
        setText(m_pTextOwn, "build_ui_pitfall_make_unlock_top");
    else
        refreshNowNum();
}

// This runs repeatedly while the pages slide, and the destroy button is checked again each time
// because the trap in view can change on the way. The description and the costs wait for
// onPageScroll.
void CreateTrapPageDetailUI::updateCellSizeAndOrder()
{
    m_carousel.updateCellSizeAndOrder();
    setDestoryButton(CTrapManager::singleton()->getTrapNum(getCurrentId()) >= 1);
}

void CreateTrapPageDetailUI::refreshCellUI()
{
    m_carousel.refreshCellUI();
    updateCacptiy();
}

void CreateTrapPageDetailUI::refreshNowNum()
{
    // The number is written without looking at the lock; updateAllImageView writes the unlock text
    // over it where needed.
    setText(m_pTextOwn, "build_ui_pitfall_single_num", CTrapManager::singleton()->getTrapNum(getCurrentId()));
}

void CreateTrapPageDetailUI::setDestoryButton(bool on)
{
    // With none of the kind in view held there is nothing to destroy, whatever asks for the button.
    safeEnableButton(m_pBtnRemove, on && CTrapManager::singleton()->getTrapNum(getCurrentId()) >= 1);
}

void CreateTrapPageDetailUI::updateCacptiy()
{
    const int all = CTrapManager::singleton()->getAllTrapNum();
    const int capacity = CTrapManager::getConfigMaxCapacity();
    setText(m_pTextCacpity, "build_ui_pitfall_sum", all, capacity);
    // At exactly full, such as 500 of 500, m_playerHide gives way to the m_pTextHide1 note.
    if (all == capacity) {
        safeVisible(m_playerHide, false);
        safeVisible(m_pTextHide1, true);
    }
}

void CreateTrapPageDetailUI::onPageScroll()
{
    refreshUI();
    updateAllImageView();
}

// The attribute is not filtered, so any change redraws the needs and the gold price. That is how a
// top-up bought from this page turns the making buttons on again.
void CreateTrapPageDetailUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    onSilderChange();
}

void CreateTrapPageDetailUI::onClickNormal()
{
    if (m_count.getCount() <= 0 || !trapWorksHasRoom())
        return;
    // The button goes off before the request is sent, so a second tap cannot send the same batch
    // again.
    safeEnableButton(m_pBtnBuild, false);
    CTrapManager::singleton()->sendNormalCreate(getCurrentId(), m_count.getCount());
    close();
}

const GoldAsk kTrapsNow{"trap works: build now", {.askWhenFree = true}};

void CreateTrapPageDetailUI::onClickGold()
{
    if (m_count.getCount() <= 0 || !trapWorksHasRoom())
        return;
    // The trap and the count that were priced are the ones made.
    const int trapId = getCurrentId();
    const int count = m_count.getCount();
    // The callback holds the id and the count by value and no pointer to this dialog, which may be
    // closed while the question is open. It therefore looks the dialog up again before touching
    // the button, and sends the request either way.
    askToSpendGold(kTrapsNow, {.gold = getGold()}, [trapId, count] {
        if (CreateTrapPageDetailUI* open = _getDialog())
            safeEnableButton(open->m_pBtnBuildNow, false);
        CTrapManager::singleton()->sendGlodCreate(trapId, count);
        closeUI();
    });
}

// The batch is started as an ordinary one and the speed-up dialog is opened for it. Unlike
// onClickNormal, this page is not closed here; it is closed by the onNoItem callback.
void CreateTrapPageDetailUI::onCLickItem()
{
    if (m_count.getCount() <= 0 || !trapWorksHasRoom())
        return;
    safeEnableButton(m_pBtnItem, false);
    CTrapManager::singleton()->sendNormalCreate(getCurrentId(), m_count.getCount());
    CItemSpeedUpUI::showUI(false,
                           {.target = 0, .flag = true, .job = itemSpeedUpType::Traps, .onNoItem = [] { closeUI(); }});
}

void CreateTrapPageDetailUI::onClickDestory()
{
    std::optional<TrapDestroying> destroying = trapDestroying(getCurrentId(), [] {
        if (CreateTrapPageDetailUI* open = _getDialog())
            open->setDestoryButton(false);
    });
    // An empty result means there is nothing to offer for this trap, so no dialog opens.
    if (!destroying)
        return;
    // The amount starts at 1 and can go up to the number held. titleInfo points into the local
    // destroying, so that title lives only until this method returns.
    TrapBatches::showUI(false, {.itemId = 0,
                                .titleTid = {},
                                .titleInfo = &destroying->title,
                                .buttonInfo = destroying->button,
                                .onUse = destroying->onUse,
                                .defaultNum = 1,
                                .maxNum = destroying->held,
                                .limit999 = false,
                                .boxFlag = true});
}

// Destroying traps frees room, so the slider's range is set again before the figures are drawn
// from it. If the free room grows from 100 to 150 and max_trap is 120, the range moves from 100 to
// 120.
void CreateTrapPageDetailUI::refreshAfterDestroy()
{
    initSlider();
    onSilderChange();
    refreshCellUI();
    updateBtns();
    // Passing true only asks for the button: setDestoryButton keeps it off if the last trap of the
    // kind is gone.
    setDestoryButton(true);
    refreshNowNum();
}
