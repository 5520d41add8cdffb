#include "UI/common/reward/RewardEffect.h"
#include "base/Unbuilt.h"

void RewardEffect::showReward(const std::vector<RewardInfo>&)
{
    UNBUILT();
}
