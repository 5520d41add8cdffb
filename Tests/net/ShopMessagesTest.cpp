/*
 * Fixes the layout of the gift pack, store, market and wishing pool messages. Replies are read
 * from hand-written frames, whole and cut, and their members compared; requests are written and
 * compared as hex. The offer list goes both ways, because its values are spread over two sections
 * that have to be matched again. Lists start with a two-byte count, and the cut frames check that
 * such a count does not create records beyond the bytes received.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/giftPack.h"
#include "net/messages/tokenShop.h"
#include "net/messages/trade.h"
#include "net/messages/wishPool.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<GiftPackRewardItem>;

// One category with one pack, one reward line and one league reward, then the section that carries the pack's
// limit and the line's extra values.
constexpr const char* kOffer = "0100"
                               "07000000 02000000 01000000 6400000000000000 100e000000000000 7043010000000000 09000000"
                               "0100 03000000 f4010000 64000000 14000000 e9030000"
                               "0100 02000000 89130000 05000000"
                               "0100 04000000 06000000"
                               "0b000000 02000000 0200 07000000 08000000";

TEST(ShopMessages, AnOfferListCarriesLimitsAndExtrasAfterItsBlocks)
{
    const auto offers = CMSG_GIFTPACK_INFO::fromFrame(frameOf(780, kOffer).data());
    ASSERT_EQ(offers.categories.size(), 1U);
    const GiftPackCategoryConfig& category = offers.categories[0];
    EXPECT_EQ(category.categoryId, 7U);
    EXPECT_EQ(category.flags, 1U);
    EXPECT_EQ(category.startTime, 100);
    EXPECT_EQ(category.activeTime, 3'600);
    EXPECT_EQ(category.gapTime, 82'800);
    EXPECT_EQ(category.spareValue, 9U);
    ASSERT_EQ(category.packs.size(), 1U);
    const GiftPackConfig& pack = category.packs[0];
    EXPECT_EQ(pack.packId, 3U);
    EXPECT_EQ(pack.gold, 500U);
    EXPECT_EQ(pack.productId, 1001U);
    EXPECT_EQ(pack.spareValue, 11U);
    EXPECT_EQ(pack.limitCount, 2U);
    ASSERT_EQ(pack.rewards.size(), 1U);
    EXPECT_EQ(pack.rewards[0].id, 5001U);
    EXPECT_EQ(pack.rewards[0].extraValues, (std::vector<uint32_t>{7, 8}));
    ASSERT_EQ(pack.leagueRewards.size(), 1U);
    EXPECT_EQ(pack.leagueRewards[0].second, 6U);

    // Writing has to visit the packs twice as well, first for the blocks and then for the later
    // section, to give back the same bytes.
    EXPECT_EQ(hexOf(offers.toFrame()), hexOf(frameOf(780, kOffer)));
}

TEST(ShopMessages, APurchaseOutcomeKeepsTheLinesThatItsFrameHolds)
{
    const auto whole = CMSG_CHARGE_INFO::fromFrame(
        frameOf(57, "01000000 f4010000 64000000 14000000 e9030000 0100 02000000 89130000 05000000 0100 09000000")
            .data());
    EXPECT_EQ(whole.categoryId, 1U);
    EXPECT_EQ(whole.productId, 1001U);
    ASSERT_EQ(whole.rewards.size(), 1U);
    EXPECT_EQ(whole.rewards[0].count, 5U);
    EXPECT_EQ(whole.rewards[0].extraValues, std::vector<uint32_t>{9});

    // Two lines announced, one begun: no line is made past the frame's end, nor 65,535 from a tiny frame.
    const auto cut =
        CMSG_CHARGE_INFO::fromFrame(frameOf(57, "01000000 f4010000 64000000 14000000 e9030000 0200 02000000").data());
    // Only the type of the first line arrived. The line is still made, with id 0, so a caller can
    // meet a reward that is only partly filled.
    ASSERT_EQ(cut.rewards.size(), 1U);
    EXPECT_EQ(cut.rewards[0].type, GiftPackRewardItem::Item);
    EXPECT_EQ(cut.rewards[0].id, 0U);
    const auto tiny =
        CMSG_CHARGE_INFO::fromFrame(frameOf(57, "01000000 f4010000 64000000 14000000 e9030000 ffff").data());
    // The 26 bytes are four of header, five numbers of four bytes each, and the count.
    EXPECT_EQ(tiny.frameLength(), 26U);
    EXPECT_TRUE(tiny.rewards.empty());
}

TEST(ShopMessages, TheStoreStateReadsUpToTheCut)
{
    // Cut inside the second record, after its flag.
    const auto cut = CMSG_SPECIAL_STORE_INFO::fromFrame(
        frameOf(311, "01000000 100e0000 00000000 02000000 0300 a10f0000 01 14000000 89130000 01").data());
    EXPECT_EQ(cut.open, 1U);
    EXPECT_EQ(cut.secondsLeft, 3'600);
    EXPECT_EQ(cut.refreshNumber, 2U);
    ASSERT_EQ(cut.goods.size(), 2U);
    EXPECT_EQ(cut.goods[0].itemId, 4001U);
    EXPECT_EQ(cut.goods[0].flag, 1);
    EXPECT_EQ(cut.goods[0].price, 20U);
    EXPECT_EQ(cut.goods[1].itemId, 5001U);
    EXPECT_EQ(cut.goods[1].flag, 1);
    EXPECT_EQ(cut.goods[1].price, 0U);

    const auto beforeCount = CMSG_SPECIAL_STORE_INFO::fromFrame(frameOf(311, "01000000 100e0000").data());
    EXPECT_TRUE(beforeCount.goods.empty());
}

TEST(ShopMessages, RequestsHaveTheirWidths)
{
    CMSG_SPECIAL_STORE_SELL sell;
    sell.items = {{15011, 5}, {15012, 1}};
    EXPECT_EQ(hexOf(sell.toFrame()), hexOf(bytesOf("1600 3b01 0200 a33a0000 05000000 a43a0000 01000000")));

    CMSG_SPECIAL_STORE_REFRESH refresh;
    refresh.kind = CMSG_SPECIAL_STORE_REFRESH::Free;
    // Free is written as 01 here, while the Free of the wish at the end of this test is written as
    // 02, so the two kinds are not interchangeable.
    EXPECT_EQ(hexOf(refresh.toFrame()), "0500380101");
    CMSG_SPECIAL_STORE_BUY buy;
    buy.index = 2;
    EXPECT_EQ(hexOf(buy.toFrame()), "0500390102");

    CMSG_MARKET_SUPPORT support;
    // This id needs more than 32 bits, so a field narrower than eight bytes would lose its top
    // byte.
    support.targetPlayerId = 0x1122334455;
    support.count = 3;
    // A list without entries still writes its two-byte count, 0000. Adding one resource takes
    // eight more bytes and raises the length from 16 to 24.
    EXPECT_EQ(hexOf(support.toFrame()), hexOf(bytesOf("1000 b901 5544332211000000 0300 0000")));
    support.resources = {{4, 1000}};
    EXPECT_EQ(hexOf(support.toFrame()), hexOf(bytesOf("1800 b901 5544332211000000 0300 0100 04000000 e8030000")));

    CMSG_WISHING wish;
    wish.kind = WishKind::Free;
    wish.resourceType = 3;
    EXPECT_EQ(hexOf(wish.toFrame()), "06000e010203");
}

TEST(ShopMessages, MarketInformationAndThePoolsStateReadWhatTheyHold)
{
    const auto market =
        CMSG_MARKET_INFO::fromFrame(frameOf(440, "0300 0100000000000000 70110100 0200000000000000 05000000").data());
    // Three records are announced, but the 24 bytes after the count hold only two of twelve. The
    // count of 70,000 would not fit in 16 bits.
    ASSERT_EQ(market.records.size(), 2U);
    EXPECT_EQ(market.records[0].count, 70'000);
    EXPECT_EQ(market.records[1].playerId, 2U);

    const auto twelve = CMSG_WISHINGPOOL_INFO::fromFrame(frameOf(272, "02000000 03000000").data());
    EXPECT_EQ(twelve.info.level, 2);
    EXPECT_EQ(twelve.info.freeWishes, 3);
    // The frame ends after the free wishes, so all four wish numbers stay zero.
    EXPECT_EQ(twelve.info.wishes, (std::array<int32_t, 4>{}));
    // Without its level the pool counts as the first.
    EXPECT_EQ(CMSG_WISHINGPOOL_INFO::fromFrame(frameOf(272).data()).info.level, 1);
}

} // namespace
