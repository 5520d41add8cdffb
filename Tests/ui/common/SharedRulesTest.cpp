#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/common/item/TipPlacement.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/equip/attributes/EquipAttributeRow.h"
#include "UI/event/ActivityRankMarkItemUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/shop/CItemShopConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace {

TEST(SharedIconRules, TheIconGoesByTheIdsRangeAlone)
{
    EXPECT_EQ(bagIconKind(0), BagIconKind::Attribute);
    EXPECT_EQ(bagIconKind(61), BagIconKind::Attribute);
    EXPECT_EQ(bagIconKind(62), BagIconKind::None);
    EXPECT_EQ(bagIconKind(63), BagIconKind::Item);
    EXPECT_EQ(bagIconKind(100000), BagIconKind::Item);
    EXPECT_EQ(bagIconKind(100001), BagIconKind::Equipment);
}

TEST(SharedIconRules, ATipSitsBelowTheNodeTappedUnlessThereIsNoRoom)
{
    // A node 100 high, anchored in its middle; panels 300 high.
    const TappedSpan high{.y = 500, .below = 50, .above = 50};
    const TappedSpan low{.y = 200, .below = 50, .above = 50};
    EXPECT_EQ(itemTipPanelY(high, 300), 300);
    EXPECT_EQ(itemTipPanelY(low, 300), 400);
    // The attribute tip measures from the node's anchor, and fits exactly at 0.
    EXPECT_EQ(attributeTipPanelY(high, 300), 300);
    EXPECT_EQ(attributeTipPanelY(low, 300), 0);
    const TappedSpan lower{.y = 150, .below = 50, .above = 50};
    EXPECT_EQ(attributeTipPanelY(lower, 300), 350);
}

TEST(SharedIconRules, TheCountDialogsMaximum)
{
    struct Case {
        int64_t given;
        int owned;
        bool cap;
        int64_t maximum;
    };
    for (const Case& c : {
             Case{1, 25, false, 25}, // 1 stands for what the player owns
             Case{1, 25, true, 1},   // unless capped, which reads the given value
             Case{5000, 25, true, 999}, Case{0, 25, true, 0}, Case{1, 0, false, 1}, // not in the bag
             Case{40, 25, false, 40}, // a purchase may go beyond what is owned
         }) {
        EXPECT_EQ(batchMaximum(c.given, c.owned, c.cap), c.maximum) << c.given << " " << c.owned << " " << c.cap;
    }
}

TEST(SharedIconRules, ATypedCountIsItsLeadingNumberWithinTheMaximum)
{
    EXPECT_EQ(typedBatchCount("1,234", 999), 999);
    EXPECT_EQ(typedBatchCount("12", 999), 12);
    EXPECT_EQ(typedBatchCount("7 boxes", 999), 7);
    EXPECT_EQ(typedBatchCount("boxes", 999), 1);
    EXPECT_EQ(typedBatchCount("", 999), 1);
    EXPECT_EQ(typedBatchCount("-5", 999), 1);
    EXPECT_EQ(typedBatchCount("40", 0), 1);
    EXPECT_EQ(typedBatchCount("99999999999999", 5'000'000'000), INT32_MAX);
}

TEST(SharedIconRules, WhatTheResourcePurchaseOffersAndWhatGoldBuys)
{
    ItemShopInfo entry;
    entry.Price = {1, 100};
    entry.Castle = 5;
    EXPECT_TRUE(isListedShopEntry(entry, 0, 5));
    EXPECT_FALSE(isListedShopEntry(entry, 0, 4));
    EXPECT_TRUE(isListedShopEntry(entry, 2, 4));
    entry.Price.second = 0;
    EXPECT_FALSE(isListedShopEntry(entry, 0, 30));
    EXPECT_TRUE(isListedShopEntry(entry, 1, 30));

    EXPECT_EQ(affordableCount(99, 100), 0);
    EXPECT_EQ(affordableCount(250, 100), 2);
    // A price of 0 or less counts as 1, for every shop type.
    EXPECT_EQ(affordableCount(250, 0), 250);
    EXPECT_EQ(affordableCount(250, -3), 250);
    EXPECT_EQ(affordableCount(9'000'000'000, 2), 4'500'000'000);

    EXPECT_STREQ(currentAmountTextId(4000, 5000), "shop_resources_now_red");
    EXPECT_STREQ(currentAmountTextId(6000, 5000), "shop_resources_now");
}

TEST(SharedIconRules, TheAwardListGrowsByARowPerRewardUpToFive)
{
    EXPECT_EQ(awardListHeight(1, 300, 100, 120), 120);
    EXPECT_EQ(awardListHeight(3, 300, 100, 120), 500);
    EXPECT_EQ(awardListHeight(8, 300, 100, 120), 700);
}

TEST(SharedIconRules, TheDetailPanelGrowsByWhatTheRowsNeedBeyondTheRoomLeft)
{
    // A list 400 high less a power line of 30 and a description of 68 (and its gap) leaves 300.
    EXPECT_EQ(detailPanelGrowth(420, 400, 30, 68), 120);
    EXPECT_EQ(detailPanelGrowth(280, 400, 30, 68), 0);
}

TEST(SharedIconRules, AnAttributesValueAndIncreaseGoByItsLevelsEntries)
{
    Stu_Equip_ExtraBuff row;
    row.ShowValue = {"5", "8", "12", "15"};
    EXPECT_EQ(*equipAttributeValue(row, 3), "12");
    EXPECT_EQ(*equipAttributeValue(row, 0), "5");
    EXPECT_EQ(*equipAttributeValue(row, 9), "5");
    EXPECT_EQ(equipAttributeIncrease(row, 3, 4), 3);
    EXPECT_EQ(equipAttributeIncrease(row, 3, 5), 0);
    // A level of 0 from the server has no entry of its own: no increase, rather than a read before the list.
    EXPECT_EQ(equipAttributeIncrease(row, 0, 2), 0);
    row.ShowValue = {};
    EXPECT_EQ(equipAttributeValue(row, 1), nullptr);
}

TEST(SharedIconRules, RewardsSplitIntoRowsOfFive)
{
    for (const auto& [count, rows, last] : std::vector<std::tuple<unsigned, unsigned, unsigned>>{
             {0, 0, 5}, {3, 1, 3}, {5, 1, 5}, {6, 2, 1}, {10, 2, 5}, {11, 3, 1}}) {
        unsigned gotRows = 99;
        unsigned gotLast = 99;
        getAwardItemIndexInfo(std::vector<NumberValue>(count), gotRows, gotLast);
        EXPECT_EQ(gotRows, rows) << count;
        EXPECT_EQ(gotLast, last) << count;
    }
}

TEST(SpeedUpRules, FreeTimeCountsForBuildingAndResearchOnly)
{
    EXPECT_EQ(speedUpTimeToBuy(itemSpeedUpType::Building, 1000, 300), 700);
    EXPECT_EQ(speedUpTimeToBuy(itemSpeedUpType::Research, 1000, 300), 700);
    EXPECT_EQ(speedUpTimeToBuy(itemSpeedUpType::Building, 200, 300), 0) << "free already";
    EXPECT_EQ(speedUpTimeToBuy(itemSpeedUpType::Research, 300, 300), 0);
    for (const auto job : {itemSpeedUpType::Training, itemSpeedUpType::Healing, itemSpeedUpType::Traps})
        EXPECT_EQ(speedUpTimeToBuy(job, 1000, 300), 1000);
}

TEST(SpeedUpRules, ABuildingOrAResearchWithinItsFreeTimeFinishesFree)
{
    EXPECT_TRUE(speedUpFinishesFree(itemSpeedUpType::Research, 58, 300));
    EXPECT_TRUE(speedUpFinishesFree(itemSpeedUpType::Building, 300, 300));
    EXPECT_FALSE(speedUpFinishesFree(itemSpeedUpType::Building, 301, 300));
    EXPECT_FALSE(speedUpFinishesFree(itemSpeedUpType::Research, 0, 300)) << "nothing runs";
    for (const auto job : {itemSpeedUpType::Training, itemSpeedUpType::Healing, itemSpeedUpType::Traps})
        EXPECT_FALSE(speedUpFinishesFree(job, 58, 300));
}

TEST(SpeedUpRules, TheMaximumAndTheCountTheSliderStartsAt)
{
    struct Case {
        int timeToBuy;
        int value;
        int owned;
        int maximum;
        int count;
    };
    for (const Case& c : {
             Case{700, 300, 5, 3, 3},    // overshooting gives 2, but the job is short and the item small
             Case{5000, 3600, 10, 2, 1}, // two would overshoot
             Case{5000, 600, 3, 3, 3},   // fewer owned than needed
             Case{3600, 3600, 4, 1, 1},  // exactly enough
             Case{100, 3600, 2, 1, 0},   // one large item for a short job: the player chooses
         }) {
        const int maximum = speedUpMaximum(c.timeToBuy, c.value, c.owned);
        EXPECT_EQ(maximum, c.maximum) << c.timeToBuy << " " << c.value;
        EXPECT_EQ(speedUpDefaultCount(maximum, c.timeToBuy, c.value), c.count) << c.timeToBuy << " " << c.value;
    }
    // An item worth nothing cannot be used, rather than dividing by its value.
    EXPECT_EQ(speedUpMaximum(5000, 0, 10), 0);
    EXPECT_EQ(speedUpMaximum(5000, -60, 10), 0);
    EXPECT_EQ(speedUpMaximum(0, 60, 10), 0);
}

TEST(SpeedUpRules, AHeldPlusAddsMoreTheLongerItIsHeldAndNothingAtTheLastStep)
{
    EXPECT_EQ(speedUpHoldIncrement(0), 1);
    EXPECT_EQ(speedUpHoldIncrement(1), 1);
    EXPECT_EQ(speedUpHoldIncrement(2), 4);
    EXPECT_EQ(speedUpHoldIncrement(5), 32);
    EXPECT_EQ(speedUpHoldIncrement(10), 1024);
    EXPECT_EQ(speedUpHoldIncrement(31), INT32_MAX);
    EXPECT_EQ(speedUpHoldIncrement(32), 0);
    EXPECT_EQ(speedUpHoldIncrement(100), 0);
}

TEST(SpeedUpRules, TheBarStartsAtTheShareStillToGo)
{
    EXPECT_EQ(speedUpBarStart(1000, 250), 25);
    EXPECT_EQ(speedUpBarStart(1000, 1000), 100);
    EXPECT_EQ(speedUpBarStart(3, 1), 34);
    // No job yet: no share, and no division by its total.
    EXPECT_EQ(speedUpBarStart(0, 0), 0);
}

} // namespace
