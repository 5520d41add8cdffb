#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "net/messages/tutorial.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

namespace {

using namespace std::chrono_literals;

/// A player of the sample script who has finished the tutorials before the one a test plays.
struct TutorialScriptLate : Journey {
    void enterWithDone(int last)
    {
        for (int id = 1; id <= last; ++id)
            player().state<sandbox::TutorialsDone>().ids.insert(id);
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        logIn();
        advance(2s);
    }
    static CTutorialManager& runner() { return *CTutorialManager::singleton(); }

    /// The mask's hole lies on the control that it holds, which has the name.
    testing::AssertionResult holeOn(std::string_view name)
    {
        if (!s_tutorialUI || !s_tutorialUI->getFocusWidget())
            return testing::AssertionFailure() << "no control is focused, " << name << " was expected";
        engine::Widget* focused = s_tutorialUI->getFocusWidget();
        if (focused->getName() != name)
            return testing::AssertionFailure() << "the hole is on " << focused->getName() << ", not " << name;
        if (!standsInside(onScreen(*focused), s_tutorialUI->getFocusRect()))
            return testing::AssertionFailure() << "the hole is beside " << name;
        return testing::AssertionSuccess();
    }
    /// A tap far from the hole is swallowed and flashes the mask; nothing else happens.
    testing::AssertionResult wrongTapFlashes()
    {
        const engine::Rect hole = s_tutorialUI->getFocusRect();
        const engine::Size screen = engine::winSize();
        const float y = hole.center().y > screen.height / 2 ? screen.height * 0.15F : screen.height * 0.85F;
        const size_t sent = server.count<CMSG_COMPLETE_GUIDE_REQUEST>();
        tapAt({screen.width / 2, y});
        step(2);
        engine::Node* piece = s_tutorialUI ? s_tutorialUI->getMaskPieces()[0] : nullptr;
        const bool flashed = piece && piece->isVisible() && piece->getNumberOfRunningActions() > 0;
        advance(1s);
        awaitReplies();
        if (!flashed)
            return testing::AssertionFailure() << "the mask did not flash";
        if (server.count<CMSG_COMPLETE_GUIDE_REQUEST>() != sent)
            return testing::AssertionFailure() << "a tutorial ended on a wrong tap";
        return testing::AssertionSuccess();
    }
    /// What the server was told of the tutorial, 0 finished, 1 passed over, -1 nothing.
    int reported(int id)
    {
        int how = -1;
        for (const CMSG_COMPLETE_GUIDE_REQUEST& done : server.all<CMSG_COMPLETE_GUIDE_REQUEST>())
            if (done.guideId == id)
                how = done.isSkip;
        return how;
    }
};

TEST_F(TutorialScriptLate, TheHuntsMailBringsTheMailButtonAndEndsWhenTheMailboxCloses)
{
    enterWithDone(10);
    ASSERT_EQ(runner().getCurrentId(), 11);
    EXPECT_TRUE(CMainUI::_getDialog()->hasBottomButton(BottomButton::Mail));
    ASSERT_TRUE(holeOn("m_pLayerMail"));
    shot("tutorial-11-mail-button");
    EXPECT_TRUE(wrongTapFlashes());
    EXPECT_FALSE(_findDialog("mail"));

    tap("m_pLayerMail");
    advance(1s);
    ASSERT_TRUE(_findDialog("mail"));
    shot("tutorial-11-mailbox");
    awaitReplies();
    EXPECT_EQ(reported(11), -1) << "the guide stays while the mailbox is open";

    EXPECT_FALSE(s_tutorialUI) << "the mailbox is the player's to read";
    tap("m_pBtnClose");
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(_findDialog("mail"));
    EXPECT_EQ(reported(11), 0);
    EXPECT_TRUE(runner().isTutorialDone(11));
}

} // namespace
