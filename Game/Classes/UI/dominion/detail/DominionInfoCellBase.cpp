/*
 * Runs the header of a detail section: its title, its count and the image that shows whether it is
 * open.
 */
#include "UI/dominion/detail/DominionInfoCellBase.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

void DominionInfoCellBase::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgOn, "m_pImgOn");
    find(m_pImgOff, "m_pImgOff");
    find(m_pTextAdd, "m_pTextAdd");
    find(m_pTextNum, "m_pTextNum");
    // Matches the closed state that m_expanded starts with; the count stays hidden until showCount
    // has figures for it.
    safeVisible(m_pImgOn, true);
    safeVisible(m_pImgOff, false);
    safeVisible(m_pTextNum, false);
}

void DominionInfoCellBase::setTitle(const char* titleTextId)
{
    setText(m_pTextAdd, titleTextId);
}

void DominionInfoCellBase::toggle()
{
    // Changes only the state and the images; the table has to read isExpanded to show or drop the
    // rows.
    m_expanded = !m_expanded;
    safeVisible(m_pImgOff, m_expanded);
    safeVisible(m_pImgOn, !m_expanded);
}

void DominionInfoCellBase::showCount(int64_t count, int64_t total)
{
    fillText(m_pTextNum, count, total);
    safeVisible(m_pTextNum, true);
}
