#pragma once

#include "app/logic/IGameLogicListener.h"
#include "app/reload/IGameReloaded.h"
#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "net/messages/daily.h"
#include "net/messages/questState.h"

#include <vector>

/// The day's tasks, at most one of each kind, as the server sends them. The online-time task advances here as
/// well, a minute at a time, and turns claimable when its time is up without waiting for the server.
class DailyActivityManager : public Manager<DailyActivityManager>, public IGameReloaded, public IGameLogicListener {
public:
    static constexpr int32_t kOnlineTimeType = 8;
    static constexpr int kMinuteMs = 60'000;
    static constexpr int kMinuteSeconds = 60;

    void reqAllDailyActivity() const;
    /// The task changes when the server's update comes.
    void reqDailyActivityReward(unsigned type) const;

    /// Called after every change; one callback for each owner.
    void bindDailyActivityFun(const CallbackOwner* owner, std::function<void()> callback);
    void unBindDailyActivityFun(const CallbackOwner* owner) { m_dailyActivityFuns.unbind(owner); }

    const std::vector<DailyData>& getDailyData() const { return m_dailyTasks; }
    /// The tasks in a state; asking for tasks in progress lists the claimable ones first. Valid until the next call.
    const std::vector<DailyData>& getStatusDailyTask(EQuestState state);
    /// Seconds until the day's tasks end, never below 0.
    int getEndTime() const;
    uint16_t getCityLevel() const { return m_cityLevel; }

    void onRevAllDailyActivityList(const CMSG_SYN_ALL_DAILY& message);
    void onRevUpdateActivityList(const CMSG_UPDATE_ONE_DAILY& message);
    /// Arms the online-time task's minute and its target.
    void setOnliceTimeLogic();

    void OnGameReloaded() override;
    void onQuickLogin() override { OnGameReloaded(); }

private:
    void init() override;

    DailyData* findTask(int32_t type);
    void onOnlineTarget();
    void onOnlineMinute();
    void showRewards(int32_t type) const;

    uint16_t m_cityLevel = 0;
    int32_t m_endTime = 0;
    std::vector<DailyData> m_dailyTasks;
    std::vector<DailyData> m_statusTasks;
    CallbackList<> m_dailyActivityFuns;
    DelayCallerPtr m_onlineMinuteCaller;
    DelayCallerPtr m_onlineTargetCaller;
};
