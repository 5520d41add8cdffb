/*
 * updateNext consists of the UNBUILT() call and touches no member itself.
 */
#include "UI/city/npc/CNpcHelpUI.h"
#include "base/Unbuilt.h"

void CNpcHelpUI::updateNext()
{
    UNBUILT();
}
