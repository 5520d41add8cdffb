/*
 * Drives training, healing and the collection of wall reservists through the troop manager and the
 * city's own controls, then checks both the requests that reached the server and the counts the
 * manager holds afterwards. Each test reads its starting counts first and asserts on differences,
 * so it doesn't depend on exact sample numbers. Requests sent straight through the manager are
 * followed by awaitReplies(), because the new state is only checked once the server has answered.
 * Trained troops wait for a tap before they count as idle, while healed ones join the idle by
 * themselves.
 */
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "net/messages/troops.h"

using namespace sample;

namespace {

// The attribute's number doubles as the troop type: the same value goes into the orders, the idle
// count and the comparison with an injured entry's type.
constexpr int kRecruit = static_cast<int>(AttributeNumber::ReserveSoldiers);

/// Troops are trained and healed against the sandbox server. The training grounds' and the hospital's own screens
/// start the work through the troop manager; the rings, the speed-up dialog and the bubbles of the city do the rest.
struct Troops : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        fillStores();
        enterCity();
    }

    static CFairyManager& troops() { return *CFairyManager::singleton(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
    static int held(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }
    // Takes the first entry of the type. A type without an entry counts as 0, so callers needn't
    // tell "none wounded" from "not listed".
    static int injured(int troopType)
    {
        for (const MSG_FAIRY_INFO& entry : troops().getInjured()) {
            if (entry.troopType == troopType)
                return entry.count;
        }
        return 0;
    }
};

} // namespace

TEST_F(Troops, TrainInTimeAreSpedUpByItemsAndGoldAndJoinTheIdleWhenCollected)
{
    const int idle = troops().getNormalFairyNum(kRecruit);

    troops().sendNoarmalRequest(kTrainingSlot, kRecruit, 50);
    awaitReplies();
    // Fatal on null, since the batch is dereferenced just below.
    ASSERT_NE(troops().getNormalFairyInfo(), nullptr);
    EXPECT_EQ(troops().getAllProingNum(), 50);
    const int full = troops().getNormalFairyInfo()->getRemainTime();
    // The item used later takes 60 off, so the batch has to last longer than that for the
    // subtraction to be seen in full.
    EXPECT_GT(full, 60);

    // The size differs from the first batch so that a wrong outcome shows: 55 if the batches were
    // added together, 5 if the new one replaced the old.
    troops().sendNoarmalRequest(kTrainingSlot, kRecruit, 5);
    awaitReplies();
    EXPECT_EQ(troops().getAllProingNum(), 50) << "a second batch while one trains is refused";

    // The dialog is expected to spend the first item in the configured order, so that item's count
    // is taken before the speed-up.
    const int firstOffered = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Training)->ItemId.front();
    const int heldBefore = held(firstOffered);
    const int used = speedUpWithOneItem(kTrainingSlot, BuildingOpearteType::OPERATE_TRAIN_ITEM_SPEEDUP);
    EXPECT_EQ(used, firstOffered);
    EXPECT_EQ(server.last<CMSG_ITEM_SPEED_PRODUCE_REQUEST>().itemId, used);
    EXPECT_EQ(held(firstOffered), heldBefore - 1);
    // The tolerance of 1 allows for the clock moving on between the readings: a full time of 300
    // may read 239 to 241.
    EXPECT_NEAR(troops().getNormalFairyInfo()->getRemainTime(), full - 60, 1);

    const int64_t goldBefore = gold();
    tapBuilding(kTrainingSlot);
    tapMenu(BuildingOpearteType::OPERATE_TRAIN_GOLD_SPEEDUP);
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("build_gold_up_btn")) << "the price shows beside the gold icon";
    shot("troops-gold-speed-up-box");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GOLD_SPEED_PRODUCE_REQUEST>(), 1U);
    EXPECT_LT(gold(), goldBefore);
    // A finished batch stays in place with no time left until it is collected; null here would
    // mean it had gone already.
    ASSERT_NE(troops().getNormalFairyInfo(), nullptr);
    EXPECT_EQ(troops().getNormalFairyInfo()->getRemainTime(), 0);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle) << "sped-up troops wait to be collected";

    // A tap on the training grounds collects the troops that are ready.
    showSlot(kTrainingSlot);
    tap(buildingIn(kTrainingSlot));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_PRODUCE_OVER_REQUEST>(), 1U);
    EXPECT_EQ(troops().getNormalFairyInfo(), nullptr);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + 50);
}

TEST_F(Troops, TrainedWithGoldAreIdleAtOnce)
{
    const int idle = troops().getNormalFairyNum(kRecruit);
    const int64_t goldBefore = gold();

    troops().sendNormalGoldRequest(kTrainingSlot, kRecruit, 10);
    awaitReplies();

    EXPECT_EQ(server.last<CMSG_GOLD_PRODUCE_REQUEST>().order.count, 10);
    EXPECT_LT(gold(), goldBefore);
    // Training with gold leaves no batch behind, so there is nothing to collect.
    EXPECT_EQ(troops().getNormalFairyInfo(), nullptr);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + 10);
}

TEST_F(Troops, AreHealedInTimeAndTheEndIsReportedByItself)
{
    const int wounded = injured(kRecruit);
    ASSERT_GE(wounded, 20) << "the sample city has wounded troops";
    const int idle = troops().getNormalFairyNum(kRecruit);

    troops().sendNormalCured({{kRecruit, 20}});
    awaitReplies();
    EXPECT_EQ(troops().getCureingNum(), 20);
    // The wounded leave the injured list when healing starts, not when it ends.
    EXPECT_EQ(injured(kRecruit), wounded - 20);
    EXPECT_GT(troops().getCuredTime(), 0);

    troops().sendNormalCured({{kRecruit, 1}});
    awaitReplies();
    EXPECT_EQ(troops().getCureingNum(), 20) << "a second healing while one runs is refused";

    // The game reports the end of the healing itself when its time comes.
    advance(std::chrono::seconds(troops().getCuredTime() + 1));
    // Nothing in the test asks for the end: moving the clock one second past the remaining time
    // makes the game send the request answered here.
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CURE_OVER_REQUEST>(), 1U);
    EXPECT_EQ(troops().getCureingNum(), 0);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + 20);
}

TEST_F(Troops, HealingIsSpedUpByItemsAndGoldAndTheRestHealedWithGold)
{
    const int wounded = injured(kRecruit);
    const int idle = troops().getNormalFairyNum(kRecruit);

    troops().sendNormalCured({{kRecruit, 10}});
    awaitReplies();
    const int full = troops().getCuredTime();
    ASSERT_GT(full, 0);

    speedUpWithGold(kHospitalSlot, BuildingOpearteType::OPERATE_HEAL_GOLD_SPEEDUP);
    EXPECT_EQ(server.count<CMSG_GOLD_SPEED_CURE_REQUEST>(), 1U);
    EXPECT_EQ(troops().getCuredTime(), 0);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + 10) << "a healing sped up to its end is over at once";

    const int64_t beforeGoldHealing = gold();
    // With 25 wounded, 10 were healed above and 15 are healed here, which brings the idle count to
    // its start plus 25.
    troops().sendGoldCured({{kRecruit, wounded - 10}});
    awaitReplies();
    EXPECT_LT(gold(), beforeGoldHealing);
    EXPECT_EQ(injured(kRecruit), 0);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + wounded);

    troops().sendGoldCured({{kRecruit, 1}});
    awaitReplies();
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + wounded) << "no more wounded to heal";
}

TEST_F(Troops, AHealingSpedUpByItemsEndsSooner)
{
    troops().sendNormalCured({{kRecruit, injured(kRecruit)}});
    awaitReplies();
    const int full = troops().getCuredTime();
    // Without a running time the final "less than" could not hold.
    ASSERT_GT(full, 0);

    const int used = speedUpWithOneItem(kHospitalSlot, BuildingOpearteType::OPERATE_HEAL_ITEM_SPEEDUP);
    EXPECT_EQ(server.last<CMSG_ITEM_SPEED_CURE_REQUEST>().itemId, used);
    EXPECT_LT(troops().getCuredTime(), full);
}

TEST_F(Troops, ReservistsAtTheWallJoinTheIdleTroopsAtATapOnTheirBubble)
{
    const int waiting = troops().getWallSoldierNum();
    ASSERT_GT(waiting, 0);
    const int idle = troops().getNormalFairyNum(kRecruit);

    showSlot(kWallSlot);
    engine::Widget* bubble = nullptr;
    ASSERT_TRUE(
        city().getWidgetAsync("tip_" + std::to_string(kWallSlot), [&](engine::Widget* found) { bubble = found; }));
    // The callback fills the pointer, so this also proves that it has already run.
    ASSERT_NE(bubble, nullptr);
    tap(bubble->getParent()->findDescendant("m_pBtnCollect_2"));
    awaitReplies();

    EXPECT_EQ(server.count<CMSG_GET_WALL_FAIRY>(), 1U);
    EXPECT_EQ(troops().getWallSoldierNum(), 0);
    EXPECT_EQ(troops().getNormalFairyNum(kRecruit), idle + waiting);
}
