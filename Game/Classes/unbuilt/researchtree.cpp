/*
 * onClickScienceType runs UNBUILT() whichever type is passed, with no branch on it.
 */
#include "UI/city/science/CScienceMainUI.h"
#include "base/Unbuilt.h"

void CScienceMainUI::onClickScienceType(ScienceType)
{
    UNBUILT();
}
