/*
 * Keeps a player's daily tasks, moves them on and pays their rewards. A task goes from in progress
 * to awardable when it reaches the goal in the config row for the lord's level, and to finished
 * when its reward is claimed. Deeds come in through countDailyDeed, while the time online is read
 * from the deeds' count when the list is asked for or a reward is claimed.
 */
#include "Sandbox/server/features/DailyTasks.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/quest/CDailyActivityConfig.h"
#include "net/messages/daily.h"
#include "net/messages/questState.h"

namespace sandbox {
namespace {

constexpr int32_t kDay = 86'400;
// The task type that follows the clock; it has no DailyDeed value, as no single deed moves it on.
constexpr int32_t kStayOnline = 8;

int32_t stateOf(EQuestState state)
{
    return static_cast<int32_t>(state);
}

/// The sample player's tasks stand part done; a new player's start at nothing done.
struct DailyTasks {
    static constexpr KeptName kKeptName{"daily tasks", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    // Each entry is a type, its progress and its state.
    std::vector<DailyData> tasks = {
        {1, 1, stateOf(EQuestState::Awardable)},
        {2, 20, stateOf(EQuestState::InProgress)},
        {3, 2, stateOf(EQuestState::Finished)},
        {kStayOnline, 0, stateOf(EQuestState::InProgress)},
    };

    void fields(auto& io) { io(kept(tasks)); }
};

/// The lord's level is the town hall's.
uint16_t tableLevel(Player& player)
{
    // At least 1, so a lord whose level is still 0 is looked up as level 1.
    return static_cast<uint16_t>(std::max<int64_t>(attribute(player, AttributeNumber::LordLevel), 1));
}

/// The time online today is the one the player spent here, and once it reaches the goal the reward waits.
void followTimeOnline(Player& player)
{
    const Stu_DailyActivity* const row =
        CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(tableLevel(player), kStayOnline);
    for (DailyData& task : player.state<DailyTasks>().tasks) {
        // Today's time stays past the goal once it is reached, so without the test of the state a
        // claimed task would become awardable again.
        if (task.type != kStayOnline || task.state != stateOf(EQuestState::InProgress))
            continue;
        const int64_t today = secondsOnlineToday(player);
        // With a goal of 1,800, a player 2,000 seconds online reads 1,800. Without a row the time
        // is shown uncapped and the task stays in progress.
        task.progress = static_cast<int32_t>(row ? std::min<int64_t>(today, row->ActNum) : today);
        if (row && today >= row->ActNum)
            task.state = stateOf(EQuestState::Awardable);
    }
}

void sendTasks(Player& player, const CMSG_DAILY_ALL_REQUEST&)
{
    followTimeOnline(player);
    CMSG_SYN_ALL_DAILY list;
    list.cityLevel = tableLevel(player);
    // Counts to the next midnight of the server's clock: at 90,000 it gives 86,400 - 3,600 =
    // 82,800.
    list.secondsLeft = static_cast<int32_t>(kDay - Server::now() % kDay);
    list.tasks = player.state<DailyTasks>().tasks;
    player.send(list);
}

void claim(Player& player, const CMSG_DAILY_REWARD_REQUEST& request)
{
    // Brings the online task up to date first, so a goal reached since the list was last sent can
    // be claimed.
    followTimeOnline(player);
    for (DailyData& task : player.state<DailyTasks>().tasks) {
        if (task.type != static_cast<int32_t>(request.type) || task.state != stateOf(EQuestState::Awardable))
            continue;
        const Stu_DailyActivity* const row =
            CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(tableLevel(player), request.type);
        // Leaves before the state changes, so the task stays awardable.
        if (!row)
            return refuse(player, "the task has no reward at the player's level");
        std::vector<RewardThing64> rewards;
        for (const auto& [id, count] : row->ActItem)
            rewards.push_back({RewardThing64::kItem, id, count});
        for (const auto& [id, amount] : row->ActAttReward)
            rewards.push_back({RewardThing64::kAttribute, id, amount});
        giveRewards(player, rewards);
        // From here a repeated claim finds no awardable task and is refused.
        task.state = stateOf(EQuestState::Finished);
        CMSG_UPDATE_ONE_DAILY update;
        update.task = task;
        player.send(update);
        return;
    }
    refuse(player, "no task of that type has a reward to claim");
}

void startAtNothingDone(Player& player)
{
    // The defaults are the sample player's, so anyone else has progress and state reset; the task
    // types stay.
    if (player.accountId() == kSampleAccountId)
        return;
    for (DailyData& task : player.state<DailyTasks>().tasks) {
        task.progress = 0;
        task.state = stateOf(EQuestState::InProgress);
    }
}

void install(Server& server)
{
    server.onNewPlayer(startAtNothingDone);
    server.on<CMSG_DAILY_ALL_REQUEST>(kOwnAlone, sendTasks);
    server.on<CMSG_DAILY_REWARD_REQUEST>(kOwnAlone, claim);
}

const Feature kDailyTasks("daily-tasks", install);

} // namespace

void countDailyDeed(Player& player, DailyDeed deed, int64_t amount)
{
    const auto type = static_cast<int32_t>(deed);
    const Stu_DailyActivity* const row =
        CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(tableLevel(player), type);
    for (DailyData& task : player.state<DailyTasks>().tasks) {
        if (task.type != type || task.state != stateOf(EQuestState::InProgress) || amount <= 0)
            continue;
        // Without a row the progress still has a ceiling, which keeps the cast below within 32
        // bits.
        const int64_t goal = row ? row->ActNum : INT32_MAX;
        // Added in 64 bits and then capped: progress 1, amount 3 and goal 2 give 2, and the task
        // becomes awardable.
        task.progress = static_cast<int32_t>(std::min<int64_t>(int64_t{task.progress} + amount, goal));
        if (task.progress >= goal)
            task.state = stateOf(EQuestState::Awardable);
        // An offline player's progress is changed all the same; he reads it with the next list he
        // asks for.
        if (player.isOnline()) {
            CMSG_UPDATE_ONE_DAILY update;
            update.task = task;
            player.send(update);
        }
    }
}
} // namespace sandbox
