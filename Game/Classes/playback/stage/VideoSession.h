#pragma once

#include "base/core/DancerID.h"
#include "base/core/DataStream.h"
#include "playback/worker/BattleInterface.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace battle {
class BattleRecordPlayer;
}

/// One playback event waiting to be shown; it holds its own copy of the payload.
struct EventParams {
    Core::DancerID target;
    uint32_t eventId = 0;
    Core::DataStream payload;
    /// Whether its show must be reported, as its sender said.
    uint8_t report = 0;
};

/// One battle video, from its start until it is released: the record player and the translator that re-run its
/// battle on a worker thread, the queue of events that the worker hands to the main thread, the state of their
/// hand-off, and the stage that the video's actors stand on.
///
/// Destroying it stops and joins the worker, then the queue and the record player go, and last the stage: its actors
/// leave and the screen goes back to the game. So whichever way a video ends, nothing of it is left for the next one.
/// A replay that plays again in the same scene hands the stage over to its own session instead.
///
/// `VideoBattleManager` runs it, and guards its queue with its own lock; the worker reaches it only through the
/// manager, which lets a session go only once its worker has been joined.
class VideoSession {
public:
    /// The player holds a loaded record, or none when the record did not load: then no worker is ever started.
    VideoSession(std::unique_ptr<battle::BattleRecordPlayer> player, BattleInterface::Snapshot snapshot);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    /// The stage goes on with the next session: this one leaves it as it is.
    void handStageOver() { m_holdsStage = false; }

private:
    friend class VideoBattleManager;

    /// Stops the worker, lets it finish its battle and joins it. Never called under the manager's lock.
    void joinWorker();
    /// Clears the queue and lets the record player go; the worker must have been joined.
    void releasePlayer();
    /// Wakes the worker; the caller holds the wait mutex.
    void wakeLocked();

    BattleInterface m_translator;
    std::unique_ptr<battle::BattleRecordPlayer> m_player;
    /// Guarded by the manager's lock.
    std::deque<EventParams> m_queue;
    std::mutex m_waitMutex;
    std::condition_variable m_handOff;
    std::atomic<bool> m_waiting = false;
    std::atomic<bool> m_stopped = false;
    std::atomic<bool> m_showing = true;
    /// Events of the batch being shown whose show has not been reported yet; under the wait mutex.
    int m_pending = 0;
    std::thread m_worker;
    std::atomic<std::thread::id> m_workerId;
    std::atomic<bool> m_workerDone = true;
    bool m_holdsStage = true;
};
