/*
 * Works out the values that the league technology screens show or decide by, such as the tab to
 * open, effect texts, donation savings, progress percentages and the donation state. The functions
 * keep no state of their own; the text and embassy functions read the configuration and city
 * singletons, the others depend on their arguments alone.
 */
#include "UI/league/tech/LeagueTechRules.h"

#include "base/Saturate.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"

#include <algorithm>

namespace league_tech {

namespace {

constexpr float kFullFrom = 99;
constexpr const char* kPercentTemplate = "{1}%";

} // namespace

int firstLockedTab(const std::array<int, 7>& totals, const std::array<int, 7>& limits)
{
    // With limits 0, 5, 10 and totals 3, 5, 7 at the first three places, tabs 0 and 1 are open and
    // 2 is returned, from which defaultTab gives 1. The seventh array entry is not read.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (isTabLocked(limits[static_cast<size_t>(tab)], totals[static_cast<size_t>(tab)]))
            return tab;
    return -1;
}

int defaultTab(int firstLocked)
{
    if (firstLocked < 0)
        return kTabCount - 1;
    return std::max(firstLocked - 1, 0);
}

TextInfo effectText(const char* textId, const Buff_Effect_Data& effect)
{
    TextInfo text = TextConfigManager::singleton()->getConfig(textId);
    // A stored percentage of 250 is formatted as 2.5. The entry's style is kept in both cases and
    // only its words are replaced.
    if (effect.Vtype == Buff_Effect_Data::kPercentage)
        text.text = SSStringForUI(kPercentTemplate).format(static_cast<float>(effect.Value / 100.0));
    else
        text.text = text.filled(effect.Value);
    return text;
}

TextInfo zeroEffectText(const char* textId, const Buff_Effect_Data& shape)
{
    TextInfo text = TextConfigManager::singleton()->getConfig(textId);
    text.text = shape.Vtype == Buff_Effect_Data::kPercentage ? SSStringForUI(SSString(kPercentTemplate)).format(0)
                                                             : text.filled(0);
    return text;
}

float embassyFactor()
{
    int level = 1;
    if (CMainCityBuilding* embassy = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Embassy))
        level = embassy->getLevel();
    const EmbassyFunction* row = CBuildingFunctionConfig::singleton()->getEmbassyFunction(BuildingType::Embassy, level);
    // Without a row for the level the factor is 0, which makes every reduction computed from it 0
    // too.
    return row ? static_cast<float>(row->donate_cd) : 0.0f;
}

int donationReduction(float factor, float multiplier)
{
    const float product = factor * multiplier;
    return saturate<int>(product);
}

float coolDownPercent(uint32_t coolDown, int ceiling)
{
    // Guards the division; a ceiling of 0 counts as used up.
    if (ceiling <= 0)
        return 100;
    const float percent = static_cast<float>(coolDown) / static_cast<float>(ceiling) * 100.0f;
    // With a ceiling of 14400, a cool-down of 7200 gives 50, while 14300 is about 99.3 and becomes
    // 100. Values above the ceiling end at 100 as well.
    return percent < kFullFrom ? percent : 100;
}

float studyLeftPercent(uint32_t secondsLeft, int duration)
{
    if (duration <= 0)
        return 0;
    return static_cast<float>(secondsLeft) / static_cast<float>(duration) * 100.0f;
}

DonateState donateState(bool held, int studySecondsLeft, uint32_t coolDown, int ceiling)
{
    if (!held || studySecondsLeft == 0)
        return DonateState::NotStudied;
    // Reaching the ceiling exactly already blocks: at 14400 of 14400 the state is CoolingDown, at
    // 14399 it is Open.
    return static_cast<uint32_t>(ceiling) <= coolDown ? DonateState::CoolingDown : DonateState::Open;
}

} // namespace league_tech
