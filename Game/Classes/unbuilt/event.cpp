/*
 * Refresh calls for the activity and newcomer pages end here, each logging through UNBUILT() and
 * redrawing nothing. The pages share no state in these bodies, so they can be refreshed in any
 * order.
 */
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/event/NewBieFlowerUI.h"
#include "UI/event/NewBieInvestUI.h"
#include "UI/event/NewBieSignUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "base/Unbuilt.h"

void ActivityUI::refreshAllCell()
{
    UNBUILT();
}

void ActivityRandDetailUI::updateUiInfo(uint32_t)
{
    UNBUILT();
}

void NewBieChargeUI::refreshUI()
{
    UNBUILT();
}

void NewBieInvestUI::refreshUI()
{
    UNBUILT();
}

void NewBieSignUI::refreshUI()
{
    UNBUILT();
}

void NewBieFlowerUI::onMsgRefresh()
{
    UNBUILT();
}

void NewBieTaskUI::refreshTipUI()
{
    UNBUILT();
}
