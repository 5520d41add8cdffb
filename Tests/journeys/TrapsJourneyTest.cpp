/*
 * Sends orders straight to the trap manager, and in part through the building's ring, and checks
 * that its numbers change as the server answers. A batch passes from ordered to running, then
 * ready, then collected, and only collecting adds it to the traps held; making for gold skips
 * those stages. The tests run one order after another on the same account, so later expected
 * counts build on the earlier ones.
 */
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/traps.h"

using namespace sample;

namespace {

/// Traps are built, collected and torn down through the trap manager, as the trap works' screens ask it to.
struct Traps : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        fillStores();
        enterCity();
    }

    static CTrapManager& traps() { return *CTrapManager::singleton(); }
};

} // namespace

TEST_F(Traps, AreBuiltCollectedAndTornDownOnTheServersWord)
{
    const int trapId = traps().getCreateMaxTrapId();
    // An id of 0 or less would mean that nothing can be made, and the orders below would have no
    // trap to name.
    ASSERT_GT(trapId, 0) << "the trap works offer a trap";
    const int before = traps().getTrapNum(trapId);

    traps().sendNormalCreate(trapId, 5);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.count, 5);
    EXPECT_EQ(traps().getNowCreateNum(), 5);
    EXPECT_GT(traps().getRemainTime(), 0);

    traps().sendNormalCreate(trapId, 5);
    awaitReplies();
    // The running count must stay at 5 and not become 10: the second order is neither added nor
    // put in place of the first.
    EXPECT_EQ(traps().getNowCreateNum(), 5) << "a second job while one runs is refused";

    // One second past the remaining time, so that the batch is surely ready when it is collected.
    advance(std::chrono::seconds(traps().getRemainTime() + 1));
    traps().sendNormalCollect();
    awaitReplies();
    EXPECT_EQ(traps().getNowCreateNum(), 0);
    EXPECT_EQ(traps().getTrapNum(trapId), before + 5);

    traps().destoryTrap(trapId, 2);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_DESTROY>().traps.count, 2);
    // With 40 held at first, collecting five gives 45 and tearing down two leaves 43, which is
    // before + 3.
    EXPECT_EQ(traps().getTrapNum(trapId), before + 3);
}

TEST_F(Traps, AreSpedUpFromTheRingCollectedWithATapOrStoppedOrMadeForGold)
{
    const int trapId = traps().getCreateMaxTrapId();
    const int before = traps().getTrapNum(trapId);

    traps().sendNormalCreate(trapId, 20);
    awaitReplies();
    const int full = traps().getRemainTime();
    ASSERT_GT(full, 60);

    const int itemId = speedUpWithOneItem(kTrapWorksSlot, BuildingOpearteType::OPERATE_TRAP_ITEM_SPEEDUP);
    EXPECT_EQ(server.last<CMSG_TRAP_ITEM_ACCELERATE>().itemId, itemId);
    // One item takes 60 seconds off; the margin of 1 allows for a second passing between the two
    // readings.
    EXPECT_NEAR(traps().getRemainTime(), full - 60, 1);

    speedUpWithGold(kTrapWorksSlot, BuildingOpearteType::OPERATE_TRAP_GOLD_SPEEDUP);
    EXPECT_EQ(server.count<CMSG_TRAP_GOLD_ACCELERATE>(), 1U);
    EXPECT_EQ(traps().getRemainTime(), 0);

    // A tap on the trap works collects the traps that are ready.
    showSlot(kTrapWorksSlot);
    // Taps the building itself and not its ring. The gold brought the time to 0, but the batch
    // still has to be collected.
    tap(buildingIn(kTrapWorksSlot));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD_END>(), 1U);
    EXPECT_EQ(traps().getNowCreateNum(), 0);
    EXPECT_EQ(traps().getTrapNum(trapId), before + 20);

    traps().sendNormalCreate(trapId, 3);
    awaitReplies();
    traps().sendStopCreate();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_TRAP_BUILD_CANCEL>(), 1U);
    EXPECT_EQ(traps().getNowCreateNum(), 0);
    EXPECT_EQ(traps().getTrapNum(trapId), before + 20) << "stopped traps are not made";

    traps().sendGlodCreate(trapId, 2);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().mode, CMSG_TRAP_BUILD::Mode::AtOnceForGold);
    EXPECT_EQ(traps().getNowCreateNum(), 0);
    // 20 collected plus 2 made for gold; the 3 that were stopped add nothing.
    EXPECT_EQ(traps().getTrapNum(trapId), before + 22);
}
