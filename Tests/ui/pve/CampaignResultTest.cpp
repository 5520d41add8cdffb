/*
 * Checks the card shown after a campaign fight, the dialog that closes a chapter, and the plain
 * rules for bars and percentages. CampaignCard feeds the heroes in as a message; open then sends a
 * fight result and has CWorldTrendManager show the card. From there the tests run frames and read
 * positions, texts and timings. Two helpers walk the node tree to tell which stars and bullets a
 * player sees lit, since several images can lie over one another. Tests that need several results
 * close one card before they open the next.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/pve/CPveFightResult.h"
#include "UI/pve/CPvePassChapterUI.h"
#include "UI/pve/PveResultRules.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/pve.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <numeric>

using namespace sample;

namespace {

constexpr int kRisingHero = sample::kHeroAldric;
constexpr int kSteadyHero = sample::kHeroBrenna;

/// The campaign result card over a hand-fed fight, without a city. The first hero rose from level 2 to level 4 in
/// the fight and now holds 500 of the 1000 that level 4 needs; the second stayed at level 3 with 400 of 600.
struct CampaignCard : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // The two managers are asked for before the message goes out, so that they exist when it
        // is dispatched.
        HeroDataManager::singleton();
        CWorldTrendManager::singleton();
        CMSG_HERO_INFO heroes;
        heroes.heroes = {hero(kRisingHero, 4, 500), hero(kSteadyHero, 3, 400)};
        // The frame is a temporary that lasts until the end of this statement, so the dispatch has
        // to finish with its data before it returns.
        MessageSubject::singleton()->dispatch(heroes.toFrame().data());
    }
    static HeroInfo hero(int heroId, int level, int exp)
    {
        HeroInfo info;
        info.heroID = heroId;
        info.star = 1;
        info.level = level;
        info.exp = exp;
        info.skillLevel = 1;
        info.army = {.soldierID = 1, .level = 1, .amount = 10, .skillLevels = {1, 0, 0, 0}};
        return info;
    }
    // Two rewards by default, which is the even number that leaves the reward slots at their home
    // positions.
    static CMSG_PVE_FIGHT_RESULT won(std::vector<SSimpleDropInfoEx> rewards = {{0, 4001, 1}, {0, 15011, 1}})
    {
        CMSG_PVE_FIGHT_RESULT result;
        result.stageId = 10102;
        result.result = 1;
        result.heroExp = 40;
        result.stars = 3;
        result.normalRewards = std::move(rewards);
        // The entry holds the hero, the levels gained and the experience before the fight: two
        // levels, from 250.
        result.heroGrowth = {{kRisingHero, 2, 250}};
        return result;
    }
    static CMSG_PVE_FIGHT_RESULT lost(int stageId)
    {
        CMSG_PVE_FIGHT_RESULT result;
        result.stageId = stageId;
        // The hero took part but gained no level. The result, the stars and the rewards keep their
        // defaults.
        result.heroGrowth = {{kRisingHero, 0, 0}};
        return result;
    }
    /// As the battle's end does: the result arrives, then the card opens.
    CPveFightResult& open(const CMSG_PVE_FIGHT_RESULT& result)
    {
        // The result has to arrive before the card is asked for, because the card shows the fight
        // last received.
        MessageSubject::singleton()->dispatch(result.toFrame().data());
        CWorldTrendManager::singleton()->onShowResult();
        // This throws because the fatal checks of the test library work only in functions that
        // return void. It also keeps the next line from following a null dialog.
        if (!isOpen<CPveFightResult>())
            throw std::runtime_error("no result card");
        return *CPveFightResult::_getDialog();
    }
    /// The frames until the hero panel shows.
    int framesToPanel()
    {
        // The limit ends the loop if the panel never shows. Multiplied by kFrameSeconds, the count
        // gives the delay in seconds.
        int frames = 0;
        for (; !isShown("Panel_16") && frames < 300; ++frames)
            step();
        return frames;
    }
    void closeCard()
    {
        CPveFightResult::closeUI();
        step();
    }
    static float x(const std::string& name) { return control(name).getPositionX(); }
};

// The kind rests on the two reward lists. won() reports a victory in all three cases, yet with
// both lists empty the card counts as Lost, and a first-clear reward outranks normal ones.
TEST_F(CampaignCard, TheKindFollowsTheRewards)
{
    using enum CPveFightResult::Kind;
    struct Case {
        std::vector<SSimpleDropInfoEx> firstClear;
        std::vector<SSimpleDropInfoEx> normal;
        CPveFightResult::Kind kind;
    };
    const Case cases[] = {
        {{{0, 4001, 2}}, {{0, 4001, 1}}, FirstClear},
        {{}, {{0, 4001, 1}}, Won},
        {{}, {}, Lost},
    };
    for (const Case& c : cases) {
        CMSG_PVE_FIGHT_RESULT result = won();
        result.firstClearRewards = c.firstClear;
        result.normalRewards = c.normal;
        EXPECT_EQ(open(result).getKind(), c.kind);
        closeCard();
    }
}

TEST_F(CampaignCard, AnOddNumberOfRewardsAndAnEvenNumberOfHeroesMoveToSitCentred)
{
    open(won());
    // won() has two rewards and one hero, numbers that need no shift, so these are the home
    // positions that the cases are measured against.
    const float rewardHome = x("m_pLayerBaglistback_1");
    const float heroHome = x("m_pLayerHero_1");
    closeCard();

    struct Case {
        size_t rewards;
        size_t heroes;
        float rewardShift;
        float heroShift;
    };
    // An odd number of rewards moves the row by 80 and an even number leaves it. For heroes it is
    // the other way round: two move it by -70, one or three leave it.
    for (const Case c : {Case{1, 1, 80, 0}, Case{3, 2, 80, -70}, Case{4, 3, 0, 0}}) {
        CMSG_PVE_FIGHT_RESULT result = won(std::vector<SSimpleDropInfoEx>(c.rewards, {0, 4001, 1}));
        result.heroGrowth.assign(c.heroes, {kSteadyHero, 0, 0});
        open(result);
        // The baseline had two rewards and one hero.
        EXPECT_FLOAT_EQ(x("m_pLayerBaglistback_1") - rewardHome, c.rewardShift) << c.rewards << " rewards";
        EXPECT_FLOAT_EQ(x("m_pLayerHero_1") - heroHome, c.heroShift) << c.heroes << " heroes";
        closeCard();
    }
}

TEST_F(CampaignCard, AResourceGetsAnIconButNoNameAndAFifthRewardNoPlace)
{
    // 3 is a resource; the fifth reward has no slot.
    open(won({{0, 4001, 1}, {0, 3, 500}, {0, 15011, 2}, {0, 4001, 1}, {0, 15011, 1}}));
    EXPECT_TRUE(isShown("m_pLayerBaglistback_2"));
    EXPECT_FALSE(isShown("m_pText_2"));
    EXPECT_TRUE(isShown("m_pText_1"));
    EXPECT_TRUE(isShown("m_pLayerBaglistback_4"));
}

TEST_F(CampaignCard, APanelSlidesInAfterItsDelayAndAHeroThatRoseTwiceFillsItsBarTwice)
{
    // Times from the card's opening: the panel comes at 2.5 seconds and the roll starts at 3.0, so
    // the 0.7 seconds below lead to 3.2, when the bar should stand at 250 / 300 or 83.3 percent.
    open(won());
    EXPECT_TRUE(isShown("m_pPanelPveLight_3"));
    EXPECT_NEAR(framesToPanel() * kFrameSeconds, 2.5, 0.05) << "a won fight's panel waits 2.5 seconds";
    // Half a second after the panel the level rolls from 2 and the bar starts at 250 of level 2's 300.
    advance(0.7s);
    const auto& bar = control<engine::LoadingBar>("m_pLoadingBar_1");
    EXPECT_GT(bar.getPercent(), 250.0f / 300 * 100 - 1);
    // The bar is full at 3.5 and 4 seconds, each time with a level-up effect that lasts 0.8 seconds.
    advance(0.9s);
    // It is now about 4.1 seconds. The first effect runs from 3.5 to 4.3 and the second from 4.0
    // to 4.8, so both are alive just here; a longer or shorter wait would find one or none. The
    // second layer serves as the measure, as it has no effects.
    EXPECT_EQ(control("m_pLayerHero_1").getChildrenCount(), control("m_pLayerHero_2").getChildrenCount() + 2)
        << "one level-up effect for each level gained";
    advance(2s);
    EXPECT_EQ(textOf("m_pTextHeroLv_1"), "4");
    // The hero holds 500 of the 1000 that level 4 needs, so the bar ends at half.
    EXPECT_NEAR(bar.getPercent(), 50, 0.5) << "it ends at the hero's present share of its level";
}

TEST_F(CampaignCard, ALostFightsPanelComesSoonerAndAReasonLeadsOnWhileAHeroOnAWonCardDoesNothing)
{
    int done = 0;
    open(lost(10103)).setDoneClicked([&] { ++done; });
    // The order here is the order of the slots, so the tap on the second layer further down has to
    // store reason 1.
    EXPECT_THAT(CPveFightResult::_getDialog()->getLoseReasons(), testing::ElementsAre(6, 1, 4, 5));
    EXPECT_FALSE(isShown("m_pPanelPveLight_1"));
    EXPECT_NEAR(framesToPanel() * kFrameSeconds, 1.5, 0.05);
    advance(1s);
    // Each reason is read whole: its lines fit the label.
    for (int n = 1; n <= 4; ++n) {
        const auto& reason = control<engine::Text>("m_pTextExp_" + std::to_string(n));
        EXPECT_LE(reason.getTextSize().height, reason.getTextAreaSize().height + 0.5F) << reason.getString();
    }
    tap("m_pLayerHero_2");
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(isOpen<CPveFightResult>());
    step();
    // The index outlives the card. It is set back so that the 0 checked after the won card shows
    // that the tap there changed nothing.
    CWorldTrendManager::singleton()->setLoseJumpIndex(0);

    open(won()).setDoneClicked([&] { ++done; });
    advance(4s);
    settle();
    // On a won card the same layer shows a hero instead of a reason, so the tap must not close the
    // card, store an index or call the done function again.
    tap("m_pLayerHero_1");
    EXPECT_TRUE(isOpen<CPveFightResult>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0);
    EXPECT_EQ(done, 1);
}

// This card is left by its own controls alone, unlike the bandit win dialog, which the back key
// ends.
TEST_F(CampaignCard, TheBackKeyAndATapOutsideLeaveTheCardOpen)
{
    open(won());
    settle();
    pressBack();
    tapAt({4, 4});
    step();
    EXPECT_TRUE(isOpen<CPveFightResult>());
}

TEST_F(CampaignCard, TheChapterDialogHandsBackOnlyOnceItHasPlayedAndClosed)
{
    bool handedBack = false;
    bool closedFirst = false;
    // The callback notes whether the dialog was still open when it ran. That checks the order:
    // close first, then hand back, so that what follows does not start beneath the dialog.
    ASSERT_TRUE(CPvePassChapterUI::showUI(false, {.completion = [&] {
                                              handedBack = true;
                                              closedFirst = !isOpen<CPvePassChapterUI>();
                                          }}));
    advance(1s);
    EXPECT_FALSE(handedBack);
    // The back key is pressed while the dialog plays. Whatever it does, the completion must have
    // run by the end.
    pressBack();
    advance(3s);
    EXPECT_TRUE(handedBack);
    EXPECT_TRUE(closedFirst);
}

TEST(CampaignCardRules, BarsStartWhereTheHeroStoodAndLossesAreTheOthersKills)
{
    struct Case {
        PveExpBar bar;
        float start;
        float levelUpStart;
    };
    // level, levels gained, before, now, fight, fraction, need before, need now
    const Case cases[] = {
        {{4, 2, 250, 500, 40, 0.5f, 300, 1000}, 250.0f / 300 * 100, 250.0f / 300 * 100},
        {{3, 0, 0, 400, 40, 0.4f, 600, 600}, 360.0f / 600 * 100, 0},
        // Under one percent before the fight: the bar starts at the present share instead.
        {{3, 0, 0, 43, 40, 0.05f, 600, 600}, 5, 0},
        // The table's last level has no need.
        {{9, 0, 0, 0, 40, 1, 0, 0}, 100, 0},
    };
    // With levels gained, the bar starts at the old level's share: 250 / 300. Without, the fight's
    // gain is taken off first: (400 - 40) / 600 is 60 percent. In the third case (43 - 40) / 600
    // is 0.5 percent, so the present 5 percent is used. A need of 0 must not be divided by, and
    // the bar is full.
    for (const Case& c : cases) {
        EXPECT_NEAR(c.bar.startPercent(), c.start, 0.01) << c.bar.level;
        EXPECT_NEAR(c.bar.levelUpStartPercent(), c.levelUpStart, 0.01) << c.bar.level;
    }
    EXPECT_EQ(starPercent(0.3f), 30);
    EXPECT_EQ(starPercent(0.6f), 60);
    EXPECT_EQ(lossPercent(50, 200), 25);
    EXPECT_EQ(lossPercent(1, 3), 33);
    EXPECT_EQ(lossPercent(7, 0), 0);
    // The percentage is not held at 100: 300 kills against 200 troops show as 150.
    EXPECT_EQ(lossPercent(300, 200), 150);
}

} // namespace

/// Which of the card's three star places show a lit star: a star light, or a star of the effect that drops the
/// earned stars in, drawn over a place.
std::vector<int> litStarPlaces()
{
    std::vector<int> lit;
    for (int place = 1; place <= 3; ++place) {
        const std::string light = "m_pPanelPveLight_" + std::to_string(place);
        // Dropped stars are not children of their place, so the match is made by screen area.
        const engine::Rect area = UiTest::onScreen(UiTest::control<engine::Node>(light));
        bool shown = UiTest::isShown(light);
        // The number in a star's name is not taken as its place. All three names are tried for
        // each place, and the search stops at the first hit.
        for (int star = 1; star <= 3 && !shown; ++star) {
            for (const engine::Node* dropped : UiTest::findAll("m_pNodeEffect/star_" + std::to_string(star))) {
                // A star that has faded out still exists, so its displayed opacity has to be above
                // 0 as well. Its centre decides, so a star that merely overlaps the edge of a
                // neighbouring place does not count there.
                shown = dropped->getDisplayedOpacity() > 0 && area.contains(UiTest::onScreen(*dropped).center());
            }
        }
        if (shown)
            lit.push_back(place);
    }
    return lit;
}

TEST_F(CampaignCard, WhileTheStarsDropInAndAfterOnlyTheStarsEarnedAreLit)
{
    for (const int stars : {1, 2, 3}) {
        CMSG_PVE_FIGHT_RESULT result = won();
        result.stars = static_cast<uint8_t>(stars);
        open(result);
        // For two stars this becomes {1, 2}: stars are earned from the left without gaps, and the
        // helper lists places in the same rising order.
        std::vector<int> earned(static_cast<size_t>(stars));
        std::iota(earned.begin(), earned.end(), 1);
        // After one second the effect is still dropping the stars in; five seconds in, it has gone
        // and the star lights have to show the same places.
        advance(1s);
        if (stars == 2)
            shot("pve-result-stars-dropping");
        EXPECT_EQ(litStarPlaces(), earned) << stars << " stars, as they drop in";
        advance(4s);
        EXPECT_EQ(litStarPlaces(), earned) << stars << " stars, once the effect has gone";
        closeCard();
    }
}

/// Which of the card's three condition lines show a lit bullet: of the bullets drawn just left of a line's text, the
/// last one drawn is the one seen.
std::vector<int> litConditionLines()
{
    struct Bullet {
        engine::Rect area;
        bool lit;
    };
    // Filled in drawing order, so of two bullets in the same spot the later entry covers the
    // earlier one.
    std::vector<Bullet> drawn;
    // In the order the engine draws: the children behind, the node, its parts, then the children in front.
    const std::function<void(const engine::Node&)> draw = [&](const engine::Node& node) {
        // Returning here leaves out the whole branch, so a visible bullet under a hidden parent is
        // not counted.
        if (!node.isVisible())
            return;
        const auto byDepth = [](const engine::Node* a, const engine::Node* b) {
            return a->getLocalZOrder() < b->getLocalZOrder();
        };
        std::vector<const engine::Node*> children(node.getChildren().begin(), node.getChildren().end());
        std::vector<const engine::Node*> parts(node.getInternalChildren().begin(), node.getInternalChildren().end());
        // The sort has to be stable: nodes of equal depth are drawn in the order they are stored,
        // and a plain sort could swap two bullets that overlap.
        std::stable_sort(children.begin(), children.end(), byDepth);
        std::stable_sort(parts.begin(), parts.end(), byDepth);
        const auto behind = [](const engine::Node* n) { return n->getLocalZOrder() < 0; };
        // After sorting, the negative depths come first, so this finds the point where the
        // children pass from behind the node to in front of it. A depth of 0 counts as in front.
        const auto firstChildInFront = std::find_if_not(children.begin(), children.end(), behind);
        const auto firstPartInFront = std::find_if_not(parts.begin(), parts.end(), behind);
        std::for_each(children.begin(), firstChildInFront, [&](const engine::Node* n) { draw(*n); });
        std::for_each(parts.begin(), firstPartInFront, [&](const engine::Node* n) { draw(*n); });
        // The node's own picture belongs between the two halves: above whatever has a negative
        // depth and below the rest.
        if (const auto* image = dynamic_cast<const engine::ImageView*>(&node)) {
            if (image->getPicture() == "ui/theme/dot.png" || image->getPicture() == "ui/theme/dot_on.png")
                drawn.push_back({UiTest::onScreen(node), image->getPicture() == "ui/theme/dot_on.png"});
        }
        std::for_each(firstPartInFront, parts.end(), [&](const engine::Node* n) { draw(*n); });
        std::for_each(firstChildInFront, children.end(), [&](const engine::Node* n) { draw(*n); });
    };
    draw(*CPveFightResult::_getDialog());
    std::vector<int> lit;
    for (int line = 1; line <= 3; ++line) {
        const engine::Rect text =
            UiTest::onScreen(UiTest::control<engine::Node>("m_pTextStar_" + std::to_string(line)));
        const Bullet* seen = nullptr;
        // The loop goes on after a match, so the last bullet that fits is kept, the one on top.
        for (const Bullet& bullet : drawn) {
            const engine::Vec2 centre = bullet.area.center();
            // A bullet belongs to a line if its centre is less than 40 to the left of the text and
            // within its height. For a text that starts at 100, the centre lies between 60 and
            // 100.
            if (centre.x < text.minX() && centre.x > text.minX() - 40 && centre.y > text.minY() &&
                centre.y < text.maxY())
                seen = &bullet;
        }
        if (seen != nullptr && seen->lit)
            lit.push_back(line);
    }
    return lit;
}

TEST_F(CampaignCard, EachStarEarnedLightsTheBulletOfItsCondition)
{
    for (const int stars : {0, 1, 2, 3}) {
        std::vector<int> earned(static_cast<size_t>(stars));
        std::iota(earned.begin(), earned.end(), 1);
        // No stars means a lost fight, so that case uses a lost result, and the expected list
        // stays empty.
        CMSG_PVE_FIGHT_RESULT result = stars > 0 ? won() : lost(10103);
        result.stars = static_cast<uint8_t>(stars);
        open(result);
        // Read before any further frame is run, so the bullets must be right from the start and
        // not wait for the star effect.
        EXPECT_EQ(litConditionLines(), earned) << stars << " stars, as the card opens";
        advance(5s);
        EXPECT_EQ(litConditionLines(), earned) << stars << " stars, once the card has settled";
        if (stars == 2)
            shot("pve-result-two-conditions-met");
        closeCard();
    }
}
