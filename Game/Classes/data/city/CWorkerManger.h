#pragma once

#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"

#include <vector>

struct CMSG_WORKER_INFO;
struct MSG_WORKER_INFO;

struct ClientWorkerInfo {
    void setData(const MSG_WORKER_INFO& record);
    void setTime(int seconds);
    /// The seconds of rent that are left.
    int getTime() const;
    bool isIdle() const { return slot == 0; }

    int16_t id = 0;
    /// Of the building being worked on.
    int16_t slot = 0;
    /// The end of the rent on the local clock.
    int end = 0;
};

/// The city's builders: its own, and a second one that is rented. With fewer than both known, none is ever free.
class CWorkerManger : public Manager<CWorkerManger>, public IGameReloaded, public INotifyMsgListioner {
public:
    static constexpr int kOwnWorker = 0;
    static constexpr int kRentedWorker = 1;

    CWorkerManger() : INotifyMsgListioner(NoticeKind::BuildingWork) {}

    /// Null outside the list.
    const ClientWorkerInfo* getWorkerInfo(int index) const;
    bool isHaveWorkerFree() const;
    /// Whether one is free for a job that long. The outputs are written only when the rented worker would be, were
    /// its rent longer; see offerLongerRent().
    bool isHaveWorkerFree(uint64_t seconds, uint64_t& rentLeft, uint64_t& shortfall) const;
    /// -1 when nobody works.
    int getBusyWorkerBuildingIndex() const;
    /// The one whose job ends first; null without workers.
    const ClientWorkerInfo* getShortestTimeWorker() const;

    void updateWorkerTime(int index, int seconds);
    /// Plans the device notices for the ends of the jobs.
    void msgToNotify();

    void OnGameReloaded() override;

private:
    void init() override;
    void onMsgUpdateInfo(const CMSG_WORKER_INFO& message);
    /// Null once the rent is over.
    const ClientWorkerInfo* getRentedWorker() const;

    std::vector<ClientWorkerInfo> m_workers;
    DelayCallerPtr m_rentEndCall;
    /// The sound that plays while someone works, or a negative number.
    int m_hammering = -1;
};
