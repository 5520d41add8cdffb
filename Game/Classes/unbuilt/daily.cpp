/*
 * Setup and the updates of the list, buttons and day text log through UNBUILT() and return.
 */
#include "UI/daily/CDailyMainUI.h"
#include "base/Unbuilt.h"

void CDailyMainUI::initControls()
{
    UNBUILT();
}

void CDailyMainUI::updateListView(int)
{
    UNBUILT();
}

void CDailyMainUI::updateAppednBtn()
{
    UNBUILT();
}

void CDailyMainUI::updateDaysText()
{
    UNBUILT();
}

void CDailyMainUI::updateSignBtn()
{
    UNBUILT();
}
