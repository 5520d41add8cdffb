/*
 * Each update logs through UNBUILT() and returns; the place id is ignored, so 0 and 7 act alike.
 */
#include "UI/dominion/offices/CDominionMembersUI.h"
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
