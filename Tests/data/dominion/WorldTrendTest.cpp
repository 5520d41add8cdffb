/*
 * Dispatches frames for world trend counts and fight results straight to their manager, then
 * checks what it keeps and whom it tells; the last test compares request bytes.
 */
#include "net/messages/worldTrend.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "data/dominion/CWorldTrendManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"

namespace {

void receive(const std::string& frame)
{
    MessageSubject::singleton()->dispatch(frame.data());
}

struct WorldTrend : UiTest {
    CWorldTrendManager& trend = *CWorldTrendManager::singleton();
};

TEST_F(WorldTrend, EachCountPushTellsTheOwners)
{
    int told = 0;
    CallbackOwner owner;
    trend.bindWorldTrendActionManager(&owner, [&] { ++told; });
    receive(frameOf(615, "0700"));
    EXPECT_EQ(trend.getCount(), 7);
    // One byte of a two-byte count is left: it reads as 0 and not as 7, yet the owners are told.
    receive(frameOf(615, "07"));
    EXPECT_EQ(trend.getCount(), 0);
    EXPECT_EQ(told, 2);
    trend.unBindWorldTrendActionManager(&owner);
    receive(frameOf(615, "0100"));
    EXPECT_EQ(told, 2);
}

TEST_F(WorldTrend, AFightResultIsKeptForItsDialogsWithTheFirstClearRewardsPreferred)
{
    CMSG_PVE_FIGHT_RESULT result;
    result.stageId = 10102;
    result.figures = {1, 2, 3, 4, 5, 6};
    result.heroExp = 40;
    result.stars = 2;
    result.normalRewards = {{0, 4001, 1}};
    result.heroGrowth = {{1001, 1, 30}};
    receive(result.toFrame());
    EXPECT_EQ(trend.getPveFightData().stageId, 10102U);
    EXPECT_EQ(trend.getPveFightData().stars, 2);
    EXPECT_EQ(trend.getPveFightData().heroGrowth.size(), 1U);
    EXPECT_EQ(trend.getPveReward(), result.normalRewards);

    // The normal rewards are still in the message; a non-empty first-clear list takes precedence
    // over them.
    result.firstClearRewards = {{0, 15011, 2}};
    receive(result.toFrame());
    EXPECT_EQ(trend.getPveReward(), result.firstClearRewards);

    CMSG_SYN_AUTO_PVE_FIGHT sweep;
    // The second fight dropped nothing, and its empty list is kept, so positions still match the
    // fights.
    sweep.dropsByFight = {{{0, 4001, 1}}, {}};
    receive(sweep.toFrame());
    EXPECT_EQ(trend.getPveFightResult(), sweep.dropsByFight);
}

TEST_F(WorldTrend, AJumpToAHeroWithoutHeroesIsDropped)
{
    // Index 1 needs a hero and the player has none, so it falls back to 0; index 2 stays as set.
    trend.setLoseJumpIndex(1);
    trend.dealLoseLogic();
    EXPECT_EQ(trend.getLoseJumpIndex(), 0);
    trend.setLoseJumpIndex(2);
    trend.dealLoseLogic();
    EXPECT_EQ(trend.getLoseJumpIndex(), 2);
}

TEST(WorldTrendMessages, TheRallyTimeQuestionEndsInItsFlag)
{
    CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME ask;
    ask.battleId = 0x0102030405060708;
    // Numbers are little-endian, and the leading 0d00 is the length of the whole frame: 2 + 2 + 8
    // + 1 = 13 bytes.
    EXPECT_EQ(ask.toFrame(), bytesOf("0d00 8600 0807060504030201 00"));
    CMSG_AUTO_PVE_FIGHT_REQUEST sweep;
    sweep.stageId = 10101;
    sweep.fights = 5;
    EXPECT_EQ(sweep.toFrame(), bytesOf("0c00 8803 75270000 05000000"));
}

} // namespace
