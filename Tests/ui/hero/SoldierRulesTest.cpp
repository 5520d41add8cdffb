/*
 * Checks how a defence share is rounded up to a whole number and how typed text becomes a number.
 */
#include "UI/hero/growth/SoldierRules.h"
#include "UI/common/CountRules.h"

#include <gtest/gtest.h>

TEST(SoldierRules, TheDefenceFloorRoundsUpInSinglePrecision)
{
    EXPECT_EQ(defenceFloor(100, 0.3333f), 34);
    EXPECT_EQ(defenceFloor(100, 0.1f), 10) << "in double it would be 11";
    EXPECT_EQ(defenceFloor(0, 0.5f), 0);
}

TEST(SoldierRules, ATypedNumberIsReadAsAStreamReadsOne)
{
    // Eleven nines do not fit 32 bits and stop at INT32_MAX instead of wrapping.
    for (const auto& [typed, number] : std::vector<std::pair<std::string, int64_t>>{
             {"1,500", 1500}, {"  42abc", 42}, {"-7", -7}, {"+3", 3}, {"abc", 0}, {"", 0}, {"99999999999", INT32_MAX}})
        EXPECT_EQ(typedNumber(typed), number) << typed;
}
