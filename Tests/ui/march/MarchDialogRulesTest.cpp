#include "UI/march/HeroExpeditionHelpUI.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpeditionHelpRules, HeroesAreCutIntoRowsOfFiveAndPlacesShownInTwoDigits)
{
    const std::vector<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(heroRowsOf(twelve, 5), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12}}));
    EXPECT_EQ(heroRowsOf({1, 2, 3, 4, 5}, 5), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    EXPECT_TRUE(heroRowsOf({}, 5).empty());

    struct Case {
        int place;
        const char* shown;
    };
    constexpr Case kCases[] = {{10, "02"}, {7, "01"}, {0, "00"}, {55, "11"}};
    for (const Case& each : kCases)
        EXPECT_EQ(battlePlaceText(each.place).AsStdString(), each.shown) << each.place;
}

} // namespace
