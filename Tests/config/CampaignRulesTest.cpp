#include "config/campaign/CampaignAttacks.h"

#include <gtest/gtest.h>

namespace {

TEST(CampaignRules, AStagesAttacksLeftTodayAreItsNumberLessThoseMadeAndNeverBelowNone)
{
    struct Case {
        int perDay, made, left;
    };
    static constexpr Case kCases[] = {
        {10, 0, 10},  {10, 3, 7}, {10, 10, 0}, {10, 12, 0}, // more made than allowed is no negative count
        {3, 2, 1},                                          // a boss's three
        {0, 0, 0},                                          // a stage that allows none is never fought
        {10, -1, 10},                                       // a count that makes no sense gives no extra attack
    };
    for (const Case& test : kCases)
        EXPECT_EQ(campaignAttacksLeft(test.perDay, test.made), test.left) << test.perDay << " " << test.made;
}

} // namespace
