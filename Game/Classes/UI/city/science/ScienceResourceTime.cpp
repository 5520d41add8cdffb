/*
 * Shows the research that is running, with its countdown and a button to finish it sooner.
 * initData writes the name and level once and starts the countdown; each research reply afterwards
 * restarts only the countdown, from the time then left.
 */
#include "UI/city/science/ScienceResourceTime.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/science/CScienceManager.h"

#include <algorithm>

namespace {

/// The running research's row names at most this level.
constexpr int kHighestShownLevel = 10;
constexpr unsigned kTimeParts = 3;

} // namespace

ScienceResourceTime* ScienceResourceTime::createCell()
{
    auto* row = createFromFile<ScienceResourceTime>("ui/science_list_time.csb");
    // The row is both the key of the registration and the object that the handler uses. A speed-up
    // changes the time left, and the reply to it corrects the countdown through this handler.
    CScienceManager::singleton()->bindScienceActionBack(row, [row](ScienceAction) { row->updateUiData(); });
    return row;
}

void ScienceResourceTime::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnScience_add", [this] { onClickQuickUp(); });
    find(m_pBtnScience_add, "m_pBtnScience_add");
    find(m_pTextScience_study, "m_pTextScience_study");
    find(m_pTextScience_studytime, "m_pTextScience_studytime");
}

void ScienceResourceTime::initData(const std::string& nameTid)
{
    m_nameTid = nameTid;
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // The level shown is the one being studied, one above the learned one: learned 3 shows 4. The
    // cap keeps learned 10 at 10 instead of 11.
    const int shownLevel = std::min(learnedScienceLevel(state.currentId) + 1, kHighestShownLevel);
    fillText(m_pTextScience_study, tableText(nameTid), shownLevel);
    updateUiData();
}

void ScienceResourceTime::updateUiData()
{
    if (!m_pTextScience_studytime)
        return;
    setText(m_pTextScience_studytime, "check_main_need_value");
    // This method runs again on each reply, so the old countdown has to stop before a new one
    // takes over the label.
    m_pTextScience_studytime->stopAllActions();
    // Read afresh from the manager each time, so a shortened research is shown correctly.
    const int left = CScienceManager::singleton()->getEndingTime();
    m_pTextScience_studytime->runAction(
        CTimeTextCounterAction::create(tableText("check_main_need_value"), left, 0, kTimeParts));
}

void ScienceResourceTime::onClickQuickUp()
{
    // Items come first: gold is offered only when no speed-up is configured for research or the
    // player does not have its item.
    if (const auto* speedUps = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Research);
        speedUps && ItemManager::singleton()->isHaveItem(speedUps->ItemId)) {
        CItemSpeedUpUI::showUI(false, {.target = 0, .job = itemSpeedUpType::Research});
        return;
    }
    confirmGoldSpeedUp();
}
