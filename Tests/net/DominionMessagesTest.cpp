/*
 * Checks the messages about battles over territories, the ranking of forces and a territory's
 * garrison. Each reply is a hex body read through fromFrame, with a different value in nearly each
 * field so that two swapped fields would show. The literals are split where one record ends and
 * the next part begins. Requests are compared as raw bytes, header included.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/garrison.h"
#include "net/messages/worldTrend.h"

#include <gtest/gtest.h>

TEST(DominionMessages, ABattleOfTheWorldTrendCarriesItsWayAndSecondValueOutOfOrder)
{
    const auto page = CMSG_SYNC_ALL_DOMINION_BATTLE::fromFrame(
        frameOf(614, "01 0100 "
                     "0900000000000000 02000000 03 0100 44 64000000 05000000 0100 41 1100 2200 01 "
                     "0100000000000000 0300 312c32 06000000")
            .data());
    // The page flag and the 16-bit count come before the first record, so the record starts at the
    // third byte of the body.
    EXPECT_EQ(page.lastPage, 1);
    ASSERT_EQ(page.battles.size(), 1U);
    const SDominionBattleInfoBase& battle = page.battles[0];
    EXPECT_EQ(battle.battleId, 9U);
    EXPECT_EQ(battle.dominionId, 2U);
    EXPECT_EQ(battle.defenderNpc, 3);
    EXPECT_EQ(battle.defenderName, "D");
    EXPECT_EQ(battle.battleTime, 100U);
    // The two values do not travel together: valueA follows the battle time, while valueB comes
    // last, after the attacker's extra text.
    EXPECT_EQ(battle.valueA, 5U);
    EXPECT_EQ(battle.attackerName, "A");
    EXPECT_EQ(battle.attackerX, 0x11);
    EXPECT_EQ(battle.attackerY, 0x22);
    // The flag sits between the attacker's coordinates and his 64-bit id; read elsewhere, it would
    // shift the id by a byte.
    EXPECT_EQ(battle.onTheWay, 1);
    EXPECT_EQ(battle.attackerId, 1U);
    EXPECT_EQ(battle.attackerExtra, "1,2");
    EXPECT_EQ(battle.valueB, 6U);
}

TEST(DominionMessages, AForceOfTheRankingReadsInItsWireOrder)
{
    const auto ranking = CMSG_LEAGUE_RANK_RETURN::fromFrame(
        frameOf(841, "0100 "
                     "000064a7b3b6e00d 04000000 0100 4c 01000000 02000000 03000000 04000000 05000000 "
                     "0600000000000000 0100 4e 07000000")
            .data());
    ASSERT_EQ(ranking.forces.size(), 1U);
    const LeagueForce& force = ranking.forces[0];
    // The eight bytes are 0x0de0b6b3a7640000, which is 10^18. An id equal to the offset already
    // counts as an NPC force, so the bound is inclusive.
    EXPECT_EQ(force.forceId, LeagueForce::kNpcForceOffset);
    EXPECT_TRUE(force.isNpc());
    EXPECT_EQ(force.flag, 4U);
    EXPECT_EQ(force.leagueName, "L");
    EXPECT_EQ(force.officeDominion, 1U);
    EXPECT_EQ(force.dominionId, 2U);
    EXPECT_EQ(force.officePlace, 3U);
    EXPECT_EQ(force.dominionCount, 4U);
    EXPECT_EQ(force.memberCount, 5U);
    EXPECT_EQ(force.value, 6U);
    EXPECT_EQ(force.leaderName, "N");
    EXPECT_EQ(force.leaderHead, 7U);

    EXPECT_EQ(CMSG_LEAGUE_FORCE_REQUEST{}.toFrame(), bytesOf("0400 4803"));
    EXPECT_EQ(CMSG_QUERY_ALL_DOMINION_BATTLE{}.toFrame(), bytesOf("0400 6502"));
}

TEST(DominionMessages, TheGarrisonListPutsEachMarchBeforeItsHeroesAndItsStartTimesAfterTheVersion)
{
    const auto garrison = CMSG_SYNC_DOMINION_DEFEND_INFO::fromFrame(
        frameOf(611, "01000000 0100 "
                     "0900000000000000 0100 41 07 0300 10000000 0100 01000000 02 0300 0400 05000000 06000000 07000000 "
                     "0b000000 0200 64000000 c8000000")
            .data());
    EXPECT_EQ(garrison.dominionId, 1U);
    ASSERT_EQ(garrison.players.size(), 1U);
    // Queue and arrival time belong to the march and stand before the hero count; the arrival is
    // 0x10 = 16.
    EXPECT_EQ(garrison.players[0].queueId, 3);
    EXPECT_EQ(garrison.players[0].arrivalTime, 16U);
    ASSERT_EQ(garrison.players[0].heroes.size(), 1U);
    // The hero's last three words are 5, 6 and 7: the capacity is the middle one and the power the
    // last.
    EXPECT_EQ(garrison.players[0].heroes[0].maxSoldierCount, 6U);
    EXPECT_EQ(garrison.players[0].heroes[0].power, 7U);
    EXPECT_EQ(garrison.version, 11U);
    // The start times form a list of their own with a 16-bit count, after the version 0x0b = 11,
    // not inside the players' records.
    EXPECT_EQ(garrison.startTimes, (std::vector<uint32_t>{100, 200}));

    const auto version = CMSG_SYNC_DOMINION_DEFEND_VERSION::fromFrame(frameOf(875, "02000000 05000000").data());
    EXPECT_EQ(version.dominionId, 2U);
    EXPECT_EQ(version.version, 5U);

    CMSG_QUERY_DOMINION_DEFEND_INFO query;
    query.dominionId = 1;
    EXPECT_EQ(query.toFrame(), bytesOf("0800 6202 01000000"));
    CMSG_KICK_DOMINION_DEFEND_HERO kick;
    kick.dominionId = 1;
    kick.playerId = 0x0203;
    kick.queueId = 4;
    // 18 bytes: 4 of header, 4 of territory, 8 of player and 2 of queue. Player 0x0203 goes out
    // low byte first, as 03 02.
    EXPECT_EQ(kick.toFrame(), bytesOf("1200 6a02 01000000 0302000000000000 0400"));
}
