/*
 * Checks the rules behind the event and daily quest screens. The plain tests pass numbers or
 * hand-built structs to a function and compare what it returns. The last two go through a whole
 * dialog: they replace a config table, make the config object read it, and only then open the
 * dialog, so that order has to stay. Both use a table without reward stages, to see that the
 * screen copes with having nothing to show.
 */
#include "Engine/widgets/LoadingBar.h"
#include "Tests/config/TableFixtures.h"
#include "Tests/support/game/UiTest.h"
#include "UI/daily/DailyActivityRewardUI.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/QuestRows.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/event/NewBieActiveCellSignNormal.h"
#include "UI/event/NewBieFlowerUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "UI/event/NewBieTierBar.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/newbie.h"

#include <cstdlib>
#include <ctime>

namespace {

using EventRules = UiTest;

struct Quest {
    QuestCofigInfo row;
    QuestLvInfo level;
    // Points into row and level of the same object, so a Quest must not be copied or moved: the
    // copy's info would still refer to the source. The tests keep each one as a named local.
    ClientQuestInfo info;

    Quest(QuestType type, QuestSkipType skip, int target, int progress, EQuestState state)
    {
        row.Type = type;
        row.SkipType = skip;
        level.Progress = target;
        info = {.questId = 1, .level = 1, .state = state, .progress = progress, .config = &row, .levelInfo = &level};
    }
};

} // namespace

// Reaching a tier moves the target on: 999 still counts towards 1,000, while 1,000 already counts
// towards 5,000. The last amount, 3 << 31 = 6,442,450,944, does not fit into 32 bits; cut down to
// a signed 32-bit number it would turn negative and select the first tier.
TEST_F(EventRules, TheTopUpRowCountsTowardsTheNextTierOrTheLast)
{
    // The sample tiers need 100, 1,000 and 5,000 gold.
    for (const auto& [amount, target] : std::vector<std::pair<int64_t, int64_t>>{
             {0, 100}, {100, 1'000}, {999, 1'000}, {1'000, 5'000}, {5'000, 5'000}, {int64_t{3} << 31, 5'000}})
        EXPECT_EQ(nextTopUpTarget(amount), target) << amount;
}

TEST_F(EventRules, QuestProgressIsCappedAndTimeOnlineCountsWholeHours)
{
    // The level stores seconds: 7,200 / 3,600 gives a target of 2 hours, and 3,599 is one second
    // short of the first whole hour, so 0 is shown.
    const Quest online(QuestType::TimeSpent, QuestSkipType::None, 7'200, 3'599, EQuestState::InProgress);
    EXPECT_EQ(questProgressShown(online.info).shown, 0);
    EXPECT_EQ(questProgressShown(online.info).target, 2);
    const Quest over(QuestType::None, QuestSkipType::Dialog, 10, 15, EQuestState::InProgress);
    EXPECT_EQ(questProgressShown(over.info).shown, 10);

    // Starts at a value that no bar has, so the last check proves that a false result also left
    // the output untouched.
    float percent = -1;
    const Quest noTarget(QuestType::None, QuestSkipType::Dialog, 0, 5, EQuestState::InProgress);
    EXPECT_FALSE(questBarPercent(noTarget.info, percent)) << "a level without a target leaves the bar alone";
    EXPECT_EQ(percent, -1);
}

TEST_F(EventRules, AQuestWithoutAPlaceOffersAGreyClaimUntilItsRewardWaits)
{
    struct Case {
        QuestSkipType skip;
        EQuestState state;
        QuestButtons expected;
    };
    // The third row expects claimEnabled to be true although the button is hidden: only a quest
    // without a place to go to greys its claim button.
    const Case cases[] = {
        {QuestSkipType::None, EQuestState::InProgress, {.claimShown = true, .claimEnabled = false, .goShown = false}},
        {QuestSkipType::None, EQuestState::Awardable, {.claimShown = true, .claimEnabled = true, .goShown = false}},
        {QuestSkipType::ExistingBuilding,
         EQuestState::InProgress,
         {.claimShown = false, .claimEnabled = true, .goShown = true}},
        {QuestSkipType::ExistingBuilding,
         EQuestState::Awardable,
         {.claimShown = true, .claimEnabled = true, .goShown = false}},
    };
    for (const Case& each : cases) {
        // Progress stays at 0 of 1 in each case, so the buttons must follow the skip type and the
        // state, not the count.
        const Quest quest(QuestType::None, each.skip, 1, 0, each.state);
        const QuestButtons buttons = questButtons(quest.info);
        EXPECT_EQ(buttons.claimShown, each.expected.claimShown);
        EXPECT_EQ(buttons.claimEnabled, each.expected.claimEnabled);
        EXPECT_EQ(buttons.goShown, each.expected.goShown);
    }
}

TEST_F(EventRules, TheOnlineTaskShowsMinutesAndAFinishedOneItsWholeTime)
{
    const int online = DailyActivityManager::kOnlineTimeType;
    // Online time comes in seconds and is shown in whole minutes: 1,830 / 60 = 30 with a half
    // minute dropped, out of 3,600 / 60 = 60.
    const DailyTaskNumbers running = dailyTaskNumbers({online, 1'830, 1}, 3'600);
    EXPECT_EQ(running.progress, 30U);
    EXPECT_EQ(running.target, 60);
    // With 3 instead of 1 in the last place the task counts as finished, so the stored 0 seconds
    // are ignored and the full 60 minutes appear.
    EXPECT_EQ(dailyTaskNumbers({online, 0, 3}, 3'600).progress, 60U);
    // Another task type is not converted: 20 of 50 stays 20.
    EXPECT_EQ(dailyTaskNumbers({2, 20, 1}, 50).progress, 20U);
    EXPECT_FALSE(hasGoTo(online));
    EXPECT_TRUE(hasGoTo(1));
}

TEST_F(EventRules, RewardListsSplitIntoRows)
{
    struct Case {
        size_t rewards;
        unsigned rows;
        unsigned last;
    };
    // A row holds four rewards, so 5 gives two rows with one in the last. A full last row reports
    // 4 rather than 0, and so does an empty list, which has no rows at all.
    for (const Case& each :
         {Case{0, 0, 4}, Case{1, 1, 1}, Case{3, 1, 3}, Case{4, 1, 4}, Case{5, 2, 1}, Case{6, 2, 2}}) {
        // No case expects 9, so an output that the function fails to write is noticed.
        unsigned rows = 9;
        unsigned last = 9;
        getDailyActivityItemIndexInfo(std::vector<NumberValue>(each.rewards), rows, last);
        EXPECT_EQ(rows, each.rows) << each.rewards;
        EXPECT_EQ(last, each.last) << each.rewards;
    }
    unsigned first = 0;
    unsigned second = 0;
    calculateImageIndex(2, first, second);
    EXPECT_EQ(first, 3U);
    EXPECT_EQ(second, 4U);
}

TEST_F(EventRules, FlowerWindowsShowInTheDevicesTimeAndWrapOverMidnight)
{
    EXPECT_EQ(localDaySeconds(23 * 3'600 + 2 * 3'600, 0), 3'600) << "a window from 23:00 for two hours ends at 01:00";
    // 3,600 - 7,200 is negative, and C++'s remainder would keep the sign; a whole day has to be
    // added to reach 82,800, which is 23:00 of the day before.
    EXPECT_EQ(localDaySeconds(3'600, -2 * 3'600), 23 * 3'600);
    EXPECT_EQ(localDaySeconds(22 * 3'600, 3 * 3'600), 3'600);

    const char* saved = std::getenv("TZ");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string before = saved ? saved : "";
    // The sign in a POSIX TZ value is reversed: UTC-2 lies east of Greenwich and has a positive
    // offset. The C library is told of each change through tzset().
    setenv("TZ", "UTC-2", 1);
    tzset();
    EXPECT_EQ(deviceZoneOffset(1'700'000'000), 2 * 3'600) << "two hours east of UTC";
    setenv("TZ", "UTC+5", 1);
    tzset();
    EXPECT_EQ(deviceZoneOffset(1'700'000'000), -5 * 3'600);
    // A variable that was unset must be removed again, since an empty TZ is not the same as none.
    // Without this the later tests in the process would run in another time zone.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(EventRules, TheTierBarIsFullOnceEveryTierIsReached)
{
    // The bar measures only the stretch between two tiers: (35 - 30) / (60 - 30) = 16.67 percent.
    EXPECT_NEAR(tierPercent(35, 30, 60), 16.67f, 0.01f);
    EXPECT_EQ(tierPercent(5, 0, 10), 50.0f);
    // Once the last tier is reached both bounds are 60, so the span is zero and the result must
    // not come from a division by it.
    EXPECT_EQ(tierPercent(60, 60, 60), 100.0f);
}

TEST_F(EventRules, WithoutRewardTiersTheQuestBarStaysEmptyWithoutTierTexts)
{
    putTable("newbie_quest", R"(<NewbieQuest><Property CloseTime="604800"/><Reward type="1"/></NewbieQuest>)");
    QuestConfig::singleton()->initialize();
    NewBieTaskHelpUI::showUI(false);
    settle();
    ASSERT_TRUE(isOpen<NewBieTaskHelpUI>()) << "no tier is reached, so the dialog stays";
    NewBieTaskHelpUI::_getDialog()->refreshUI();
    advance(std::chrono::seconds(1));
    EXPECT_EQ(control<engine::LoadingBar>("m_pLoadingBar").getPercent(), 0);
    for (const char* name : {"m_pTextTipInfo", "m_pTextNum_A", "m_pTextNum_B", "m_pTextTipReward"})
        EXPECT_EQ(textOf(name), "") << name;
    EXPECT_FALSE(shows("-1"));
}

TEST_F(EventRules, WithoutFlowerStagesTheFlowerBarHasNoBoxesAndStaysStill)
{
    putTable("newbie_flower", R"(<Flower Flower="3"><Time><List Id="1" Start_Time="0" Duration_Time="3600"/></Time>)"
                              R"(<Reward/></Flower>)");
    CNewBieMainConfig::singleton()->init();
    NewBieFlowerUI::showUI(false);
    settle();
    ASSERT_TRUE(isOpen<NewBieFlowerUI>());
    const auto& bar = control<engine::LoadingBar>("LoadingBar_1");
    const float before = bar.getPercent();
    CMSG_SYN_NEWBIE_FLOWER flowers;
    flowers.today = 1;
    // Stage 2 has no counterpart in the table, whose Reward list is empty. The two seconds after
    // the message give a bar animation time to show itself if one were started.
    flowers.stage = 2;
    MessageSubject::singleton()->dispatch(flowers.toFrame().data());
    advance(std::chrono::seconds(2));
    EXPECT_EQ(bar.getPercent(), before) << "the bar stays still";
    EXPECT_EQ(bar.getChildByTag(NewBieFlowerUI::kBoxTag + 1), nullptr);
    EXPECT_EQ(bar.getChildByTag(NewBieFlowerUI::kBoxTag), nullptr);
}
