/*
 * Shows the city's running training batch or healing and offers ways to shorten it. The view set
 * at the first show decides which widgets, texts, job times and gold price are used throughout.
 * Binding fills in what depends on the view and on the troop counts; refreshUI then restarts the
 * countdown, the bar and the closing timer and redraws the price. No times or counts are kept in
 * the dialog, so a refresh works from what the troop manager holds at that moment.
 */
#include "UI/troops/CFairyingUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "base/Formatting.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"

namespace {

// The count of owned troops is asked for by troop type, and the attribute number of the reserve
// soldiers serves as that type.
constexpr int kRecruits = static_cast<int>(AttributeNumber::ReserveSoldiers);

constexpr const char* kStaticLabels[] = {
    "m_pTextfairyrevive",
    "m_pTextfairypro",
    "m_pTextfairypro_numtxt",
    "m_pTextfairyrevive_numtxt",
    "m_pTextFairypro_item",
    "m_pTextFairypro_immed",
    "m_pTextinfo",
};

} // namespace

void CFairyingUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // Both views share one layout, so one pair of widgets is shown and the other hidden; isProduce
    // and isHeal are never both true.
    safeVisible(find.get("m_pimgfairypro"), isProduce());
    safeVisible(find.get("m_pLayerfairypro"), isProduce());
    safeVisible(find.get("m_pimgfairyrevive"), isHeal());
    safeVisible(find.get("m_pLayerfairyrevie"), isHeal());
    find(m_pTextTitle, "m_pTextFairying_tital");
    find(m_pLoadingBar, "LoadingBar_1");
    find(m_pTextTime, "m_pTextfairypro_workingtime");
    find(m_pTextWorking, "m_pTextfairypro_workingtxt");
    find(m_pTextOwn, "m_pTextFairypro_own");
    find(m_pTextWounded, "m_pTextFairyrevive_info");
    find(m_pTextGold, "m_pTextFairypro_goldnum");
    find(m_pBtnGold, "m_pBtnFairyrevive_gold");
    find(m_pBtnItem, "m_pBtnFairyrevive_item");
    find.get("m_pTextFairypro_itemtime");

    const BuildingType type = isProduce() ? BuildingType::TroopTraining : BuildingType::Hospital;
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(type);
    // The title keeps what the layout gave it when the city has no such building or the building
    // has no client info.
    if (const ClientBuildingInfo* info = building ? building->getClientInfo() : nullptr)
        setText(m_pTextTitle, info->name_tid);
    for (const char* label : kStaticLabels)
        fillText(find.get<engine::Text>(label));

    const CFairyManager& troops = *CFairyManager::singleton();
    setText(m_pTextOwn, "build_fairypro_num", FormatThousandsSeparator(troops.getNormalFairyNum(kRecruits)));
    setText(m_pTextWounded, "build_fairyrevive_num", FormatThousandsSeparator(troops.getAllInjureNum()),
            FormatThousandsSeparator(CBuildingDataManager::singleton()->getAllHostpitalCapWithEffect()));
    // The two views write into the same label, so the view picks both the text and the number:
    // troops in training or troops being healed.
    if (isProduce())
        setText(m_pTextWorking, "build_fairypro_workingtxt", FormatThousandsSeparator(troops.getAllProingNum()));
    else
        setText(m_pTextWorking, "build_fairyrevive_workingtxt", FormatThousandsSeparator(troops.getCureingNum()));
    onClick("m_pBtnFairyrevive_gold", [this] { onClickGold(); });
    onClick("m_pBtnFairyrevive_item", [this] { onClickSpeedUp(); });
}

void CFairyingUI::refreshUI()
{
    updateTime();
    updateGold();
}

// Healing times come straight from the manager. Training times need a batch, and without one both
// stay 0.
CFairyingUI::Times CFairyingUI::times() const
{
    const CFairyManager& troops = *CFairyManager::singleton();
    if (isHeal())
        return {troops.getCureAllTime(), troops.getCuredTime()};
    if (const produceFairyInfo* batch = troops.getNormalFairyInfo())
        return {batch->getAllTime(), batch->getRemainTime()};
    return {};
}

// Restarts everything that runs with the clock. With a total of 600 and 150 left, the counter runs
// from 150 to 0, the bar takes 150 to finish and the dialog closes after 150. Without the time
// label nothing starts, the closing timer included.
void CFairyingUI::updateTime()
{
    if (!m_pTextTime)
        return;
    // Old actions must go before new ones are added: after a speed-up the earlier countdown would
    // otherwise still run beside the shorter one.
    m_pTextTime->stopAllActions();
    const Times job = times();
    if (m_pLoadingBar) {
        m_pLoadingBar->stopAllActions();
        // No job leaves no total to divide by: the dialog closes at once then.
        m_pLoadingBar->runAction(CArcLoadingBarProgressAction::create(
            static_cast<float>(speedUpBarStart(job.total, job.left)), 0, job.left));
    }
    const TextInfo& style = TextConfigManager::singleton()->getConfig(isProduce() ? "build_fairypro_workingtime"
                                                                                  : "build_fairyrevive_workingtime");
    style.applyTo(m_pTextTime, SSString());
    m_pTextTime->runAction(CTimeTextCounterAction::create(job.left, 0, 3));
    // The closing timer sits on the bar, or on the time label if there is no bar. Both had their
    // actions stopped above, so a refresh replaces the timer and never adds a second one.
    engine::Node* timerHolder = m_pLoadingBar ? static_cast<engine::Node*>(m_pLoadingBar) : m_pTextTime;
    timerHolder->runAction(
        engine::act::sequence(engine::act::delay(job.left), engine::act::call(guarded([this] { close(); }))));
}

int64_t CFairyingUI::getGold() const
{
    return isProduce() ? CFairyManager::getFairySpeedUpGold() : CFairyManager::getHospitalSpeedUpGold();
}

void CFairyingUI::updateGold()
{
    const PlayerUser* player = GetMainPlayer();
    if (!m_pTextGold || !player)
        return;
    showPriceText(m_pTextGold, AttributeNumber::Gold, getGold(), "build_fairypro_button_goldnum",
                  "build_fairypro_button_goldnum_red");
}

const GoldAsk kHealingFinishNow{
    "training progress: finish healing now",
    {.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .checkGold = false, .askWhenFree = true}};

const GoldAsk kTrainingFinishNow{
    "training progress: finish training now",
    {.textId = "build_gold_up_text", .buttonId = "build_gold_up_btn", .checkGold = false, .askWhenFree = true}};

// The price is read at the press, so the player is asked about the current one even if the label
// was drawn earlier. A training batch that has ended by then leaves nothing to pay for, and the
// press does nothing.
void CFairyingUI::onClickGold()
{
    const int64_t price = getGold();
    if (isProduce()) {
        const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
        if (!batch)
            return;
        askToSpendGold(kTrainingFinishNow, {.gold = price, .countdown = static_cast<uint32_t>(batch->getRemainTime())},
                       [] {
                           // The callback captures nothing and closes through the static closeUI,
                           // so it does not depend on this dialog object still being there when
                           // the player answers.
                           CFairyManager::singleton()->sendNormalGoldSpeed(0);
                           closeUI();
                       });
        return;
    }
    askToSpendGold(kHealingFinishNow,
                   {.gold = price, .countdown = static_cast<uint32_t>(CFairyManager::singleton()->getCuredTime())}, [] {
                       CFairyManager::singleton()->sendGoldCureSpeedUp();
                       closeUI();
                   });
}

void CFairyingUI::onClickSpeedUp()
{
    // The dialog stays open beneath the speed-up dialog, and only the job differs between the
    // views. The callback uses this dialog, hence the guard around it.
    CItemSpeedUpUI::showUI(false, {.target = 0,
                                   .flag = true,
                                   .job = isProduce() ? itemSpeedUpType::Training : itemSpeedUpType::Healing,
                                   .onNoItem = guarded([this] { close(); })});
}
