#pragma once

#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "net/messages/dailySign.h"

#include <map>

/// What a day's sign-in gives a player of a VIP level: the resource amount and the item count, 0 for none.
struct SignDayRewards {
    int64_t resource = 0;
    int64_t item = 0;
};
SignDayRewards signDayRewards(const SignConfigInfo& day, int64_t vipLevel);

/// The month's sign-in with its make-up signs, and the reward for time spent online, as the server reports them.
/// The state stays through a soft restart until the next login's messages replace it.
class CDailySignManager : public Manager<CDailySignManager> {
public:
    /// The server is asked to refresh a day or a month that ends sooner than this.
    static constexpr int32_t kRefreshWindowSeconds = 7'200;
    static constexpr uint16_t kClaimSound = 9;

    int getAllSignNum() const { return static_cast<int>(m_signConfigs.size()); }
    int getCurrentIndex() const { return m_currentIndex; }
    int getAppendTime() const { return m_appendTime; }
    bool isCanAppendSign() const { return m_canAppendSign; }
    int getAppendCount() const { return m_appendCount; }
    bool isSigned(int day) const { return m_currentIndex >= day; }
    bool isNextSign(int day) const { return int64_t{day} == int64_t{m_currentIndex} + 1; }
    /// Also true once every day of the table is signed.
    bool isTodaySigned() const;
    const SignConfigInfo* getSignInfo(int day) const;
    /// Gold for the next make-up sign.
    int getCostByIndex() const;

    /// -1 when no reward is left.
    int getOnlineRewardIndex() const { return m_onlineRewardIndex; }
    const OnlineConfigInfo* getOnlineReward(int index) const;
    const OnlineConfigInfo* getCurrentOnlineReward() const { return getOnlineReward(m_onlineRewardIndex); }
    /// Seconds until the current reward can be claimed, never below 0.
    int getOnlineRewardTime() const;
    void setOnlineRewardTime(int seconds);

    void sendSign() const;
    void sendAppednSign() const;
    void sendDayRefreshRequest() const;
    void sendMonthRefreshRequest() const;
    void sendOnlineRewardRequest() const;
    /// Claims the online reward, telling the player what it brings and what comes next.
    void sendOnlineRewardRequestWithNotice() const;

    void onConfig(const CMSG_SYN_SIGN_CONFIG& message);
    void onPlayerInfo(const CMSG_SYN_SIGN_INFO& message);
    void onDailySuccess(const CMSG_SIGN_SUCCESS& message);
    void onOnlineRewardConfig(const CMSG_SYN_ONLINE_CONFIG& message);
    void onOnlineRewardInfo(const CMSG_SYN_ONLINE_REWARD& message);
    void onOnlineRewardSuccess(const CMSG_ONLINE_REWARD_SUCCESS& message);

private:
    void init() override;
    static void refreshOnlineRewardDisplays();

    bool m_todaySigned = false;
    int32_t m_currentIndex = 0;
    int32_t m_appendTime = 0;
    bool m_canAppendSign = false;
    int32_t m_appendCount = 0;
    std::map<int32_t, SignConfigInfo> m_signConfigs;
    int32_t m_onlineRewardIndex = 0;
    int32_t m_onlineRewardTime = 0;
    std::map<int32_t, OnlineConfigInfo> m_onlineConfigs;
    DelayCallerPtr m_dayRefresh;
    DelayCallerPtr m_monthRefresh;
    DelayCallerPtr m_onlineRewardDue;
};
