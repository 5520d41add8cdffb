#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/HeroQueues.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "config/campaign/CPveConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/login.h"

namespace {

struct SampleState : Journey {};

TEST_F(SampleState, EveryManagerHoldsTheSamplePlayerAfterLogin)
{
    logIn();

    EXPECT_EQ(ItemManager::singleton()->getItemCount(1001), 12);
    EXPECT_EQ(HeroDataManager::singleton()->getActiveHeroID().size(), 4U);
    const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(1001);
    EXPECT_TRUE(hero.isOwned);
    EXPECT_EQ(hero.level, 7) << "as high as the town hall of level 3 lets a hero rise";
    EXPECT_EQ(hero.equips[0].keyID, 1);
    EXPECT_EQ(hero.equips[1].keyID, 2);
    EXPECT_EQ(CEquipDataManager::singleton()->getAllEquipInfo().size(), 5U);
    EXPECT_EQ(CEquipDataManager::singleton()->getAllEquipBagInfo().size(), 2U);
    EXPECT_EQ(HeroQueueDataManager::singleton()->getPresetQueues(), (std::vector<std::vector<int>>{{1001, 1002}}));
    EXPECT_TRUE(CPveManager::singleton()->isPassPoint(10103));
    EXPECT_FALSE(CPveManager::singleton()->isPassPoint(10104));
    EXPECT_EQ(CPveManager::singleton()->getStarByPoint(10102), 2);
    EXPECT_EQ(CWorldTrendManager::singleton()->getCount(), 2);
}

/// The sample's hero 1001: quality 1, star 2, level 7, skill level 2, soldiers of kind 1 at level 2 with their first
/// skill at level 1, soul 2 at level 1 and soul 4 at level 2, and two pieces: 100001 at level 3 with extras 5001 and
/// 5002, and 100006 at level 2 with extra 5003.
TEST_F(SampleState, TheSampleHerosPowerAndAttributesFoldSkillsSoulsAndEquipment)
{
    logIn();
    const ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(1001);

    // 1.25 (quality) x 1.2 (star) x 10 x 7 (level) = 105; skill 120; soldier skill 30; souls 1 x 40 and 1.5 x 120;
    // each piece 50 (its level adds a fraction below 1) and 20 for every extra.
    EXPECT_EQ(hero.power, 105 + 120 + 30 + (40 + 180) + (50 + 20 + 20) + (50 + 20));

    // Every effect of the sample aims at the soldiers but 5003, which also reaches the hero: 3 % attack speed.
    EXPECT_EQ(hero.attack, 90);
    EXPECT_EQ(hero.attackEx, 90);
    EXPECT_EQ(hero.attackSpeed, 131);
    EXPECT_EQ(hero.attackSpeedEx, 135);
    EXPECT_EQ(hero.soldierMaxAmountEx, hero.soldierMaxAmount);

    const ClientSoldierInfo& soldiers = hero.soldier;
    // Attack: the first piece's base 5001 and its extra 5001, 6 % each at level 3.
    EXPECT_EQ(soldiers.attack, 32);
    EXPECT_EQ(soldiers.attackEx, 36);
    // Defence: soul 2 gives 2 %, the first piece's extra 5002 6 %, the second piece's base 5002 4 % at level 2.
    EXPECT_EQ(soldiers.defence, 35);
    EXPECT_EQ(soldiers.defenceEx, 40);
    // Hit points: soul 4 at level 2 gives 4 %.
    EXPECT_EQ(soldiers.hp, 150);
    EXPECT_EQ(soldiers.hpEx, 156);
    EXPECT_EQ(soldiers.attackSpeedEx, 103);
    EXPECT_EQ(soldiers.moveSpeedEx, soldiers.moveSpeed);
}

TEST_F(SampleState, TheTavernsFreeDrawsGiveAnOwnedHerosChipsAndASingleDrawForNothing)
{
    logIn();
    HeroDataManager& heroes = *HeroDataManager::singleton();
    EXPECT_TRUE(heroes.isHaveFreeDrawTimes());
    const int chipsBefore = ItemManager::singleton()->getItemCount(8001);

    CMSG_HERO_DRAW_REQUEST request;
    request.kind = HERO_DRAW_FREE;
    sendMessage(request);
    awaitReplies();
    EXPECT_GT(heroes.getClientDrawInfo().freeDrawReadyTime, 0);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(8001), chipsBefore + 10);
    EXPECT_EQ(server.count<CMSG_HERO_DRAW_REQUEST>(), 1U);

    // The day's single draw for nothing is still there, and then both wait for the next day.
    EXPECT_TRUE(heroes.isHaveFreeDrawTimes());
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    request.kind = HERO_DRAW_PAY_ONE;
    sendMessage(request);
    awaitReplies();
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold);
    EXPECT_FALSE(heroes.isHaveFreeDrawTimes());
    EXPECT_GT(heroes.getClientDrawInfo().freeGoldDrawReadyTime, 0);
    sendMessage(request);
    awaitReplies();
    EXPECT_LT(GetMainPlayer()->getValue(AttributeNumber::Gold), gold) << "the next single draw is paid";
}

TEST_F(SampleState, WearingAPieceTakesOffTheOneInItsSlot)
{
    logIn();
    CEquipDataManager& equipment = *CEquipDataManager::singleton();
    equipment.sendMsgWearEquip(1001, 4);
    awaitReplies();
    EXPECT_EQ(HeroDataManager::singleton()->getHeroInfoByID(1001)->equips[0].keyID, 4);
    EXPECT_NE(equipment.getEquipBagInfoByKeyID(1), nullptr);
    EXPECT_NE(equipment.getHeroEquipInfoByKeyID(4), nullptr);

    equipment.sendMsgWearEquip(0, 4);
    awaitReplies();
    EXPECT_EQ(HeroDataManager::singleton()->getHeroInfoByID(1001)->equips[0].keyID, 0);
}

TEST_F(SampleState, WinningTheNextStageOpensTheOneAfterIt)
{
    logIn();
    CPveManager& campaign = *CPveManager::singleton();
    campaign.doFightRevenge(CPveConfig::singleton()->getPointInfo(10104), {1001, 1002});
    awaitReplies();
    EXPECT_TRUE(campaign.isPassPoint(10104));
    EXPECT_EQ(campaign.getStarByPoint(10104), 3);
    EXPECT_EQ(campaign.getCurHasAttack(10104), 1);
    EXPECT_EQ(CWorldTrendManager::singleton()->getPveFightData().stageId, 10104U);
    EXPECT_FALSE(CWorldTrendManager::singleton()->getPveReward().empty());
    EXPECT_EQ(campaign.getLastSelectHero(), (std::set<unsigned>{1001, 1002}));
}

/// The second account has nothing at all, so that anything left of the first shows.
TEST_F(SampleState, ASoftRestartIntoAnotherAccountLeavesNothingOfTheFirst)
{
    sandbox::Player& other = server.player(2002);
    other.state<sandbox::Bag>().counts.clear();
    other.state<sandbox::Heroes>().owned.clear();
    other.state<sandbox::Armoury>().pieces.clear();
    other.state<sandbox::PresetQueues>().queues.clear();
    other.state<sandbox::Campaign>() = {.attackCounts = {}, .stars = {}, .boxesClaimed = {}};
    logIn();
    HeroQueueDataManager::singleton()->onHeroPresetQueueInfoChanged(1, {1003});

    host.accountId = "2002";
    CGameLogic::singleton()->reloadGame();
    logIn();

    EXPECT_EQ(server.last<CMSG_USERINFO_REQUEST>().accountId, 2002);
    EXPECT_FALSE(ItemManager::singleton()->isHaveItem(1001));
    EXPECT_NE(ItemManager::singleton()->getItemByID(1001), nullptr);
    EXPECT_TRUE(HeroDataManager::singleton()->getActiveHeroID().empty());
    EXPECT_FALSE(HeroDataManager::singleton()->getHeroInfoByID(1001)->isOwned);
    EXPECT_TRUE(CEquipDataManager::singleton()->getAllEquipInfo().empty());
    EXPECT_EQ(CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(1), nullptr);
    EXPECT_TRUE(HeroQueueDataManager::singleton()->getPresetQueues().empty());
    EXPECT_TRUE(HeroQueueDataManager::singleton()->isAllHeroAtHome());
    EXPECT_FALSE(CPveManager::singleton()->isPassPoint(10101));
    EXPECT_TRUE(CPveManager::singleton()->getLastSelectHero().empty());
}

} // namespace
