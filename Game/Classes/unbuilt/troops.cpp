/*
 * The trap pages' functions for time, slider, cells, buttons and count each run UNBUILT() alone.
 * None calls another, so a slider change does not lead to a count refresh through this code.
 */
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "UI/troops/CreateTrapPageSpeedUI.h"
#include "base/Unbuilt.h"

void CreateTrapPageSpeedUI::updateTimeUI()
{
    UNBUILT();
}

void CreateTrapPageDetailUI::initSlider()
{
    UNBUILT();
}

void CreateTrapPageDetailUI::onSilderChange()
{
    UNBUILT();
}

void CreateTrapPageDetailUI::refreshCellUI()
{
    UNBUILT();
}

void CreateTrapPageDetailUI::updateBtns()
{
    UNBUILT();
}

void CreateTrapPageDetailUI::setDestoryButton(bool)
{
    UNBUILT();
}

void CreateTrapPageDetailUI::refreshNowNum()
{
    UNBUILT();
}
