/*
 * Keeps a battle on a worker thread in step with the screen through a queue, a count of reports to
 * come and three flags. The worker fills the queue and sleeps in `awaitShow`; the main thread
 * looks at the front event with `nextToShow`, removes it with `dropShown` and counts down with
 * `reportShown`. Stopping and jumping change a flag that the sleeper's condition tests, then wake
 * it, so neither has to wait for the reports.
 */
#include "playback/stage/VideoSession.h"

#include "battle/record/BattleRecordPlayer.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/DancerManagerChannel.h"

#include <algorithm>

VideoSession::VideoSession(std::unique_ptr<battle::BattleRecordPlayer> player, BattleInterface::Snapshot snapshot)
    : m_player(std::move(player))
{
    m_translator.setSnapshot(std::move(snapshot));
}

VideoSession::~VideoSession()
{
    // The worker uses the queue and the player until it is joined, so both go after it.
    joinWorker();
    m_queue.clear();
    m_player.reset();
    if (m_holdsStage)
        DancerManagerChannel::singleton()->releaseStage();
}

void VideoSession::startWorker(std::function<void()> body)
{
    // Cleared before the thread exists, or the new worker would count as parked while it runs the
    // battle.
    m_workerDone = false;
    m_worker = std::thread([this, body = std::move(body)] {
        m_workerId = std::this_thread::get_id();
        body();
    });
}

void VideoSession::play()
{
    m_player->play(&m_translator);
    m_workerDone = true;
}

void VideoSession::queue(EventParams event)
{
    // Showing is switched back on before the test below, which would otherwise drop the result
    // with the rest of the jump.
    if (event.eventId == playback::kShowResult && !m_stopped && !m_showing) {
        const std::lock_guard waitLock(m_waitMutex);
        m_showing = true;
    }
    if (m_stopped || !m_showing) {
        {
            const std::lock_guard waitLock(m_waitMutex);
            m_pending = 0;
        }
        m_queue.clear();
        return;
    }
    m_queue.push_back(std::move(event));
}

void VideoSession::awaitShow(size_t queued, const std::function<void()>& onWait)
{
    std::unique_lock waitLock(m_waitMutex);
    m_pending = static_cast<int>(queued);
    if (queued == 0 || m_stopped || !m_showing)
        return;
    // It must not call a method that takes the wait mutex, which is already held here.
    if (onWait)
        onWait();
    // The count is set by now: with three events queued, the third report brings it to 0 and ends
    // the wait.
    m_waiting = true;
    m_handOff.wait(waitLock, [this] { return !m_waiting || m_stopped || !m_showing; });
    m_waiting = false;
}

void VideoSession::resumeShowing()
{
    const std::lock_guard waitLock(m_waitMutex);
    m_showing = true;
}

EventParams* VideoSession::nextToShow()
{
    if (m_queue.empty() || !m_waiting || m_stopped)
        return nullptr;
    return &m_queue.front();
}

void VideoSession::dropShown()
{
    if (!m_queue.empty())
        m_queue.pop_front();
}

void VideoSession::reportShown(bool held)
{
    const std::lock_guard waitLock(m_waitMutex);
    // A surplus report, such as one after `dropBatch`, must not take the count below 0.
    if (m_pending <= 0)
        return;
    --m_pending;
    // While held, the count still falls to 0, and `resume` then does the waking.
    if (m_pending == 0 && !held)
        wakeLocked();
}

int VideoSession::pendingReports()
{
    const std::lock_guard waitLock(m_waitMutex);
    return m_pending;
}

void VideoSession::resume()
{
    const std::lock_guard waitLock(m_waitMutex);
    if (m_pending == 0)
        wakeLocked();
}

bool VideoSession::dropBatch()
{
    const std::lock_guard waitLock(m_waitMutex);
    if (m_pending < 1)
        return false;
    m_pending = 0;
    m_queue.clear();
    wakeLocked();
    return true;
}

bool VideoSession::acceptsJump(int round)
{
    // A result waiting to be shown (the player paused on it) ends the battle: no round lies ahead, and emptying the
    // queue for the jump would drop the result and leave the video on a field that never ends.
    if (std::ranges::any_of(m_queue, [](const EventParams& event) { return event.eventId == playback::kShowResult; }))
        return false;
    return m_translator.onJumpToRound(round) == 1 && m_showing;
}

void VideoSession::startJump()
{
    m_queue.clear();
    const std::lock_guard waitLock(m_waitMutex);
    m_showing = false;
    m_pending = 0;
    wakeLocked();
}

void VideoSession::stop()
{
    const std::lock_guard waitLock(m_waitMutex);
    stopLocked();
}

void VideoSession::wake()
{
    const std::lock_guard waitLock(m_waitMutex);
    wakeLocked();
}

void VideoSession::wakeLocked()
{
    m_waiting = false;
    m_handOff.notify_all();
}

void VideoSession::stopLocked()
{
    // Nothing clears this again, so a stopped session shows no more events.
    m_stopped = true;
    m_translator.onStop();
    wakeLocked();
}

void VideoSession::joinWorker()
{
    if (!m_worker.joinable())
        return;
    {
        // Released before the join, because the worker may need this mutex to finish.
        const std::lock_guard waitLock(m_waitMutex);
        stopLocked();
    }
    // A stopped battle runs to its end without showing or waiting.
    m_worker.join();
}

std::unique_ptr<battle::BattleRecordPlayer> VideoSession::takePlayer()
{
    m_queue.clear();
    return std::move(m_player);
}

bool VideoSession::isWorkerParked() const
{
    // The worker asks first: only the main thread, which starts and joins the worker, looks at its handle.
    return m_workerId.load() == std::this_thread::get_id() || m_workerDone || m_waiting || !m_worker.joinable();
}
