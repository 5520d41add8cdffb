#include "Tests/support/Bytes.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <gtest/gtest.h>

namespace {

TEST(MapMessages, RequestsKeepTheirWidths)
{
    CMSG_QUERY_MAP query;
    query.x = 600;
    query.y = 0x1234;
    EXPECT_EQ(query.toFrame(), bytesOf("0800 6e00 5802 3412"));

    CMSG_ENABLE_VIEW enable;
    enable.enable = 1;
    EXPECT_EQ(enable.toFrame(), bytesOf("0500 7500 01"));

    CMSG_START_LOOK_OTHER_SERVER look;
    look.serverId = 7;
    look.x = 1;
    look.y = 2;
    EXPECT_EQ(look.toFrame(), bytesOf("0c00 8400 07000000 0100 0200"));

    CMSG_MOVE_CASTLE move;
    move.buy = 1;
    move.id = 411;
    move.x = 3;
    move.y = 4;
    EXPECT_EQ(move.toFrame(), bytesOf("0e00 7400 01 9b010000 0300 0400 00"));

    CMSG_REQUEST_MONSTER_POS search;
    search.level = 5;
    search.kind = CMSG_REQUEST_MONSTER_POS::Elite;
    EXPECT_EQ(search.toFrame(), bytesOf("0600 3e03 05 02"));
}

TEST(MapMessages, MarchStartsCountTheirHeroesInOneByte)
{
    CMSG_START_MARCH station;
    station.marchType = 11;
    station.x = 5;
    station.y = 7;
    station.heroIds = {3, 4};
    EXPECT_EQ(station.toFrame(), bytesOf("1a00 7200 0b 0000000000000000 0500 0700 02 03000000 04000000"));

    CMSG_START_MARCH empty;
    empty.marchType = 2;
    empty.targetId = 9;
    EXPECT_EQ(empty.toFrame(), bytesOf("1200 7200 02 0900000000000000 0000 0000 00"));

    CMSG_START_BUILDUP rally;
    rally.marchType = 6;
    rally.targetId = 0x0102030405060708;
    rally.timeType = 2;
    rally.heroIds = {10};
    EXPECT_EQ(rally.toFrame(), bytesOf("1700 0802 06 0807060504030201 02 00000000 01 0a000000"));
}

TEST(MapMessages, TheNameAndArmyQueriesCarryOneId)
{
    CMSG_QUERY_NAME_INFO name;
    name.playerId = 0x1122;
    EXPECT_EQ(name.toFrame(), bytesOf("0c00 8800 2211000000000000"));
    CMSG_QUERY_MARCH_ARMY_INFO army;
    army.tentId = 3;
    EXPECT_EQ(army.toFrame(), bytesOf("0c00 8a00 0300000000000000"));
}

// The castle's short name comes before its flag, unlike the members.
constexpr const char* kCastle = "0900000000000000 0a 02 0500 0600 01 0200 4161 0700000000000000 0100 4c"
                                "0b000000 0c00 01 0000";

TEST(MapMessages, RecordsAreReadInWireOrder)
{
    const auto castles = CMSG_CASTLE_SYNC::fromFrame(frameOf(118, std::string("0100") + kCastle).data());
    ASSERT_EQ(castles.castles.size(), 1U);
    const SCastleSynInfoBase& castle = castles.castles[0];
    EXPECT_EQ(castle.ownerId, 9U);
    EXPECT_EQ(castle.level, 10);
    EXPECT_EQ(castle.headId, 2);
    EXPECT_EQ(castle.x, 5);
    EXPECT_EQ(castle.y, 6);
    EXPECT_EQ(castle.state, 1);
    EXPECT_EQ(castle.ownerName, "Aa");
    EXPECT_EQ(castle.leagueId, 7U);
    EXPECT_EQ(castle.leagueShortName, "L");
    EXPECT_EQ(castle.flagId, 11U);
    EXPECT_EQ(castle.officeDominionId, 12);
    EXPECT_EQ(castle.officeType, 1);
    EXPECT_TRUE(castles.isWhole());

    // The two texts come before the gathering speed.
    const auto fields = CMSG_RESOURCE_SYNC::fromFrame(
        frameOf(120, "0100 0300000000000000 e9030000 0a00 0b00 10270000 0500000000000000 07 08 0100 4e 0000 "
                     "20000000 0000")
            .data());
    ASSERT_EQ(fields.resources.size(), 1U);
    const SResourceSyncInfoBase& field = fields.resources[0];
    EXPECT_EQ(field.typeId, 1001U);
    EXPECT_EQ(field.amount, 10'000U);
    EXPECT_EQ(field.occupantId, 5U);
    EXPECT_EQ(field.occupantHead, 7);
    EXPECT_EQ(field.occupantLevel, 8);
    EXPECT_EQ(field.occupantName, "N");
    EXPECT_EQ(field.gatherRate, 32U);

    // The owner's three ids and names come before the tile.
    const auto tents = CMSG_STATION_SYNC::fromFrame(
        frameOf(129, "0100 0400000000000000 0500000000000000 03 0f 0100 54 0100 4c 1400 1500 0000").data());
    ASSERT_EQ(tents.stations.size(), 1U);
    EXPECT_EQ(tents.stations[0].ownerId, 5U);
    EXPECT_EQ(tents.stations[0].ownerHead, 3);
    EXPECT_EQ(tents.stations[0].ownerCastleLevel, 15);
    EXPECT_EQ(tents.stations[0].ownerName, "T");
    EXPECT_EQ(tents.stations[0].ownerLeagueShortName, "L");
    EXPECT_EQ(tents.stations[0].x, 20);
    EXPECT_EQ(tents.stations[0].y, 21);

    // The state and owner come between the build-up end and the shield, and the short name before the flag.
    const auto seats = CMSG_DOMINION_SYNC::fromFrame(
        frameOf(128, "0100 0800000000000000 02000000 0300 64000000 04 000064a7b3b6e00d 0100 53 09000000 c8000000 "
                     "2c010000 0000")
            .data());
    ASSERT_EQ(seats.dominions.size(), 1U);
    const SDominionSynInfoBase& seat = seats.dominions[0];
    EXPECT_EQ(seat.dominionId, 2U);
    EXPECT_EQ(seat.level, 3);
    EXPECT_EQ(seat.buildupEnd, 100U);
    EXPECT_EQ(seat.state, 4);
    EXPECT_EQ(seat.ownerId, kMapNpcOwnerBase);
    EXPECT_EQ(seat.shortName, "S");
    EXPECT_EQ(seat.flagId, 9U);
    EXPECT_EQ(seat.shieldEnd, 200U);
    EXPECT_EQ(seat.lastAttackTime, 300U);

    const auto forces =
        CMSG_THIRDFORCE_SYNC::fromFrame(frameOf(143, "0100 0100000000000000 05000000 03 01 0000").data());
    ASSERT_EQ(forces.forces.size(), 1U);
    EXPECT_EQ(forces.forces[0].npcId, 5U);
    EXPECT_EQ(forces.forces[0].level, 3);
}

TEST(MapMessages, AShortListEndsWithTheFrame)
{
    // Three castles announced; the bytes end inside the second, after its level.
    const auto castles =
        CMSG_CASTLE_SYNC::fromFrame(frameOf(118, std::string("0300") + kCastle + "0800000000000000 04").data());
    ASSERT_EQ(castles.castles.size(), 2U) << "the third is past the frame's end";
    EXPECT_EQ(castles.castles[0].officeType, 1);
    EXPECT_EQ(castles.castles[1].ownerId, 8U);
    EXPECT_EQ(castles.castles[1].level, 4);
    EXPECT_EQ(castles.castles[1].x, 0);
    EXPECT_FALSE(castles.isWhole());

    EXPECT_TRUE(CMSG_MONSTER_SYNC::fromFrame(frameOf(119, "0000").data()).monsters.empty());
    EXPECT_EQ(CMSG_MONSTER_DIE::fromFrame(frameOf(142, "0500000000").data()).id, 0U);
    EXPECT_EQ(CMSG_MONSTER_DIE::fromFrame(frameOf(142, "0500000000000000").data()).id, 5U);
}

TEST(MapMessages, OwnMarchNoticeEndsWithItsServer)
{
    const auto notice = CMSG_NOTIFY_OWNER_MARCH::fromFrame(
        frameOf(113, "0100000000000000 0200 0300000000000000 65 e8030000 0a00 0b00 0c00 0d00 d0070000 0400 "
                     "0100 78 05000000")
            .data());
    EXPECT_EQ(notice.marchId, 1U);
    EXPECT_EQ(notice.queueId, 2);
    EXPECT_EQ(notice.marchType, 101);
    EXPECT_EQ(notice.speed, 1000U);
    EXPECT_EQ(notice.toY, 13);
    EXPECT_EQ(notice.covered, 2000U);
    EXPECT_EQ(notice.extraDistance, 4);
    EXPECT_EQ(notice.text, "x");
    EXPECT_EQ(notice.serverId, 5U);
}

TEST(MapMessages, ARallyWithoutItsTextIsOnTheOwnServer)
{
    const auto rallies =
        CMSG_SYNC_OWNER_BUILDUP::fromFrame(frameOf(526, "0300 "
                                                        "0100000000000000 01 01 02 0300 04000000 0500 0600 "
                                                        "0200000000000000 00 00 00 0700 08000000 0900 0a00 "
                                                        "0300000000000000 00 00 00 0b00 0c000000 0d00 0e00 "
                                                        "0200 0600 31323b7879 0000")
                                               .data());
    ASSERT_EQ(rallies.rallies.size(), 3U);
    EXPECT_EQ(rallies.rallies[0].dominionId(), 0x0006'0005U);
    EXPECT_EQ(rallies.rallies[1].queueId, 7);
    EXPECT_EQ(rallies.serverIdOf(0), 12);
    EXPECT_EQ(rallies.serverIdOf(1), 0);
    EXPECT_EQ(rallies.serverIdOf(2), 0);
}

// One march with two heroes on the wire: the power comes before the most soldiers.
constexpr const char* kMarch = "0100000000000000 0100 0200000000000000 01 e8030000 0000 0000 0300 0400 d0070000 0000 "
                               "0100 37";

TEST(MapMessages, MarchSyncListsArmiesAndGroupsApart)
{
    const auto sync =
        CMSG_SYNC_MARCH::fromFrame(frameOf(111, std::string("0200 ") + kMarch + kMarch +
                                                    "0100 0100 05000000 01 0200 0300 0a000000 e8030000 14000000 "
                                                    "0100 0100 0900000000000000 0000")
                                       .data());
    ASSERT_EQ(sync.marches.size(), 2U);
    EXPECT_EQ(sync.marches[0].ownerId, 2U);
    EXPECT_EQ(sync.marches[0].speed, 1000);
    EXPECT_EQ(sync.marches[0].toY, 4);
    EXPECT_EQ(sync.marches[1].label, "7");
    ASSERT_EQ(sync.marchArmies.size(), 1U);
    ASSERT_EQ(sync.marchArmies[0].size(), 1U);
    const SMarchArmyInfo& hero = sync.marchArmies[0][0];
    EXPECT_EQ(hero.heroId, 5U);
    EXPECT_EQ(hero.soldierCount, 10U);
    EXPECT_EQ(hero.power, 1000U);
    EXPECT_EQ(hero.maxSoldierCount, 20U);
    ASSERT_EQ(sync.marchGroups.size(), 1U);
    ASSERT_EQ(sync.marchGroups[0].size(), 1U);
    EXPECT_EQ(sync.marchGroups[0][0].playerId, 9U);
    EXPECT_TRUE(sync.isWhole());

    // Cut inside the second march: it reads as zeros, and no lists follow.
    const auto cut =
        CMSG_SYNC_MARCH::fromFrame(frameOf(111, std::string("0200 ") + kMarch + "0500000000000000").data());
    ASSERT_EQ(cut.marches.size(), 2U);
    EXPECT_EQ(cut.marches[1].marchId, 5U);
    EXPECT_EQ(cut.marches[1].ownerId, 0U);
    EXPECT_TRUE(cut.marches[1].label.empty());
    EXPECT_TRUE(cut.marchArmies.empty());
    EXPECT_TRUE(cut.marchGroups.empty());

    // A group whose player is cut off has no armies.
    const auto group = CMSG_SYNC_MARCH::fromFrame(frameOf(111, "0000 0000 0100 0100 09000000").data());
    ASSERT_EQ(group.marchGroups.size(), 1U);
    ASSERT_EQ(group.marchGroups[0].size(), 1U);
    EXPECT_TRUE(group.marchGroups[0][0].armies.empty());
}

TEST(MapMessages, RepliesOfTheMarchDialogs)
{
    const auto name = CMSG_SYNC_NAME_INFO::fromFrame(frameOf(137, "0900000000000000 0200 4162 0100 4c").data());
    EXPECT_EQ(name.playerId, 9U);
    EXPECT_EQ(name.name, "Ab");
    EXPECT_EQ(name.leagueShortName, "L");

    // Tent heroes are 17 bytes: no power; the last one is cut after its level.
    const auto tent = CMSG_SYNC_MARCH_ARMY_INFO::fromFrame(
        frameOf(139, "0400000000000000 0200 05000000 01 0200 0300 0a000000 14000000 06000000 00 0700").data());
    EXPECT_EQ(tent.tentId, 4U);
    ASSERT_EQ(tent.armies.size(), 2U);
    EXPECT_EQ(tent.armies[0].soldierCount, 10U);
    EXPECT_EQ(tent.armies[0].maxSoldierCount, 20U);
    EXPECT_EQ(tent.armies[0].power, 0U);
    EXPECT_EQ(tent.armies[1].heroId, 6U);
    EXPECT_EQ(tent.armies[1].heroLevel, 7);
    EXPECT_EQ(tent.armies[1].soldierLevel, 0);
    EXPECT_TRUE(CMSG_SYNC_MARCH_ARMY_INFO::fromFrame(frameOf(139, "0400000000000000 01").data()).armies.empty());

    const auto end = CMSG_NOTIFY_MARCH_END::fromFrame(frameOf(127, "0100000000000000 01 65").data());
    EXPECT_EQ(end.returned, 1);
    EXPECT_EQ(end.marchType, 101);
    EXPECT_EQ(end.quiet, 0);

    const auto collect =
        CMSG_NOTIFY_COLLECT_INFO::fromFrame(frameOf(124, "64000000 32000000 0a00 0b00 0300 e9030000 00000000").data());
    EXPECT_EQ(collect.totalTime, 100U);
    EXPECT_EQ(collect.remainTime, 50U);
    EXPECT_EQ(collect.queueId, 3);
    EXPECT_EQ(collect.resourceId, 1001U);
    EXPECT_EQ(collect.frameLength(), 26);

    EXPECT_EQ(CMSG_SYNC_BATTLE_INFO::fromFrame(frameOf(140, "0100000000000000 02 01 00000000").data()).result, 1);
}

} // namespace

// The search's reply is read only as far as its length goes: a reply of the flag alone found nothing at (0, 0).
TEST(MapMessages, AShortMonsterSearchReplyFindsNothing)
{
    const auto found = CMSG_RESPONSE_MONSTER_POS::fromFrame(frameOf(831, "01 2c01 0a00").data());
    EXPECT_EQ(found.found, 1);
    EXPECT_EQ(found.x, 300);
    EXPECT_EQ(found.y, 10);
    const auto cut = CMSG_RESPONSE_MONSTER_POS::fromFrame(frameOf(831, "").data());
    EXPECT_EQ(cut.found, 0);
    EXPECT_EQ(cut.x, 0);
    EXPECT_EQ(cut.y, 0);
}
