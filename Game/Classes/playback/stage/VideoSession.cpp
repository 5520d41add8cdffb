#include "playback/stage/VideoSession.h"

#include "battle/record/BattleRecordPlayer.h"
#include "playback/stage/DancerManagerChannel.h"

VideoSession::VideoSession(std::unique_ptr<battle::BattleRecordPlayer> player, BattleInterface::Snapshot snapshot)
    : m_player(std::move(player))
{
    m_translator.setSnapshot(std::move(snapshot));
}

VideoSession::~VideoSession()
{
    joinWorker();
    releasePlayer();
    if (m_holdsStage)
        DancerManagerChannel::singleton()->releaseStage();
}

void VideoSession::wakeLocked()
{
    m_waiting = false;
    m_handOff.notify_all();
}

void VideoSession::joinWorker()
{
    if (!m_worker.joinable())
        return;
    {
        const std::lock_guard waitLock(m_waitMutex);
        m_stopped = true;
        m_translator.onStop();
        wakeLocked();
    }
    // A stopped battle runs to its end without showing or waiting.
    m_worker.join();
}

void VideoSession::releasePlayer()
{
    m_queue.clear();
    m_player.reset();
}
