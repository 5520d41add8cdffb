/*
 * Checks how the task manager joins the server's quest messages with the quest table and sorts the
 * result for the screens. A full list replaces what is held, while updates, removals and replies
 * about one quest change single entries. Registered callbacks tell owners about changes, and the
 * fixture counts them. Two further inputs shape the result: the global switches, which can hide
 * certain quests, and the clock, which moves the newcomers' day.
 */
#include "Tests/data/ManagerTest.h"
#include "Tests/support/TestFiles.h"
#include "app/settings/CGlobalControl.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/TaskDataManager.h"
#include "net/messages/quest.h"

namespace {

using State = EQuestState;

/// Recommended 1 and 2; class 2 holds 5 to 7, of which 7 is shown first once awardable; 22 rates the game, 61
/// likes its page; 101 and 102 are the first day's newcomer quests.
constexpr const char* kQuestTable = R"(<Quest>
  <QuestID ID="1" Type="2" Class="1" Recommend="1"><List Lv="1" Progress="1" RewardNature="3,500" RewardItem="5001,1"/></QuestID>
  <QuestID ID="2" Type="2" Class="1" Recommend="1"><List Lv="1" Progress="1"/><List Lv="2" Progress="2"/></QuestID>
  <QuestID ID="5" Type="2" Class="2"><List Lv="1" Progress="1"/></QuestID>
  <QuestID ID="6" Type="2" Class="2"><List Lv="1" Progress="1"/></QuestID>
  <QuestID ID="7" Type="2" Class="2" ShowFinish="1"><List Lv="1" Progress="1"/></QuestID>
  <QuestID ID="22" Type="22" Class="3"><List Lv="1" Progress="1" RewardItem="5001,1"/></QuestID>
  <QuestID ID="61" Type="61" Class="3"><List Lv="1" Progress="1" RewardNature="1,50"/></QuestID>
  <QuestID ID="101" Type="2" Class="1" NewBieQuest="1" NewBieClass="1"><List Lv="1" Progress="1"/></QuestID>
  <QuestID ID="102" Type="2" Class="1" NewBieQuest="1" NewBieClass="1"><List Lv="1" Progress="1"/></QuestID>
</Quest>)";

// The state travels as a plain number, and the level defaults to the first one in the table.
QuestData quest(int id, State state, int level = 1)
{
    return {id, level, static_cast<int32_t>(state), 0};
}

struct Quests : ManagerTest {
    void SetUp() override
    {
        // Put in place before the base set-up, so that a read of the table from there on finds
        // these quests.
        TestFiles::putAsset("resource/xml/quest.xml", kQuestTable);
        ManagerTest::SetUp();
        tasks.onRegisterCallback(&owner, [this] { ++changes; });
    }

    void list(std::vector<QuestData> quests)
    {
        CMSG_SYN_ALL_QUEST message;
        message.quests = std::move(quests);
        receive(message);
    }
    void update(QuestData data)
    {
        CMSG_SYN_ONE_QUEST message;
        message.quest = data;
        receive(message);
    }
    // None is returned both for a quest not held and for a held one in that state. Where the
    // difference matters, a test must look at getClientQuestInfo itself.
    State stateOf(int id) const
    {
        const ClientQuestInfo* const held = tasks.getClientQuestInfo(id);
        return held ? held->state : State::None;
    }

    // Bound while the fixture is constructed, which is before SetUp puts the table in place.
    TaskDataManager& tasks = *TaskDataManager::singleton();
    CallbackOwner owner;
    int changes = 0;
};

TEST_F(Quests, AListIsSortedForTheScreens)
{
    list({quest(1, State::InProgress), quest(2, State::Awardable), quest(5, State::Finished),
          quest(6, State::InProgress), quest(7, State::Awardable), quest(101, State::Awardable)});

    // Quest 7 leads because it is awardable and marked ShowFinish, the open 6 follows, and the
    // finished 5 comes last. The recommended ones keep the order 1, 2 although 2 is awardable.
    EXPECT_EQ(tasks.getNormalQuestIDs().at(2), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(tasks.getRecommendOrder(), (std::vector<int>{1, 2}));
    // Quests 2, 7 and 101 are all awardable, so this count does not span every group.
    EXPECT_EQ(tasks.getRewardQusetCount(), 1);
    ASSERT_NE(tasks.getCurrentRecommendQuest(), nullptr);
    EXPECT_EQ(tasks.getCurrentRecommendQuest()->questId, 1);
    EXPECT_EQ(tasks.getNextShowRecommendQuest()->questId, 1);
    EXPECT_EQ(tasks.getHaveRewardNewBieQuest(), 1);
    EXPECT_TRUE(tasks.isQuestAwardable(2));
    EXPECT_EQ(changes, 1);

    // An empty list is a valid one: it clears the quests and their groups and still runs the
    // callback once.
    list({});
    EXPECT_EQ(tasks.getClientQuestInfo(1), nullptr);
    EXPECT_TRUE(tasks.getNormalQuestIDs().empty());
    EXPECT_EQ(changes, 2);
}

TEST_F(Quests, AGroupsOrderTakesTheSameRoomWhateverItsQuestsStates)
{
    // The server reports the time online every minute and each report sorts again: the order kept must not take
    // more room when its quests move between the awardable, open and finished parts.
    list({quest(5, State::InProgress), quest(6, State::InProgress), quest(7, State::InProgress)});
    EXPECT_EQ(tasks.getNormalQuestIDs().at(2).capacity(), 3u);
    // After both updates each of the three parts holds one quest, the case in which joining
    // separate parts could leave spare room.
    update(quest(7, State::Awardable));
    update(quest(5, State::Finished));
    EXPECT_EQ(tasks.getNormalQuestIDs().at(2), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(tasks.getNormalQuestIDs().at(2).capacity(), 3u);
}

TEST_F(Quests, AnUpdateChangesOrAddsAndARemovalKeepsNewcomersQuestsFinished)
{
    list({quest(2, State::InProgress), quest(101, State::Awardable)});
    update(quest(2, State::InProgress, 2));
    EXPECT_EQ(tasks.getClientQuestInfo(2)->level, 2);
    ASSERT_NE(tasks.getClientQuestInfo(2)->levelInfo, nullptr);
    // The level's table row must change together with the level: level 2 asks a progress of 2,
    // where level 1 asked 1.
    EXPECT_EQ(tasks.getClientQuestInfo(2)->levelInfo->Progress, 2);

    // The quest stays held without a row, so readers of levelInfo must expect null. An update for
    // an ID that the table lacks, such as 404, adds nothing at all.
    update(quest(2, State::InProgress, 9));
    EXPECT_EQ(tasks.getClientQuestInfo(2)->levelInfo, nullptr) << "a level that the table lacks";
    update(quest(404, State::InProgress));
    EXPECT_EQ(tasks.getClientQuestInfo(404), nullptr);

    CMSG_REMOVE_QUEST removal;
    // Quest 101 was still awardable, but being a newcomers' quest it is kept as finished. The
    // ordinary quest 2 is dropped by the same message.
    removal.questId = 101;
    receive(removal);
    EXPECT_EQ(stateOf(101), State::Finished);
    removal.questId = 2;
    receive(removal);
    EXPECT_EQ(tasks.getClientQuestInfo(2), nullptr);
}

TEST_F(Quests, RatingAndLikeQuestsStayOnlyWhileTheirSwitchesOfferThem)
{
    CGlobalControl& control = *CGlobalControl::singleton();
    // All four switches are set, so the outcome does not rest on their defaults. Quest 22 has its
    // display switch on but its gift off, and that is enough to leave it out.
    control.setShowGooglePraise(true);
    control.setTaskGiftFlag(false);
    control.setFbLikeShowFlag(true);
    control.setFbGiftFlag(true);

    list({quest(22, State::InProgress), quest(61, State::InProgress)});
    EXPECT_EQ(tasks.getClientQuestInfo(22), nullptr) << "no gift, so no quest";
    EXPECT_NE(tasks.getClientQuestInfo(61), nullptr);

    // Switching the gift off does not touch a quest already held, nor does an update check it. The
    // next full list does, and drops the quest.
    control.setFbGiftFlag(false);
    update(quest(61, State::Awardable));
    EXPECT_EQ(stateOf(61), State::Awardable) << "an update of a held quest keeps it";
    list({quest(61, State::InProgress)});
    EXPECT_EQ(tasks.getClientQuestInfo(61), nullptr);
}

TEST_F(Quests, AReplyAboutAQuestNotHeldAddsItAndTellsTheOwners)
{
    CMSG_SYN_QUEST_DATA reply;
    reply.questId = 6;
    reply.done = true;
    receive(reply);
    EXPECT_EQ(stateOf(6), State::Finished);
    EXPECT_TRUE(tasks.isQuestDone(6));
    EXPECT_EQ(changes, 1);

    reply.questId = 5;
    // A quest that is not done is added too, in state None, but without a callback: the count
    // stays at 1.
    reply.done = false;
    receive(reply);
    ASSERT_NE(tasks.getClientQuestInfo(5), nullptr);
    EXPECT_EQ(stateOf(5), State::None);
    EXPECT_EQ(changes, 1);
}

TEST_F(Quests, CallbacksMayUnbindOneAnotherWhileTheyRun)
{
    CallbackOwner first;
    CallbackOwner second;
    int secondRuns = 0;
    // The first callback removes the second during the same round, so the round must notice
    // removals as it goes. Running over a plain copy would still call the second. The test relies
    // on the first being called before it.
    tasks.onRegisterCallback(&first, [&] { tasks.onUnregisterCallback(&second); });
    tasks.onRegisterCallback(&second, [&] { ++secondRuns; });
    list({});
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(Quests, TheNewcomersDayCountsFromTheirPeriod)
{
    CMSG_NEWBIE_QUEST_TIME time;
    // Seven days of 86,400 seconds. The day follows from the time left: all of it means day 1, six
    // days left mean day 2, and none left gives 8, one past the last.
    time.secondsLeft = 604'800;
    receive(time);
    EXPECT_EQ(tasks.getNewBieCurrentDay(), 1);
    advance(86'400s);
    EXPECT_EQ(tasks.getNewBieCurrentDay(), 2);

    // Without its whole body the message ends the period.
    receiveFrame(frameOf(CMSG_NEWBIE_QUEST_TIME::kId, "80510100"));
    EXPECT_EQ(tasks.getNewBieRemainTime(), 0);
    EXPECT_EQ(tasks.getNewBieCurrentDay(), 8);
}

} // namespace
