#include "Tests/support/SampleIds.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/hero/HeroCampsite.h"
#include "app/logic/CGameLogic.h"
#include "config/enums/BuildingOpearteType.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <functional>
#include <string>

namespace {

constexpr int kCalledIn = 1005;

/// A player who does what a guide will ask for before the guide asks, while the mask leaves him free, and then
/// follows the guide: the guide must still lead him to its end.
struct EarlyPlayer : TutorialPlay {
    /// The Town Hall's tutorial played up to its free finish, where the mask lets the player go.
    void enterTheHallsWait()
    {
        enterBefore(5);
        speedUpTheTownHall();
        advance(2s);
        ASSERT_EQ(runner().getCurrentId(), 5) << whereItStands();
        ASSERT_FALSE(mask() && mask()->isTouchEnabled()) << "the mask holds the player during the hall's wait";
    }

    /// The hall finished and its news read: by its free finish once the player can reach it, else in its own time
    /// while the screens he opened stand over the city.
    void finishTheHall()
    {
        for (int wait = 0; wait < 200 && !_findDialog("main_level_up_3"); ++wait) {
            if (engine::Node* freeFinish = markedFreeFinish(); freeFinish && isReachable(freeFinish))
                tap(freeFinish);
            advance(5s);
            awaitReplies();
        }
        ASSERT_TRUE(_findDialog("main_level_up_3")) << "the hall never finishes: " << whereItStands();
        tapAtRest("m_pBtnClose");
        awaitDone(5);
    }

    /// Leaves the hero screens with the back key, as a player does.
    void leaveTheHeroScreens()
    {
        for (int back = 0; back < 5 && topHeroScreen(); ++back) {
            pressBack();
            advance(1s);
        }
        ASSERT_EQ(topHeroScreen(), nullptr) << "the back key leaves " << topHeroScreen()->getUIName() << " open";
    }

    /// The hero screens that the player may have left open, top first.
    static IBaseDialog* topHeroScreen()
    {
        for (const char* name : {"e_ui_drow_hero_y", "e_ui_drow_hero_01", "hero_draw", "hero_campsite"})
            if (IBaseDialog* dialog = _findDialog(name))
                return dialog;
        return nullptr;
    }

    /// The control the guide points at, once it and the hole on it have stood still for a few frames and it may be
    /// used; null while there is none.
    engine::Widget* restingFocus()
    {
        engine::Widget* focus = mask() ? mask()->getFocusWidget() : nullptr;
        if (!focus || !mask()->isHoleActive() || !focus->isEnabled() || !isReachable(focus)) {
            m_stillFrames = 0;
            return nullptr;
        }
        const engine::Rect now = onScreen(*focus);
        m_stillFrames = now == m_lastFocus ? m_stillFrames + 1 : 0;
        m_lastFocus = now;
        return m_stillFrames >= 5 ? focus : nullptr;
    }

    /// Taps whatever the guide points at until the tutorial is told done, and with `toItsEnd` until its last step
    /// has run too (the heroes' tutorial is done once its ten draws show); fails where the guide waits longer than
    /// `patience` with nothing to tap, as a step that waits for the game's own time may.
    void followTheGuide(int tutorial, Seconds patience = 20s, bool toItsEnd = false)
    {
        const auto through = [&] {
            return runner().isTutorialDone(tutorial) &&
                   (!toItsEnd || runner().getCurrentId() != tutorial || !runner().isInAnyTutorial());
        };
        Seconds idle{0};
        while (!through()) {
            engine::Widget* focus = nullptr;
            if (stepUntil([&] { return through() || (focus = restingFocus()); }, 1s)) {
                if (focus) {
                    tapAt(middleOf(*focus));
                    advance(1s);
                    awaitReplies();
                    idle = Seconds(0);
                }
                continue;
            }
            // A new hero's show, which may come over the guided control, waits for taps of its own.
            if (_findDialog("e_ui_drow_hero_y"))
                tapAt(mask() && mask()->getFocusWidget() ? middleOf(*mask()->getFocusWidget())
                                                         : engine::Vec2{384, 683});
            idle += 1s;
            ASSERT_LT(idle, patience) << "tutorial " << tutorial << " waits with nothing to tap: " << whereItStands();
        }
        awaitDone(tutorial);
    }

    /// The panel of a hero in the open camp.
    static engine::Widget* campPanelOf(int heroId)
    {
        engine::Widget* found = nullptr;
        if (HeroCampsite* camp = HeroCampsite::_getDialog())
            camp->getWidgetAsync("hero/" + std::to_string(heroId) + "/m_pPanelHero",
                                 [&found](engine::Widget* panel) { found = panel; });
        return found;
    }

    static bool owns(int heroId)
    {
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
        return hero && hero->isOwned;
    }

    engine::Rect m_lastFocus;
    int m_stillFrames = 0;
};

/// What the player does during the hall's wait, before the heroes' guide begins.
struct EarlyAct {
    const char* name;
    void (*act)(EarlyPlayer&);
    /// What he does once the guide has begun, before it points at anything he can see.
    void (*asTheGuideBegins)(EarlyPlayer&) = nullptr;
};

struct TutorialEarlyTap : EarlyPlayer, testing::WithParamInterface<EarlyAct> {};

TEST_P(TutorialEarlyTap, TheHeroesGuideLeadsToItsEndAfterThePlayer)
{
    enterTheHallsWait();
    if (HasFatalFailure())
        return;
    GetParam().act(*this);
    if (HasFatalFailure())
        return;
    shot(std::string("tutorial-early-") + GetParam().name);
    finishTheHall();
    if (HasFatalFailure())
        return;
    if (GetParam().asTheGuideBegins)
        GetParam().asTheGuideBegins(*this);
    advance(2s);
    shot(std::string("tutorial-early-") + GetParam().name + "-guided");
    followTheGuide(6, 20s, true);
    EXPECT_TRUE(owns(kCalledIn));
    EXPECT_FALSE(_findDialog("hero_campsite"));
    EXPECT_FALSE(_findDialog("hero_draw"));
}

void openTheCamp(EarlyPlayer& play)
{
    play.tapAtRest("m_pLayerGuest");
    play.advance(1s);
}

const EarlyAct kEarlyActs[] = {
    {"CampOnItsHeroesToCollect",
     [](EarlyPlayer& play) {
         openTheCamp(play);
         play.tapAtRest("m_pPanelSwitching_Open");
         play.advance(1s);
     }},
    {"CampInItsSimpleView",
     [](EarlyPlayer& play) {
         openTheCamp(play);
         play.tapAtRest("m_pBtnSimple");
         play.advance(1s);
     }},
    {"HeroCalledInAsTheGuideBegins",
     [](EarlyPlayer& play) {
         openTheCamp(play);
         play.tapAtRest("m_pBtnSimple");
     },
     [](EarlyPlayer& play) {
         // Back to the view with the Recruit button, unless the guide has brought it, and a tap of his own on it.
         if (HeroCampsite::_getDialog()->getCampsiteType() == HeroCampsiteType::Simple)
             play.tapAtRest("m_pBtnSimple");
         play.advance(1s);
         engine::Widget* panel = EarlyPlayer::campPanelOf(kCalledIn);
         ASSERT_NE(panel, nullptr);
         play.tapAt(EarlyPlayer::middleOf(*panel));
         play.awaitReplies();
         ASSERT_TRUE(EarlyPlayer::owns(kCalledIn));
     }},
    {"HeroCalledIn",
     [](EarlyPlayer& play) {
         openTheCamp(play);
         play.tap(EarlyPlayer::campPanelOf(kCalledIn));
         play.awaitReplies();
         ASSERT_TRUE(EarlyPlayer::owns(kCalledIn));
         play.advance(6s);
     }},
    {"FreeDrawDrawn",
     [](EarlyPlayer& play) {
         play.tapBuilding(sample::kTavernSlot);
         play.tapMenu(BuildingOpearteType::OPERATE_HERO_DRAW);
         play.tapAtRest("m_BtnHero_free_2");
         play.awaitReplies();
         ASSERT_TRUE(play.stepUntil([] { return _findDialog("e_ui_drow_hero_01") != nullptr; }));
         play.advance(8s);
         play.leaveTheHeroScreens();
     }},
};
INSTANTIATE_TEST_SUITE_P(, TutorialEarlyTap, testing::ValuesIn(kEarlyActs), [](auto& info) { return info.param.name; });

/// A guide played past the act that it leads to, when the connection drops: the tutorial starts again from its first
/// step, with that act already done.
struct DroppedAfter {
    const char* name;
    int tutorial;
    void (*play)(EarlyPlayer&);
    /// How long its steps may wait for the game's own time.
    EarlyPlayer::Seconds patience;
};

struct TutorialStartedAgain : EarlyPlayer, testing::WithParamInterface<DroppedAfter> {};

TEST_P(TutorialStartedAgain, LeadsOnFromWhatThePlayerHadDone)
{
    const int tutorial = GetParam().tutorial;
    enterBefore(tutorial);
    GetParam().play(*this);
    if (HasFatalFailure())
        return;
    server.dropConnections();
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(3s);
    awaitReplies();
    ASSERT_TRUE(stepUntil([&] { return runner().getCurrentId() == tutorial; })) << whereItStands();
    advance(2s);
    shot(std::string("tutorial-started-again-") + GetParam().name);
    followTheGuide(tutorial, GetParam().patience);
}

const DroppedAfter kDrops[] = {
    {"TheFarmsBuildBegan", 4, [](EarlyPlayer& play) { play.startTheFarm(); }, 10min},
    {"TheHallsUpgradeBegan", 5, [](EarlyPlayer& play) { play.startTheHallsUpgrade(); }, 20s},
};
INSTANTIATE_TEST_SUITE_P(, TutorialStartedAgain, testing::ValuesIn(kDrops), [](auto& info) { return info.param.name; });

} // namespace
