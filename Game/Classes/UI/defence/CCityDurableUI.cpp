/*
 * Shows the city's durability against its maximum, the state of the fire, and two actions: adding
 * durability, and putting the fire out for gold. Three refreshers split the work: one for the bar,
 * one for the add button and one for the fire panel. Binding runs the first two and initControls
 * the third; later, attribute changes drive the first two, and callbacks bound to the durability
 * manager drive the add button and the fire panel. The clicks change nothing on screen themselves:
 * they lead to a request, and the display follows when the attributes or the manager report back.
 */
#include "UI/defence/CCityDurableUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Formatting.h"
#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CCityHpConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityDurableManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

constexpr unsigned kThreeTimeParts = 3;

// Looked up afresh on each call, so a raised wall counts from the next refresh on. The result can
// be null and has to be checked before use.
const WallFunction* wallRow()
{
    const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Wall);
    return CBuildingFunctionConfig::singleton()->getWallFunction(BuildingType::Wall, level);
}

// Reads the main player without a check, so callers must make sure that there is one first.
int64_t durability()
{
    return GetMainPlayer()->getExtraAttr(ExtraAttributeNumber::CityDurability);
}

const CityHpCfgInfo& settings()
{
    return CCityHpConfig::singleton()->getCityHpCfgInfo();
}

// Restarts cleanly on a label that may already be counting: the old action is stopped before the
// new one runs, or two counters would write to the same label.
void countDown(Text* label, const char* textId, int seconds)
{
    const TextInfo& entry = TextConfigManager::singleton()->getConfig(textId);
    setStyledText(label, entry, label->getString());
    label->stopAllActions();
    label->runAction(CTimeTextCounterAction::create(entry.text, seconds, 0, kThreeTimeParts));
}

} // namespace

int maxCityDurability()
{
    const WallFunction* wall = wallRow();
    const PlayerUser* player = GetMainPlayer();
    if (!wall || !player)
        return 0;
    // The effect is a fraction added to one: a wear of 1000 with an effect of 0.25 gives 1250.
    const float raised =
        static_cast<float>(wall->wear) * (1.f + player->getLordEffectPerValue(EffectType::CityDurability));
    return saturate<int>(raised);
}

// Fire is tested first, so a burning city at full durability still gets state 2. Without fire,
// 1250 of 1250 gives state 1 and 900 of 1250 gives state 3.
CityFireState cityFireState(bool burning, int64_t durability, int maxDurability)
{
    if (burning)
        return {2, "city_hp_burn_note_2", "city_hp_burn_text_2"};
    if (durability == maxDurability)
        return {1, "city_hp_burn_note_1", "city_hp_burn_text_1"};
    return {3, "city_hp_burn_note_3", "city_hp_burn_text_3"};
}

// The three callbacks capture this dialog and are registered under its pointer. The destructor
// unbinds them with the same key, so that the manager does not call into a destroyed dialog.
CCityDurableUI::CCityDurableUI()
{
    CUserManager::singleton()->RegListener(this);
    CCityDurableManager* manager = CCityDurableManager::singleton();
    manager->bindTimeOutCanAddDurabilityFunction(this, [this] { onRunActionBack(); });
    manager->bindPutOutFireServerCallBack(this, [this] { onRunPutOutFireActionBack(); });
    manager->bindPutOutFireLogic(this, [this] { onRunPutOutFireLogic(); });
}

CCityDurableUI::~CCityDurableUI()
{
    CCityDurableManager* manager = CCityDurableManager::singleton();
    manager->unBindTimeOutCanAddDurabilityFunction(this);
    manager->unBindPutOutFireServerCallBack(this);
    manager->unBindPutOutFireLogic(this);
}

void CCityDurableUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnPrice", [this] { onClickAddDurable(); });
    onClick("m_pBtnGold", [this] { onClickPutOutFire(); });
    onClick("m_pBtnClose", [this] { onClickBack(); });
    for (const char* name : {"m_pTextInfo", "m_pTextIncrease", "m_pIncrease", "m_pTextTime", "m_pGold"})
        fillText(find.get<Text>(name));
    // Keeps the label's text id along with the label. It is read here, before the first refresh
    // writes to the label, and every later refresh formats that same text with new values.
    const auto keep = [&find](Text*& label, std::string& textId, const char* name) {
        find(label, name);
        textId = savedTextId(label);
    };
    keep(m_pTextPrompt, m_noteTextId, "m_pTextPrompt");
    keep(m_pTime, m_stateTextId, "m_pTime");
    keep(m_pTextDurability, m_durabilityTextId, "m_pTextDurability");
    keep(m_pTextPrice, m_priceTextId, "m_pTextPrice");
    keep(m_pPrice, m_restoredTextId, "m_pPrice");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pBtnGold, "m_pBtnGold");
    find(m_pBtnPrice, "m_pBtnPrice");
    find(m_pTextHptime, "m_pTextHptime");
    find(m_pTextGold, "m_pTextGold");
    fillText(m_pTextGold, FormatThousandsSeparator(settings().getOutFireGold()));
    // These two come after the lookups because they return without drawing when their widgets are
    // still null.
    reLoadControlInfo();
    setAddDurableInfo();
}

void CCityDurableUI::initControls()
{
    setPutOutFireControlInfo();
}

void CCityDurableUI::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    using enum ExtraAttributeNumber;
    if (attribute == CityDefenceCoolDown) {
        // A cool-down that drops to 0 is ignored here; its end arrives through the manager's
        // time-out callback instead.
        if (GetMainPlayer() && GetMainPlayer()->getExtraAttr(CityDefenceCoolDown) != 0)
            setAddDurableInfo();
    } else if (attribute == CityDurability) {
        // Durability affects both parts: the bar shows it, and the add button depends on whether
        // anything is missing.
        reLoadControlInfo();
        setAddDurableInfo();
    }
}

void CCityDurableUI::reLoadControlInfo()
{
    if (!m_pTextDurability || !m_pLoadingBar || !GetMainPlayer() || !wallRow())
        return;
    const int64_t current = durability();
    const int most = maxCityDurability();
    setText(m_pTextDurability, m_durabilityTextId, static_cast<int32_t>(current), most);
    // A wall whose row gives no durability leaves the bar empty.
    setProgress(m_pLoadingBar, static_cast<double>(current), most);
}

void CCityDurableUI::setAddDurableInfo()
{
    if (!GetMainPlayer() || !m_pBtnPrice || !m_pTextPrice || !m_pPrice || !wallRow())
        return;
    // The cool-down outranks the durability: while it lasts the button is gray even if the wall is
    // damaged, the price label counts down and the restored amount is hidden. With 90 seconds
    // left, both the label's counter and the manager's timer get 90, and the timer's callback then
    // runs this method again, which finds the cool-down over and takes the lower branch.
    const int coolDown = CCityDurableManager::singleton()->getCityDefenceCD();
    if (coolDown >= 1) {
        SetButtonGray(m_pBtnPrice, true);
        countDown(m_pTextPrice, "city_hp_burn_note", coolDown);
        CCityDurableManager::singleton()->runTimeOutCanAddDurability(coolDown);
        safeVisible(m_pPrice, false);
        return;
    }
    safeVisible(m_pPrice, true);
    // At 900 of 1250 the button is live; at 1250 of 1250 it is gray, though the amount it would
    // restore is still shown.
    const bool damaged = durability() < maxCityDurability();
    SetButtonGray(m_pBtnPrice, !damaged);
    if (damaged)
        m_pTextPrice->stopAllActions();
    showRestoredDurability();
}

void CCityDurableUI::showRestoredDurability()
{
    // Stops the cool-down counter before the text is set, as its next tick would otherwise
    // overwrite the price text.
    m_pTextPrice->stopAllActions();
    setText(m_pTextPrice, m_priceTextId);
    setText(m_pPrice, m_restoredTextId, settings().ReplyWear);
}

void CCityDurableUI::setPutOutFireControlInfo()
{
    const int fireLeft = CCityDurableManager::singleton()->getFireLeftTime();
    const bool burning = fireLeft > 0;
    if (m_pTextPrompt && m_pTime && m_pTextHptime && GetMainPlayer()) {
        // Only the note and state texts need the wall's row. The countdown takes its time from the
        // manager, so it runs without one.
        if (wallRow()) {
            const CityFireState state = cityFireState(burning, durability(), maxCityDurability());
            setText(m_pTextPrompt, m_noteTextId, tableText(state.noteId));
            setText(m_pTime, m_stateTextId, tableText(state.textId));
        }
        safeVisible(m_pTextHptime, burning);
        if (burning)
            countDown(m_pTextHptime, "city_hp_burn_time_value", fireLeft);
    }
    // Stands outside the label checks, so the button follows the fire even when the texts cannot
    // be drawn.
    SetButtonGray(m_pBtnGold, !burning);
}

void CCityDurableUI::onRunActionBack()
{
    // The cool-down is over: the add button follows the durability as it does at opening.
    setAddDurableInfo();
}

// Takes no result from the callback: the panel reads the fire time from the manager again, so it
// shows whatever state now holds.
void CCityDurableUI::onRunPutOutFireActionBack()
{
    setPutOutFireControlInfo();
}

void CCityDurableUI::onRunPutOutFireLogic()
{
    // The fire is out: whole or damaged, by the durability.
    setPutOutFireControlInfo();
}

void CCityDurableUI::onClickAddDurable()
{
    // Repeats the conditions that gray the button, so a tap that still arrives during the
    // cool-down or at full durability sends nothing.
    if (CCityDurableManager::singleton()->getCityDefenceCD() > 0)
        return;
    if (wallRow() && GetMainPlayer() && durability() >= maxCityDurability())
        return;
    CCityDurableManager::singleton()->sendMsgToAddDurable();
}

const GoldAsk kPutOutFire{"city walls: put out the fire",
                          {.textId = "city_hp_out_fire_text",
                           .buttonId = "item_pop_btn_01",
                           .priceOnlyWhenShort = true,
                           .shortTip = "ui_msg_nocost",
                           .shortTipAtOnce = true}};

void CCityDurableUI::onClickPutOutFire()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || CCityDurableManager::singleton()->getFireLeftTime() <= 0)
        return;
    // The request goes out from the callback, not from the click. It captures nothing of the
    // dialog, so it does not depend on the dialog still being open.
    askToSpendGold(kPutOutFire, {.gold = settings().getOutFireGold()},
                   [] { CCityDurableManager::singleton()->sendMsgToPutOutFire(); });
}

void CCityDurableUI::onClickBack()
{
    close();
}
