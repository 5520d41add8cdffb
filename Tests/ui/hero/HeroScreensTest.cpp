/*
 * Checks the battle card, recruiting and draw screens along with the plain functions for tiles,
 * draws and score stars. A screen test opens a dialog, in places from a stream laid out as the
 * dialog reads it, lets frames pass with settle, step or advance, and looks at widgets by name.
 * The plain functions are called directly, without a screen. Several tests show the same dialog or
 * row twice, because new content has to replace the old and not add to it.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/CardHeroInfo.h"
#include "UI/hero/HeroDrawUI.h"
#include "UI/hero/HeroGrid.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/ScoreStars.h"
#include "UI/hero/cells/HeroCellFactory.h"
#include "UI/hero/cells/HeroRecruit.h"
#include "UI/hero/draw/DrawCard.h"
#include "UI/hero/draw/HeroDraws.h"
#include "base/core/DataStream.h"
#include "net/messages/hero.h"

#include <cmath>

using namespace sample;

namespace {

using HeroScreens = UiTest;

/// A hero of the sample table with a figure, and one with a still picture.
constexpr int kFigureHero = sample::kHeroAldric;

// Writes the card in the order the dialog reads it: hero id, three fixed values of which the last,
// 45,678, comes back as the power, then the greatest and the present number of soldiers, and the
// number of bonuses ahead of their id and value pairs. The stream carries no names, so a changed
// order or integer width here would shift what is read after it.
Core::DataStream card(int heroId, int32_t maxSoldiers, int32_t soldiers,
                      const std::vector<std::pair<int32_t, int32_t>>& buffs)
{
    Core::DataStream stream;
    stream.Write(int32_t{heroId}, int32_t{12}, int32_t{3}, int32_t{45'678}, maxSoldiers, soldiers,
                 static_cast<int32_t>(buffs.size()));
    for (const auto& [id, value] : buffs)
        stream.Write(id, value);
    return stream;
}

int rowsOf(std::string_view list)
{
    return UiTest::control<engine::ListView>(list).getItemCount();
}

} // namespace

TEST_F(HeroScreens, ABattleCardShowsItsValuesAndAnotherCardReplacesItsRowsAndFigure)
{
    CardHeroInfo::showUIWithStream(false, card(kFigureHero, 2000, 1234, {{10101, 5}, {10311, 300}}));
    ASSERT_TRUE(isOpen<CardHeroInfo>());
    settle();
    EXPECT_EQ(textOf("m_pTextTroopnum"), "1,234 / 2,000");
    // 1,234 of 2,000 is 61.7 percent; the tolerance allows for float rounding.
    EXPECT_NEAR(control<engine::LoadingBar>("m_pLoadingBar").getPercent(), 61.7, 0.01);
    EXPECT_EQ(textOf("m_pTextPower"), "Power 45,678");
    EXPECT_EQ(textOf("m_pTextBuff_num"), "2");
    EXPECT_EQ(rowsOf("m_pListViewAll"), 2);
    EXPECT_TRUE(isShown("m_pNodeCard"));
    EXPECT_FALSE(isShown("m_pImgCard_frame"));
    EXPECT_EQ(control("m_pNodeCard").getChildrenCount(), 1);
    shot("hero-card-info");

    // The second card replaces the first: one row of bonuses and one figure, and no soldiers makes an empty bar.
    CardHeroInfo::showUIWithStream(false, card(kFigureHero, 0, 0, {{20101, 7}}));
    step();
    EXPECT_EQ(rowsOf("m_pListViewAll"), 1);
    EXPECT_EQ(control("m_pNodeCard").getChildrenCount(), 1);
    // Zero of zero has no quotient, so the bar has to be set to 0 without dividing.
    EXPECT_EQ(control<engine::LoadingBar>("m_pLoadingBar").getPercent(), 0);

    CardHeroInfo::showUIWithStream(false, card(kFigureHero, 10, 5, {}));
    step();
    EXPECT_EQ(textOf("m_pTextBuff_num"), "0");
    // An empty list must also take away the row that the card before left.
    EXPECT_EQ(rowsOf("m_pListViewAll"), 0);
}

TEST_F(HeroScreens, ACardOfAnUnknownHeroReadsNoFurtherAndKeepsWhatItShowed)
{
    CardHeroInfo::showUIWithStream(false, card(kFigureHero, 10, 5, {{10101, 1}}));
    // This card differs from the first in its soldiers (9, not 5) and its bonuses (none, not one),
    // so a value taken from it would show in the checks below.
    CardHeroInfo::showUIWithStream(false, card(999, 10, 9, {}));
    settle();
    EXPECT_EQ(textOf("m_pTextTroopnum"), "5 / 10");
    EXPECT_EQ(rowsOf("m_pListViewAll"), 1);
}

TEST_F(HeroScreens, TheCellFactoryMakesACellOnlyForTheSevenPairsOfViewAndState)
{
    struct Pair {
        HeroCampsiteType view;
        HeroType state;
        bool made;
    };
    // The three pairs marked false combine the handbook view or state with another one; the
    // factory must answer them with null and not with a cell of a similar kind.
    const Pair pairs[] = {
        {HeroCampsiteType::Normal, HeroType::Open, true},       {HeroCampsiteType::Normal, HeroType::Lock, true},
        {HeroCampsiteType::Normal, HeroType::Readiness, true},  {HeroCampsiteType::Simple, HeroType::Open, true},
        {HeroCampsiteType::Simple, HeroType::Lock, true},       {HeroCampsiteType::Simple, HeroType::Readiness, true},
        {HeroCampsiteType::Handbook, HeroType::Handbook, true}, {HeroCampsiteType::Handbook, HeroType::Open, false},
        {HeroCampsiteType::Normal, HeroType::Handbook, false},  {HeroCampsiteType::Simple, HeroType::Handbook, false},
    };
    for (const Pair& pair : pairs) {
        const HeroCell* cell = HeroCellFactory::createHeroCell(pair.view, pair.state);
        EXPECT_EQ(cell != nullptr, pair.made) << static_cast<int>(pair.view) << "," << static_cast<int>(pair.state);
        if (cell) {
            EXPECT_EQ(cell->getCampsiteType(), pair.view);
            EXPECT_EQ(cell->getHeroType(), pair.state);
        }
    }
}

TEST(HeroGrid, PacksTilesTogetherAndCentresThemInTheRow)
{
    // 700 / 160 is 4.375, so four tiles fit. They take 640 and leave 60, which is 30 on each side.
    // tileX gives a tile's centre: 30 + 80 = 110 for the first and 30 + 3 * 160 + 80 = 590 for the
    // fourth.
    EXPECT_EQ(tilesPerRow(700, 160), 4);
    EXPECT_FLOAT_EQ(tileX(0, 160, 4, 700), 110);
    EXPECT_FLOAT_EQ(tileX(3, 160, 4, 700), 590);
    EXPECT_EQ(tilesPerRow(100, 160), 1) << "a narrow row still holds one";
    EXPECT_EQ(tilesPerRow(100, 0), 1) << "a tile of no width never divides";
    // Rows round up: ten tiles at four to a row make 2.5, hence 3, while no tiles need no row.
    EXPECT_EQ(rowsFor(10, 4), 3);
    EXPECT_EQ(rowsFor(7, 3), 3);
    EXPECT_EQ(rowsFor(0, 3), 0);
    EXPECT_EQ(rowsFor(5, 0), 5) << "no tiles to a row is taken for one";
}

TEST(HeroDraws, TheDailyCapHoldsOnlyWhereItIsSetAndFromTheCapOn)
{
    // The arguments are whether a cap is set, the draws made, and the cap. Nine draws pass a cap
    // of 2 that is not set; once it is set, one draw is below it and two have reached it.
    EXPECT_FALSE(reachedDailyLimit(false, 9, 2));
    EXPECT_FALSE(reachedDailyLimit(true, 1, 2));
    EXPECT_TRUE(reachedDailyLimit(true, 2, 2));
}

TEST(HeroDraws, ARecordsTypeFollowsWhatItCarries)
{
    // The two ids decide together: both set means chips of that hero, an item id alone an item,
    // and a hero id alone the hero.
    EXPECT_EQ(drawResultType({.itemId = 8001, .heroId = 1001, .count = 10}), NodeInfo::HeroChips);
    EXPECT_EQ(drawResultType({.itemId = 4001, .heroId = 0, .count = 2}), NodeInfo::Item);
    EXPECT_EQ(drawResultType({.itemId = 0, .heroId = 1004, .count = 0}), NodeInfo::Hero);
    EXPECT_EQ(drawResultType({}), 0) << "a record of zeros keeps the card's type";
}

TEST(ScoreStars, AScoreReadsAFullStarForEachWholePointAndAHalfForWhatIsLeft)
{
    // The remainder is not rounded to the nearest half: 9.2 gets a half star just as 7.6 does. One
    // as tiny as that of 3.000001 is dropped as float noise. Zero, negative scores and NaN give no
    // star.
    const std::pair<float, ScoreStars> cases[] = {
        {7.6f, {.full = 7, .half = true}},
        {9.2f, {.full = 9, .half = true}},
        {3.0f, {.full = 3, .half = false}},
        {3.000001f, {.full = 3, .half = false}},
        {0.5f, {.full = 0, .half = true}},
        {0.0f, {}},
        {-1.5f, {}},
        {std::nanf(""), {}},
    };
    for (const auto& [score, stars] : cases)
        EXPECT_EQ(scoreStars(score), stars) << score;
}

TEST_F(HeroScreens, AStarRowHasAFullStarForEachWholeOneAndAHalfForTheRest)
{
    engine::Node* row = engine::create<engine::Node>();
    scene()->addChild(row);
    // 2.5 makes two full stars and a half one. They stand edge to edge, so the third is at 2 *
    // width.
    HeroInfoUI::setHeroStarShow(row, "ui/theme/star.png", "ui/theme/star_off.png", 2.5f);
    ASSERT_EQ(row->getChildrenCount(), 3);
    const float width = row->getChildren()[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(row->getChildren()[2]->getPositionX(), 2 * width);
    // Three children and not six, because a call clears the stars of the one before.
    HeroInfoUI::setHeroStarShow(row, "ui/theme/star.png", "ui/theme/star_off.png", 3.0f);
    EXPECT_EQ(row->getChildrenCount(), 3) << "a whole score has no half star";
    HeroInfoUI::setHeroStarShow(row, "ui/theme/star.png", "ui/theme/star_off.png", 0);
    EXPECT_EQ(row->getChildrenCount(), 0);

    // A row with a width of its own holds as many stars as the score asks, all in the room that its layout
    // gives it: that width in the parent's measure, whatever the row's own scale.
    row->setScale(0.5f);
    // Room for four stars, while 9.5 asks for nine full ones and a half, so the ten have to be
    // fitted in.
    row->setContentSize({4 * width, width});
    HeroInfoUI::setHeroStarShow(row, "ui/theme/star.png", "ui/theme/star_off.png", 9.5f);
    ASSERT_EQ(row->getChildrenCount(), 10);
    // Takes the row's content size without its scale of 0.5: the stars may use four widths in the
    // parent's measure, not two.
    const engine::Rect room = engine::Rect(scene()->convertToWorldSpace(row->getPosition()), row->getContentSize());
    for (const engine::Ref<engine::Node>& star : row->getChildren()) {
        const engine::Rect box = star->getWorldBoundingBox();
        EXPECT_GE(box.minX(), room.minX() - 0.01f);
        EXPECT_LE(box.maxX(), room.maxX() + 0.01f) << "a star past the row's edge";
    }
    // Three stars fit into four widths, so nothing is squeezed and the third is again at 2 *
    // width.
    row->setScale(1);
    HeroInfoUI::setHeroStarShow(row, "ui/theme/star.png", "ui/theme/star_off.png", 3.0f);
    EXPECT_FLOAT_EQ(row->getChildren()[2]->getPositionX(), 2 * width) << "a row with room keeps the stars' size";
}

TEST_F(HeroScreens, RecruitingWithoutAConnectionStillShowsTheNewHeroForFiveSecondsAndTheTip)
{
    recruitReadyHero(1005);
    step();
    ASSERT_TRUE(isOpen<HeroShowUI>());
    EXPECT_EQ(HeroShowUI::_getDialog()->getHeroId(), 1005);
    EXPECT_TRUE(isOpen<CSystemTip>());
    // 4.8 seconds is just short of the five, and 400 ms more makes 5.2, so both sides of the limit
    // are checked.
    advance(std::chrono::milliseconds(4'800));
    EXPECT_TRUE(isOpen<HeroShowUI>());
    advance(std::chrono::milliseconds(400));
    EXPECT_FALSE(isOpen<HeroShowUI>());
}

TEST_F(HeroScreens, TheNewHerosShowOfAHeroThatTheTableLacksStillOpensAndCloses)
{
    HeroShowUI::showUIWithStream(true, Core::DataStream().Write(int32_t{999'999}));
    ASSERT_TRUE(isOpen<HeroShowUI>());
    settle();
    EXPECT_EQ(HeroShowUI::_getDialog()->getHeroId(), 999'999);
    tap("m_pLayerMask");
    EXPECT_TRUE(HeroShowUI::_getDialog()->isShown()) << "the first tap only ends the reveal";
    tap("m_pLayerMask");
    // Closing needs frames to take effect, hence the steps before the check.
    step(2);
    EXPECT_FALSE(isOpen<HeroShowUI>());
}

TEST_F(HeroScreens, ShowingTheDrawScreenAgainReplacesItsBonusIcons)
{
    HeroDrawUI::showUI();
    settle();
    // Shown again while still open, the dialog has to empty its holders first, or they would have
    // two icons.
    HeroDrawUI::showUI();
    step();
    for (const char* holder : {"m_pNodeitem1", "m_pNodeitem2", "m_pNodeitem3"})
        EXPECT_EQ(control(holder).getChildrenCount(), 1) << holder;
}
