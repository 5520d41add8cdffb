// The sample script's later tutorials, played as a player meets them: the hunt's mail, the league, the bag, the
// quests and the guides that wait for a screen of their own.

#include "Tests/support/game/TutorialPlay.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "data/league/LeagueDataManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

void TutorialPlay::playTutorial11()
{
    beginPlay(11);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Mail));
    shot("tutorial-11-mail-button");
    tapGuided("m_pLayerMail");
    ASSERT_TRUE(_findDialog("mail"));
    // The mailbox is the player's to read; closing it ends the guide.
    EXPECT_FALSE(mask());
    shot("tutorial-11-mailbox");
    awaitReplies();
    EXPECT_FALSE(runner().isTutorialDone(11));
    tap("m_pBtnClose");
    advance(1s);
    EXPECT_FALSE(_findDialog("mail"));
    endPlay(11);
}

void TutorialPlay::playTutorial12()
{
    beginPlay(12);
    ASSERT_FALSE(LeagueDataManager::singleton()->isSelfInLeague()) << "the guide is for a player without a league";
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::League));
    tapGuided("m_pLayerUnion");
    ASSERT_TRUE(_findDialog("alliance_create_1"));
    // The row of the first league that takes a player at once, once the list has come.
    tapGuided("m_pLayer");
    ASSERT_TRUE(_findDialog("alliance_information"));
    EXPECT_FALSE(mask()) << "the league's page is the player's to read";
    shot("tutorial-12-league-page");
    EXPECT_FALSE(runner().isTutorialDone(12));
    tap("m_pBtnApplication");
    awaitReplies();
    advance(1s);
    EXPECT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    endPlay(12);
}
