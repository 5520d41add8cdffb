#pragma once

#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"
#include "data/player/IUserListener.h"
#include "net/messages/troops.h"

#include <optional>

/// A batch of troops in training.
struct produceFairyInfo {
    int getRemainTime() const;
    /// The full training time, with the lord's speed effect; 0 for an unknown troop type.
    int getAllTime() const;

    int slot = 0;
    int troopType = 0;
    int count = 0;
    /// On the local second clock.
    int endTime = 0;
};

/// The city's troops ("fairies"): the batch in training, the idle, the injured, those being healed, and the
/// reservists at the wall. A troop type's idle count is also the player attribute of that number.
class CFairyManager : public Manager<CFairyManager>,
                      public IGameReloaded,
                      public INotifyMsgListioner,
                      public IUserListener {
public:
    using Troops = std::vector<MSG_FAIRY_INFO>;

    /// Gold to finish the training or the healing now.
    static int64_t getFairySpeedUpGold();
    static int64_t getHospitalSpeedUpGold();

    CFairyManager() : INotifyMsgListioner(NoticeKind::Training) {}

    /// The city has one batch, whatever the slot; null when there is none.
    const produceFairyInfo* getNormalFairyInfo(int /*slot*/ = 0) const { return m_batch ? &*m_batch : nullptr; }
    void clearNormalFairyInfo(int /*slot*/ = 0) { m_batch.reset(); }
    int getAllProingNum() const { return m_batch ? m_batch->count : 0; }
    /// The idle troops of a type.
    int getNormalFairyNum(int troopType) const;
    void setNormalFairyNum(int troopType, int count);

    const Troops& getInjured() const { return m_injured; }
    const Troops& getCureing() const { return m_healing; }
    int getAllInjureNum() const;
    int getCureingNum() const;
    void setInjuredFairyNum(int troopType, int count);
    /// The seconds of healing that are left, and its full time.
    int getCuredTime() const;
    int getCureAllTime() const;
    /// While troops are being healed, this also has the end reported to the server when it comes.
    void setCuredTime(int seconds);

    /// The reservists who wait at the wall.
    int getWallSoldierNum() const { return m_reservists; }

    void sendNoarmalRequest(int slot, int troopType, int count);
    void sendNormalGoldRequest(int slot, int troopType, int count);
    void sendNormalCollect(int /*slot*/ = 0);
    void sendNormalGoldSpeed(int slot);
    void sendNormalItemSpeed(int slot, int itemId, int count);
    void sendNormalCured(const Troops& troops);
    void sendGoldCured(const Troops& troops);
    void sendCureEnd();
    void sendGoldCureSpeedUp();
    void sendItemCureSpeedUp(int itemId, int count);
    /// The reservists count as collected at once.
    void sendCollectWallSodier();

    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void OnGameReloaded() override;

private:
    enum class PowerDisplay { None, Collected, TrainedWithGold };

    void init() override;
    void onMsgNormalUpdateInfo(const CMSG_PRODUCE_FAIRY_INFO& message);
    void onMsgNormalSingleInfo(const CMSG_PRODUCE_CHANGE& message);
    void onMsgNormalUpdateFairyNum(const CMSG_SYN_FAIRY_NUM& message);
    void onMsgInjuredBaseInfo(const CMSG_CURE_FAIRY_INFO& message);
    void onoMsgNormalCureReturn(const CMSG_NORMAL_CURE_RETURN& message);
    void onMseInjuredOperate(const CMSG_CURE_CHANGE& message);
    void onMsgInjuredUpdateFairyNum(const CMSG_SYN_INJURED_NUM& message);
    void onMsgWallSoldier(const CMSG_SYN_WALL_FAIRY& message);

    void setBatch(const MSG_PRODUCE_FAIRY_INFO& batch);
    void publishInjuredTotal() const;
    void msgToNotifyCreate();

    std::optional<produceFairyInfo> m_batch;
    Troops m_idle;
    Troops m_injured;
    Troops m_healing;
    int m_healingEnd = 0;
    DelayCallerPtr m_healingEndCall;
    int m_reservists = 0;
    int m_collectPowerGain = 0;
    int m_goldPowerGain = 0;
    /// Which gain the next change of battle power shows.
    PowerDisplay m_powerDisplay = PowerDisplay::None;
};
