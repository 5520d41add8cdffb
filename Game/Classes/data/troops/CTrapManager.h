#pragma once

#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"

#include <map>
#include <vector>

struct CMSG_TRAP_BUILD_END_RETURN;
struct CMSG_TRAP_CONSTRUCTOR_INFO;
struct CMSG_TRAP_DESTROY_RETURN;
struct CMSG_TRAP_ITEM_ACCELERATE_RETURN;
struct CMSG_TRAP_READY;

/// The city's traps and the one job that builds more. Only the server's reports change either.
class CTrapManager : public Manager<CTrapManager>, public IGameReloaded, public INotifyMsgListioner {
public:
    /// How many traps the wall holds, with the lord's effect.
    static int getConfigMaxCapacity();

    CTrapManager() : INotifyMsgListioner(NoticeKind::Traps) {}

    int getTrapNum(int trapId) const;
    int getAllTrapNum() const;
    /// The ids of the traps owned, highest first.
    std::vector<int> getAllTrapList() const;
    /// The room that is left, the production that runs taking its share.
    int getTrapMaxCapacity() const;
    /// The best trap that the trap works can build, and the level that a trap takes; -1 when there is none.
    int getCreateMaxTrapId() const;
    int getBuildingLvlByTrapId(int trapId) const;

    /// The job's seconds left and its full time.
    int getRemainTime() const;
    int getAllTime() const;
    /// 0 without a job.
    int getNowCreateNum() const { return m_jobCount; }
    int getNowCreateTrapId() const { return m_jobTrapId; }
    bool isTrapCreating(int trapId) const { return trapId == m_jobTrapId; }

    void sendNormalCreate(int trapId, int count);
    void sendGlodCreate(int trapId, int count);
    void sendNormalCollect(int /*slot*/ = 0);
    void sendStopCreate();
    void sendGoldSpeedUp();
    void sendItemSpeedUp(int itemId, int count);
    void destoryTrap(int trapId, int count);

    void OnGameReloaded() override;

private:
    void init() override;
    void onMsgUpdate(const CMSG_TRAP_CONSTRUCTOR_INFO& message);
    void onMsgEnd(const CMSG_TRAP_BUILD_END_RETURN&);
    void onItemSpeedUpEnd(const CMSG_TRAP_ITEM_ACCELERATE_RETURN&);
    void onMsgTip(const CMSG_TRAP_READY& message);
    void msgDestoryReturn(const CMSG_TRAP_DESTROY_RETURN& message);

    /// False while a job is left, or without trap works.
    bool playFinishEffect() const;
    void msgNotice();

    std::map<int, int> m_counts;
    int m_jobTrapId = 0;
    int m_jobCount = 0;
    int m_jobEnd = 0;
    DelayCallerPtr m_jobEndCall;
};
