#include "Sandbox/server/features/Quests.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/quest.h"
#include "net/messages/questState.h"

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

} // namespace
} // namespace sandbox
