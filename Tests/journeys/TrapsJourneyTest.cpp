#include "Tests/support/game/Journey.h"
#include "data/troops/CTrapManager.h"
#include "net/messages/traps.h"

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
    ASSERT_GT(trapId, 0) << "the trap works offer a trap";
    const int before = traps().getTrapNum(trapId);

    traps().sendNormalCreate(trapId, 5);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_BUILD>().traps.count, 5);
    EXPECT_EQ(traps().getNowCreateNum(), 5);
    EXPECT_GT(traps().getRemainTime(), 0);

    traps().sendNormalCreate(trapId, 5);
    awaitReplies();
    EXPECT_EQ(traps().getNowCreateNum(), 5) << "a second job while one runs is refused";

    advance(std::chrono::seconds(traps().getRemainTime() + 1));
    traps().sendNormalCollect();
    awaitReplies();
    EXPECT_EQ(traps().getNowCreateNum(), 0);
    EXPECT_EQ(traps().getTrapNum(trapId), before + 5);

    traps().destoryTrap(trapId, 2);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_TRAP_DESTROY>().traps.count, 2);
    EXPECT_EQ(traps().getTrapNum(trapId), before + 3);
}
