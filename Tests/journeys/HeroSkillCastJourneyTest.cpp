#include "Tests/support/game/Journey.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/hero.h"

/// A hero's own skill, cast through the hero manager as the battle screens do, waits for its cool-down.
TEST_F(Journey, AHerosSkillIsCastOnceUntilItsCoolDownEnds)
{
    enterCity();
    HeroDataManager& heroes = *HeroDataManager::singleton();
    heroes.onHeroCastSkill(1'001);
    heroes.onHeroCastSkill(1'001);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HERO_USE_SKILL>(), 1U) << "the second cast waits for the cool-down";
    EXPECT_GT(heroes.getHeroInfoByID(1'001)->skillCDEnd, 0);
}
