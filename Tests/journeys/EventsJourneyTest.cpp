/*
 * Plays the event list and the dialogs it opens as a player would, tapping widgets by name and
 * comparing the screen with the client's managers, its tables and the messages the server
 * received. SetUp brings each test into the city with an empty record of received messages, so
 * message counts cover the test's own taps. A typical path opens the list, scrolls a row into
 * view, taps it, waits for the server's replies, lets the screen settle and then reads the dialog.
 * Tests change state by setting the sandbox player's attributes, pushing a message to the client
 * or moving time on. The managers are singletons shared by dialogs and checks, so a value needed
 * for comparison is read before the tap that changes it.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Newcomers.h"
#include "Tests/support/game/Journey.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieActiveCellSignNormal.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/event/NewBieFlowerUI.h"
#include "UI/event/NewBieInvestUI.h"
#include "UI/event/NewBieSignUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/help/CHelpUI.h"
#include "app/logic/CGameLogic.h"
#include "base/SSTimer.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/quest/QuestConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/activity.h"
#include "net/messages/newbie.h"
#include "net/messages/quest.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The sample event that the tests tap. Its cycle is running, so its detail counts down until a
// test sets its cycle lengths to 0.
constexpr int kOpenEvent = 1;

/// A newcomer reward row as shown: what it asks, whether it offers its claim, whether it reads as collected.
struct RewardRow {
    // The row's text as the player reads it; the investment test joins two labels, as in "Town
    // hall level 3, Pays 600 gold".
    std::string need;
    // Both false means a reward whose condition is not met yet; the expected rows hold no case
    // with both true.
    bool claim, collected;
    // Lets whole vectors of rows be compared in one expectation, which checks their order as well.
    bool operator==(const RewardRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewardRow. A claimable row prints as "Buy 1,000 gold claim".
void PrintTo(const RewardRow& row, std::ostream* out)
{
    *out << row.need << (row.claim ? " claim" : "") << (row.collected ? " collected" : "");
}

/// The event list and what it opens, reached from the main screen's event button.
struct Events : Journey {
    // The record is cleared last, so that messages sent while entering the city do not count in a
    // test that expects exactly one request.
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    // An ASSERT returns from the function it stands in, so a failure here ends this helper and not
    // the test. The helper has to return void for the same reason.
    void openList()
    {
        tap("m_pLayerBtn_Activity");
        settle();
        ASSERT_TRUE(isOpen<ActivityUI>());
    }
    // Needs the event list to be open, since the dialog pointer is dereferenced unchecked. The
    // dialog is looked up on each call, so no reference outlives a closed one.
    static engine::ListView& list() { return *ActivityUI::_getDialog()->getList(); }
    /// The picture of an event's row, which opens it.
    static engine::Node* eventPicture(int actionId)
    {
        // The list mixes event rows and newcomer rows; the cast leaves out the other kind, and an
        // id without a row gives null.
        for (const auto& item : list().getItems()) {
            if (auto* row = dynamic_cast<ActivityInfoCellUI*>(item.get()); row && row->getActionId() == actionId)
                return row->findWidget("m_pImagePic");
        }
        return nullptr;
    }
    // The counterpart of eventPicture for newcomer rows, which are told apart by type and name
    // their picture differently.
    static engine::Node* newcomerPicture(int type)
    {
        for (const auto& item : list().getItems()) {
            if (auto* row = dynamic_cast<NewBieActiveCellSignNormal*>(item.get()); row && row->getType() == type)
                return row->findWidget("m_pimg_activity_icon");
        }
        return nullptr;
    }
    // Goes from the main screen to a newcomer event's dialog. It does not check which dialog came
    // up, so callers assert the one they expect before using it.
    void openNewcomer(int type)
    {
        openList();
        engine::Node* picture = newcomerPicture(type);
        ASSERT_NE(picture, nullptr) << "no row of newcomer type " << type;
        // The row may lie outside the visible part of the list, where a tap on its picture would
        // not reach it.
        showInList(picture);
        tap(picture);
        awaitReplies();
        settle();
    }
    // Accepts a node at any depth inside a row. The list knows the index of its own items only, so
    // the search climbs the parents until one of them is an item.
    void showInList(engine::Node* node)
    {
        for (engine::Node* item = node; item; item = item->getParent()) {
            // A negative index means the node is not an item itself. If no ancestor is one either,
            // nothing scrolls and the screen just settles.
            if (const int index = list().getIndex(item); index >= 0) {
                list().scrollToItem(index);
                break;
            }
        }
        settle();
    }
};

} // namespace

// Walks the rows once, gathering their ids for the order check and checking the time text of those
// that run in a cycle.
TEST_F(Events, TheListShowsEveryEventByPriorityWithItsTime)
{
    openList();
    EXPECT_GT(list().getItemCount(), 3);
    EXPECT_EQ(cutTexts(list()), std::vector<std::string>{}) << "every description is read whole";

    // One row per entry of the event order, lowest priority first; a cycle event's time counts to its next change.
    constexpr int kLeagueWarRow = 51;
    std::vector<int> shown;
    int timed = 0;
    for (const auto& item : list().getItems()) {
        if (auto* row = dynamic_cast<ActivityInfoCellUI*>(item.get())) {
            // The row with action id -2 stands in the event order under the entry id 51, so it is
            // translated before the two lists are compared.
            shown.push_back(row->getActionId() == -2 ? kLeagueWarRow : row->getActionId());
            // Rows with a negative id count for the order but are left out of the time check,
            // which looks the action up by its id.
            if (row->getActionId() < 0)
                continue;
            const SActionInfo& action = CActivityManager::singleton()->getActionInfoByActionID(row->getActionId());
            // The phase is worked out from the server's time at this moment, so the check holds
            // whether the sample event is open or resting.
            const auto phase = CActivityManager::phaseOf(action, SSTimer::getServerTime()).kind;
            const std::string time = textOf(row->findWidget("m_pTextTimetxt"));
            // Counts open and waiting cycles alike; an event without a cycle adds nothing.
            timed += phase == CActivityManager::Phase::NoCycle ? 0 : 1;
            if (phase == CActivityManager::Phase::Open) {
                // Searching backwards from position 0 can match at the very start only, so this
                // tests for a prefix: 0 when the text begins with it, npos otherwise.
                EXPECT_EQ(time.rfind("Ends in ", 0), 0U) << "event " << row->getActionId() << ": " << time;
            } else if (phase != CActivityManager::Phase::NoCycle) {
                EXPECT_EQ(time.rfind("Opens in ", 0), 0U) << "event " << row->getActionId() << ": " << time;
            }
        } else if (auto* newcomer = dynamic_cast<NewBieActiveCellSignNormal*>(item.get())) {
            // A newcomer row's type is also its id in the event order, so it needs no translation.
            shown.push_back(newcomer->getType());
        }
    }
    // Equal vectors show that no row is missing, doubled or out of place, which a comparison of
    // counts would not.
    std::vector<int> order;
    for (const auto& [priority, entry] : CActivityManager::singleton()->getActionInfo())
        order.push_back(entry.id);
    EXPECT_EQ(shown, order);
    // Guards the loop above: without cycle events its time checks would pass without having run.
    EXPECT_GE(timed, 2) << "the sample runs cycle events";
    shot("event-list");
}

// A row opens from wherever the player taps it, its name as its picture: what its picture opens, the newcomer's own
// dialog or the event's detail. Its help button still opens the help alone.
TEST_F(Events, ARowOpensFromATapOnItsNameAsOnItsPicture)
{
    openList();
    engine::Node* picture = eventPicture(kOpenEvent);
    ASSERT_NE(picture, nullptr);
    // The picture may sit deeper than one level below its row, so the loop climbs until the cast
    // succeeds or the parents run out.
    auto* row = dynamic_cast<ActivityInfoCellUI*>(picture->getParent());
    for (engine::Node* up = picture; up && !row; up = up->getParent())
        row = dynamic_cast<ActivityInfoCellUI*>(up);
    ASSERT_NE(row, nullptr);
    showInList(picture);
    // The help comes first, while no detail has been opened, so an open detail afterwards could
    // only come from this tap.
    tap(row->findWidget("m_pBtnActivityHelp"));
    settle();
    EXPECT_TRUE(isOpen<CHelpUI>());
    EXPECT_FALSE(isOpen<ActivityRandDetailUI>()) << "the help button opened the event too";
    // The help has to be gone before the next tap, which is meant for the list beneath it.
    CHelpUI::closeUI();
    advance(1s);
    tap(row->findWidget("m_pTextActname"));
    awaitReplies();
    settle();
    // Counted since SetUp, so a single query shows two things: the help button sent none and the
    // tap on the name sent one.
    ASSERT_EQ(server.count<CMSG_QUERY_CYCLE_ACTION>(), 1U);
    EXPECT_EQ(server.last<CMSG_QUERY_CYCLE_ACTION>().actionId, static_cast<uint32_t>(kOpenEvent));
    EXPECT_TRUE(isOpen<ActivityRandDetailUI>()) << "a tap on the event's name opens nothing";
    // Uncovers the list again for the newcomer row.
    ActivityRandDetailUI::closeUI();
    advance(1s);

    engine::Node* sign = newcomerPicture(NewBieActiveCellSignNormal::NewcomerSign);
    ASSERT_NE(sign, nullptr);
    showInList(sign);
    // The same climb as for the event row, from the picture up to the row that holds it.
    auto* newcomer = dynamic_cast<NewBieActiveCellSignNormal*>(sign->getParent());
    for (engine::Node* up = sign; up && !newcomer; up = up->getParent())
        newcomer = dynamic_cast<NewBieActiveCellSignNormal*>(up);
    ASSERT_NE(newcomer, nullptr);
    const engine::Rect box = onScreen(*newcomer);
    // Aims 24 units inside the right edge at half height, away from the picture. A row spanning x
    // from 0 to 600 would be tapped at 576.
    tapAt({box.maxX() - 24, box.center().y});
    awaitReplies();
    settle();
    EXPECT_TRUE(isOpen<NewBieSignUI>()) << "a tap at the newcomer row's end opens nothing";
}

// Steps through the detail's tabs in turn. The reward tab is followed frame by frame, because its
// list is filled over several frames and not at once.
TEST_F(Events, ACycleEventShowsItsStandingAndFillsItsRewardsAnAwardAFrame)
{
    openList();
    engine::Node* picture = eventPicture(kOpenEvent);
    ASSERT_NE(picture, nullptr);
    showInList(picture);
    tap(picture);
    awaitReplies();
    settle();
    EXPECT_EQ(server.last<CMSG_QUERY_CYCLE_ACTION>().actionId, static_cast<uint32_t>(kOpenEvent));
    ASSERT_TRUE(isOpen<ActivityRandDetailUI>());
    EXPECT_TRUE(isShown("m_pTextTimenum")) << "the open event counts down to its end";
    shot("event-detail-tasks");

    tap("m_pButton_Reward_1");
    ActivityRandDetailUI& detail = *ActivityRandDetailUI::_getDialog();
    // Read up front, as it bounds the number of frames the list may take to fill.
    const size_t awards = CActivityManager::singleton()->getMarkAwardInfo().size();
    // Single frames instead of settle, so that the growth from one frame to the next can be
    // measured.
    step();
    const size_t afterOne = detail.rewardRowCount(1);
    EXPECT_GT(afterOne, 0U);
    step();
    EXPECT_GT(detail.rewardRowCount(1), afterOne) << "one award a frame";
    // Two frames beyond one for each award. With 5 awards this runs 7 more frames on top of the
    // two above, which is enough for the list to report itself done.
    step(static_cast<int>(awards) + 2);
    EXPECT_TRUE(detail.isMarkDone());
    settle();
    shot("event-detail-marks");

    tap("m_pButton_Reward_2");
    step(10);
    settle();
    EXPECT_TRUE(detail.isRankDone());
    shot("event-detail-ranks");

    tap("m_pButton_Info");
    settle();
    tap("Image_14");
    settle();
    EXPECT_TRUE(isOpen<CHelpUI>());
    shot("event-task-help");
}

// Takes the cycle away from the event that otherwise counts down, so that a missing countdown can
// be put down to the missing cycle.
TEST_F(Events, AnEventWithoutACycleShowsNoCountdownButEverythingElse)
{
    CMSG_SYNC_CYCLE_ACTION_ID list;
    // The message carries a copy of the actions the client already holds, so the open event is the
    // one entry that differs.
    for (const auto& [id, action] : CActivityManager::singleton()->getActions())
        list.actions.push_back(action);
    for (SActionInfo& action : list.actions) {
        // With both lengths at 0 there is no change to count towards, and the detail has to hide
        // its countdown.
        if (action.actionId == kOpenEvent)
            action.openSeconds = action.restSeconds = 0;
    }
    // Pushed before the list is opened, so that the row and the detail are built from the changed
    // action.
    push(list);
    openList();
    engine::Node* picture = eventPicture(kOpenEvent);
    ASSERT_NE(picture, nullptr);
    showInList(picture);
    tap(picture);
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<ActivityRandDetailUI>());
    // The caption, the number and the panel are checked one by one; a caption left without its
    // number would fail here.
    for (const char* countdown : {"Text_3", "m_pTextTimenum", "m_pPanelTime"})
        EXPECT_FALSE(isShown(countdown)) << countdown;
    EXPECT_TRUE(isShown("m_pTextMyrank")) << "the standing";
    shot("event-detail-no-cycle");

    tap("m_pButton_Reward_1");
    // One frame for each award and two to spare, as the list adds an award a frame.
    step(static_cast<int>(CActivityManager::singleton()->getMarkAwardInfo().size()) + 2);
    EXPECT_TRUE(ActivityRandDetailUI::_getDialog()->isMarkDone()) << "the tabs answer and their lists fill";
}

// Changes the order of the rows by hand, so that a rebuild can be seen happening, and compares
// widget addresses to tell reused rows from new ones.
TEST_F(Events, TheListIsBuiltAgainOnceAtTheFramesEndAndANewcomerRowIsFilledAgainInItsPlace)
{
    openList();
    // Collects addresses and not contents: two equal results mean the very same widgets in the
    // same order.
    const auto rows = [] {
        std::vector<const engine::Node*> shown;
        for (const auto& item : list().getItems())
            shown.push_back(item.get());
        return shown;
    };
    // Kept across the rebuild, to check later that this very row is still in the list and has been
    // filled again.
    const NewBieActiveCellSignNormal* flowers = nullptr;
    for (const auto& item : list().getItems()) {
        if (auto* row = dynamic_cast<NewBieActiveCellSignNormal*>(item.get());
            row && row->getType() == NewBieActiveCellSignNormal::Flowers)
            flowers = row;
    }
    ASSERT_NE(flowers, nullptr);

    // However often the list is asked for in one frame, it is built again once, when the frame ends, and a row it
    // shows already is filled again in its place.
    const std::vector<const engine::Node*> before = rows();
    // The reference keeps the row alive while it changes its place in the list.
    const engine::Ref<engine::Node> first(list().getItem(0));
    list().insertItem(first.get(), list().getItemCount());
    const std::vector<const engine::Node*> moved = rows();
    // If the order had not changed, finding the old order after the rebuild would prove nothing.
    ASSERT_NE(moved, before);
    // Three requests within one frame; the rows must still stand in the moved order afterwards.
    for (int asked = 0; asked < 3; ++asked)
        ActivityUI::_getDialog()->refreshAllCell();
    EXPECT_EQ(rows(), moved) << "nothing is built before the frame ends";
    // Ends the frame, which is when the requested rebuild takes place.
    step();
    EXPECT_EQ(rows(), before) << "the same rows, each in its place";

    // A newcomer event's message fills its row again, with what it brought, by the next frame.
    CMSG_SYN_NEWBIE_FLOWER given;
    given.today = 1;
    // The stage repeats what the client already has, so the day's count of one flower is the news
    // in this message.
    given.stage = static_cast<uint16_t>(NewBieAcitveManager::singleton()->getFlowerCurrentStage());
    push(given);
    // Checked before the pointer is dereferenced below: the row has to be in the list still, not
    // replaced by a new one.
    ASSERT_GE(list().getIndex(flowers), 0) << "the flowers' row is the one shown before";
    const auto& left = dynamic_cast<const engine::Text&>(*flowers->findWidget("m_pText_activitydes1"));
    // The row tells how many flowers are left today. If the table allows 3 and one is given, the
    // text has to carry 2.
    EXPECT_EQ(left.getString(),
              tableText("activity_main_2_actdes1", CNewBieMainConfig::singleton()->getFlowerCount() - 1).AsStdString());
    EXPECT_EQ(cutTexts(list()), std::vector<std::string>{});
}

// Claims one day through its row and checks the request, the client's count and the button.
TEST_F(Events, TheNewcomerSignInSignsTheNextDay)
{
    // The number of days signed is also the index of the next row, as rows count from 0: after 2
    // signed days, rowAt(2) is the third day.
    const int before = NewBieAcitveManager::singleton()->getCurrentSignCount();
    openNewcomer(NewBieActiveCellSignNormal::NewcomerSign);
    ASSERT_TRUE(isOpen<NewBieSignUI>());
    NewBieSignCell* next = NewBieSignUI::_getDialog()->rowAt(before);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(partsOutside(*next, *next, kCardFrame), std::vector<std::string>{}) << "the day and its button";
    shot("newcomer-sign-in");
    tap(next->findWidget("m_pBtnGo"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_SIGN_REWARD>(), 1U);
    EXPECT_EQ(NewBieAcitveManager::singleton()->getCurrentSignCount(), before + 1);
    // The row pointer taken before the claim is read again, so the row must be updated in place.
    EXPECT_FALSE(next->findWidget("m_pBtnGo")->isVisible()) << "one day a day";
}

TEST_F(Events, TheTopUpTiersShowWhatTheyNeedAndOfferTheirClaimOnceTheSumBoughtReachesThem)
{
    // The sample lord has collected the first tier (100 gold); 1,500 bought while the tiers show reach the second
    // (1,000), not the third.
    openNewcomer(NewBieActiveCellSignNormal::TopUp);
    ASSERT_TRUE(isOpen<NewBieChargeUI>());
    // Set while the dialog is open, so the amount and the claim buttons have to follow the change
    // without reopening it.
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, 1'500);
    awaitReplies();
    settle();
    NewBieChargeUI& dialog = *NewBieChargeUI::_getDialog();
    EXPECT_EQ(textOf("m_pTextGold"), "1,500 gold");
    // Reads the widgets afresh on each call, so the same lambda serves before and after the claim.
    const auto rows = [&dialog] {
        std::vector<RewardRow> shown;
        for (int i = 0; i < static_cast<int>(dialog.getOrder().size()); ++i) {
            const NewBieChargeCell* row = dialog.rowAt(i);
            // A missing row ends the reading; the shorter result then fails the comparison instead
            // of dereferencing null.
            if (!row)
                break;
            // A row counts as collected only if its label is visible, reads "Collected" and the
            // m_pReceive widget is hidden.
            shown.push_back({textOf(row->findDescendant("m_pTextAccumulation_gold")),
                             row->findDescendant("m_pBtnGo")->isVisible(),
                             row->findDescendant("m_pTextReceived")->isVisible() &&
                                 textOf(row->findDescendant("m_pTextReceived")) == "Collected" &&
                                 !row->findDescendant("m_pReceive")->isVisible()});
        }
        return shown;
    };
    // Tiers 2 and 3 are still to collect and come in order of id; tier 1 is collected and goes
    // behind them.
    EXPECT_EQ(dialog.getOrder(), (std::vector<int>{2, 3, 1})) << "those still to collect first, each group by id";
    EXPECT_EQ(rows(),
              (std::vector<RewardRow>{
                  {"Buy 1,000 gold", true, false}, {"Buy 5,000 gold", false, false}, {"Buy 100 gold", false, true}}));
    shot("newcomer-top-up");

    // Row 0 belongs to the first id of the order, tier 2, which the request below has to name.
    tap(dialog.rowAt(0)->findDescendant("m_pBtnGo"));
    awaitReplies();
    settle();
    EXPECT_EQ(server.last<CMSG_REQ_NEWBIE_CHARGE_REWARD>().tierId, 2);
    // Tier 2 joins the collected group, which is sorted by id as well, so it lands behind tier 1
    // and tier 3 moves to the front.
    EXPECT_EQ(dialog.getOrder(), (std::vector<int>{3, 1, 2}));
    // No row offers a claim now: 1,500 is short of 5,000 and the other two tiers are collected.
    EXPECT_EQ(rows(),
              (std::vector<RewardRow>{
                  {"Buy 5,000 gold", false, false}, {"Buy 100 gold", false, true}, {"Buy 1,000 gold", false, true}}));
}

// Reads the plan as the sample lord left it, without changing anything, and compares text, claim
// and collected mark of the rows in the order shown.
TEST_F(Events, TheInvestmentPlanShowsItsSteps)
{
    openNewcomer(NewBieActiveCellSignNormal::Investment);
    ASSERT_TRUE(isOpen<NewBieInvestUI>());
    // The sample lord has bought the plan and collected its first row (level 2); his town hall of level 3 reaches the
    // second row and not the two above it.
    const NewBieInvestUI& dialog = *NewBieInvestUI::_getDialog();
    EXPECT_EQ(dialog.getOrder(), (std::vector<int>{2, 3, 4, 1})) << "those still to collect first, each group by id";
    std::vector<RewardRow> rows;
    for (int i = 0; i < static_cast<int>(dialog.getOrder().size()); ++i) {
        const engine::Node* row = dialog.rowAt(i);
        ASSERT_NE(row, nullptr);
        const bool collected = row->findDescendant("m_pTextReceived")->isVisible();
        // Exactly one of the two marks may be visible: the collected label or m_pReceive.
        EXPECT_NE(collected, row->findDescendant("m_pReceive")->isVisible()) << "row " << i;
        rows.push_back({textOf(row->findDescendant("m_pTextCity_fund")) + ", " +
                            textOf(row->findDescendant("m_pTextCity_fund_num")),
                        row->findDescendant("m_pBtnGo")->isVisible(), collected});
    }
    // One row of each kind and a spare: level 3 is reached and claimable, levels 4 and 5 are not
    // reached, level 2 is collected and therefore last.
    EXPECT_EQ(rows, (std::vector<RewardRow>{{"Town hall level 3, Pays 600 gold", true, false},
                                            {"Town hall level 4, Pays 800 gold", false, false},
                                            {"Town hall level 5, Pays 1,000 gold", false, false},
                                            {"Town hall level 2, Pays 400 gold", false, true}}));
    EXPECT_FALSE(isShown("m_pBtnBuy_gold")) << "the plan is bought";
    shot("newcomer-investment");
}

// Moves time into a flower window not used yet, gives one flower and compares the bar, the stage
// and the button before and after.
TEST_F(Events, AFlowerGivenInAnOpenWindowMovesTheBarAndGreysTheButton)
{
    // The sample player has used the first window of the day: wait until another one opens.
    constexpr int kDay = NewBieAcitveManager::kSecondsPerDay;
    // A whole day is the upper bound from which the loop takes the nearest window.
    int wait = kDay;
    for (const auto& [id, window] : CNewBieMainConfig::singleton()->getFlowerWindows()) {
        // Window 1 is used up, so it is skipped. Adding a day before the remainder keeps the wait
        // from going negative once a window has begun. At 13:00 (46,800 s) a window starting at
        // 18:00 (64,800 s) gives 18,000 + 60 s; at 19:30 the same window gives 81,060 s,
        // tomorrow's. The 60 seconds land inside the window, not on its edge.
        if (id != 1)
            wait = std::min(wait, (window.Start_Time - NewBieAcitveManager::getEventSeconds() + kDay) % kDay + 60);
    }
    advance(std::chrono::seconds(wait));
    awaitReplies();
    // Read after the wait and its replies, so that the one flower given below is all that
    // separates it from the later value.
    const int stage = NewBieAcitveManager::singleton()->getFlowerCurrentStage();
    openNewcomer(NewBieActiveCellSignNormal::Flowers);
    ASSERT_TRUE(isOpen<NewBieFlowerUI>());
    // Gives the bar time to come to rest; a value taken in mid-movement could rise without any
    // flower.
    advance(std::chrono::seconds(3));
    auto& bar = control<engine::LoadingBar>("LoadingBar_1");
    const float before = bar.getPercent();
    ASSERT_TRUE(control<engine::Button>("m_pBtn_flower").isBright()) << "a window is open";

    tap("m_pBtn_flower");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_FLOWER_REWARD>(), 1U);
    EXPECT_EQ(NewBieAcitveManager::singleton()->getFlowerCurrentStage(), stage + 1);
    // The bar needs time to move after the reply before its new position can be compared.
    advance(std::chrono::seconds(3));
    EXPECT_GT(bar.getPercent(), before) << "the bar moves to the next stage";
    EXPECT_FALSE(control<engine::Button>("m_pBtn_flower").isBright()) << "one flower a window";
    shot("newcomer-flower-given");
}

// Starts from a lord without the plan, buys it, then claims its first row, checking the client's
// state and the messages after both steps.
TEST_F(Events, TheInvestmentPlanIsBoughtAndAClaimedRowMovesToTheEnd)
{
    // The sample lord already owns the plan, so the purchase is taken back before the dialog is
    // opened.
    sandbox::undoInvestment(player());
    awaitReplies();
    ASSERT_FALSE(NewBieAcitveManager::singleton()->isHaveJoinInvest());
    openNewcomer(NewBieActiveCellSignNormal::Investment);
    ASSERT_TRUE(isOpen<NewBieInvestUI>());
    // Amounts above 2^31 are weighed whole.
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, int64_t{3} << 31);
    // 3 × 2^31 is 6,442,450,944, more than 32 bits can hold; cut to 32 bits it would read
    // 2,147,483,648, or a negative number if signed. The top-up sum gets the same amount.
    sandbox::setAttribute(player(), AttributeNumber::Gold, int64_t{3} << 31);
    awaitReplies();
    NewBieInvestUI& dialog = *NewBieInvestUI::_getDialog();
    EXPECT_EQ(textOf("m_pTextHave_Gold_num"), "6,442,450,944 gold") << "redrawn as the top-up sum changes";
    // The red is what the dialog uses for a sum that is too small, so another colour means that
    // the large amount was compared in full.
    EXPECT_NE(control<engine::Text>("m_pTextHave_Gold_num").getTextColor(),
              TextConfigManager::singleton()->getConfig("activity_recharge_now_value_red").color)
        << "enough topped up";
    ASSERT_NE(dialog.rowAt(0), nullptr);
    EXPECT_FALSE(dialog.rowAt(0)->findWidget("m_pBtnGo")->isVisible()) << "nothing to claim before buying";
    shot("newcomer-investment-to-buy");

    // Buying takes two taps: the button, then the confirmation, which has to be on screen before
    // it can be tapped.
    tap("m_pBtnBuy_gold");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_BUY_NEWBIE_INVEST>(), 1U);
    EXPECT_TRUE(player().lastSent().contains(CMSG_NEWBIE_INVEST_JOINED::kId));
    // The price has left the gold once, and the remainder is still beyond 32 bits, so it also
    // shows that the balance is kept whole.
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold),
              (int64_t{3} << 31) - CNewBieMainConfig::singleton()->getInvestPrice());
    ASSERT_TRUE(NewBieAcitveManager::singleton()->isHaveJoinInvest());
    EXPECT_FALSE(isShown("m_pBtnBuy_gold"));

    // Copied before the claim, because the claim changes the order and the front is another row
    // afterwards.
    const int first = dialog.getOrder().front();
    ASSERT_TRUE(NewBieAcitveManager::singleton()->isInvestCanGetReward(first)) << "the sample hall reaches the first";
    tap(dialog.rowAt(0)->findWidget("m_pBtnGo"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REQ_NEWBIE_INVEST_REWARD>().rowId, first);
    EXPECT_TRUE(NewBieAcitveManager::singleton()->isInvestGotReward(first));
    // The claimed row is last of all here because no other row has been collected; with several,
    // the collected ones are sorted by id.
    EXPECT_EQ(dialog.getOrder().back(), first);
    shot("newcomer-investment-claimed");
}

TEST_F(Events, TheFlowersShowTheirWindows)
{
    // The windows are told in the device's own time; this device keeps UTC, the table's time.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ. It has to happen before the dialog is opened,
    // which writes the times in local time.
    tzset();
    openNewcomer(NewBieActiveCellSignNormal::Flowers);
    ASSERT_TRUE(isOpen<NewBieFlowerUI>());
    const char* const spans[] = {"12:00 - 13:00", "18:00 - 19:00", "21:00 - 22:00"};
    // Windows count from 1 and the array from 0, hence the index of window - 1.
    for (int window = 1; window <= 3; ++window) {
        // The widgets come in pairs, odd for a window that has started and even for one still to
        // come: window 1 uses 1 and 2, window 2 uses 3 and 4, window 3 uses 5 and 6.
        const std::string started = std::to_string(2 * window - 1);
        const std::string upcoming = std::to_string(2 * window);
        EXPECT_EQ(textOf("m_pText_flowertime" + started), spans[window - 1]) << "window " << window;
        EXPECT_EQ(textOf("m_pText_flowertime" + upcoming), spans[window - 1]) << "window " << window;
        // Asked from the manager instead of being fixed, so the test holds at whatever hour the
        // sample's clock stands.
        const bool open = NewBieAcitveManager::singleton()->isCurrentIdOpen(window);
        // Of each pair exactly one layer is shown, though both carry the same span of time.
        EXPECT_EQ(isShown("m_pLayer_flowertime" + started), open) << "window " << window;
        EXPECT_EQ(isShown("m_pLayer_flowertime" + upcoming), !open) << "window " << window;
    }
    shot("newcomer-flowers");
}

// Runs the same layout check in the quests' dialog and in the tiers' dialog, then compares the
// tier rows with the table.
TEST_F(Events, TheNewcomerQuestsClaimAndTheTiersListEveryTier)
{
    openNewcomer(NewBieActiveCellSignNormal::Quests);
    ASSERT_TRUE(isOpen<NewBieTaskUI>());
    shot("newcomer-quests");
    // Under the score's card, in either dialog, comes what follows it: the next tier's rewards, which a tap on the
    // card's box shows, open over it and keep no empty band there while hidden.
    const auto expectNoBandUnderTheCard = [this](const char* below) {
        // The card is the parent of the box. Its rectangle and that of the widget below are taken
        // before the box is tapped, as the resting state to compare with.
        const engine::Rect card = onScreen(*control<engine::Node>("m_pImgBox").getParent());
        const engine::Rect next = onScreen(control<engine::Node>(below));
        // y grows upwards, so the gap runs from the top of the lower widget to the bottom of the
        // card: 500 - 490 leaves 10 and passes.
        EXPECT_LT(card.minY() - next.maxY(), 20) << "an empty band above " << below;
        // At the box's rim: the reward's icon in its middle answers a tap of its own.
        const engine::Rect box = onScreen(control<engine::Node>("m_pImgBox"));
        // Four units inside the left edge at half height, which keeps clear of the icon.
        const auto tapTheBox = [&] { tapAt({box.minX() + 4, box.center().y}); };
        tapTheBox();
        EXPECT_TRUE(isShown("m_pPanelbaglist"));
        // The top of the widget below stays where it was, so the panel lies over it and does not
        // push it down.
        EXPECT_FLOAT_EQ(onScreen(control<engine::Node>(below)).maxY(), next.maxY()) << "nothing moves";
        // The half unit allows for rounding in the layout.
        EXPECT_LE(onScreen(control<engine::Node>("m_pPanelbaglist")).maxY(), card.minY() + 0.5F) << "under the card";
        shot(std::string("newcomer-tier-rewards-over-") + below);
        // The same tap closes the panel again, which leaves the dialog as the lambda found it.
        tapTheBox();
        EXPECT_FALSE(isShown("m_pPanelbaglist"));
    };
    expectNoBandUnderTheCard("m_pCheckBox_1");
    tap("m_pBtnActivity");
    settle();
    ASSERT_TRUE(isOpen<NewBieTaskHelpUI>());
    expectNoBandUnderTheCard("m_pLayer");
    // Every tier of the table, lowest first, each marked reached by the player's score alone.
    const int score = TaskDataManager::singleton()->getNewBieValue();
    const auto& tiers = QuestConfig::singleton()->getNewBieAllReward();
    ASSERT_GE(tiers.size(), 2U);
    // Rows and table entries advance together, so the rows have to follow the table's ascending
    // thresholds.
    int index = 0;
    bool someReached = false;
    bool someNot = false;
    for (const auto& [threshold, rewards] : tiers) {
        const NewBieTaskCell* row = NewBieTaskHelpUI::_getDialog()->rowAt(index++);
        ASSERT_NE(row, nullptr) << "tier " << threshold;
        // A score equal to the threshold counts as reached: a score of 3 reaches the tier of 2 and
        // not that of 4.
        const bool reached = score >= threshold;
        (reached ? someReached : someNot) = true;
        EXPECT_EQ(textOf(row->findDescendant("m_pTextCity_lv")), "Score " + std::to_string(threshold));
        EXPECT_EQ(row->findDescendant("m_pReceive")->isVisible(), reached) << "tier " << threshold;
        EXPECT_EQ(row->findDescendant("m_pTextGo")->isVisible(), reached) << "tier " << threshold;
        EXPECT_FALSE(row->findDescendant("m_pBtnGo")->isVisible()) << "a tier row is never claimed from here";
    }
    // Makes sure that both outcomes were checked; a score below or above the whole table would
    // leave one of them untested.
    EXPECT_TRUE(someReached && someNot) << "the sample score " << score << " lies between the tiers";
    shot("newcomer-quest-tiers");
}

// The sample score of 3 lies between the tiers of 2 and 4. The tiers' dialog opens on that section, the tier of 4 in
// its card's box and under it, one to go; a score that leaps a tier in the quests' dialog counts what is left from
// the tier above it while the bar still runs through the section left behind.
TEST_F(Events, TheScoreTiersOpenOnTheScoresOwnTierWithItsRewardInTheBoxAndNeverANegativeCount)
{
    openNewcomer(NewBieActiveCellSignNormal::Quests);
    ASSERT_TRUE(isOpen<NewBieTaskUI>());
    // The counts below rest on this value: from 3 to the tier of 4 is 1 to go.
    ASSERT_EQ(TaskDataManager::singleton()->getNewBieValue(), 3);
    tap("m_pBtnActivity");
    ASSERT_TRUE(isOpen<NewBieTaskHelpUI>());
    // Read before the dialog has settled and once more afterwards, so a wrong count shown at the
    // opening fails too.
    EXPECT_EQ(textOf("m_pTextTipReward"), "1 to the next tier");
    EXPECT_EQ(NewBieTaskHelpUI::_getDialog()->getBar().getSectionEnd(), 4);
    EXPECT_FALSE(control<engine::Node>("m_pNodeReward").getChildren().empty()) << "an empty box";
    EXPECT_FALSE(control<engine::Node>("m_pNodeBaglist_1").getChildren().empty()) << "nothing under the card";
    settle();
    EXPECT_EQ(textOf("m_pTextTipReward"), "1 to the next tier");
    shot("newcomer-score-tiers");
    // Uncovers the quests' dialog, whose own count and bar are read from here on.
    NewBieTaskHelpUI::closeUI();

    CMSG_NEWBIE_QUEST_VALUE leap;
    // Leaps over the tier of 4 into the section that ends at 6. The count has to be 6 - 5 = 1;
    // measured from the old end it would be 4 - 5 = -1.
    leap.value = 5;
    push(leap);
    EXPECT_EQ(textOf("m_pTextReward"), "1 to the next tier") << "counted from the tier of 6";
    // Lets the bar run through the section left behind; the count must be the same before and
    // after.
    advance(std::chrono::seconds(1));
    EXPECT_EQ(textOf("m_pTextReward"), "1 to the next tier");
    EXPECT_EQ(NewBieTaskUI::_getDialog()->getBar().getSectionEnd(), 6);
}

// Puts the newcomer on the first day, when later tabs are still locked, and checks that tapping
// one explains itself and changes nothing else.
TEST_F(Events, ALockedNewcomerTabShowsWhenItOpensAndKeepsTheTabShown)
{
    // A newcomer of the event's first day.
    CMSG_NEWBIE_QUEST_TIME firstDay;
    // An hour has passed out of the whole event time, which puts the player on day 1. The
    // assertion below confirms it before anything relies on it.
    firstDay.secondsLeft = QuestConfig::singleton()->getNewBieCloseTime() - 3'600;
    push(firstDay);
    ASSERT_EQ(TaskDataManager::singleton()->getNewBieCurrentDay(), 1);
    openNewcomer(NewBieActiveCellSignNormal::Quests);
    ASSERT_TRUE(isOpen<NewBieTaskUI>());
    NewBieTaskUI& dialog = *NewBieTaskUI::_getDialog();
    ASSERT_EQ(dialog.getSelectedTab(), 1);
    // A copy, so that a change to the dialog's own list would show in the comparison at the end.
    const std::vector<int> shown = dialog.getQuestIds();
    const int today = TaskDataManager::singleton()->getNewBieCurrentDay();
    int locked = 0;
    // Counts down, so the last match wins and the lowest locked tab is kept: with 2, 3 and 4
    // locked the result is 2.
    for (int tab = 4; tab >= 2; --tab) {
        if (today < QuestConfig::singleton()->getNewBieEnableDay(tab))
            locked = tab;
    }
    ASSERT_NE(locked, 0);
    const std::string box = "m_pCheckBox_" + std::to_string(locked);

    tap(box);
    std::string tip = text("msg_activity_dragon_noday");
    // Puts the opening day in place of the three characters of "{1}", giving the tip as the player
    // should read it.
    tip.replace(tip.find("{1}"), 3, std::to_string(QuestConfig::singleton()->getNewBieEnableDay(locked)));
    EXPECT_TRUE(shows(tip));
    shot("newcomer-quests-locked-tab");
    // The tap may not leave its mark on the box: the locked tab stays unselected and the first one
    // selected.
    EXPECT_FALSE(control<engine::CheckBox>(box).isSelected());
    EXPECT_TRUE(control<engine::CheckBox>("m_pCheckBox_1").isSelected());
    EXPECT_EQ(dialog.getSelectedTab(), 1);
    EXPECT_EQ(dialog.getQuestIds(), shown) << "the rows of the tab shown stay";
}

// Claims a finished quest whose point completes a tier, so that one tap tests the request, the
// replies, the row and the bar's change of section.
TEST_F(Events, ANewcomerQuestClaimedIsFinishedAndTheBarMovesToTheNextTier)
{
    // A quest of the first tab that the sample player has finished but not claimed.
    constexpr int kAwardableQuest = 101;
    openNewcomer(NewBieActiveCellSignNormal::Quests);
    ASSERT_TRUE(isOpen<NewBieTaskUI>());
    NewBieTaskUI& dialog = *NewBieTaskUI::_getDialog();
    tap("m_pCheckBox_1");
    settle();
    ASSERT_EQ(dialog.getSelectedTab(), 1);
    const auto& ids = dialog.getQuestIds();
    const auto at = std::find(ids.begin(), ids.end(), kAwardableQuest);
    ASSERT_NE(at, ids.end());
    // The quest's place in the id list is also the index of its row.
    const int index = static_cast<int>(at - ids.begin());
    const int score = TaskDataManager::singleton()->getNewBieValue();
    const int sectionEnd = dialog.getBar().getSectionEnd();
    // The claim brings one point, so the score has to stand one short of the section's end for the
    // bar to change section.
    ASSERT_EQ(score + 1, sectionEnd) << "the claim reaches the next tier";
    server.forgetReceived();

    tap(dialog.rowAt(index)->findWidget("m_pBtnGo"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GAIN_REWARD_REQUEST>().questId, static_cast<uint32_t>(kAwardableQuest));
    // The claim is answered by three messages: the reward, the quest's removal and the new score.
    // The removal must not take the row out of the tab.
    for (const uint16_t reply : {CMSG_GAIN_REWARD_RETURN::kId, CMSG_REMOVE_QUEST::kId, CMSG_NEWBIE_QUEST_VALUE::kId})
        EXPECT_TRUE(player().lastSent().contains(reply)) << reply;
    EXPECT_EQ(TaskDataManager::singleton()->getNewBieValue(), score + 1);
    // Time for the bar to run to the end of its section and enter the next one.
    advance(std::chrono::seconds(5));
    // Looked up again, since a finished quest may stand at another place than before the claim.
    const int row = static_cast<int>(std::find(ids.begin(), ids.end(), kAwardableQuest) - ids.begin());
    ASSERT_LT(row, static_cast<int>(ids.size())) << "a finished quest stays in its tab";
    NewBieTaskCell* finished = dialog.rowAt(row);
    ASSERT_NE(finished, nullptr);
    EXPECT_FALSE(finished->findWidget("m_pBtnGo")->isVisible()) << "finished";
    // The old end becomes the new start: from a score of 3 in the section up to 4, the claim leads
    // to the section from 4 to 6.
    EXPECT_EQ(dialog.getBar().getSectionStart(), sectionEnd) << "the bar stands in the next tier's section";
    EXPECT_GT(dialog.getBar().getSectionEnd(), sectionEnd);
    shot("newcomer-quest-claimed");
}

// First makes the tiers claimable, then ends the event while the dialog is open, so that claims
// already on offer have to disappear.
TEST_F(Events, OnceTheTopUpIsOverNoTierOffersItsClaim)
{
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, int64_t{3} << 31);
    awaitReplies();
    // With tiers to collect the main screen offers them in place of its event button.
    tap("m_pLayerIn");
    settle();
    ASSERT_TRUE(isOpen<NewBieChargeUI>());
    NewBieChargeUI& dialog = *NewBieChargeUI::_getDialog();
    ASSERT_NE(dialog.rowAt(0), nullptr);
    EXPECT_TRUE(dialog.rowAt(0)->findWidget("m_pBtnGo")->isVisible()) << "an amount above 2^31 reaches every tier";
    EXPECT_EQ(textOf("m_pTextGold"), "6,442,450,944 gold") << "the amount follows the top-up sum";

    CMSG_SYN_NEWBIE_CHARGE over;
    // Tier 1 alone is collected. The others stay reached by the large amount, so it is the end of
    // the top-up that must hide their claims.
    over.collected = {1};
    push(over);
    settle();
    // Runs until the dialog has no further row; the null pointer ends the loop.
    for (int row = 0; NewBieChargeCell* cell = dialog.rowAt(row); ++row)
        EXPECT_FALSE(cell->findWidget("m_pBtnGo")->isVisible()) << "row " << row;
}

TEST_F(Events, ARewardRowsClaimSendsItsTierAndTheRowMovesToTheEnd)
{
    // 2,000 reaches the second tier at 1,000 and not the third at 5,000, so one claim is on offer,
    // in the first row.
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, 2'000);
    awaitReplies();
    tap("m_pLayerIn");
    settle();
    ASSERT_TRUE(isOpen<NewBieChargeUI>());
    NewBieChargeUI& dialog = *NewBieChargeUI::_getDialog();
    ASSERT_EQ(dialog.getOrder().front(), 2) << "the collected first tier stands last";
    tap(dialog.rowAt(0)->findWidget("m_pBtnGo"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REQ_NEWBIE_CHARGE_REWARD>().tierId, 2);
    // The order is read from the dialog again after the reply; tier 2 now stands behind tier 1 in
    // the collected group.
    EXPECT_EQ(dialog.getOrder().back(), 2);
}

// Opens the detail without going through the list, fills the rewards of one event and then lets
// another event's reply arrive.
TEST_F(Events, AReplyForAnotherEventRebuildsTheDetail)
{
    CActivityManager::singleton()->requestActivityInfoByID(kOpenEvent);
    ActivityRandDetailUI::showUI(false);
    awaitReplies();
    settle();
    tap("m_pButton_Reward_1");
    // The list fills over several frames, and it has to be done before the second reply for its
    // being emptied to show.
    step(10);
    ASSERT_TRUE(ActivityRandDetailUI::_getDialog()->isMarkDone());
    // The detail stays open during this request, so the reply reaches a dialog that still shows
    // the first event.
    CActivityManager::singleton()->requestActivityInfoByID(2);
    awaitReplies();
    EXPECT_FALSE(ActivityRandDetailUI::_getDialog()->isMarkDone()) << "the rewards of the first event are gone";
    // The rebuilt detail returns to its first tab, although the reward tab was the one shown.
    EXPECT_EQ(ActivityRandDetailUI::_getDialog()->getCurrentTab(), 0);
}

// Follows the offer on the main screen through its three states: waiting, seen, and offered again
// after a restart.
TEST_F(Events, OnceTheTopUpTiersHaveBeenSeenTheEventButtonStaysUntilARestart)
{
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, 2'000);
    awaitReplies();
    ASSERT_TRUE(isShown("m_pLayerIn")) << "tiers wait to be collected";
    // The offer and the event button exclude each other, so both are checked at each stage.
    EXPECT_FALSE(isShown("m_pLayerBtn_Activity"));
    tap("m_pLayerIn");
    settle();
    ASSERT_TRUE(isOpen<NewBieChargeUI>());
    // Opening the tiers is enough to mark the offer as seen; nothing has been claimed, and tier 2
    // is still waiting.
    EXPECT_TRUE(NewBieAcitveManager::singleton()->isChargeOfferSeen());
    NewBieChargeUI::closeUI();
    settle();
    EXPECT_TRUE(isShown("m_pLayerBtn_Activity")) << "the tiers have been seen";
    EXPECT_FALSE(isShown("m_pLayerIn"));

    CGameLogic::singleton()->reloadGame();
    // The reload leaves the city, so the player has to enter it again before the main screen can
    // be read.
    enterCity();
    awaitReplies();
    // The mark does not outlast a restart, while the player's top-up sum does, which is why the
    // offer comes back.
    EXPECT_FALSE(NewBieAcitveManager::singleton()->isChargeOfferSeen());
    EXPECT_TRUE(isShown("m_pLayerIn")) << "a restart offers them again";
}
