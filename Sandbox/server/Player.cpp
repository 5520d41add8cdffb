/*
 * Passes a player's frames through two gates on their way to the connection. sendFrame drops a
 * frame while he is offline or quiet, and queues it while a request is being answered or a commit
 * is awaited. sendNow then sets aside the ids held back, and records the others as last sent.
 * releaseAnswers and sendHeldBack empty the two queues in order.
 */
#include "Sandbox/server/Player.h"

#include "Sandbox/server/Connection.h"
#include "Sandbox/server/Server.h"

#include <utility>

namespace sandbox {

void Player::sendFrame(const Frame& frame)
{
    if (!m_connection || m_quiet)
        return;
    if (m_answering || m_awaitingCommit) {
        m_answers.push_back(frame);
        return;
    }
    sendNow(frame);
}

void Player::sendNow(const Frame& frame)
{
    if (!m_connection)
        return;
    if (frame.size() >= kFrameHeaderSize && m_heldIds.contains(frameId(frame))) {
        m_heldBack.push_back(frame);
        return;
    }
    if (frame.size() >= kFrameHeaderSize)
        m_lastSent[frameId(frame)] = frame;
    m_connection->sendFrame(frame);
}

void Player::movesMoney()
{
    m_awaitingCommit = true;
    m_server.commitSoon(*this);
}

void Player::releaseAnswers()
{
    if (m_answering || m_awaitingCommit)
        return;
    for (const Frame& frame : std::exchange(m_answers, {}))
        sendNow(frame);
}

void Player::committed()
{
    m_awaitingCommit = false;
    releaseAnswers();
}

void Player::noteHandedOut()
{
    m_server.saveLater(*this);
}

void Player::sendHeldBack()
{
    // Cleared first, or sendNow would set the same frames aside again.
    m_heldIds.clear();
    for (const Frame& frame : std::exchange(m_heldBack, {}))
        sendFrame(frame);
}

void Player::quietly(const std::function<void()>& change)
{
    const bool wasQuiet = std::exchange(m_quiet, true);
    change();
    m_quiet = wasQuiet;
}

} // namespace sandbox
