/*
 * Keeps a group's open state in the visibility of its two indicators: setOpened shows one and
 * hides the other, isOpened reads the open one back, and a title without that indicator always
 * counts as closed.
 */
#include "UI/league/member/LeagueBaseMemberTitle.h"

#include "UI/framework/WidgetUtils.h"

bool LeagueBaseMemberTitle::isOpened() const
{
    return m_pOpened && m_pOpened->isVisible();
}

void LeagueBaseMemberTitle::setOpened(bool open)
{
    safeVisible(m_pOpened, open);
    safeVisible(m_pClosed, !open);
}

void LeagueBaseMemberTitle::initController()
{
    if (!m_pClosed)
        m_pClosed = finder().get<engine::Widget>("m_pButton_Off");
    if (!m_pOpened)
        m_pOpened = finder().get<engine::Widget>("m_pButton_On");
    safeVisible(m_pClosed, false);
    safeVisible(m_pOpened, false);
}
