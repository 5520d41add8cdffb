/*
 * Opens the hero handbook dialog through a data stream, taps its controls and reads the outcome
 * back from named nodes and from the dialog itself. Hero IDs come from the handbook's star-sorted
 * list, whose two ends serve the test of walking round. Opening while the dialog is already up
 * reuses it, which the tests rely on to switch page, to try an unknown hero and to see that a
 * figure is kept. Each open needs a settle or a step before its nodes are read.
 */
#include "UI/hero/HandbookHeroInfo.h"
#include "Engine/widgets/Button.h"
#include "Tests/support/game/UiTest.h"
#include "base/core/DataStream.h"
#include "data/hero/HeroDataManager.h"

namespace {

struct Handbook : UiTest {
    // Writes the hero ID and, if given, the tab behind it. Without a tab the stream ends after the
    // ID, and the dialog falls back to its first page.
    static void open(int heroId, std::optional<int32_t> tab = {})
    {
        Core::DataStream stream;
        stream.Write(int32_t{heroId});
        if (tab)
            stream.Write(*tab);
        HandbookHeroInfo::showUIWithStream(false, stream);
    }
    static HandbookHeroInfo& dialog() { return *HandbookHeroInfo::_getDialog(); }
    static const std::vector<int>& order() { return HeroDataManager::singleton()->getAllHeroIDSortByStar(); }
};

} // namespace

TEST_F(Handbook, OpensOnTheFirstPageOrOnThePageThatTheStreamNames)
{
    ASSERT_FALSE(order().empty());
    open(order().front());
    ASSERT_TRUE(isOpen<HandbookHeroInfo>());
    settle();
    EXPECT_EQ(dialog().getLabel(), HandbookHeroInfo::Summary);
    EXPECT_TRUE(isShown("m_pLayerPage_1"));
    shot("hero-handbook-hero");

    open(order().front(), HandbookHeroInfo::Souls);
    step();
    EXPECT_TRUE(isShown("m_pLayerPage_3"));
    EXPECT_FALSE(isShown("m_pLayerPage_1"));
    // Souls is the third tab, index 2. It is raised to 4, while the others fall from left to
    // right: 4, 3 and 1.
    const int z[] = {4, 3, 4, 1};
    for (int i = 0; i < HandbookHeroInfo::kTabCount; ++i) {
        auto& button = control<engine::Button>("m_pBtnTable_" + std::to_string(i + 1));
        EXPECT_EQ(button.getLocalZOrder(), z[i]) << i;
        EXPECT_EQ(button.isHighlighted(), i == 2) << i;
    }
    shot("hero-handbook-souls");
    tap("m_pBtnTable_2");
    EXPECT_TRUE(isShown("m_pLayerPage_2"));
    shot("hero-handbook-soldiers");
    tap("m_pBtnTable_4");
    EXPECT_TRUE(isShown("m_pLayerPage_4"));
    shot("hero-handbook-story");
}

TEST_F(Handbook, ShowsTheHeroAtItsBestAndItsBestSoulsOnly)
{
    const int heroId = order().front();
    open(heroId, HandbookHeroInfo::Souls);
    settle();
    // Built apart from the dialog, so the label below is compared with a hero that the dialog did
    // not supply.
    const std::unique_ptr<ClientHeroInfo> best = HandbookHeroInfo::createAtFullPotential(heroId);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->level, best->maxLevel);
    EXPECT_TRUE(best->isSkillMaxLevel());
    EXPECT_EQ(textOf("m_pTextInfoHeroExpValue"), "Highest level " + std::to_string(best->level));
    // Every sample hero lists two best souls: the rows after them show nothing.
    EXPECT_TRUE(isShown("m_pImgEf_1"));
    EXPECT_TRUE(isShown("m_pImgEf_2"));
    for (int row = 3; row <= HandbookHeroInfo::kSoulRows; ++row)
        EXPECT_FALSE(isShown("m_pImgEf_" + std::to_string(row))) << row;
    EXPECT_EQ(textOf("m_pTextInfo_soldier_might_num_2"), "") << "soldier power has no bonus";
}

TEST_F(Handbook, TheArrowsWalkTheHandbookRoundAndAnUnknownHeroChangesNothing)
{
    open(order().back());
    settle();
    tap("m_pBtnRight");
    EXPECT_EQ(dialog().getHeroId(), order().front()) << "next after the last is the first";
    tap("m_pBtnLeft");
    EXPECT_EQ(dialog().getHeroId(), order().back()) << "previous before the first is the last";

    const std::string name = textOf("m_pTextStorm");
    // No hero has this ID. The dialog has to keep both the hero and the name it showed before.
    open(999'999);
    step();
    EXPECT_EQ(dialog().getHeroId(), order().back());
    EXPECT_EQ(textOf("m_pTextStorm"), name);
}

TEST_F(Handbook, TheSameHeroKeepsItsFigureAndTwoQuickTapsLeaveTheCardWhereItWas)
{
    open(order().front());
    settle();
    engine::Node& holder = control("m_pNodeCard");
    ASSERT_EQ(holder.getChildrenCount(), 1);
    // Kept for its address alone and never read through, so the comparison holds even if the
    // figure were rebuilt.
    const engine::Node* figure = holder.getChildren()[0].get();
    open(order().front());
    step();
    EXPECT_EQ(holder.getChildren()[0].get(), figure) << "opening the same hero again does not rebuild its figure";

    engine::Node& card = control("m_pLayerCard");
    const float scale = card.getScale();
    const engine::Vec2 position = card.getPosition();
    tap("m_pLayerCard");
    EXPECT_TRUE(dialog().isCardZoomed());
    // The second tap follows after a tenth of a second; the full second after it lets the card
    // come to rest before its scale and position are compared.
    advance(0.1s);
    tap("m_pLayerCard");
    advance(1s);
    EXPECT_FALSE(dialog().isCardZoomed());
    EXPECT_FLOAT_EQ(card.getScale(), scale);
    EXPECT_FLOAT_EQ(card.getPosition().x, position.x);
    EXPECT_FLOAT_EQ(card.getPosition().y, position.y);
    EXPECT_FALSE(isShown("m_pPanelMax"));
}
