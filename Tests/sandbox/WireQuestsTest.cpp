#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Quests.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/quest.h"
#include "net/messages/questState.h"

#include <algorithm>

namespace sandbox {
namespace {

using WireQuests = SandboxWire;

/// Every account holds the quest of hunting monsters on the map; the quest of rating the game, done on a web page,
/// comes later.
constexpr int32_t kHuntQuest = 21;
constexpr int32_t kHuntType = 57;
constexpr int32_t kRatingQuest = 41;
constexpr int32_t kRatingType = 22;

/// Whether the server gave the quest's reward.
bool claimed(WireClient& client, int32_t questId)
{
    CMSG_GAIN_REWARD_REQUEST claim;
    claim.questId = questId;
    client.send(claim);
    const auto answer = client.await<CMSG_GAIN_REWARD_RETURN>();
    return answer && answer->result != 0;
}

TEST_F(WireQuests, AnOutsideActionIsDoneOnlyForAQuestOfAWebPage)
{
    const auto client = logIn(1'002);
    CMSG_UPDATE_QUEST_REQUEST report;
    report.questType = kHuntType;
    client->send(report);
    client->drain();
    EXPECT_TRUE(client->takenOf<CMSG_SYN_ONE_QUEST>().empty()) << "the hunt is told done";
    EXPECT_FALSE(claimed(*client, kHuntQuest)) << "the hunt's reward is given for a web page's action";

    giveQuest(server.player(1'002), {kRatingQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    client->drain();
    client->forget();
    report.questType = kRatingType;
    client->send(report);
    const auto done = client->await<CMSG_SYN_ONE_QUEST>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->quest.questId, kRatingQuest);
    EXPECT_EQ(done->quest.state, static_cast<int32_t>(EQuestState::Awardable));
    EXPECT_TRUE(claimed(*client, kRatingQuest));
}

TEST_F(WireQuests, ANewLordsQuestsCountWhatHeDidAndNotTheSampleLordsDeeds)
{
    constexpr int32_t kFirstTrainingQuest = 32;
    const auto client = logIn(1'002);
    const auto quests = client->takenOf<CMSG_SYN_ALL_QUEST>();
    ASSERT_FALSE(quests.empty());
    const auto& held = quests.back().quests;
    const auto training = std::ranges::find(held, kFirstTrainingQuest, &QuestData::questId);
    ASSERT_NE(training, held.end());
    EXPECT_EQ(training->state, static_cast<int32_t>(EQuestState::InProgress)) << "he has trained no soldier";
    EXPECT_EQ(training->progress, 0);
    EXPECT_FALSE(claimed(*client, kFirstTrainingQuest));

    // Twenty trained are the quest's goal.
    countSoldiersTrained(server.player(1'002), 20);
    client->forget();
    engine::Clock::advanceMillis(1'000);
    client->drain();
    const auto updates = client->takenOf<CMSG_SYN_ONE_QUEST>();
    const auto reached = std::ranges::find(updates, kFirstTrainingQuest,
                                           [](const CMSG_SYN_ONE_QUEST& update) { return update.quest.questId; });
    ASSERT_NE(reached, updates.end());
    EXPECT_EQ(reached->quest.state, static_cast<int32_t>(EQuestState::Awardable));
    EXPECT_EQ(reached->quest.progress, 20);
    EXPECT_TRUE(claimed(*client, kFirstTrainingQuest));
}

// The newcomer quests end five days after a lord first hears of them: each later login tells what is left of those
// days, down to none, where every login gave him the five days again.
TEST_F(WireQuests, TheNewcomerQuestsEndFiveDaysAfterTheFirstLogin)
{
    constexpr int32_t kDay = 86'400;
    const auto secondsLeftAtLogin = [this] {
        const auto client = logIn(1'002);
        const auto times = client->takenOf<CMSG_NEWBIE_QUEST_TIME>();
        EXPECT_EQ(times.size(), 1U);
        return times.empty() ? -1 : times.back().secondsLeft;
    };
    const int64_t start = engine::Clock::calendarSeconds();
    EXPECT_EQ(secondsLeftAtLogin(), 5 * kDay);
    engine::Clock::setCalendarSeconds(start + 3'600);
    EXPECT_EQ(secondsLeftAtLogin(), 5 * kDay - 3'600) << "an hour later";
    engine::Clock::setCalendarSeconds(start + 4 * kDay);
    EXPECT_EQ(secondsLeftAtLogin(), kDay) << "four days later";
    engine::Clock::setCalendarSeconds(start + 6 * kDay);
    EXPECT_EQ(secondsLeftAtLogin(), 0) << "once they have ended";
}

} // namespace
} // namespace sandbox
