#include "config/campaign/CampaignArmy.h"

#include "config/hero/HeroConfig.h"

int campaignSoldiers(int heroId, int level, int star)
{
    return HeroConfig::singleton()->getHeroSoldierNumByStar(heroId, level, star);
}
