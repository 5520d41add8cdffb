/*
 * Both methods log through UNBUILT() and leave the page unchanged.
 */
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "base/Unbuilt.h"

void CCreatePageNewBuildingUI::refresh()
{
    UNBUILT();
}

void CCreatePageNewBuildingUI::updateLvlList()
{
    UNBUILT();
}
