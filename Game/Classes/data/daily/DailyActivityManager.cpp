/*
 * Keeps the day's tasks as the server reports them and moves the online-time task forward by local
 * timers between messages. A full list replaces everything, while a single update is merged by its
 * type. The timers build updates of their own and pass them to the handler that serves the
 * server's, so merging, rewards and the call to listeners take one path. Rewards and targets are
 * looked up by the city level that came with the last full list.
 */
#include "data/daily/DailyActivityManager.h"

#include "UI/common/reward/RewardEffect.h"
#include "app/logic/CGameLogic.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "config/quest/CDailyActivityConfig.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

bool hasState(const DailyData& task, EQuestState state)
{
    return task.state == static_cast<int32_t>(state);
}

} // namespace

void DailyActivityManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &DailyActivityManager::onRevAllDailyActivityList);
    hub->registerListener(this, &DailyActivityManager::onRevUpdateActivityList);
    CGameLogic::singleton()->RegListener(this);
    // Created once and from then on only paused and started. setOnliceTimeLogic() uses it without
    // a check, so it must exist before the first list is handled.
    m_onlineMinuteCaller = DelayCaller::create([this](int) { onOnlineMinute(); });
}

void DailyActivityManager::OnGameReloaded()
{
    m_cityLevel = 0;
    m_endTime = 0;
    // With the list empty, the next single update asks for the whole list. A timer that still
    // fires finds no task and returns.
    m_dailyTasks.clear();
    m_statusTasks.clear();
}

void DailyActivityManager::reqAllDailyActivity() const
{
    sendMessage(CMSG_DAILY_ALL_REQUEST());
}

void DailyActivityManager::reqDailyActivityReward(unsigned type) const
{
    CMSG_DAILY_REWARD_REQUEST request;
    request.type = type;
    sendMessage(request);
}

void DailyActivityManager::bindDailyActivityFun(const CallbackOwner* owner, std::function<void()> callback)
{
    m_dailyActivityFuns.bind(owner, std::move(callback));
}

// Asking for tasks in progress also gives the awardable ones, placed first: with one task in
// progress, one awardable and one finished, the result is the awardable one and then the one in
// progress. The reference is to a shared member that the next call refills, so a caller that needs
// two states at once must copy the first.
const std::vector<DailyData>& DailyActivityManager::getStatusDailyTask(EQuestState state)
{
    m_statusTasks.clear();
    if (state == EQuestState::InProgress)
        std::copy_if(m_dailyTasks.begin(), m_dailyTasks.end(), std::back_inserter(m_statusTasks),
                     [](const DailyData& task) { return hasState(task, EQuestState::Awardable); });
    std::copy_if(m_dailyTasks.begin(), m_dailyTasks.end(), std::back_inserter(m_statusTasks),
                 [state](const DailyData& task) { return hasState(task, state); });
    return m_statusTasks;
}

int DailyActivityManager::getEndTime() const
{
    return secondsUntil(m_endTime);
}

// The pointer leads into the vector and is good only until a task is added or the list is
// replaced.
DailyData* DailyActivityManager::findTask(int32_t type)
{
    const auto task = std::find_if(m_dailyTasks.begin(), m_dailyTasks.end(),
                                   [type](const DailyData& each) { return each.type == type; });
    return task == m_dailyTasks.end() ? nullptr : &*task;
}

void DailyActivityManager::onRevAllDailyActivityList(const CMSG_SYN_ALL_DAILY& message)
{
    m_cityLevel = message.cityLevel;
    m_dailyTasks = message.tasks;
    // Reads both the city level and the tasks, so it comes after them.
    setOnliceTimeLogic();
    m_endTime = endAfterSeconds(message.secondsLeft);
    m_dailyActivityFuns.notify();
}

void DailyActivityManager::onRevUpdateActivityList(const CMSG_UPDATE_ONE_DAILY& message)
{
    // Without a list there is no city level to find a reward by, so the whole list is requested
    // and this update is dropped.
    if (m_dailyTasks.empty()) {
        reqAllDailyActivity();
        return;
    }
    const DailyData& update = message.task;
    if (DailyData* const task = findTask(update.type)) {
        // Has to be worked out before the old state is overwritten below.
        const bool finishedNow = hasState(update, EQuestState::Finished) && !hasState(*task, EQuestState::Finished);
        task->progress = update.progress;
        task->state = update.state;
        // Only the change to finished brings the reward; a repeated update gives nothing more.
        if (finishedNow)
            showRewards(update.type);
    } else {
        // The new task may be the online-time one, so the timers are set up again. A task that
        // arrives already finished shows no reward, as no change of state was seen.
        m_dailyTasks.push_back(update);
        setOnliceTimeLogic();
    }
    m_dailyActivityFuns.notify();
}

void DailyActivityManager::showRewards(int32_t type) const
{
    const Stu_DailyActivity* const row =
        CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(m_cityLevel, static_cast<unsigned>(type));
    // A type without a row for this city level shows nothing.
    if (!row)
        return;
    std::vector<RewardInfo> rewards;
    for (const NumberValue& item : row->ActItem)
        rewards.push_back({.kind = RewardInfo::Kind::Item, .id = item.first, .amount = item.second});
    for (const NumberValue& resource : row->ActAttReward)
        rewards.push_back({.kind = RewardInfo::Kind::Resource, .id = resource.first, .amount = resource.second});
    RewardEffect::showReward(rewards);
}

void DailyActivityManager::setOnliceTimeLogic()
{
    const DailyData* const task = findTask(kOnlineTimeType);
    if (!task)
        return;
    if (!hasState(*task, EQuestState::Finished)) {
        // The earlier call was timed from older progress, so it is dropped even if no row is found
        // to time a new one.
        m_onlineTargetCaller = {};
        const Stu_DailyActivity* const row =
            CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(m_cityLevel, kOnlineTimeType);
        if (row) {
            // Progress and target are in seconds: a target of 1800 with 600 done waits 1200
            // seconds, or 1200000 milliseconds. The 64-bit type keeps the multiplication from
            // overflowing. Progress beyond the target returns before the minute timer is touched.
            const int64_t remaining = int64_t{row->ActNum} - task->progress;
            if (remaining < 0)
                return;
            // However far off the target is, the call waits for all of it.
            m_onlineTargetCaller = callAfterMilliseconds(remaining * 1000, [this] { onOnlineTarget(); });
        }
    }
    m_onlineMinuteCaller->pause();
    m_onlineMinuteCaller->start(kMinuteMs);
}

void DailyActivityManager::onOnlineTarget()
{
    const DailyData* const task = findTask(kOnlineTimeType);
    const Stu_DailyActivity* const row =
        CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(m_cityLevel, kOnlineTimeType);
    // A finished task stays finished: its reward has been taken.
    if (!task || !row || hasState(*task, EQuestState::Finished))
        return;
    CMSG_UPDATE_ONE_DAILY update;
    // The task becomes awardable, not finished, so the handler shows no reward for this update.
    update.task = {kOnlineTimeType, row->ActNum, static_cast<int32_t>(EQuestState::Awardable)};
    onRevUpdateActivityList(CMSG_UPDATE_ONE_DAILY::fromFrame(update.toFrame().data()));
}

void DailyActivityManager::onOnlineMinute()
{
    const DailyData* const task = findTask(kOnlineTimeType);
    if (!task)
        return;
    if (hasState(*task, EQuestState::Finished)) {
        m_onlineMinuteCaller->pause();
        return;
    }
    CMSG_UPDATE_ONE_DAILY update;
    // The state is passed on unchanged, so an awardable task goes on counting until it is
    // finished. The sum is made in 64 bits and clamped, so it cannot wrap.
    update.task = {kOnlineTimeType, clampToInt(int64_t{task->progress} + kMinuteSeconds), task->state};
    onRevUpdateActivityList(CMSG_UPDATE_ONE_DAILY::fromFrame(update.toFrame().data()));
    m_onlineMinuteCaller->pause();
    m_onlineMinuteCaller->start(kMinuteMs);
}
