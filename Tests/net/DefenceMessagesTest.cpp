#include "Tests/support/Bytes.h"
#include "net/messages/defence.h"
#include "net/messages/hero.h"

#include <gtest/gtest.h>

namespace {

TEST(DefenceMessages, TheWallsRequestsAreLaidOutByHand)
{
    CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG flags;
    flags.flags = {{1001, true}, {1002, false}};
    EXPECT_EQ(flags.toFrame(), bytesOf("0f00 2103 02 e9030000 01 ea030000 00"));

    // The fill goes in ascending hero id, with the gold flag after the list.
    CMSG_HERO_RECRUIT_ARMIES fill;
    fill.counts = {{1002, 60}, {1001, 80}};
    fill.useGold = true;
    EXPECT_EQ(fill.toFrame(), bytesOf("1700 bc00 0200 e9030000 50000000 ea030000 3c000000 01"));

    CMSG_HERO_RECRUIT_ARMIES empty;
    EXPECT_EQ(empty.toFrame(), bytesOf("0700 bc00 0000 00"));
}

TEST(DefenceMessages, TheWatchTowersReportsAreReadAsLaidOut)
{
    const auto march = CMSG_SYN_MARCH_ON_ME::fromFrame(frameOf(470, "03000000 0900000000000000 0100 0200 7b7d").data());
    EXPECT_EQ(march.serverId, 3);
    EXPECT_EQ(march.key, (MarchInfoKey{9, 1}));
    EXPECT_EQ(march.json, "{}");

    // The record type is one byte; the time eight.
    const auto log = CMSG_SYN_FIGHT_RECORD::fromFrame(
        frameOf(826, "0100 01 00 02 1000000000000000 0200 416c 0200 426f 0000 0200 4f78").data());
    ASSERT_EQ(log.records.size(), 1U);
    const FightRecordInfo& fight = log.records[0];
    EXPECT_EQ(fight.isWin, 1);
    EXPECT_EQ(fight.isAttack, 0);
    EXPECT_EQ(fight.recordType, 2);
    EXPECT_EQ(fight.fightTime, 16U);
    EXPECT_EQ(fight.attackerName, "Al");
    EXPECT_EQ(fight.defenderName, "Bo");
    EXPECT_EQ(fight.attackerLeague, "");
    EXPECT_EQ(fight.defenderLeague, "Ox");

    // A count of 46,003 over one whole record and the start of a second: the reader stops at what is there.
    const auto claimed = CMSG_SYN_FIGHT_RECORD::fromFrame(
        frameOf(826, "b3b3 01 00 02 1000000000000000 0200 416c 0200 426f 0000 0200 4f78 00 01 03").data());
    ASSERT_EQ(claimed.records.size(), 1U);
    EXPECT_EQ(claimed.records[0].defenderLeague, "Ox");
}

} // namespace
