/*
 * Switches one label and one button between a collectable state and a countdown, chosen by
 * updateUI from the seconds left. Both states stop the label's running actions, so repeated calls
 * don't stack countdowns. A click only asks CDailySignManager for the reward.
 */
#include "UI/daily/COnlineReward.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "data/daily/CDailySignManager.h"

namespace {

/// Hours, minutes and seconds.
constexpr unsigned kTimeParts = 3;

} // namespace

COnlineReward* COnlineReward::createRewradCell()
{
    return createFromFile<COnlineReward>("ui/ui5_reward.csb");
}

void COnlineReward::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextTime, "m_pTextTime");
    find(m_pBtn, "m_pBtn");
    onClick("m_pBtn", [] { COnlineReward::onClick(); });
}

void COnlineReward::updateUI(int secondsLeft)
{
    if (!m_pTextTime)
        return;
    if (secondsLeft < 1) {
        m_pTextTime->stopAllActions();
        setText(m_pTextTime, "online_reward_text3");
        if (m_pBtn)
            m_pBtn->setEnabled(true);
        return;
    }
    // Nothing in this method turns the button back on when the countdown ends; that takes another
    // call with secondsLeft below 1.
    if (m_pBtn)
        m_pBtn->setEnabled(false);
    setText(m_pTextTime, "line_gift_bag_time");
    m_pTextTime->setVisible(true);
    m_pTextTime->stopAllActions();
    m_pTextTime->runAction(CTimeTextCounterAction::create(tableText("line_gift_bag_time"), secondsLeft, 0, kTimeParts));
}

void COnlineReward::onClick()
{
    CDailySignManager::singleton()->sendOnlineRewardRequestWithNotice();
}
