/*
 * Updating, closing and the help refresh each run UNBUILT(); the speed-up type selects no branch.
 */
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "base/Unbuilt.h"

void CItemSpeedUpUI::updateUI(itemSpeedUpType, int, bool)
{
    UNBUILT();
}

void CItemSpeedUpUI::destoryCloseUI(itemSpeedUpType, int)
{
    UNBUILT();
}

void CItemSpeedUpUI::updateHelpUI()
{
    UNBUILT();
}
