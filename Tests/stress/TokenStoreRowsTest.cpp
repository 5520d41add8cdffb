#include "Engine/widgets/ListView.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/ThreadClock.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "net/messages/tokenShop.h"

#include <chrono>
#include <cstdio>

namespace {

/// The token store's purchase results arrive faster than a player closes the award pop-up.
class TokenStoreRows : public StressJourney {
public:
    void buy(int frames)
    {
        // Item 4001, then 4002, little-endian.
        for (int i = 0; i < frames; ++i) {
            deliver(sandbox::makeFrame(CMSG_SPECIAL_STORE_BOUGHT::kId, bytesOf(i % 2 ? "a20f0000" : "a10f0000")));
            step();
        }
    }
};

TEST_F(TokenStoreRows, EachPurchaseAddsOneRowAndTheOldestLeave)
{
    enterCity();
    buy(3);
    ASSERT_TRUE(isOpen<CAwardItemUI>());
    auto& rows = control<engine::ListView>("ListView_1");
    EXPECT_EQ(rows.getItemCount(), 3);
    // Marked, since a new row may take the place in memory of one that left.
    rows.getItem<engine::Node>(0)->setName("first");
    buy(1);
    EXPECT_EQ(rows.getItemCount(), 4);
    EXPECT_EQ(rows.getItem<engine::Node>(0)->getName(), "first") << "the rows shown stay as they are";

    buy(static_cast<int>(CAwardItemUI::kMostRows));
    EXPECT_EQ(rows.getItemCount(), static_cast<int>(CAwardItemUI::kMostRows));
    for (int i = 0; i < rows.getItemCount(); ++i)
        EXPECT_NE(rows.getItem<engine::Node>(i)->getName(), "first") << "the oldest row left";
    CAwardItemUI::closeUI();
    advance(1s);
    buy(1);
    EXPECT_EQ(control<engine::ListView>("ListView_1").getItemCount(), 1) << "closing forgot the rows";
}

// Before, every result rebuilt every row, so 2,000 took many times four times as long as 500.
TEST_F(TokenStoreRows, TwoThousandPurchasesTakeAboutFourTimesAsLongAsFiveHundred)
{
    enterCity();
    buy(20);
    const auto start = threadCpuTime();
    buy(500);
    const double first = (threadCpuTime() - start).count();
    buy(1'500);
    const double all = (threadCpuTime() - start).count();
    std::printf("500 purchase frames: %.3f s, 2,000: %.3f s\n", first, all);
    EXPECT_LT(all, 8 * first);
    EXPECT_EQ(control<engine::ListView>("ListView_1").getItemCount(), static_cast<int>(CAwardItemUI::kMostRows));
}

} // namespace
