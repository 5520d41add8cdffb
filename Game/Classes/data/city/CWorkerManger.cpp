/*
 * Holds the builders as the server last listed them and answers who is free, who is busy and whose
 * job ends first. Each worker message replaces the whole list, and the rent timer, the device
 * notices, the hammering and the open screens then follow from it. A rented builder whose rent has
 * run out stays in the list, but the questions asked through getRentedWorker() treat him as
 * absent.
 */
#include "data/city/CWorkerManger.h"

#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/main/CMainUI.h"
#include "app/audio/AudioManager.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "data/city/CBuildingDataManager.h"
#include "data/notify/NotifyMessage.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

namespace {

/// The hammering that goes on while a builder works.
constexpr uint16_t kHammeringSound = 63;

void showWorkersOnMainScreen()
{
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->showWorkers();
}

// A slot without a building counts as 0 seconds of work.
int remainingWorkOn(int slot)
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(slot);
    return building ? building->getBuildingRemainTime() : 0;
}

} // namespace

void ClientWorkerInfo::setData(const MSG_WORKER_INFO& record)
{
    id = record.id;
    slot = record.slot;
    setTime(record.seconds);
}

// The end is stored instead of the seconds, so the time left shrinks by itself; 0 ends the rent
// now.
void ClientWorkerInfo::setTime(int seconds)
{
    end = endAfterSeconds(seconds);
}

int ClientWorkerInfo::getTime() const
{
    return secondsUntil(end);
}

void CWorkerManger::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CWorkerManger::onMsgUpdateInfo);
    hub->registerListener<CMSG_SYN_EFFECT_CHANGE>(this, [](const CMSG_SYN_EFFECT_CHANGE& message) {
        if (message.effect == EffectType::FreeBuildSeconds)
            showWorkersOnMainScreen();
    });
    m_rentEndCall = {};
}

void CWorkerManger::OnGameReloaded()
{
    // The pending call goes together with the list that it would update.
    m_workers.clear();
    m_rentEndCall = {};
}

const ClientWorkerInfo* CWorkerManger::getWorkerInfo(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_workers.size()))
        return nullptr;
    return &m_workers[index];
}

const ClientWorkerInfo* CWorkerManger::getRentedWorker() const
{
    const ClientWorkerInfo* rented = getWorkerInfo(kRentedWorker);
    return rented && rented->getTime() >= 1 ? rented : nullptr;
}

bool CWorkerManger::isHaveWorkerFree() const
{
    if (m_workers.size() < 2)
        return false;
    const bool ownFree = m_workers[kOwnWorker].isIdle();
    const ClientWorkerInfo* rented = getRentedWorker();
    if (!rented)
        return ownFree;
    return ownFree || rented->isIdle();
}

// With the own builder busy and the rented one idle with 600 seconds of rent, a job of 1000
// seconds gives false, a rentLeft of 600 and a shortfall of 400. On the other paths the outputs
// keep what the caller put in them.
bool CWorkerManger::isHaveWorkerFree(uint64_t seconds, uint64_t& rentLeft, uint64_t& shortfall) const
{
    if (m_workers.size() < 2)
        return false;
    const bool ownFree = m_workers[kOwnWorker].isIdle();
    const ClientWorkerInfo* rented = getRentedWorker();
    if (!rented || !rented->isIdle())
        return ownFree;
    const auto left = static_cast<uint64_t>(rented->getTime());
    if (left >= seconds || ownFree)
        return true;
    rentLeft = left;
    shortfall = seconds - left;
    return false;
}

int CWorkerManger::getBusyWorkerBuildingIndex() const
{
    // When both are at work, the own builder's slot is the answer.
    if (const ClientWorkerInfo* own = getWorkerInfo(kOwnWorker); own && !own->isIdle())
        return own->slot;
    if (const ClientWorkerInfo* rented = getRentedWorker(); rented && !rented->isIdle())
        return rented->slot;
    return -1;
}

const ClientWorkerInfo* CWorkerManger::getShortestTimeWorker() const
{
    if (m_workers.empty())
        return nullptr;
    const ClientWorkerInfo& own = m_workers[kOwnWorker];
    if (m_workers.size() == 1)
        return &own;
    const ClientWorkerInfo* rented = getRentedWorker();
    // A tie goes to the own builder. Without a rented one rentedLeft is 0, so an own job with 300
    // seconds left gets past the comparison, and the last line falls back to the own builder.
    const int ownLeft = remainingWorkOn(own.slot);
    const int rentedLeft = rented ? remainingWorkOn(rented->slot) : 0;
    if (ownLeft <= rentedLeft)
        return &own;
    return rented ? rented : &own;
}

void CWorkerManger::updateWorkerTime(int index, int seconds)
{
    // The rent timer passes an id that came from the server, so the place is checked against the
    // list as it is now.
    if (index < 0 || index >= static_cast<int>(m_workers.size()))
        return;
    m_workers[index].setTime(seconds);
    showWorkersOnMainScreen();
}

void CWorkerManger::msgToNotify()
{
    // The entries are rebuilt from nothing, keyed by slot and holding the seconds of work left. A
    // building that is being removed gets no entry.
    noticeEntries.clear();
    if (m_workers.empty())
        return;
    for (const ClientWorkerInfo& worker : m_workers) {
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(worker.slot);
        if (building && building->getNowStatus() != BuildingState::Removing)
            noticeEntries[worker.slot] = building->getBuildingRemainTime();
    }
    NotifyMessage::singleton()->onNotifyChanged(NoticeKind::BuildingWork);
}

void CWorkerManger::onMsgUpdateInfo(const CMSG_WORKER_INFO& message)
{
    m_workers.clear();
    AudioManager* audio = AudioManager::singleton();
    // The old sound is stopped before its number is overwritten, as nothing else here remembers
    // it. Clearing the number keeps the next message from stopping it again if nobody works now.
    if (m_hammering > 0)
        audio->StopEffect(static_cast<unsigned>(m_hammering));
    m_hammering = AudioManager::kNotPlayed;

    bool anyAtWork = false;
    for (const MSG_WORKER_INFO& record : message.workers) {
        ClientWorkerInfo& worker = m_workers.emplace_back();
        worker.setData(record);
        if (record.seconds > 0) {
            // The id is taken as the worker's place in the list, as the server numbers them so.
            const int index = record.id;
            m_rentEndCall = callAfterSeconds(record.seconds, [this, index] { updateWorkerTime(index, 0); });
        }
        anyAtWork = anyAtWork || record.slot > 0;
    }
    // The notices are worked out from m_workers, so the list has to be complete by this point.
    msgToNotify();
    if (anyAtWork)
        m_hammering = audio->PlayEffect(kHammeringSound);

    showWorkersOnMainScreen();
    if (CCreatePageNewBuildingUI* page = CCreatePageNewBuildingUI::_getDialog())
        page->refresh();
}
