#include "Sandbox/server/Player.h"

#include "Sandbox/server/Connection.h"

#include <utility>

namespace sandbox {

void Player::sendFrame(const Frame& frame)
{
    if (!m_connection || m_quiet)
        return;
    if (frame.size() >= kFrameHeaderSize && m_heldIds.contains(frameId(frame))) {
        m_heldBack.push_back(frame);
        return;
    }
    if (frame.size() >= kFrameHeaderSize)
        m_lastSent[frameId(frame)] = frame;
    m_connection->sendFrame(frame);
}

void Player::sendHeldBack()
{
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
