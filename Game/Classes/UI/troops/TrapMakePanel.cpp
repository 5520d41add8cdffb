/*
 * Drives the controls for making one kind of trap. bind connects the widgets, setTrapId picks the
 * config and refreshUI draws it; after that each change of the count runs onSilderChange, which
 * takes the count from the slider and redraws needs, gold, time and buttons from it. The two build
 * actions check count and room, disable their button and send the request through CTrapManager.
 */
#include "UI/troops/TrapMakePanel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/TrapFigures.h"
#include "UI/troops/TrapMaking.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "config/city/CTrapConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

namespace {

/// What the layout offers the trap pages beside the making of one trap: the carousel with its arrows, items,
/// destroying, top-ups and notes.
constexpr const char* kUnused[] = {"PageView_1",
                                   "m_pImgNext",
                                   "m_pImgPrevious",
                                   "m_pBtnItem",
                                   "m_pPanelRemove",
                                   "m_pBtnRemove",
                                   "m_playerRemove_schedule",
                                   "m_Btntrapadd_food",
                                   "m_Btntrapadd_wood",
                                   "m_pTextHide",
                                   "m_pTextHide_1"};

} // namespace

// An id the table does not know leaves the config null, and refreshUI and onSilderChange then
// return at once. Nothing is redrawn here, so refreshUI has to follow.
void TrapMakePanel::setTrapId(int trapId)
{
    m_trapId = trapId;
    m_trap = CTrapConfigManager::singleton()->getTrap(m_trapId);
}

void TrapMakePanel::bind(const Finder& find, const BindByName& onClick, bool withCapacity)
{
    find(m_pTextName, "m_pTextName");
    find(m_pImgtrap, "m_pImgtrap");
    find(m_pTextInfo, "m_pTextInfo");
    // Without capacity the label's pointer stays null.
    if (withCapacity) {
        find(m_pTextCacpity, "m_pTextCacpity");
        fillText(find.get<engine::Text>("m_pTextPutbuilding"));
    }
    find(m_pTextWood, "m_pTextWood");
    find(m_pTextFood, "m_pTextFood");
    find(m_pTextmithril, "m_pTextmithril");
    find(m_pTextCrystal, "m_pTextCrystal");
    for (engine::Text* need : {m_pTextWood, m_pTextFood, m_pTextmithril, m_pTextCrystal})
        setText(need, "build_ui_pitfall_res", 0);
    find(m_pTextGold, "Text_6");
    find(m_pTextTime, "m_pTextTime");
    setText(m_pTextTime, "build_ui_pitfall_make_time");
    setText(find.get<engine::Text>("m_pTextBuildnow"), "build_ui_pitfall_btn_1");
    find(m_pBtnBuild, "m_pBtnBuild");
    find(m_pBtnBuildNow, "m_pBtnBuild_now");
    setText(find.get<engine::Text>("m_pTextBuildonce"), "build_ui_pitfall_btn_2");
    // The callback holds this panel's address, so the panel must not be moved or copied once
    // bound.
    m_count.bind(find, onClick, {"m_pSlider", "m_pTextField", "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Hold,
                 [this] { onSilderChange(); });
    m_pTextField = m_count.getField();
    setText(m_pTextField, "build_ui_pitfall_make_num", m_count.getCount());
    find(m_pTextOwn, "m_pTextOwn");
    find(m_pBtnInfo, "m_pBtnInfo");
    for (const char* name : kUnused)
        safeVisible(find.get(name), false);

    onClick("m_pBtnBuild", [this] { onClickNormal(); });
    onClick("m_pBtnBuild_now", [this] { onClickGold(); });

    const CTrapManager& traps = *CTrapManager::singleton();
    setText(m_pTextCacpity, "build_ui_pitfall_sum", traps.getAllTrapNum(), CTrapManager::getConfigMaxCapacity());
    // The count starts at the maximum: with room for 120 more traps the panel opens at 120.
    if (m_count.getSlider()) {
        const int maximum = traps.getTrapMaxCapacity();
        m_count.setMost(maximum);
        m_count.setCount(maximum);
    }
}

void TrapMakePanel::showOwned()
{
    // The details button marks the list cell's layout; where it was not found, nothing is written.
    if (!m_trap || !m_pBtnInfo)
        return;
    setText(m_pTextOwn, "build_ui_pitfall_single_num", CTrapManager::singleton()->getTrapNum(m_trapId));
    m_pBtnInfo->setTitleText(tableText("build_ui_pitfall_btn_make").AsStdString());
}

void TrapMakePanel::refreshUI()
{
    if (!m_trap)
        return;
    setText(m_pTextName, "build_ui_pitfall_name", tableText(m_trap->pitfall_name));
    setText(m_pTextInfo, "build_ui_pitfall_text", tableText(m_trap->pitfall_text));
    if (m_pTextInfo)
        engine::layOut(m_pTextInfo);
    setImageTexture(m_pImgtrap, m_trap->pitfall_icon);
    // Comes last and fills in all figures that depend on the count.
    onSilderChange();
}

void TrapMakePanel::addSliderPercent(int step)
{
    m_count.onPlus(static_cast<float>(step));
}

// The step is ignored: minus takes the stepper's own step, while plus passes the given one on.
void TrapMakePanel::decSliderPercent(int)
{
    m_count.onMinus();
}

// Adds in 64 bits and keeps the result from 0 to the maximum: at 45 of 50, adding 10 gives 50 and
// adding -60 gives 0. Without a slider the maximum counts as 0, so the count becomes 0.
void TrapMakePanel::addCurrent(int count)
{
    const int64_t maximum = m_count.getSlider() ? m_count.getMost() : 0;
    m_count.setCount(static_cast<int>(std::clamp<int64_t>(int64_t{m_count.getCount()} + count, 0, maximum)), false);
}

void TrapMakePanel::onTextFieldUpdate()
{
    m_count.onField(false, false);
}

void TrapMakePanel::onSilderChange()
{
    if (!m_trap)
        return;
    // First, because all the figures below read the count from the stepper.
    m_count.setCount(m_count.sliderCount(), false);
    // Must come before updateResourceUI, which draws from m_needs. Without a slider m_needs keeps
    // what it had.
    if (m_count.getSlider())
        updateNeedResource();
    updateResourceUI();
    updateGoldText();
    updateBuildTime();
    if (m_pTextField) {
        m_pTextField->setString(std::to_string(m_count.getCount()));
        engine::layOut(m_pTextField);
    }
    // Only this button depends on the count. The normal one follows the resources alone, and a
    // count of 0 is turned away in onClickNormal.
    safeEnableButton(m_pBtnBuildNow, m_count.getCount() != 0);
}

void TrapMakePanel::updateNeedResource()
{
    m_needs = m_trap ? trapNeeds(*m_trap, m_count.getCount()) : std::vector<NumberValue>();
}

// The label names differ from the resources: iron goes to the mithril label and silver to the
// crystal one. Null for any other attribute, which updateResourceUI skips, so such a cost is
// neither shown nor counted as short.
engine::Text* TrapMakePanel::getResourceTxt(int resource) const
{
    switch (static_cast<AttributeNumber>(resource)) {
    case AttributeNumber::Food:
        return m_pTextFood;
    case AttributeNumber::Wood:
        return m_pTextWood;
    case AttributeNumber::Iron:
        return m_pTextmithril;
    case AttributeNumber::Silver:
        return m_pTextCrystal;
    default:
        return nullptr;
    }
}

void TrapMakePanel::updateResourceUI()
{
    // A trap need not cost all four resources, so each label goes back to 0 before the needs are
    // written.
    for (engine::Text* need : {m_pTextWood, m_pTextFood, m_pTextmithril, m_pTextCrystal})
        setText(need, "build_ui_pitfall_res", 0);
    // Set once any need is not met. In the loop the call stands left of the "or", so every label
    // is still written after the first shortage: with wood short and food enough, food is drawn
    // too and the result stays true.
    bool shortOf = false;
    for (const auto& [number, amount] : m_needs) {
        engine::Text* label = getResourceTxt(number);
        if (!label)
            continue;
        // Whole 64-bit holdings against the need.
        shortOf = !showTrapNeed(label, static_cast<AttributeNumber>(number), amount) || shortOf;
    }
    safeEnableButton(m_pBtnBuild, !shortOf);
}

// 0 without a trap or a slider, as there is then no count to price.
int64_t TrapMakePanel::getGold() const
{
    return m_trap && m_count.getSlider() ? trapGold(*m_trap, m_count.getCount()) : 0;
}

void TrapMakePanel::updateGoldText()
{
    const int64_t price = getGold();
    showTrapGold(m_pTextGold, price);
}

void TrapMakePanel::updateBuildTime()
{
    setText(m_pTextTime, "build_ui_pitfall_make_time",
            FormatTimeString(m_trap ? trapSeconds(*m_trap, m_count.getCount()) : 0, 3));
}

void TrapMakePanel::onClickNormal()
{
    // The count is checked first, so a count of 0 returns without the tip about full works. The
    // room check asks for one free place only; the size of the count is bounded by the stepper's
    // maximum.
    if (m_count.getCount() <= 0 || !trapWorksHasRoom())
        return;
    // Disabled before sending, so that a second tap does not send the same order again. The next
    // updateResourceUI enables it if the resources suffice.
    safeEnableButton(m_pBtnBuild, false);
    CTrapManager::singleton()->sendNormalCreate(m_trapId, m_count.getCount());
}

void TrapMakePanel::onClickGold()
{
    if (m_count.getCount() <= 0 || !trapWorksHasRoom())
        return;
    // As with the normal button, but here onSilderChange enables it again for any count other than
    // 0.
    safeEnableButton(m_pBtnBuildNow, false);
    CTrapManager::singleton()->sendGlodCreate(m_trapId, m_count.getCount());
}
