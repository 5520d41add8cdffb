/*
 * Checks the city's building and worker messages against frames spelled out in hex. A reply's body
 * goes through frameOf, which puts the header before it, and then through the message's fromFrame;
 * a request is filled in field by field and its toFrame output compared as hex. Numbers are
 * little-endian, so 3c000000 is 60. The cut frames pin how much of a broken-off record survives,
 * which differs between buildings and workers.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/city.h"

#include <gtest/gtest.h>

namespace {

TEST(CityMessages, TheBuildingListReadsRecordsInTurnAndZeroesWhatTheFrameCutsOff)
{
    // Slot 7, research building level 2, 100 stored, 60 s of upgrading left; then a second record cut after its type.
    const auto list = CMSG_BUILDING_INFO::fromFrame(
        frameOf(151, "0200 0700 1500 0200 64000000 00000000 3c000000 02 3300 3400").data());
    // A whole record takes 19 bytes. The second ends after slot 0x33 = 51 and type 0x34 = 52, yet
    // it counts, with its level 0 and its state Idle.
    ASSERT_EQ(list.buildings.size(), 2U);
    const MSG_BUILDING_INFO& first = list.buildings[0];
    EXPECT_EQ(first.slot, 7);
    EXPECT_EQ(first.type, BuildingType::Research);
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.stored, 100);
    EXPECT_EQ(first.remainingSeconds, 60);
    EXPECT_EQ(first.state, BuildingState::Upgrading);
    EXPECT_EQ(list.buildings[1].slot, 51);
    EXPECT_EQ(list.buildings[1].type, BuildingType::Farm);
    EXPECT_EQ(list.buildings[1].level, 0);
    EXPECT_EQ(list.buildings[1].state, BuildingState::Idle);
}

TEST(CityMessages, TheReplyCarriesItsRecordAfterAnUnreadValue)
{
    const auto reply = CMSG_BUILDING_OPERAT_RETURN::fromFrame(
        frameOf(158, "0b ffffffff 3800 3700 0200 00000000 00000000 00000000 00").data());
    EXPECT_EQ(reply.operation, BuildingRequest::FinishUpgrade);
    // Slot 0x38 = 56 comes out right only if the reader steps over the four ff bytes after the
    // operation.
    EXPECT_EQ(reply.building.slot, 56);
    EXPECT_EQ(reply.building.type, BuildingType::TroopTraining);
    EXPECT_EQ(reply.building.level, 2);
}

TEST(CityMessages, AWorkerRecordThatTheFrameCutsCountsAsMissing)
{
    const auto workers =
        CMSG_WORKER_INFO::fromFrame(frameOf(152, "0300 00 3800 00000000 01 0000 100e0000 01 33").data());
    ASSERT_EQ(workers.workers.size(), 3U);
    EXPECT_EQ(workers.workers[0].slot, 56);
    EXPECT_EQ(workers.workers[1].id, 1);
    EXPECT_EQ(workers.workers[1].seconds, 3600);
    // The third record has its id 01 and half a slot. Unlike a cut building, it loses even the id
    // that arrived and reads as 255.
    EXPECT_EQ(workers.workers[2].id, 255);
    EXPECT_EQ(workers.workers[2].slot, 0);
    // One byte is half of the 16-bit count, so the list is empty.
    EXPECT_TRUE(CMSG_WORKER_INFO::fromFrame(frameOf(152, "00").data()).workers.empty());
}

TEST(CityMessages, TheRequestsAsWritten)
{
    CMSG_BUILDING_OPERAT_REQUEST build;
    build.operation = BuildingRequest::Build;
    build.slot = 7;
    build.value1 = static_cast<int32_t>(BuildingType::Research);
    // 15 bytes: 4 of header, 1 of operation, 2 of slot and two 32-bit values, the unset second one
    // going out as 0.
    EXPECT_EQ(hexOf(build.toFrame()), "0f009d00"
                                      "01"
                                      "0700"
                                      "15000000"
                                      "00000000");

    CMSG_EMPLOY_WORKER_REQUEST hire;
    hire.periods = 3;
    // The 01 before the 3 periods comes from a field left at its default.
    EXPECT_EQ(hexOf(hire.toFrame()), "06009b000103");

    CMSG_EXCHANGE_BUILDING_REQUEST swaps;
    swaps.swaps = {{51, 52}, {53, 51}};
    EXPECT_EQ(hexOf(swaps.toFrame()), "0e00a1000200"
                                      "33003400"
                                      "35003300");

    CMSG_OPEN_AREA_REQUEST open;
    open.area = 2;
    EXPECT_EQ(hexOf(open.toFrame()), "0500990002");
}

} // namespace
