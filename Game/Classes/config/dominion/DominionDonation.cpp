/*
 * Multiplies a league setting by an embassy value, both looked up afresh on each call.
 */
#include "config/dominion/DominionDonation.h"

#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/enums/BuildingType.h"
#include "config/league/CLeagueTechConfig.h"

#include <algorithm>

int32_t territoryDonationSeconds(bool critical, int embassyLevel)
{
    const CLeagueTechConfig* settings = CLeagueTechConfig::singleton();
    double seconds = critical ? settings->getCritilBuildReduceCDMul() : settings->getNormalBuildReduceCDMul();
    // A level of 0 or less is looked up as level 1. If there is no row even so, the setting's
    // factor alone is the result.
    if (const EmbassyFunction* row =
            CBuildingFunctionConfig::singleton()->getEmbassyFunction(BuildingType::Embassy, std::max(embassyLevel, 1)))
        seconds *= row->donate_cd;
    return saturate<int32_t>(seconds);
}
