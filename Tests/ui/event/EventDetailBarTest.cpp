/*
 * Checks the score bar of an event's detail and the target boxes along it. Each test dispatches a
 * reply with a score and its targets, then builds an introduction cell that reads them, and looks
 * at box positions, segment fills, greying and the bar's percent. The reply has to come before the
 * cell is filled, because boxes keep the state they were made with until they are tapped.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Tests/support/game/UiTest.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "net/MessageSubject.h"
#include "net/messages/activity.h"
#include "render/ShaderMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// The introduction cell of an event's detail, its bar and the score-target boxes along it, fed by a detail reply.
struct EventDetailBar : UiTest {
    // May be called again within a test to move the score under a cell that already exists. The
    // manager is touched first so that it exists when the reply is dispatched.
    static void standAt(uint64_t score, const std::vector<uint32_t>& marks)
    {
        CActivityManager::singleton();
        CMSG_SYNC_CYCLE_ACTION reply;
        reply.actionId = 1;
        reply.score = score;
        for (const uint32_t mark : marks)
            reply.markAwards.push_back({mark, {{1001, 1}}});
        MessageSubject::singleton()->dispatch(reply.toFrame().data());
    }
    // Needs a prior standAt. The cell is added to the scene before it is filled, and the scene is
    // left to settle before anything is read.
    ActivityDetailCellUI& intro()
    {
        auto* cell = ActivityDetailCellUI::createCell();
        scene()->addChild(cell);
        cell->initData();
        settle();
        return *cell;
    }
    /// The boxes in the order they were added: the targets first, the unlabelled origin last.
    static std::vector<ActivityLoadingBarBoxCell*> boxes(ActivityDetailCellUI& cell)
    {
        std::vector<ActivityLoadingBarBoxCell*> found;
        // The panel may hold other children, so the cast keeps only the boxes.
        for (engine::Node* child : cell.findDescendant("m_pPanelBox")->getChildren())
            if (auto* box = dynamic_cast<ActivityLoadingBarBoxCell*>(child))
                found.push_back(box);
        return found;
    }
    static float barPercent(ActivityDetailCellUI& cell)
    {
        return dynamic_cast<engine::LoadingBar*>(cell.findDescendant("m_pLoadingBarBar"))->getPercent();
    }
    static bool grey(ActivityLoadingBarBoxCell* box)
    {
        return ShaderMgr::singleton()->isGray(box->findDescendant("Image_6"));
    }
};

TEST_F(EventDetailBar, BoxesStandAlongTheBarByTargetAndTheBarFillsAsTheScorePassesThem)
{
    standAt(2'500, {3'000, 2'000, 1'000});
    ActivityDetailCellUI& cell = intro();
    const std::vector<ActivityLoadingBarBoxCell*> shown = boxes(cell);
    ASSERT_EQ(shown.size(), 4U);
    const engine::Size panel = cell.findDescendant("m_pPanelBox")->getContentSize();
    const float barWidth = cell.findDescendant("m_pLoadingBarBar")->getContentSize().width;
    ASSERT_GT(panel.width, 0);

    // Each box stands at its target's share of the highest one: 2,000 of 3,000 is two thirds of
    // the panel's width. The order follows the marks as sent, highest first, with the origin at 0
    // last.
    const float xs[] = {panel.width, panel.width * 2 / 3, panel.width / 3, 0};
    // A box's fill covers only the stretch from the target below it to its own: (2,500 - 2,000) /
    // (3,000 - 2,000) = 0.5 for the first, and full for those already passed.
    const float fills[] = {0.5f, 1, 1, 1};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i]->getPositionX(), xs[i]) << "box " << i;
        EXPECT_FLOAT_EQ(shown[i]->getPositionY(), panel.height / 2) << "box " << i;
        EXPECT_FLOAT_EQ(shown[i]->getPercent(), fills[i]) << "box " << i;
    }
    EXPECT_TRUE(grey(shown[0])) << "3,000 is not reached";
    EXPECT_FALSE(grey(shown[1]));
    EXPECT_FALSE(grey(shown[2]));
    EXPECT_EQ(textOf(shown[0]->findDescendant("Text_1")), tableText("activity_act_acttarget", "3.0K").AsStdString());
    EXPECT_FALSE(shown[3]->findDescendant("Image_6")->isVisible()) << "the origin shows no box";
    EXPECT_FALSE(shown[3]->findDescendant("Text_1")->isVisible());

    // The boxes spread over the panel, not the whole bar, so the fill must skip the margin at
    // either end to meet them. With a bar of 100 and a panel of 80 the margin would be 10, and
    // 2,500 of 3,000 would show 10 + 80 * 5 / 6, about 76.7 percent.
    const float margin = (barWidth - panel.width) / 2;
    const float start = margin / barWidth * 100;
    const float span = (barWidth - 2 * margin) / barWidth * 100;
    EXPECT_NEAR(barPercent(cell), start + span * 2.5f / 3, 0.01);
}

TEST_F(EventDetailBar, TheBarIsFullPastEveryTargetEmptyAtNoScoreAndBoxlessWithoutTargets)
{
    struct Case {
        uint64_t score;
        std::vector<uint32_t> marks;
        size_t boxes;
        float percent;
    };
    // The two ends do not stop at the margins: a score past the top target fills the bar to 100,
    // and a score of 0 leaves it at 0 instead of at the left margin.
    for (const Case& c : {Case{9'000, {3'000, 2'000, 1'000}, 4, 100}, Case{0, {3'000, 2'000, 1'000}, 4, 0}}) {
        standAt(c.score, c.marks);
        ActivityDetailCellUI& cell = intro();
        EXPECT_EQ(boxes(cell).size(), c.boxes) << c.score;
        EXPECT_FLOAT_EQ(barPercent(cell), c.percent) << c.score;
    }
    // A first mark of 0 counts as having no targets, even with 500 after it.
    for (const std::vector<uint32_t>& marks : {std::vector<uint32_t>{}, std::vector<uint32_t>{0, 500}}) {
        standAt(300, marks);
        auto* cell = ActivityDetailCellUI::createCell();
        scene()->addChild(cell);
        // Read before the fill, which is why intro() is not used here: it would fill the cell at
        // once.
        const float before = barPercent(*cell);
        cell->initData();
        EXPECT_TRUE(boxes(*cell).empty()) << marks.size() << " marks";
        EXPECT_FLOAT_EQ(barPercent(*cell), before) << "the bar stays as the layout has it";
    }
}

TEST_F(EventDetailBar, ATapOnABoxTellsHowFarTheScoreIsFromItsTargetByTheScoreNow)
{
    standAt(2'500, {3'000, 2'000, 1'000});
    ActivityDetailCellUI& cell = intro();
    std::vector<ActivityLoadingBarBoxCell*> shown = boxes(cell);
    ASSERT_EQ(shown.size(), 4U);

    shown[0]->onClickBox();
    EXPECT_EQ(shown[0]->getTipText(), tableText("activity_act_reward_no", 3'000, 2'500, 500));
    EXPECT_TRUE(isOpen<CSystemTip>());
    // The origin's target of 0 is reached by any score, so it gives the reached text, which
    // carries no remaining amount.
    shown[3]->onClickBox();
    EXPECT_EQ(shown[3]->getTipText(), tableText("activity_act_reward_ok", 0, 2'500)) << "the origin is target 0";

    // The score falls under a box that was reached when it was made: its tap greys it.
    standAt(1'500, {3'000, 2'000, 1'000});
    // The new reply alone does not restyle existing boxes; the tap below does, from the current
    // score: 2,000 - 1,500 leaves 500 to go.
    ASSERT_FALSE(grey(shown[1]));
    shown[1]->onClickBox();
    EXPECT_TRUE(grey(shown[1]));
    EXPECT_EQ(shown[1]->getTipText(), tableText("activity_act_reward_no", 2'000, 1'500, 500));
    EXPECT_FLOAT_EQ(shown[1]->getPercent(), 1) << "its segment keeps the score it was made with";
}

} // namespace
