/*
 * Checks the sale and scroll-merge requests byte for byte, and reads the sale back to show that
 * writing and reading agree.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/item.h"

#include <gtest/gtest.h>

TEST(ItemMessages, ASaleCountsItsPairsInThirtyTwoBitsAndAMergeNamesProductThenCount)
{
    CMSG_ITEM_SELL sale;
    sale.items = {{15011, 3}, {15022, 1}, {16001, 2}};
    // The count takes four bytes, so three pairs make 4 + 4 + 3 * 8 = 32 = 0x20 bytes.
    EXPECT_EQ(sale.toFrame(), bytesOf("2000 4900 03000000 a33a0000 03000000 ae3a0000 01000000 813e0000 02000000"));
    EXPECT_EQ(CMSG_ITEM_SELL::fromFrame(sale.toFrame().data()).items, sale.items);

    CMSG_ITEM_MERGE_SCROLL merge;
    merge.productId = 15012;
    merge.count = 2;
    EXPECT_EQ(merge.toFrame(), bytesOf("0c00 4a00 a43a0000 02000000"));
}
