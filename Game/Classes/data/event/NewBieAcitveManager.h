#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/player/IUserListener.h"

#include <set>

struct CMSG_NEWBIE_CHARGE_REWARDED;
struct CMSG_NEWBIE_INVEST_JOINED;
struct CMSG_NEWBIE_INVEST_REWARDED;
struct CMSG_SYN_NEWBIE_CHARGE;
struct CMSG_SYN_NEWBIE_FLOWER;
struct CMSG_SYN_NEWBIE_INVEST;
struct CMSG_SYN_NEWBIE_SIGN;

/// The four events of a new player's first days: top-up tiers, a sign-in of its own, the investment plan and the
/// day's flowers. It asks for their states after every load, and counts what waits to be collected for the main
/// screen's event button.
class NewBieAcitveManager : public Manager<NewBieAcitveManager>,
                            public IGameLoadListener,
                            public IUserListener,
                            public IGameReloaded {
public:
    static constexpr int kSecondsPerDay = 86'400;
    static constexpr int kNoWindow = -1;

    void onComplete() override;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    /// The main screen's count, then the open event list.
    static void refreshMainUI();

    // Sign-in
    int getCurrentSignCount() const { return m_currentSignCount; }
    int getAllSignCount() const;
    bool isTodyCanSign() const { return m_todayCanSign != 0; }
    bool isSigned(int day) const { return m_currentSignCount >= day; }
    bool isAllSigned() const;
    void sendSign() const;

    // Top-up
    int getChargeRemainTime() const;
    bool isChargeGet(int tierId) const { return m_chargeGotIds.contains(tierId); }
    void sendChargeGet(int tierId) const;
    bool isAllChargeGet() const;
    bool isHaveChargeNotGet() const { return getCountHaveChargeNotGet() > 0; }
    int getCountHaveChargeNotGet() const;
    /// Once the player has seen the top-up tiers, the main screen shows its events button whatever they have
    /// waiting, until the next soft restart.
    void setChargeOfferSeen() { m_chargeOfferSeen = true; }
    bool isChargeOfferSeen() const { return m_chargeOfferSeen; }
    void OnGameReloaded() override { m_chargeOfferSeen = false; }

    // Investment
    bool isHaveJoinInvest() const { return m_haveJoinInvest != 0; }
    void sendJoinInvest() const;
    bool isInvestGotReward(int rowId) const { return m_investGotIds.contains(rowId); }
    bool isInvestCanGetReward(int rowId) const;
    void sendGetInvest(int rowId) const;
    bool isHaveRewardNotGet() const { return getInvestHaveRewardNotGet() > 0; }
    int getInvestHaveRewardNotGet() const;
    bool isAllInvestFinish() const;
    int64_t getCurrentGetMoney() const;

    // Flowers
    int getTodayFlowerCount() const { return m_todayFlowerCount; }
    int getFlowerCurrentStage() const { return m_flowerCurrentStage; }
    bool isCurrentBoxRewardComplete(int stage) const { return m_flowerCurrentStage >= stage; }
    /// Seconds into the server's UTC day.
    static int getEventSeconds();
    /// Until a flower can be collected: 0 while a window is open, kNoWindow when the table has none.
    int getNextEventSeconds() const;
    bool isNowFlowerOpen() const;
    bool isCanSendFlower() const;
    bool sendFlower() const;
    bool isCurrentTimezoneComplete() const;
    bool isCurrentIdOpen(int windowId) const;

    /// What the main screen's event button counts.
    int getAllRewardCount() const;

private:
    friend class Manager<NewBieAcitveManager>;

    NewBieAcitveManager();
    void init() override;

    void onMsgUpdateCharge(const CMSG_SYN_NEWBIE_CHARGE& message);
    void onMsgAddCharge(const CMSG_NEWBIE_CHARGE_REWARDED& message);
    void onMsgSynNewBieInvest(const CMSG_SYN_NEWBIE_INVEST& message);
    void onMsgSynAddNewBieInvest(const CMSG_NEWBIE_INVEST_REWARDED& message);
    void onMsgSynBuyNewBieInvest(const CMSG_NEWBIE_INVEST_JOINED& message);
    void onMsgUpdateSin(const CMSG_SYN_NEWBIE_SIGN& message);
    void onMsgSynFlower(const CMSG_SYN_NEWBIE_FLOWER& message);

    bool isChargeRunning() const;

    uint8_t m_haveJoinInvest = 0;
    std::set<int32_t> m_chargeGotIds;
    std::set<int32_t> m_investGotIds;
    int32_t m_currentSignCount = 0;
    uint8_t m_todayCanSign = 1;
    int32_t m_todayFlowerCount = 0;
    int32_t m_flowerCurrentStage = 0;
    std::set<int32_t> m_flowerGotWindowIds;
    DelayCallerPtr m_flowerRefreshCaller;
    uint32_t m_chargeEndTime = 0;
    bool m_chargeOfferSeen = false;
};
