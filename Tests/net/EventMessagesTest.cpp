/*
 * Checks the messages for timed events and for the newcomer offers. The event frames nest lists
 * inside records, so one wrong width or count would shift what follows; the expected values after
 * each list prove that the reader ended it in the right place. The newcomer frames are short and
 * packed without padding, and some are cut to show what a missing part reads as.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/activity.h"
#include "net/messages/newbie.h"

#include <gtest/gtest.h>

namespace {

TEST(EventMessages, AnEventsDetailCarriesWideScoresAndStagesAsTexts)
{
    const auto detail = CMSG_SYNC_CYCLE_ACTION::fromFrame(
        frameOf(753, "07000000 0500000001000000 0600000000000000 09000000 0800000002000000"
                     "0200 01000000 0c000000"
                     "0100 0a000000 0100 a10f0000 02000000"
                     "0100 01000000 02000000 0000"
                     "0100 0c000000 40420f0000000000"
                     "0200 0100 31 0200 3278"
                     "2500000000000000")
            .data());
    EXPECT_EQ(detail.actionId, 7U);
    EXPECT_EQ(static_cast<uint32_t>(detail.score), 5U);
    // The score is 64 bits wide: 5 in the low word and 1 in the high word, that is 2^32 + 5. The
    // two halves are checked apart so that a truncated read shows.
    EXPECT_EQ(detail.score >> 32, 1U);
    EXPECT_EQ(detail.rewardScore, 6U);
    EXPECT_EQ(detail.reserved1, 9U);
    EXPECT_EQ(detail.tasks, (std::vector<uint32_t>{1, 12}));
    ASSERT_EQ(detail.markAwards.size(), 1U);
    // This award has its own count of rewards after the number 10; the one reward is item 0x0fa1 =
    // 4001 with the value 2.
    EXPECT_EQ(detail.markAwards[0].rewards, (std::vector<NumberValue>{{4001, 2}}));
    ASSERT_EQ(detail.topAwards.size(), 1U);
    EXPECT_EQ(detail.topAwards[0].rankTo, 2U);
    // A task id takes 4 bytes but its progress takes 8, so the pair is 12 bytes long.
    EXPECT_EQ(detail.progress, (std::vector<CMSG_SYNC_CYCLE_ACTION::TaskProgress>{{12, 1'000'000}}));
    EXPECT_EQ(detail.markStages, (std::vector<std::string>{"1", "2x"}));
    // The rank follows the stage texts, whose lengths vary, so 0x25 = 37 also proves that both
    // texts were consumed whole.
    EXPECT_EQ(detail.rank, 37U);
    EXPECT_TRUE(detail.isWhole());

    // Half a score is no score.
    EXPECT_EQ(CMSG_SYNC_CYCLE_ACTION::fromFrame(frameOf(753, "07000000 05000000").data()).score, 0U);
}

TEST(EventMessages, TheEventListNestsItsRules)
{
    const auto list =
        CMSG_SYNC_CYCLE_ACTION_ID::fromFrame(frameOf(754, "0100 03000000 e8030000 100e0000 20a10700 0100 1e000000 0000"
                                                          "0200 0200 01000000 0a000000 01000000 14000000 0000")
                                                 .data());
    ASSERT_EQ(list.actions.size(), 1U);
    const SActionInfo& action = list.actions[0];
    EXPECT_EQ(action.actionId, 3U);
    EXPECT_EQ(action.startTime, 1'000U);
    EXPECT_EQ(action.openSeconds, 3'600U);
    EXPECT_EQ(action.restSeconds, 500'000U);
    EXPECT_EQ(action.openNoticeMinutes, std::vector<uint32_t>{30});
    EXPECT_TRUE(action.closeNoticeMinutes.empty());
    ASSERT_EQ(action.markRules.size(), 2U);
    // The first rule announces two pairs, 1 to 10 and 1 to 20. Both are consumed, but the map
    // keeps one entry.
    EXPECT_EQ(action.markRules[0].ruleValues, (std::map<uint32_t, int32_t>{{1, 20}}))
        << "a repeated key keeps its last";
    EXPECT_TRUE(action.markRules[1].ruleValues.empty());
}

TEST(EventMessages, NewcomerStatesArePacked)
{
    const auto flowers = CMSG_SYN_NEWBIE_FLOWER::fromFrame(frameOf(944, "02 0300 0200 01000000 02").data());
    EXPECT_EQ(flowers.today, 2);
    EXPECT_EQ(flowers.stage, 3);
    EXPECT_EQ(flowers.collectedWindows, (std::vector<int32_t>{1, 0})) << "a cut element reads as 0";

    const auto invest = CMSG_SYN_NEWBIE_INVEST::fromFrame(frameOf(935, "01 ffff").data());
    EXPECT_TRUE(invest.joined);
    // The count claims 65,535 entries and nothing follows, so the list stays empty.
    EXPECT_TRUE(invest.collected.empty());

    const auto topUp = CMSG_SYN_NEWBIE_CHARGE::fromFrame(frameOf(931, "e8030000 0100 02000000").data());
    EXPECT_EQ(topUp.secondsLeft, 1'000U);
    EXPECT_EQ(topUp.collected, std::vector<int32_t>{2});

    const auto sign = CMSG_SYN_NEWBIE_SIGN::fromFrame(frameOf(941, "03").data());
    EXPECT_EQ(sign.signsDone, 3);
    // The frame ends after the number of signs, and the missing flag reads as false.
    EXPECT_FALSE(sign.canSignToday);

    CMSG_REQ_NEWBIE_CHARGE_REWARD claim;
    claim.tierId = 2;
    EXPECT_EQ(hexOf(claim.toFrame()), "0800a40302000000");
    CMSG_QUERY_CYCLE_ACTION query;
    query.actionId = 3;
    EXPECT_EQ(hexOf(query.toFrame()), "0800f00203000000");
}

} // namespace
