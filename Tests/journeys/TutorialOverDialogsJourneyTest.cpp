#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/hero/HeroShowUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

using namespace std::chrono_literals;

namespace {

// What a player meets when a screen opens over the control that the guide leads to: the screen on top takes its
// taps as it shows them, and the guide leads on once it has gone.
using TutorialOverDialogs = TutorialPlay;

constexpr const char* kNewHeroShow = "e_ui_drow_hero_y";

TEST_F(TutorialOverDialogs, EachNewHeroOfTheTenDrawsGoesAtATapOnItsCard)
{
    enterBefore(6);
    drawTheSingleDraw();
    tapGuided("m_BtnHero_ten");
    awaitReplies();
    engine::Widget* close = awaitFocus("m_pBtndrow_hero_2");
    ASSERT_NE(close, nullptr);
    // The card says "Tap to go on": the player taps it, not the hole of the close button that it covers.
    const engine::Vec2 card{384, 700};
    ASSERT_FALSE(mask()->getFocusRect().contains(card));
    int shows = 0;
    int heroShown = 0;
    for (int taps = 0; taps < 30 && !close->isEnabled(); ++taps) {
        ASSERT_TRUE(stepUntil([&] { return _findDialog(kNewHeroShow) || close->isEnabled(); }, 20s)) << whereItStands();
        auto* show = static_cast<HeroShowUI*>(_findDialog(kNewHeroShow));
        if (!show)
            break;
        if (show->getHeroId() != heroShown) {
            heroShown = show->getHeroId();
            ++shows;
            shot("tutorial-over-dialogs-new-hero-" + std::to_string(shows));
        }
        tapScreen(card);
    }
    EXPECT_GT(shows, 0) << "the ten draws bring no new hero, and so show nothing to tap away";
    ASSERT_TRUE(close->isEnabled()) << "a new hero's show does not go at a tap on its card";
    EXPECT_FALSE(_findDialog(kNewHeroShow));
    tapGuided("m_pBtndrow_hero_2");
    endPlay(6);
}

// The back key closes a new hero's show without its tap, which leaves the ten draws' cards held and their Close
// greyed under the guide's hand. The player taps the greyed Close all the same: the draws' own darkening under it takes
// the tap and moves the cards on, the Close comes alive at their end, and its tap leads on.
TEST_F(TutorialOverDialogs, TheTenDrawsGreyedCloseMovesTheirCardsOnAfterANewHerosShowWentByTheBackKey)
{
    enterBefore(6);
    drawTheSingleDraw();
    tapGuided("m_BtnHero_ten");
    awaitReplies();
    engine::Widget* close = awaitFocus("m_pBtndrow_hero_2");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(stepUntil([] { return _findDialog(kNewHeroShow) != nullptr; }, 20s)) << "no new hero is shown";
    int backs = 0;
    int greyedTaps = 0;
    for (int move = 0; move < 40 && !close->isEnabled(); ++move) {
        if (_findDialog(kNewHeroShow)) {
            pressBack();
            step(20);
            ++backs;
            ASSERT_FALSE(_findDialog(kNewHeroShow)) << "the back key leaves the new hero's show";
            // The cards stand still until the player taps.
            advance(5s);
            ASSERT_FALSE(close->isEnabled()) << "the cards went on by themselves";
            if (greyedTaps == 0)
                shot("tutorial-over-dialogs-ten-draws-held-with-the-close-greyed");
            continue;
        }
        ASSERT_EQ(mask()->getFocusWidget(), close) << whereItStands();
        tapScreen(mask()->getFocusRect().center());
        ++greyedTaps;
        step(30);
    }
    EXPECT_GT(backs, 0);
    EXPECT_GT(greyedTaps, 0);
    ASSERT_TRUE(close->isEnabled()) << "taps on the greyed Close do not move the cards on: " << whereItStands();
    tapGuided("m_pBtndrow_hero_2");
    endPlay(6);
}

// The town hall's upgrade, begun while the mask let the player go (as a connection came back), ends while the farm's
// guide waits for its farm with the mask holding every touch. Opened then, its news stood below the mask, whose hold
// took the tap on its close, and only the skip button was left: it opens once the mask lets the touches go, here as
// the player skips the guide.
TEST_F(TutorialOverDialogs, TheTownHallsNewLevelWhileTheMaskHoldsEveryTouchOpensOnceItLetsThemGo)
{
    enterBefore(4);
    sandbox::Building& townHall = player().state<sandbox::City>().buildings[sample::kTownHallSlot];
    ASSERT_EQ(townHall.level, 3);
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3600;
    startTheFarm();
    ASSERT_TRUE(stepUntil([] { return whereItStands().find("before ListenForBuildDone") != std::string::npos; }, 5s))
        << "the farm's guide does not wait for its farm: " << whereItStands();
    ASSERT_TRUE(mask() && mask()->isTouchEnabled() && !mask()->getFocusWidget());

    ASSERT_TRUE(sandbox::finishBuilding(player(), sample::kTownHallSlot));
    awaitReplies();
    advance(1s);
    shot("tutorial-over-dialogs-hall-risen-under-the-farms-wait");
    EXPECT_FALSE(_findDialog("main_level_up_3")) << "the town hall's news opens below a mask that holds every touch";

    // A touch brings the skip button, and the player skips.
    advance(11s);
    tapScreen({384, 900});
    skipTheGuide();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(stepUntil([] { return _findDialog("main_level_up_3") != nullptr; }, 3s))
        << "the town hall's news never comes once the mask has gone";
    EXPECT_FALSE(mask());
    shot("tutorial-over-dialogs-hall-news-after-the-skip");
    tapAtRest("m_pBtnClose");
    advance(1s);
    EXPECT_FALSE(_findDialog("main_level_up_3")) << "the news' close does not close it";
}

TEST_F(TutorialOverDialogs, TheTownHallsNewLevelIsClosedBeforeTheHeroGuideLeadsToTheHeroes)
{
    enterBefore(7);
    // The returning sample player's greetings are closed; the town hall's upgrade to its fourth level then ends.
    for (const char* greeting : {"vip_2", "ui5_registration"}) {
        if (IBaseDialog* dialog = _findDialog(greeting)) {
            engine::Node* close = dialog->getRootNode()->findDescendant("m_pBtnClose");
            ASSERT_NE(close, nullptr) << greeting;
            tapScreen(middleOf(*close));
        }
    }
    ASSERT_FALSE(_findDialog("ui5_registration"));
    sandbox::Building& townHall = player().state<sandbox::City>().buildings[sample::kTownHallSlot];
    ASSERT_EQ(townHall.level, 3);
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3600;
    ASSERT_TRUE(sandbox::finishBuilding(player(), sample::kTownHallSlot));
    awaitReplies();
    IBaseDialog* tips = _findDialog("main_level_up_3");
    ASSERT_NE(tips, nullptr) << "the town hall's fourth level tells what it brings";
    beginPlay(7);
    advance(1s);
    shot("tutorial-over-dialogs-level-tips");

    // The tips' close button takes the tap, and the guide then leads to the heroes.
    engine::Node* closeButton = tips->getRootNode()->findDescendant("m_pBtnClose");
    ASSERT_NE(closeButton, nullptr);
    tapScreen(middleOf(*closeButton));
    advance(1s);
    EXPECT_FALSE(_findDialog("main_level_up_3")) << "the tips' close button does not close them under the guide";
    tapGuided("m_pLayerGuest");
    EXPECT_TRUE(_findDialog("hero_campsite")) << "the guided hero button opens no camp: " << whereItStands();
}

} // namespace
