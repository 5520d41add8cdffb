#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMainUI.h"
#include "app/logic/CGameLogic.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"

namespace {

using TutorialJourney = Journey;

TEST_F(TutorialJourney, WithTheTutorialOffEachTutorialIsReportedPassedOver)
{
    enterCity();
    ASSERT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 1);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 1);
}

TEST_F(TutorialJourney, AFinishedTutorialIsToldToTheServerAndNotPlayedAgain)
{
    setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
    enterCity();
    ASSERT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().guideId, 1);
    EXPECT_EQ(server.last<CMSG_COMPLETE_GUIDE_REQUEST>().isSkip, 0);
    EXPECT_TRUE(player().state<sandbox::TutorialsDone>().ids.contains(1));
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Tasks));

    // The server's list of done tutorials comes before the end of the state, so the next load knows it in time.
    CGameLogic::singleton()->reloadGame();
    logIn();
    advance(2s);
    EXPECT_EQ(server.count<CMSG_COMPLETE_GUIDE_REQUEST>(), 1U);
    EXPECT_TRUE(CTutorialManager::singleton()->isTutorialDone(1));
    EXPECT_FALSE(CTutorialManager::singleton()->isInAnyTutorial());
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Tasks));
}

} // namespace
