#include "Tests/support/Bytes.h"
#include "net/messages/battleExtension.h"
#include "net/messages/dominion.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"

#include <gtest/gtest.h>

TEST(LeagueWarMessages, OutgoingFramesHaveTheirOddWidths)
{
    CMSG_JOIN_BUILDUP join;
    join.marchType = 9;
    join.rallyId = 0x0102;
    join.heroIds = {1001, 1002};
    CMSG_KICK_BUILDUP_HERO kick;
    kick.rallyId = 1;
    kick.playerId = 0x0203;
    CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME times;
    times.rallyId = 5;
    CMSG_KICK_DEFEND_HERO sendBack;
    sendBack.playerId = 7;
    sendBack.queueId = 2;
    CMSG_QUERY_LEAGUE_BATTLE_RECORD page;
    page.page = 1;
    CMSG_DOMINION_BUILD_UPGRADE upgrade;
    upgrade.dominionId = 1;
    upgrade.buildingId = 1;
    CMSG_DOMINION_BUILD_ACCELERATE donate;
    donate.kind = CMSG_DOMINION_BUILD_ACCELERATE::Critical;
    donate.dominionId = 0x0102;

    const struct {
        std::string frame;
        const char* expected;
    } cases[] = {
        // The hero count is one byte, the ids four each.
        {join.toFrame(), "1600 0902 09 0201000000000000 02 e9030000 ea030000"},
        {kick.toFrame(), "1400 6703 0100000000000000 0302000000000000"},
        {times.toFrame(), "0c00 6803 0500000000000000"},
        {sendBack.toFrame(), "0e00 6603 0700000000000000 0200"},
        {page.toFrame(), "0600 ac01 0100"},
        {upgrade.toFrame(), "0800 3402 0100 0100"},
        {donate.toFrame(), "0700 3502 01 0201"},
        {CMSG_DOMINION_BUILD_UPGRADE_ALL{}.toFrame(), "0400 3702"},
        {CMSG_ENABLE_DOMINION_DEFEND{}.toFrame(), "0800 6902 00000000"},
    };
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(hexOf(frame), hexOf(bytesOf(expected))) << expected;
}

TEST(LeagueWarMessages, IncomingListsKeepTheirOwnWidthsAndOrder)
{
    // Two players with their arrivals, one start time and two queues: the lists are counted apart.
    const auto times = CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME::fromFrame(
        frameOf(873, "0900000000000000 0200 0100000000000000 64000000 0200000000000000 c8000000 "
                     "0100 32000000 0200 0300 0400")
            .data());
    EXPECT_EQ(times.rallyId, 9U);
    ASSERT_EQ(times.players.size(), 2U);
    EXPECT_EQ(times.players[1].playerId, 2U);
    EXPECT_EQ(times.players[1].arrivalTime, 200U);
    EXPECT_EQ(times.startTimes, std::vector<uint32_t>{50});
    EXPECT_EQ(times.queueIds, (std::vector<uint16_t>{3, 4}));

    // A byte for the last page, then a two-byte count at an odd offset.
    const auto records =
        CMSG_SYNC_LEAGUE_BATTLE_RECORD::fromFrame(frameOf(429, "01 0100 01 00 10000000 0200 4142 0100 43").data());
    EXPECT_EQ(records.last, 1);
    ASSERT_EQ(records.records.size(), 1U);
    EXPECT_EQ(records.records[0].time, 16);
    EXPECT_EQ(records.records[0].attackerName, "AB");
    EXPECT_EQ(records.records[0].defenderName, "C");

    // The queue id and the arrival come before the heroes, whose capacity comes before their power.
    const auto embassy = CMSG_SYNC_DEFEND_HERO_INFO::fromFrame(
        frameOf(528, "0700000000000000 0600 0100 0500000000000000 0100 42 02 0300 0a000000 0100 "
                     "e9030000 03 0c00 0200 20030000 e8030000 001e0000 07000000 0100 64000000")
            .data());
    EXPECT_EQ(embassy.heroPlaces, 6);
    ASSERT_EQ(embassy.players.size(), 1U);
    EXPECT_EQ(embassy.players[0].name, "B");
    EXPECT_EQ(embassy.players[0].head, 2);
    EXPECT_EQ(embassy.players[0].queueId, 3);
    EXPECT_EQ(embassy.players[0].arrivalTime, 10U);
    ASSERT_EQ(embassy.players[0].heroes.size(), 1U);
    EXPECT_EQ(embassy.players[0].heroes[0].maxSoldierCount, 1'000U);
    EXPECT_EQ(embassy.players[0].heroes[0].power, 7'680U);
    EXPECT_EQ(embassy.version, 7U);
    EXPECT_EQ(embassy.startTimes, std::vector<uint32_t>{100});

    EXPECT_EQ(CMSG_SYNC_DEFEND_VERSION::fromFrame(frameOf(874, "05000000").data()).version, 5U);
}

TEST(LeagueWarMessages, TheRecordsSideAndResultTellWhoWon)
{
    const struct {
        uint8_t side;
        uint8_t result;
        bool attackerWon;
    } cases[] = {{1, 1, false}, {1, 0, true}, {0, 1, true}, {0, 0, false}, {2, 1, true}};
    for (const auto& [side, result, attackerWon] : cases) {
        SLeagueBattleRecordInfo record;
        record.side = side;
        record.result = result;
        EXPECT_EQ(record.attackerWon(), attackerWon) << int(side) << ", " << int(result);
    }
}

TEST(LeagueWarMessages, TheFurtherValuesGoInTheirFormsOrder)
{
    using namespace battleext;
    EXPECT_EQ(Writer<RallyDefender>().set(RallyDefender::ShortName, "EMB").set(RallyDefender::Power, 96'400).text(),
              "EMB;;;96400;;;");
    EXPECT_EQ(Writer<WholeRally>().set(WholeRally::DefenderHidden, true).text(), ";;;;;;;;;;;;1");
    EXPECT_EQ(at(BattleAttacker::RevengeValue), 8U);
}
