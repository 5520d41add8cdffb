#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "base/Unbuilt.h"

void CNewBuildingDetail::refresh()
{
    UNBUILT();
}

void CCreatePageNewBuildingUI::refresh()
{
    UNBUILT();
}

void CCreatePageNewBuildingUI::updateLvlList()
{
    UNBUILT();
}
