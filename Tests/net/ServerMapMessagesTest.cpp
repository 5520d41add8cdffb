/*
 * Checks the server-map messages in both directions: requests are written and compared with exact
 * bytes, and replies are read from whole, cut and empty frames. The cut frames show which values a
 * caller sees when the data ends early.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/serverMap.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerMapMessages, RequestsKeepTheirWidths)
{
    CMSG_QUERY_LAND_BATTLE query;
    // The type takes one byte, whereas the banner and server ids below take four even for small
    // values.
    query.type = CMSG_QUERY_LAND_BATTLE::kDefences;
    EXPECT_EQ(query.toFrame(), bytesOf("0500 ee02 01"));

    CMSG_CHANGE_SERVER_FLAG_REQUEST banner;
    banner.bannerId = 0x0203;
    EXPECT_EQ(banner.toFrame(), bytesOf("0800 1703 03020000"));

    CMSG_CHANGE_SERVER_NAME_REQUEST rename;
    rename.name = "Oak";
    EXPECT_EQ(rename.toFrame(), bytesOf("0900 1603 0300 4f616b"));

    CMSG_MIGRATE_ITEM_COST_REQUEST cost;
    cost.serverId = 3;
    EXPECT_EQ(cost.toFrame(), bytesOf("0800 5303 03000000"));
}

TEST(ServerMapMessages, LandBattlesAreEightBytesEach)
{
    const auto sync =
        CMSG_SYNC_LAND_BATTLE::fromFrame(frameOf(751, "01 0200 14000000 7800 1e00 09000000 0a00 0500").data());
    // A leading byte of 1 is not an attack, and 0 in the next test is.
    EXPECT_FALSE(sync.isAttack());
    ASSERT_EQ(sync.battles.size(), 2U);
    EXPECT_EQ(sync.battles[0].serverId, 20);
    EXPECT_EQ(sync.battles[0].totalSeconds, 120);
    EXPECT_EQ(sync.battles[0].remainingSeconds, 30);
    EXPECT_EQ(sync.battles[1].serverId, 9);
    EXPECT_EQ(sync.battles[1].remainingSeconds, 5);
}

TEST(ServerMapMessages, AShortLandBattleFrameEndsItsList)
{
    // Three records are counted, but the frame ends inside the second one's duration.
    const auto sync = CMSG_SYNC_LAND_BATTLE::fromFrame(frameOf(751, "00 0300 14000000 7800 1e00 09000000 0a").data());
    EXPECT_TRUE(sync.isAttack());
    ASSERT_EQ(sync.battles.size(), 2U) << "the third is past the frame's end";
    EXPECT_EQ(sync.battles[0].remainingSeconds, 30);
    EXPECT_EQ(sync.battles[1].serverId, 9);
    EXPECT_EQ(sync.battles[1].totalSeconds, 0);

    const auto none = CMSG_SYNC_LAND_BATTLE::fromFrame(frameOf(751, "00").data());
    EXPECT_TRUE(none.battles.empty());
}

TEST(ServerMapMessages, TheCostReplyDefaultsItsPromptToOne)
{
    const auto whole = CMSG_MIGRATE_ITEM_COST_RETURN::fromFrame(frameOf(852, "07000000 02000000 05000000").data());
    EXPECT_EQ(whole.itemCount, 2);
    EXPECT_EQ(whole.promptValue, 5);

    // Ends exactly before the third number, so the prompt keeps its default of 1, while a missing
    // item count, as in the empty frame below, gives 0.
    const auto cut = CMSG_MIGRATE_ITEM_COST_RETURN::fromFrame(frameOf(852, "07000000 02000000").data());
    EXPECT_EQ(cut.itemCount, 2);
    EXPECT_EQ(cut.promptValue, 1);

    const auto empty = CMSG_MIGRATE_ITEM_COST_RETURN::fromFrame(frameOf(852).data());
    EXPECT_EQ(empty.itemCount, 0);
    EXPECT_EQ(empty.promptValue, 1);
}

} // namespace
