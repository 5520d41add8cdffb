#include "UI/dominion/CDominionMembersUI.h"
#include "UI/dominion/CWorldTrendUI.h"
#include "base/Unbuilt.h"

void CDominionMembersUI::showInfo()
{
    UNBUILT();
}

void CDominionMembersUI::updateBaseUI()
{
    UNBUILT();
}

void CDominionMembersUI::updateCellByPlaceID(unsigned)
{
    UNBUILT();
}

void CDominionMembersUI::updateCellByPlaceIDEx(unsigned)
{
    UNBUILT();
}

void CWorldTrendUI::onClickThirdPartyForce()
{
    UNBUILT();
}

void CWorldTrendUI::setOnRankDataReceived(std::function<void(const std::vector<uint64_t>&)>)
{
    UNBUILT();
}

void CWorldTrendUI::jumpToCell(int)
{
    UNBUILT();
}
