/*
 * Starts the countdown label of a running research.
 */
#include "UI/city/science/CScienceUpgradeSkillTimeCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"

#include <algorithm>

void CScienceUpgradeSkillTimeCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTime, "m_pTextTime");
}

void CScienceUpgradeSkillTimeCell::initData(int seconds)
{
    m_seconds = seconds;
    if (!m_pTextTime)
        return;
    setText(m_pTextTime, "check_main_research_time");
    // A second call would otherwise leave two countdowns writing to the same label.
    m_pTextTime->stopAllActions();
    // A negative time is raised to 0 before the cast, since -1 as unsigned would become a huge
    // number.
    m_pTextTime->runAction(CTimeTextCounterAction::create(seconds, 0, static_cast<unsigned>(std::max(seconds, 0))));
}
