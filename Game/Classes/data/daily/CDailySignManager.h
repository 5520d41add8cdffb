#pragma once

/// The daily sign-in.
class CDailySignManager {
public:
    static CDailySignManager* singleton();

    /// The seconds until the current online reward may be claimed.
    int getOnlineRewardTime() const;
    /// Null when every online reward of the day has been claimed.
    const struct OnlineRewardInfo* getCurrentOnlineReward() const;
    void sendOnlineRewardRequestWithNotice();
};
