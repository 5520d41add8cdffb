/*
 * Checks the sign-in, daily task, quest and reward messages in both directions. Hex bodies are
 * framed and read by fromFrame, and requests are compared with their exact bytes. Several frames
 * are cut on purpose, to show which fields fall back to 0, which list records are kept and when
 * isWhole turns false.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"
#include "net/messages/quest.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyMessages, TheSignStateHasItsNumbersAtOddOffsets)
{
    // The leading flag is one byte, so the 32-bit numbers after it start at offset 5 of the frame.
    // 4 + 1 + 4 + 4 + 1 + 4 + 4 gives the 22 bytes checked below.
    const auto state = CMSG_SYN_SIGN_INFO::fromFrame(frameOf(643, "01 03000000 02000000 01 100e0000 38a30600").data());
    EXPECT_TRUE(state.todaySigned);
    EXPECT_EQ(state.daysSigned, 3);
    EXPECT_EQ(state.makeUpsMade, 2);
    EXPECT_TRUE(state.makeUpOffered);
    EXPECT_EQ(state.secondsToNextDay, 3'600);
    EXPECT_EQ(state.secondsToNextMonth, 435'000);
    EXPECT_EQ(state.frameLength(), 22);

    const auto cut = CMSG_SYN_SIGN_INFO::fromFrame(frameOf(643, "00 05000000 0100").data());
    EXPECT_EQ(cut.daysSigned, 5);
    // Two of the four bytes arrived (0100), and the half number reads as 0, not as 1.
    EXPECT_EQ(cut.makeUpsMade, 0);
}

TEST(DailyMessages, ListsHoldAsManyRecordsAsTheyAnnounce)
{
    // Two days announced, one and a half sent.
    const auto table = CMSG_SYN_SIGN_CONFIG::fromFrame(
        frameOf(642, "0200 01000000 0a000000 a10f0000 01000000 03000000 e8030000 00000000 00000000 02000000 14000000")
            .data());
    ASSERT_EQ(table.days.size(), 2U);
    EXPECT_EQ(table.days[0].resourceCount, 1'000);
    // The second day has its first two words, so it is kept and its other fields are 0.
    EXPECT_EQ(table.days[1].day, 2);
    EXPECT_EQ(table.days[1].appendCost, 20);
    EXPECT_EQ(table.days[1].itemId, 0);

    const auto tasks =
        CMSG_SYN_ALL_DAILY::fromFrame(frameOf(891, "0300 100e0000 0200 08000000 b80b0000 01000000").data());
    EXPECT_EQ(tasks.cityLevel, 3);
    EXPECT_EQ(tasks.secondsLeft, 3'600);
    // Two tasks are announced, but the frame ends exactly after the first, so no empty second
    // record is made.
    EXPECT_EQ(tasks.tasks, (std::vector<DailyData>{{8, 3'000, 1}})) << "none past the frame's end";

    const auto quests = CMSG_SYN_ALL_QUEST::fromFrame(frameOf(540, "0200 05000000 01000000 02000000 07000000").data());
    ASSERT_EQ(quests.quests.size(), 1U);
    EXPECT_EQ(quests.quests[0].progress, 7);
}

TEST(DailyMessages, RepliesSayWhetherTheyHoldTheirWholeBody)
{
    EXPECT_TRUE(CMSG_GAIN_REWARD_RETURN::fromFrame(frameOf(544, "05000000 01000000 01").data()).isWhole());
    // Without its last byte the reply can still be read, but isWhole reports the gap.
    EXPECT_FALSE(CMSG_GAIN_REWARD_RETURN::fromFrame(frameOf(544, "05000000 01000000").data()).isWhole());
    EXPECT_FALSE(CMSG_SIGN_SUCCESS::fromFrame(frameOf(646, "0400").data()).isWhole());

    EXPECT_EQ(CMSG_NEWBIE_QUEST_TIME::fromFrame(frameOf(547, "80510100 00000000").data()).frameLength(),
              CMSG_NEWBIE_QUEST_TIME::kWholeLength);
    CMSG_NEWBIE_QUEST_TIME time;
    time.secondsLeft = 86'400;
    EXPECT_EQ(hexOf(time.toFrame()), "0c0023028051010000000000");

    CMSG_DAILY_REWARD_REQUEST claim;
    claim.type = 8;
    EXPECT_EQ(hexOf(claim.toFrame()), "08007d0308000000");
    EXPECT_EQ(hexOf(CMSG_ONLINE_REWARD_REQUEST().toFrame()), "04008a02");
}

TEST(DailyMessages, TheOutsideActionReportIsThreeWordsAfterItsHeader)
{
    CMSG_UPDATE_QUEST_REQUEST report;
    report.questType = 22;
    // 16 bytes: the header, type 0x16 = 22, then 0 and 1, which the message supplies by default.
    EXPECT_EQ(hexOf(report.toFrame()), "10002102160000000000000001000000");
}

} // namespace
