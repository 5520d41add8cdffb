/*
 * Fills league reward rows with a tier and checks its wording, the reached mark and the item
 * icons. shown() makes a row, fills it and lets it settle; pairs() supplies the items, and
 * iconsPerLine() reads back what is visible. The row builds its lines from the items and takes its
 * height from their number.
 */
#include "UI/league/quest/LeagueRewardCell.h"
#include "Tests/support/game/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct LeagueRewardCells : UiTest {
    LeagueRewardCell* shown(const SActionAwardInfo& tier, bool reached)
    {
        LeagueRewardCell* cell = LeagueRewardCell::create();
        scene()->addChild(cell);
        cell->initData(tier, reached);
        settle();
        return cell;
    }
    static std::vector<NumberValue> pairs(int count)
    {
        std::vector<NumberValue> items;
        for (int i = 0; i < count; ++i)
            items.push_back({1001 + i % 4, i + 1});
        return items;
    }
    /// The item icons of a row that show, line by line from the top.
    static std::vector<int> iconsPerLine(const LeagueRewardCell& cell)
    {
        // Pairs each visible line with its position, so that the result follows the screen and not
        // the order of the children. y grows upwards, so the largest comes first.
        std::vector<std::pair<float, int>> lines;
        for (engine::Node* child : cell.getChildren())
            if (auto* line = dynamic_cast<LeagueRewardCell::Line*>(child); line && line->isVisible()) {
                int shown = 0;
                for (int slot = 1; slot <= LeagueRewardCell::Line::kIcons; ++slot)
                    for (engine::Node* icon :
                         line->findDescendant("m_pPanelBaglist_" + std::to_string(slot))->getChildren())
                        shown += icon->isVisible() ? 1 : 0;
                lines.emplace_back(line->getPositionY(), shown);
            }
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> counts;
        for (const auto& [y, shown] : lines)
            counts.push_back(shown);
        return counts;
    }
};

TEST_F(LeagueRewardCells, ATierReadsAsPointsARankOrARangeOfRanks)
{
    struct Case {
        int32_t from, to;
        std::string text;
    };
    // The upper end is exclusive: 4 to 11 reads as ranks 4 to 10, and 1 to 2 as rank 1 alone. When
    // it does not exceed the lower end, as in 500 and 0 or 7 and 7, the first number counts
    // points.
    for (const Case& c : {Case{500, 0, "500 points"}, Case{7, 7, "7 points"}, Case{1, 2, "Rank 1"},
                          Case{4, 11, "Ranks 4 to 10"}, Case{2, 4, "Ranks 2 to 3"}}) {
        LeagueRewardCell* cell = shown({c.from, c.to, pairs(1)}, false);
        EXPECT_EQ(textOf(cell->findDescendant("m_pTextQuest")), c.text) << c.from << " to " << c.to;
    }
}

TEST_F(LeagueRewardCells, TheReachedMarkShowsOnlyOnAReachedTier)
{
    EXPECT_TRUE(shown({100, 0, pairs(1)}, true)->findDescendant("m_pImageComplete")->isVisible());
    EXPECT_FALSE(shown({100, 0, pairs(1)}, false)->findDescendant("m_pImageComplete")->isVisible());
}

TEST_F(LeagueRewardCells, ItemsGoFiveToALineTheFirstOnTopAndTheRowGrowsByItsLines)
{
    // A tier without items gives the height of the bare layout, the base for the sums below.
    const float layoutHeight = shown({100, 0, {}}, false)->getContentSize().height;
    LeagueRewardCell* none = shown({100, 0, {}}, false);
    EXPECT_EQ(none->lineCount(), 0);
    EXPECT_TRUE(iconsPerLine(*none).empty());

    LeagueRewardCell* seven = shown({100, 0, pairs(7)}, false);
    EXPECT_EQ(seven->lineCount(), 2);
    EXPECT_EQ(iconsPerLine(*seven), (std::vector<int>{5, 2}));
    float lineHeight = 0;
    for (engine::Node* child : seven->getChildren())
        if (auto* line = dynamic_cast<LeagueRewardCell::Line*>(child))
            lineHeight = line->getContentSize().height;
    ASSERT_GT(lineHeight, 0);
    EXPECT_FLOAT_EQ(seven->getContentSize().height, layoutHeight + 2 * lineHeight);

    // A row filled again with fewer items hides the line it no longer needs.
    seven->initData({100, 0, pairs(3)}, false);
    // The height is worked out anew from the layout: after 7 and then 3 items it is one line above
    // the base, not three.
    EXPECT_EQ(iconsPerLine(*seven), (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(seven->getContentSize().height, layoutHeight + lineHeight);
}

} // namespace
