/*
 * Showing rewards and filling an award item each come down to UNBUILT(); the lists and items
 * passed by reference are neither read nor copied here.
 */
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "base/Unbuilt.h"

void RewardEffect::showReward(const std::vector<RewardInfo>&)
{
    UNBUILT();
}

void CAwardItemUI::pushItemInfo(const AwardUIItemInfo&)
{
    UNBUILT();
}

void CAwardItemUI::updateDlg()
{
    UNBUILT();
}
