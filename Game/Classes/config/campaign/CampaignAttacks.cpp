/*
 * Counts a stage's remaining attacks; a negative number made counts as none.
 */
#include "config/campaign/CampaignAttacks.h"

#include <algorithm>

int campaignAttacksLeft(int attacksPerDay, int attacksMade)
{
    return std::max(attacksPerDay - std::max(attacksMade, 0), 0);
}
