/*
 * Plays the daily-task list and the month's sign-in calendar as a player would, by tapping named
 * controls, and then compares three things: the messages the server received, the data managers'
 * state and what the widgets show. The usual order is a tap, awaitReplies() so that the answer
 * reaches the managers, and settle() before the screen is read. Some tests push a server message
 * themselves to reach a state that taps do not give, such as a new day or an unknown task. The
 * tests on DailyScreens start inside the city; those on the bare Journey log in themselves,
 * because the windows that greet the player are what they examine.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/daily/DailyActivityRewardUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/vip/CVipUI.h"
#include "UI/shop/vip/VipLoginUI.h"
#include "base/Formatting.h"
#include "config/enums/AttributeNumber.h"
#include "config/quest/CDailyActivityConfig.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"

#include <algorithm>

namespace {

// Matched against DailyData's signed type, hence the cast to unsigned where the claim request's
// field is compared.
constexpr int32_t kTrainTroops = 1;
constexpr int32_t kWorldMap = 2;

/// The day's tasks and the month's sign-in, as the main screen and the event centre open them.
struct DailyScreens : Journey {
    // Messages received while entering the city are dropped, so the counts that the tests check
    // start at zero from here.
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    // Returns nothing because gtest's ASSERT macros need a void function. The replies are awaited
    // before settling, since the list is asked for when the dialog opens and the rows are filled
    // from the answer.
    void openTasks()
    {
        tap("m_playerGuest_daily");
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<DailyActivityUI>());
    }
    // Dereferences the dialog without a check, so openTasks() has to come first.
    static DailyActivityUI& tasks() { return *DailyActivityUI::_getDialog(); }
    // Reads the manager's list and not the rows on screen, so a test can tell the data's state
    // from its display. Returns -1 when no task has the type.
    static int stateOf(int32_t type)
    {
        for (const DailyData& task : DailyActivityManager::singleton()->getDailyData()) {
            if (task.type == type)
                return task.state;
        }
        return -1;
    }
};

} // namespace

TEST_F(DailyScreens, TheTasksArriveInTwoTablesAndAClaimMovesARowToTheFinished)
{
    openTasks();
    EXPECT_EQ(server.count<CMSG_DAILY_ALL_REQUEST>(), 1U) << "asked once when opened without a list";
    // The flag picks the table: false for the tasks still to do, true for the finished. A null row
    // means that there is none at that index, and the assertion stops the test before the next
    // line dereferences it.
    ASSERT_NE(tasks().rowAt(false, 0), nullptr);
    EXPECT_EQ(tasks().rowAt(false, 0)->getData().type, kTrainTroops) << "the waiting reward comes first";
    EXPECT_TRUE(isShown("m_pButtonAchieved"));
    EXPECT_FALSE(isShown("m_pTextNoneDone")) << "the sample player has finished a task";
    shot("daily-tasks");

    // The button is looked up inside the row, because the rows share their widgets' names and a
    // search of the whole screen could find another row's.
    tap(tasks().rowAt(false, 0)->findWidget("m_pButtonAchieved"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DAILY_REWARD_REQUEST>().type, static_cast<uint32_t>(kTrainTroops));
    EXPECT_EQ(stateOf(kTrainTroops), static_cast<int>(EQuestState::Finished));
    // The claimed task may land anywhere among the finished, so the rows are walked until rowAt()
    // gives null.
    bool moved = false;
    for (int row = 0; DailyTaskCell* cell = tasks().rowAt(true, row); ++row)
        moved = moved || cell->getData().type == kTrainTroops;
    EXPECT_TRUE(moved) << "the claimed task stands among the finished";

    // The tab mark slides under the tab tapped: as laid out under the finished tasks', half its height higher under
    // the others'.
    const engine::Node& mark = *findControl("m_pPanel");
    // A copy taken before any tap; the mark itself is a reference and shows its new place after
    // each slide.
    const engine::Vec2 laidOut = mark.getPosition();
    tap("m_pPanelHero");
    // The slide takes time, so the clock runs on before the position is compared exactly.
    advance(std::chrono::seconds(1));
    // Y grows upwards: a mark 20 high that was laid out at y 100 has to stand at y 110 here.
    EXPECT_EQ(mark.getPosition(), laidOut + engine::Vec2(0, mark.getContentSize().height / 2));
    tap("m_pPanelHero_0");
    advance(std::chrono::seconds(1));
    EXPECT_EQ(mark.getPosition(), laidOut);
}

TEST_F(DailyScreens, TheTabMarkPointsAtTheFinishedTabAndNoOtherTabLooksChosen)
{
    // The mark stood as the red arrow of a fall under the finished tab while the to-do tab was lit gold: a stray
    // alert under a tab that did not look chosen.
    openTasks();
    const auto& mark = control<engine::ImageView>("m_pPanel");
    const engine::Rect at = onScreen(mark);
    const engine::Rect finished = onScreen(control<engine::Node>("m_pPanelHero_0"));
    // The mark's centre has to lie within the tab's width; the two need not be aligned exactly.
    EXPECT_GE(at.center().x, finished.minX());
    EXPECT_LE(at.center().x, finished.maxX());
    // With y growing upwards, the mark's top edge must not pass the tab's bottom edge. For a tab
    // that ends at 300, a mark whose top is at 290 leaves a gap of 10 and passes, while one at 284
    // leaves 16 and fails.
    EXPECT_LE(at.maxY(), finished.minY());
    EXPECT_LT(finished.minY() - at.maxY(), 16.0F) << "the mark stands just under the tab it marks";
    EXPECT_EQ(mark.getPicture(), "ui/theme/pointer_up.png") << "and points up at it in the theme's gold";
    // The two backgrounds are compared with each other, not with a fixed name, so a new picture
    // for both tabs keeps the test valid.
    EXPECT_EQ(control<engine::Panel>("m_pPanelHero").getBackground()->getPictureName(),
              control<engine::Panel>("m_pPanelHero_0").getBackground()->getPictureName())
        << "only the mark tells the tabs apart";
}

TEST_F(DailyScreens, ARowsPictureOpensItsDetailWithEveryReward)
{
    openTasks();
    DailyTaskCell* row = tasks().rowAt(false, 1);
    ASSERT_NE(row, nullptr);
    tap(row->findWidget("Image_80"));
    settle();
    ASSERT_TRUE(isOpen<DailyActivityRewardUI>());
    shot("daily-task-detail");
    EXPECT_TRUE(isShown("m_pListViewItem1"));
}

TEST_F(DailyScreens, TheOnlineTaskCountsMinutes)
{
    openTasks();
    // Finds the row anew on each call, so no cell pointer is kept while two minutes pass and the
    // list may change.
    const auto onlineRow = [this]() -> DailyTaskCell* {
        for (int row = 0; DailyTaskCell* cell = tasks().rowAt(false, row); ++row) {
            if (cell->getData().type == DailyActivityManager::kOnlineTimeType)
                return cell;
        }
        return nullptr;
    };
    ASSERT_NE(onlineRow(), nullptr);
    const int before = onlineRow()->getData().progress;
    advance(std::chrono::minutes(2));
    settle();
    ASSERT_NE(onlineRow(), nullptr);
    // Exact, not a lower bound: 10 minutes before must read 12 now, so a minute counted twice
    // fails as well.
    EXPECT_EQ(onlineRow()->getData().progress, before + 2) << "a minute each minute";
    EXPECT_FALSE(onlineRow()->findWidget("m_pButtonInfo")->isVisible()) << "time online has no way to go";
}

TEST_F(DailyScreens, TheMonthsCalendarSignsTodayAndMakesUpADay)
{
    CDailyMainUI::showUI(false);
    settle();
    ASSERT_TRUE(isOpen<CDailyMainUI>());
    const int signedDays = CDailySignManager::singleton()->getCurrentIndex();
    // A row holds four days, and adding 3 before the whole-number division rounds up: 28 days give
    // 7 rows, 30 give 33 / 4 = 8.
    EXPECT_EQ(CDailyMainUI::_getDialog()->getRows().size(),
              static_cast<size_t>((CDailySignManager::singleton()->getAllSignNum() + 3) / 4));
    shot("sign-in-calendar");

    tap("m_pBtnIn");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SIGN_REQUEST>(), 1U);
    EXPECT_EQ(CDailySignManager::singleton()->getCurrentIndex(), signedDays + 1);
    // The plural is written out, so the sample player must have signed at least one day before; a
    // count of one reads "1 day".
    EXPECT_EQ(textOf("m_pTextDay"), "Signed this month: " + std::to_string(signedDays + 1) + " days");
    EXPECT_EQ(textOf("m_pBtnIn"), text("sign_in_done_today"));
    settle();
    shot("sign-in-signed");

    ASSERT_TRUE(isShown("m_pBtnregistration"));
    tap("m_pBtnregistration");
    settle();
    shot("sign-in-make-up");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_APPEND_SIGN_REQUEST>(), 1U);
    // Today's sign and the made-up day both raise the same index: from 5 it goes to 6 and then to
    // 7.
    EXPECT_EQ(CDailySignManager::singleton()->getCurrentIndex(), signedDays + 2);
}

TEST_F(DailyScreens, ARowWhoseTaskHasNoRowShowsNothingOfTheTaskBefore)
{
    openTasks();
    CMSG_SYN_ALL_DAILY list;
    // The city level stays the player's own, so the pushed list differs in its tasks alone.
    list.cityLevel = DailyActivityManager::singleton()->getCityLevel();
    list.secondsLeft = 3'600;
    // The list holds a single task of type 99, which has no configuration. It takes row 0, where
    // another task was displayed a moment ago, so anything that the cell fails to clear would
    // still be visible.
    list.tasks = {{99, 0, static_cast<int32_t>(EQuestState::InProgress)}};
    push(list);
    settle();
    DailyTaskCell* row = tasks().rowAt(false, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getData().type, 99);
    for (const char* button : {"m_pButtonInfo", "m_pButtonAchieved", "m_pImageComplete"})
        EXPECT_FALSE(row->findWidget(button)->isVisible()) << button;
    EXPECT_EQ(textOf(row->findWidget("m_pTextLvtext")), "");
}

TEST_F(DailyScreens, ANewDayGivesTheSignInButtonItsTitleBack)
{
    CDailyMainUI::showUI(false);
    settle();
    tap("m_pBtnIn");
    awaitReplies();
    ASSERT_EQ(textOf("m_pBtnIn"), text("sign_in_done_today"));
    // The server's state of a new day.
    CMSG_SYN_SIGN_INFO newDay;
    // The number of signed days is carried over, so what changes is that today is unsigned again,
    // not the month's progress.
    newDay.daysSigned = CDailySignManager::singleton()->getCurrentIndex();
    newDay.secondsToNextDay = 86'400;
    newDay.secondsToNextMonth = 10 * 86'400;
    push(newDay);
    // Checked before the button, so that a failure tells whether the message missed the manager or
    // the manager's change missed the screen.
    ASSERT_FALSE(CDailySignManager::singleton()->isTodaySigned());
    EXPECT_EQ(textOf("m_pBtnIn"), text("sign_in_btn"));
    EXPECT_TRUE(control<engine::Button>("m_pBtnIn").isEnabled());
}

TEST_F(DailyScreens, ADaysPreviewListsWhatItsSignInGives)
{
    CDailyMainUI::showUI(false);
    settle();
    CDailySignManager& sign = *CDailySignManager::singleton();
    // The index counts the days signed so far, so the day that the next sign-in fills is one
    // further.
    const int next = sign.getCurrentIndex() + 1;
    const SignConfigInfo& day = *sign.getSignInfo(next);
    // Both a resource and an item are needed, because the comparison at the end expects exactly
    // two amounts.
    ASSERT_GT(day.resourceCount, 0) << "the sample's next day gives a resource";
    ASSERT_GT(day.itemCount, 0);
    engine::Node* reward = nullptr;
    // A cell whose tagged child is missing or of another type gives null from the dynamic_cast and
    // is passed over, so the search ends with the resource picture of the next day or with null.
    for (const CDailyListCell* row : CDailyMainUI::_getDialog()->getRows()) {
        for (CDailyCell* cell : row->getCells()) {
            // The day's resource cell, under the tag that the calendar gives it.
            if (auto* resource =
                    dynamic_cast<CDailyResource*>(cell->findWidget("m_pNodeProps")->getChildByTag(102'401));
                resource && cell->getDailyIndex() == next)
                reward = resource->findWidget("m_pLayer_1");
        }
    }
    ASSERT_NE(reward, nullptr);
    tap(reward);
    settle();
    ASSERT_TRUE(isOpen<CAwardItemUI>());
    shot("sign-in-day-preview");
    // The labels are copied as text while the preview is open, since its widgets are not to be
    // relied on once it is closed.
    std::vector<std::string> amounts;
    for (const auto& item : control<engine::ListView>("ListView_1").getItems())
        amounts.push_back(textOf(static_cast<IBaseUIComponent*>(item.get())->findWidget("m_pTextNum")));
    tap("m_pBtnClose");
    settle();
    ASSERT_FALSE(isOpen<CAwardItemUI>());

    // What the sign-in gives is measured as a difference, so the stock is read just before the
    // tap. The test measures food, so the sample's next day has to give food, and the player must
    // already own some of the item for its lookup to be dereferenced.
    const int64_t food = GetMainPlayer()->getValue(AttributeNumber::Food);
    const int64_t items = ItemManager::singleton()->getItemByID(day.itemId)->count;
    tap("m_pBtnIn");
    awaitReplies();
    ASSERT_EQ(sign.getCurrentIndex(), next);
    const int64_t foodGiven = GetMainPlayer()->getValue(AttributeNumber::Food) - food;
    const int64_t itemsGiven = ItemManager::singleton()->getItemByID(day.itemId)->count - items;
    // Vectors compare in order: a gain of 4,000 food and 2 items needs "×4,000" first and "×2"
    // second.
    EXPECT_EQ(amounts, (std::vector<std::string>{"×" + FormatThousandsSeparator(foodGiven),
                                                 "×" + FormatThousandsSeparator(itemsGiven)}))
        << "the resource, then the item, each as much as the sign-in gives";
}

TEST_F(DailyScreens, ATaskWithoutATargetLeavesItsBarAsItIs)
{
    constexpr int32_t kWorldMapTask = 2;
    openTasks();
    const auto rowOf = [this]() -> DailyTaskCell* {
        for (int index = 0; DailyTaskCell* cell = tasks().rowAt(false, index); ++index) {
            if (cell->getData().type == kWorldMapTask)
                return cell;
        }
        return nullptr;
    };
    const auto barOf = [&] { return dynamic_cast<engine::LoadingBar*>(rowOf()->findWidget("m_pLoadingBarBar")); };
    // barOf() dereferences the row, so the row is proved to exist before the first call.
    ASSERT_NE(rowOf(), nullptr);
    const float before = barOf()->getPercent();
    // A bar already full could not show whether the update left it alone or filled it.
    ASSERT_LT(before, 100.0f);
    // The loaded configuration is changed in place to a target of zero, before the update is
    // pushed, so that the row is refreshed against that target.
    const_cast<Stu_DailyActivity*>(CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(
                                       DailyActivityManager::singleton()->getCityLevel(), kWorldMapTask))
        ->ActNum = 0;

    // Nothing done of nothing to do: a division would give no number at all.
    CMSG_UPDATE_ONE_DAILY update;
    update.task = {kWorldMapTask, 0, static_cast<int32_t>(EQuestState::InProgress)};
    push(update);
    settle();
    ASSERT_NE(rowOf(), nullptr);
    // Exact equality also catches a division of zero by zero, as NaN is equal to nothing.
    EXPECT_EQ(barOf()->getPercent(), before) << "the list's row";

    tap(rowOf()->findWidget("Image_80"));
    settle();
    ASSERT_TRUE(isOpen<DailyActivityRewardUI>());
    EXPECT_EQ(control<engine::LoadingBar>("m_pLoadingBarBar").getPercent(), 100.0f) << "the detail's, as loaded";
}

TEST_F(Journey, TheCalendarThatGreetsThePlayerStampsTodayAndFliesItsRewardsIn)
{
    logIn();
    // The day's first login shows its VIP points first.
    ASSERT_TRUE(isOpen<VipLoginUI>());
    tap("m_pBtnClose");
    settle();
    ASSERT_TRUE(isOpen<CDailyMainUI>()) << "the month's sign-in, not signed today";
    // The day about to be signed is fixed before the tap, because the index moves on with the
    // sign-in.
    const int next = CDailySignManager::singleton()->getCurrentIndex() + 1;
    CDailyCell* today = nullptr;
    for (const CDailyListCell* row : CDailyMainUI::_getDialog()->getRows()) {
        for (CDailyCell* cell : row->getCells())
            today = cell->getDailyIndex() == next ? cell : today;
    }
    ASSERT_NE(today, nullptr);
    // Held by reference across the sign-in, so the checks below concern this very cell's mask,
    // hidden now and shown afterwards.
    engine::Node& mask = *today->findWidget("m_pLayerMask_1");
    ASSERT_FALSE(mask.isVisible());
    // The effect layer may already have children, so the rewards are recognised by a rise above
    // this number.
    const size_t flying = UIManager::singleton()->getEffectLayer()->getChildrenCount();

    tap("m_pBtnIn");
    awaitReplies();
    ASSERT_EQ(CDailySignManager::singleton()->getCurrentIndex(), next);
    EXPECT_TRUE(mask.isVisible());
    EXPECT_GT(mask.getChildrenCount(), 0U) << "the stamp plays on the day just signed";
    // A few steps let the rewards set out while the stamp is still playing; the full second
    // further down is what ends it.
    step(3);
    shot("sign-in-stamping");
    EXPECT_GT(UIManager::singleton()->getEffectLayer()->getChildrenCount(), flying) << "the rewards fly in";
    EXPECT_EQ(textOf("m_pBtnIn"), text("sign_in_done_today"));
    EXPECT_FALSE(control<engine::Button>("m_pBtnIn").isEnabled());
    advance(std::chrono::seconds(1));
    EXPECT_EQ(mask.getChildrenCount(), 0U) << "the stamp leaves the tick behind";
    shot("sign-in-stamped");
    // The rows of what the day gave ("Food +4,000") stand whole on the screen while they stay, and then slide off by
    // its left edge, where a still picture of their way out finds them cut.
    engine::Widget& effects = *UIManager::singleton()->getEffectLayer();
    const engine::Rect screen = onScreen(effects);
    int rows = 0;
    for (const engine::Node* row : effects.getChildren()) {
        // Other effects share the layer; only the reward rows are measured.
        if (!dynamic_cast<const RewardCell*>(row))
            continue;
        ++rows;
        const engine::Rect box = onScreen(*row);
        EXPECT_TRUE(box.minX() >= screen.minX() && box.maxX() <= screen.maxX()) << box.minX() << "-" << box.maxX();
    }
    // Without this count the loop above would also pass with no rows at all.
    EXPECT_EQ(rows, 2) << "the food and the item";
    advance(std::chrono::seconds(2));
    EXPECT_TRUE(std::ranges::none_of(effects.getChildren(), [](const auto& row) {
        return dynamic_cast<const RewardCell*>(row.get());
    })) << "the rows are gone";
}

// A make-up sign on the calendar that greets the player tells the game that today is still to sign, as it is, and
// the greeting queue takes that for another greeting: once today is signed and the calendar closed, it does not open
// again.
TEST_F(Journey, TheGreetingCalendarSignedAfterAMakeUpDoesNotOpenAgain)
{
    logIn();
    ASSERT_TRUE(isOpen<VipLoginUI>());
    tap("m_pBtnClose");
    settle();
    ASSERT_TRUE(isOpen<CDailyMainUI>()) << "the month's sign-in, not signed today";
    ASSERT_TRUE(isShown("m_pBtnregistration")) << "the sample player has missed days this month";
    // The order matters: the make-up comes while today is still unsigned, and today is signed
    // after it.
    tap("m_pBtnregistration");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_APPEND_SIGN_REQUEST>(), 1U);
    // The premise of the test: a made-up day must leave today open, or the next tap would have
    // nothing to sign.
    ASSERT_FALSE(CDailySignManager::singleton()->isTodaySigned());
    tap("m_pBtnIn");
    awaitReplies();
    ASSERT_TRUE(CDailySignManager::singleton()->isTodaySigned());
    tap("m_pBtnClose");
    settle();
    // A window opened from the queue may come a little after the close, so time passes before its
    // absence is checked.
    advance(std::chrono::seconds(2));
    EXPECT_FALSE(isOpen<CDailyMainUI>()) << "the signed calendar opened again";
    shot("sign-in-greeting-closed");
}

TEST_F(Journey, ANewPlayersFirstDayIsCountedAsOneDayOnEveryScreen)
{
    // Set before logging in, so that the login is made with this account.
    host.accountId = "2002";
    logIn();
    // Other windows may greet a new player first. Each round closes what can be closed and steps
    // once so that the next can open; the limit of five ends the loop if the VIP window does not
    // come, and the assertion below then reports it.
    for (int window = 0; window < 5 && !isOpen<VipLoginUI>(); ++window) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
    }
    ASSERT_TRUE(isOpen<VipLoginUI>());
    settle();
    EXPECT_EQ(textOf("m_pTextDay_Num"), "1") << "a new player has logged in on one day in a row";
    tap("m_pBtnClose");
    enterCity();
    CVipUI::showUI(false);
    settle();
    EXPECT_EQ(textOf("m_pTextVip_Explanation"), "Logged in 1 day in a row");
    shot("vip-new-player");
    CVipUI::closeUI();

    // The main screen shows its button later in the game; the dialog is the same.
    DailyActivityUI::showUI(false);
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<DailyActivityUI>());
    // A null first row means that the finished table is empty, which is when the panel's own line
    // has to appear.
    EXPECT_EQ(DailyActivityUI::_getDialog()->rowAt(true, 0), nullptr) << "a new player has finished no task";
    EXPECT_TRUE(isShown("m_pTextNoneDone")) << "the finished tasks' panel says it holds none";
    EXPECT_EQ(textOf("m_pTextNoneDone"), "No task is finished yet today.");
    shot("daily-tasks-none-finished");
    DailyActivityUI::closeUI();

    CDailyMainUI::showUI(false);
    settle();
    // Starting from zero makes the sign-in below the first, the one count that takes the singular
    // "1 day".
    ASSERT_EQ(CDailySignManager::singleton()->getCurrentIndex(), 0);
    tap("m_pBtnIn");
    awaitReplies();
    settle();
    EXPECT_EQ(textOf("m_pTextDay"), "Signed this month: 1 day");
    shot("sign-in-first-day");
}
