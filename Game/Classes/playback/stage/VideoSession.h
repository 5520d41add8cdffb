#pragma once

#include "base/core/DancerID.h"
#include "base/core/DataStream.h"
#include "playback/worker/BattleInterface.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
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
/// battle on a worker thread, the queue of events that the worker hands to the main thread, the hand-off between the
/// two, and the stage that the video's actors stand on.
///
/// The worker queues a batch of events and waits at its end until each has been reported shown; the main thread
/// takes them one at a time and reports them. A stop lets the worker run its battle to the end without showing or
/// waiting; a jump drops what is queued until the battle reaches its round.
///
/// Destroying it stops and joins the worker, then the queue and the record player go, and last the stage: its actors
/// leave and the screen goes back to the game. So whichever way a video ends, nothing of it is left for the next one.
/// A replay that plays again in the same scene hands the stage over to its own session instead.
///
/// `VideoBattleManager` runs it. The queue is guarded by the manager's lock, which callers of the methods that say so
/// hold; the session's own wait mutex, always taken after that lock, guards the worker's wait and the count of
/// reports to come.
class VideoSession {
public:
    /// The player holds a loaded record, or none when the record did not load: then no worker is ever started.
    VideoSession(std::unique_ptr<battle::BattleRecordPlayer> player, BattleInterface::Snapshot snapshot);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    /// The stage goes on with the next session: this one leaves it as it is.
    void handStageOver() { m_holdsStage = false; }

    BattleInterface& translator() { return m_translator; }
    const BattleInterface& translator() const { return m_translator; }
    /// Null once the player has been let go.
    const battle::BattleRecordPlayer* player() const { return m_player.get(); }

    // The worker's side.

    /// Runs `body` on a worker thread, which plays the record (`play`).
    void startWorker(std::function<void()> body);
    /// Plays the record through the translator to its end; on the worker.
    void play();
    /// Queues an event of the batch, or drops the batch while the video is stopped or jumping; the result passes a
    /// jump that the battle ends before its round. The caller holds the manager's lock.
    void queue(EventParams event);
    /// The end of a batch of `queued` events: waits until every one has been reported shown, unless there is none or
    /// the video is stopped or jumping. `onWait` runs, under the wait mutex, just before the wait begins.
    void awaitShow(size_t queued, const std::function<void()>& onWait);
    /// A jump has reached its round: events are shown again.
    void resumeShowing();

    // The main thread's side.

    /// The event to show next, while the worker waits for its batch; null when there is none. The caller holds the
    /// manager's lock until it is done with it.
    EventParams* nextToShow();
    /// The shown event leaves the queue; the caller holds the manager's lock.
    void dropShown();
    size_t queued() const { return m_queue.size(); }
    /// One event of the batch has been shown; the worker goes on after the last one, unless the video is held.
    void reportShown(bool held);
    /// Reports still to come for the batch being shown.
    int pendingReports();
    /// A resumed video lets a worker go on whose batch has been shown already.
    void resume();
    /// Drops the batch being shown, and lets the worker go on; false when nothing was awaited. The caller holds the
    /// manager's lock.
    bool dropBatch();
    /// Whether the translator accepts a jump to the round now, which it does not once the battle's result waits to be
    /// shown; the caller holds the manager's lock, and then calls `startJump`.
    bool acceptsJump(int round);
    /// Drops what is queued and lets the worker run to the round without showing; the caller holds the manager's
    /// lock.
    void startJump();
    /// Stops the battle: the worker runs it to its end without showing or waiting.
    void stop();
    /// Lets a waiting worker look again at what it waits for.
    void wake();
    /// Stops the worker, lets it finish its battle and joins it. Never called under the manager's lock.
    void joinWorker();
    /// Clears the queue and hands the record player over, to be let go outside the manager's lock; the worker must
    /// have been joined. The caller holds the manager's lock.
    std::unique_ptr<battle::BattleRecordPlayer> takePlayer();

    /// Whether the worker waits for its batch to be shown.
    bool isWorkerWaiting() const { return m_waiting; }
    /// Whether the battle and its units may be read now: on the worker itself, or while it waits, has finished or was
    /// never started.
    bool isWorkerParked() const;
    /// Whether a worker is running the battle now.
    bool isWorkerRunning() const { return m_worker.joinable() && !m_workerDone; }

private:
    /// Wakes the worker; the caller holds the wait mutex.
    void wakeLocked();
    /// Stops the battle; the caller holds the wait mutex.
    void stopLocked();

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
