/*
 * Shows the coordinates of the shared tile, then fills its list through the same fillShareChannels
 * as the first pop-up.
 */
#include "UI/dominion/DominionInfomationShareUISecond.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

void DominionInfomationShareUISecond::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextCoordinate, "m_pTextCoordinate");
    find(m_pListView, "m_pListView");
}

void DominionInfomationShareUISecond::initControls()
{
    // Without a list the coordinates are left unfilled too.
    if (!m_pListView)
        return;
    fillText(m_pTextCoordinate, m_info.x, m_info.y);
    fillShareChannels(m_pListView, m_info);
}
