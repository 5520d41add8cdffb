#include "Tests/support/game/MailJourney.h"
#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/mail/CMailAllUI.h"
#include "UI/pve/CBanditFight.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

/// The hunt's mail read while the guide that brings the mail button leaves the mailbox to the player.
struct TutorialHuntVideo : MailJourneyOf<TutorialPlay> {};

} // namespace

// Entering the video closes the mailbox, which ends the mail's guide; the bag's guide begins then and points at the
// main screen that the video hides. Its mask leaves the video's result to the player's taps, and Done leads home.
TEST_F(TutorialHuntVideo, AHuntReplayedFromTheGuidedMailboxEndsInAResultWhoseDoneLeadsToTheCity)
{
    enterBefore(11);
    beginPlay(11);
    tapGuided("m_pLayerMail");
    ASSERT_TRUE(isOpen<CMailAllUI>());
    const int row = groupRow(MailType::MonsterReport);
    ASSERT_GE(row, 0);
    tapRow(0, row);
    tapRow(1, 0);
    ASSERT_EQ(mailbox().getCurLevel(), 2);
    countResults();
    tap("Button_3");
    ASSERT_TRUE(playedToTheEnd(1)) << "the video hangs";
    EXPECT_FALSE(isOpen<CMailAllUI>()) << "the video took the screen";
    EXPECT_TRUE(runner().isTutorialDone(11)) << "closing the mailbox ends its guide";
    EXPECT_EQ(reported(0).count(11), 1U);
    // Ended by its dialog's closing, as a skip ends one, the guide is told to the server alone: the social network's
    // analytics hear of guides that play to their end.
    const std::vector<std::string> told = host.argumentsOf("CompletedTutorial");
    EXPECT_EQ(std::ranges::count(told, "11"), 0);
    ASSERT_TRUE(isOpen<CBanditFight>());
    advance(6s);
    shot("tutorial-hunt-video-result");

    // A touch as the screen dispatches it: the check of a plain tap counts the bag guide's mask as covering the button.
    engine::Node* const done = findControl("m_pButton_2");
    ASSERT_NE(done, nullptr);
    tapScreen(middleOf(*done));
    advance(3s);
    EXPECT_FALSE(isOpen<CBanditFight>());
    EXPECT_EQ(video()->getBattle(), nullptr) << "done leaves the playback";
    ASSERT_NE(CMainUI::_getDialog(), nullptr);
    EXPECT_TRUE(CMainUI::_getDialog()->isVisible()) << "the city's main screen is back";
    EXPECT_FALSE(isOpen<CMailAllUI>());
    // The bag's guide, begun under the video, goes on on the screen it points into.
    EXPECT_EQ(runner().getCurrentId(), 14);
    shot("tutorial-hunt-video-after-done");
    tapGuided("m_pLayerBag");
    EXPECT_TRUE(_findDialog("bag"));
}
