#include "config/campaign/CampaignArmy.h"

#include "config/campaign/CPveConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/HeroPower.h"

#include <array>

int campaignSoldiers(int heroId, int level, int star)
{
    return HeroConfig::singleton()->getHeroSoldierNumByStar(heroId, level, star);
}

int64_t lentHeroPower(const PveHeroInfo& lent)
{
    // The battle fights a lent hero at his first skill level and his soldiers at their first skill.
    constexpr std::array<int32_t, 1> kSoldierSkills = {1};
    const HeroPowerParts parts{.heroId = lent.heroId,
                               .star = lent.star,
                               .level = lent.heroLevel,
                               .skillLevel = 1,
                               .soldierId = lent.soldierId,
                               .soldierSkillLevels = kSoldierSkills,
                               .souls = {},
                               .pieces = {}};
    return armyPower(parts, lent.soldierLevel, lent.soldiers);
}
