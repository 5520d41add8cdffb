/*
 * Feeds handwritten frames to the readers of the troop, hospital, trap and offering messages and
 * checks the decoded fields, then fills requests and checks the bytes they write. Numbers stand
 * low byte first, so 32000000 is 50. The tests share no state; each one pins the width and order
 * of the fields, which a round trip through reader and writer would not notice if both changed
 * together.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/sacrifice.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"

#include <gtest/gtest.h>

namespace {

// Both lists carry a 16-bit count of their own, and the slot is 16 bits wide while the other batch
// fields take 32.
TEST(TroopMessages, TheTrainingStateReadsItsBatchAndIdleTroops)
{
    // One batch at slot 56: 50 recruits, 150 s left; then two idle kinds.
    const auto state = CMSG_PRODUCE_FAIRY_INFO::fromFrame(
        frameOf(240, "0100 3800 0c000000 32000000 96000000 0200 0c000000 e0010000 0d000000 05000000").data());
    ASSERT_EQ(state.batches.size(), 1U);
    EXPECT_EQ(state.batches[0].slot, 56);
    EXPECT_EQ(state.batches[0].troopType, 12);
    EXPECT_EQ(state.batches[0].count, 50);
    EXPECT_EQ(state.batches[0].secondsLeft, 150);
    EXPECT_EQ(state.idle, (std::vector<MSG_FAIRY_INFO>{{12, 480}, {13, 5}}));
}

TEST(TroopMessages, TheHospitalStateHasTheTimeFirstThenTheHealingThenTheWounded)
{
    // The first number belongs to the whole hospital, not to an entry; each list after it has its
    // own count, so neither depends on the other's length.
    const auto state =
        CMSG_CURE_FAIRY_INFO::fromFrame(frameOf(248, "1e000000 0100 0c000000 0a000000 0100 0c000000 24000000").data());
    EXPECT_EQ(state.secondsLeft, 30);
    EXPECT_EQ(state.healing, (std::vector<MSG_FAIRY_INFO>{{12, 10}}));
    EXPECT_EQ(state.injured, (std::vector<MSG_FAIRY_INFO>{{12, 36}}));
}

TEST(TroopMessages, TheTrapStateHasTheJobBeforeTheStock)
{
    const auto state =
        CMSG_TRAP_CONSTRUCTOR_INFO::fromFrame(frameOf(330, "01000000 50000000 14000000 0100 02000000 0c000000").data());
    EXPECT_EQ(state.trapId, 1);
    EXPECT_EQ(state.secondsLeft, 80);
    EXPECT_EQ(state.count, 20);
    ASSERT_EQ(state.stock.size(), 1U);
    EXPECT_EQ(state.stock[0].trapId, 2);
    EXPECT_EQ(state.stock[0].count, 12);
}

TEST(TroopMessages, TheOfferingKeepsOnlyWholeRewardsAndMultipliers)
{
    // Two rewards announced, the second cut short; four offerings made; two multipliers.
    const auto whole = CMSG_SYN_OFFER_REWARD::fromFrame(
        frameOf(661, "0100 01000000 03000000 204e0000 04000000 0200 10270000 983a0000").data());
    EXPECT_EQ(whole.choices, (std::vector<SSimpleDropInfoEx>{{1, 3, 20'000}}));
    EXPECT_EQ(whole.offeringCount, 4);
    EXPECT_EQ(whole.multipliers, (std::vector<int32_t>{10'000, 15'000}));

    // The second reward has only two of its twelve bytes, so the reader has to drop it and keep
    // the first.
    const auto cut = CMSG_SYN_OFFER_REWARD::fromFrame(frameOf(661, "0200 01000000 03000000 204e0000 0200").data());
    EXPECT_EQ(cut.choices, (std::vector<SSimpleDropInfoEx>{{1, 3, 20'000}}));
}

TEST(TroopMessages, TheRequestsAsWritten)
{
    CMSG_NORMAL_PRODUCE_REQUEST train;
    train.order = {56, 12, 50};
    // The first two bytes hold the length of the whole frame, header included: 4 + 2 + 4 + 4 = 14,
    // or 0e.
    EXPECT_EQ(hexOf(train.toFrame()), "0e00f100"
                                      "3800"
                                      "0c000000"
                                      "32000000");
    CMSG_NORMAL_CURE_REQUEST heal;
    heal.troops = {{12, 10}};
    EXPECT_EQ(hexOf(heal.toFrame()), "0e00f900"
                                     "0100"
                                     "0c000000"
                                     "0a000000");
    CMSG_TRAP_BUILD make;
    make.mode = CMSG_TRAP_BUILD::Mode::AtOnceForGold;
    make.traps = {1, 3};
    // The mode takes a single byte and no count precedes the two numbers, hence 4 + 1 + 4 + 4 = 13
    // bytes.
    EXPECT_EQ(hexOf(make.toFrame()), "0d004b01"
                                     "02"
                                     "01000000"
                                     "03000000");
    CMSG_OFFER_REWARD_REQUEST claim;
    claim.index = 3;
    EXPECT_EQ(hexOf(claim.toFrame()), "08009602"
                                      "03000000");
    // A request left at its defaults still writes a body, the number 1.
    EXPECT_EQ(hexOf(CMSG_OFFER_REQUEST().toFrame()), "08009402"
                                                     "01000000");
}

} // namespace
