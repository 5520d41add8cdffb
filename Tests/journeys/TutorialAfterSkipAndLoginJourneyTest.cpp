#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/daily/TaskUI.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "base/CallbackOwner.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace {

/// What a player who has passed the guide over meets afterwards.
struct TutorialAfterASkip : TutorialPlay {
    /// A new player who taps "Skip guide" at the first chance and confirms.
    void skipAtOnce()
    {
        enterAsNewPlayer();
        advance(11s);
        tapBubble();
        skipTheGuide();
        ASSERT_FALSE(mask());
    }

    /// No guide runs and no mask holds the screen.
    static void expectUnguided(const char* where)
    {
        EXPECT_EQ(runner().getCurrentId(), 0) << where << ": " << whereItStands();
        EXPECT_FALSE(mask()) << where;
    }
};

TEST_F(TutorialAfterASkip, TheQuestListAndTheSecondStageAreTheirsWithoutAGuide)
{
    // The first stage won already, so that the second is open.
    player().state<sandbox::Campaign>().attackCounts[10101] = 1;
    player().state<sandbox::Campaign>().stars[10101] = 3;
    skipAtOnce();

    // The quest tip's rewards taken, which brings the Town Hall's quest that the quests' guide points at.
    for (int claimed = 0; claimed < 2 && isShown("m_pBtnDraw"); ++claimed) {
        tap("m_pBtnDraw");
        awaitReplies();
        advance(1s);
    }
    if (!isReachable("m_pBtnGuest")) {
        tap("m_pBtnOptions");
        advance(1s);
    }
    tap("m_pBtnGuest");
    advance(2s);
    ASSERT_TRUE(isOpen<TaskUI>());
    expectUnguided("the quest list");
    shot("tutorial-after-a-skip-quests");
    tapAtRest("m_pBtnClose");
    advance(1s);

    openTheSecondStage();
    advance(2s);
    ASSERT_TRUE(isOpen<CPveHeroExpeditionUI>());
    expectUnguided("the second stage's line-up");
    shot("tutorial-after-a-skip-second-stage");
}

// A player who skipped, on whose device another account then signs in: that account has skipped nothing, and the
// dragon shop's ring, which only a skip brings, does not come to it.
TEST_F(TutorialAfterASkip, AnotherAccountSignedInOnTheDeviceHasSkippedNothing)
{
    skipAtOnce();
    ASSERT_TRUE(runner().isSkipped());

    // The other account has played every guide but the one that comes after a skip.
    std::set<int>& done = server.player(2002).state<sandbox::TutorialsDone>().ids;
    for (int id = 1; id <= 18; ++id)
        done.insert(id);
    host.accountId = "2002";
    logInAgain();
    EXPECT_FALSE(runner().isSkipped());
    closeGreetings();
    constexpr int kDragonShopPlot = 7;
    showSlot(kDragonShopPlot);
    tap("Button_07");
    settle();
    ASSERT_TRUE(_findDialog("building"));
    advance(2s);
    expectUnguided("the dragon shop's plot of another account");
    EXPECT_FALSE(runner().isTutorialDone(19));
}

// A player who skips in the middle of the farm's guide, its chooser open: every bottom button is there, the dragon
// shop's build button is ringed once, and no guide comes back at the next login.
TEST_F(TutorialAfterASkip, ASkipMidwayLeavesEveryButtonAndNoGuideAtTheNextLogin)
{
    enterBefore(4);
    beginPlay(4);
    tapGuided("Button_058");
    ASSERT_TRUE(_findDialog("create_page_building")) << whereItStands();
    advance(11s);
    tapAt({5, 5});
    skipTheGuide();
    if (HasFatalFailure())
        return;
    std::set<int> passedOver;
    for (int id = 4; id <= 18; ++id)
        passedOver.insert(id);
    EXPECT_EQ(reported(1), passedOver);
    const auto expectEveryButton = [](const char* when) {
        for (int id = 0; id <= 8; ++id)
            EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(static_cast<BottomButton>(id))) << when << ": " << id;
    };
    expectEveryButton("after the skip");
    playTutorial19();

    logInAgain();
    advance(5s);
    expectUnguided("after a login");
    expectEveryButton("after a login");
}

// Past the last buttons' guide, a player who opens the second stage before he takes the quest tip's rewards meets the
// stage's guide before the quest tip's and the quest list's, which come before it in the script, and skips it there:
// those two are passed over with it, and neither the rewards, the quest list nor the next login bring a guide.
TEST_F(TutorialAfterASkip, ASkipFromTheSecondStagesGuideMetFirstPassesOverTheQuestsGuidesToo)
{
    enterBefore(16);
    openTheSecondStage();
    ASSERT_EQ(runner().getCurrentId(), 18) << whereItStands();
    advance(11s);
    tapAt({5, 5});
    skipTheGuide();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(reported(1), (std::set<int>{16, 17, 18}));

    closeGreetings();
    for (int claimed = 0; claimed < 2 && isShown("m_pBtnDraw"); ++claimed) {
        tap("m_pBtnDraw");
        awaitReplies();
        advance(1s);
    }
    expectUnguided("the quest tip's rewards taken");
    openTheQuestList();
    advance(2s);
    ASSERT_TRUE(isOpen<TaskUI>());
    expectUnguided("the quest list");

    logInAgain();
    advance(5s);
    expectUnguided("after a login");
}

using TutorialAtLogin = TutorialPlay;

TEST_F(TutorialAtLogin, TheDoneTutorialsComeBeforeTheEndOfThePlayersState)
{
    // Were the list to come after the state's end, the tutorials would start before the game knew them done.
    finishOnServer(3);
    CallbackOwner owner;
    std::vector<uint16_t> heard;
    MessageSubject& hub = *MessageSubject::singleton();
    hub.registerListener<CMSG_SYN_ALL_COMPLETE_GUIDE>(&owner, [&](const auto&) { heard.push_back(721); });
    hub.registerListener<CMSG_USERINFO_RETURN>(&owner, [&](const auto&) { heard.push_back(34); });
    enterAsNewPlayer();
    logInAgain();
    hub.unregisterListener(&owner);
    EXPECT_THAT(heard, testing::ElementsAre(721, 34, 721, 34));
    EXPECT_EQ(runner().getCurrentId(), 4) << "the tutorials done are not played again";
}

} // namespace
