#include "Sandbox/server/Connection.h"

#include "Engine/core/Clock.h"
#include "Sandbox/server/Player.h"
#include "Sandbox/server/Refuse.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace sandbox {
namespace {

void enableTcpOption(int socket, int option)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, option, &on, sizeof on);
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EINTR;
}

int64_t nowMillis()
{
    return engine::Clock::monotonicMillis();
}

} // namespace

Connection::Connection(int socket, uint32_t address, std::string read)
    : m_socket(socket), m_address(address), m_incoming(std::move(read)), m_heardFrom(!m_incoming.empty()),
      m_openedAt(nowMillis()), m_lastFrameAt(m_openedAt)
{
    if (m_heardFrom)
        enableTcpOption(m_socket, TCP_QUICKACK);
}

Connection::~Connection()
{
    close();
}

void Connection::attach(Player& player)
{
    if (m_player)
        m_player->m_connection = nullptr;
    if (player.m_connection)
        player.m_connection->close();
    m_player = &player;
    player.m_connection = this;
}

void Connection::turnAway()
{
    // With nothing sent to the client, nothing of the server's can be lost: a reset spares both ends the closing
    // handshake and the wait after it, which a client that opens connections as fast as it can would otherwise make
    // the server pay for each of them.
    if (isOpen() && !m_hasSent) {
        const linger reset{1, 0};
        setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    close();
}

void Connection::close()
{
    m_later.clear();
    m_laterAt = -1;
    if (m_player)
        m_player->m_connection = nullptr;
    m_player = nullptr;
    std::string().swap(m_incoming);
    std::string().swap(m_outgoing);
    m_taken = 0;
    if (isOpen())
        ::close(m_socket);
    m_socket = -1;
}

void Connection::sendFrame(const Frame& frame)
{
    if (!isOpen() || m_overflowed)
        return;
    m_outgoing += frame;
    flush();
    if (m_outgoing.size() > kMostUnsentBytes) {
        m_overflowed = true;
        m_outgoing.clear();
        m_outgoing.shrink_to_fit();
    }
}

void Connection::sendAt(const Frame& frame, int64_t untilMillis)
{
    if (untilMillis <= nowMillis())
        return sendFrame(frame);
    m_later = frame;
    m_laterAt = untilMillis;
}

void Connection::noteRefusal(std::string_view why) const
{
    tally(std::string("refused a request of a connection, as ").append(why));
}

void Connection::dropForUnsent()
{
    m_overflowed = true;
    std::string().swap(m_outgoing);
}

bool Connection::isLeftByClient() const
{
    pollfd watched{m_socket, POLLRDHUP, 0};
    return isOpen() && poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool Connection::hasFirstFrameWaiting()
{
    if (m_tookFrame || m_player || !isOpen())
        return false;
    if (!hasWholeFrame())
        readAvailable();
    return isOpen() && hasWholeFrame();
}

const char* Connection::overdue(int64_t nowMillis) const
{
    if (m_overflowed)
        return "it left too much unread";
    if (m_partSince >= 0 && nowMillis - m_partSince > kFrameMillis)
        return "a frame of it did not come whole in time";
    if (nowMillis - m_lastFrameAt > kIdleMillis)
        return "it sent nothing for too long";
    if (!m_player && nowMillis - m_openedAt > kLoginMillis)
        return "it did not enter the game in time";
    return nullptr;
}

void Connection::flush()
{
    // Set when there is first something to send rather than when the connection is taken in, so that one that
    // never gets so far costs no call for it.
    if (isOpen() && !m_outgoing.empty() && !std::exchange(m_hasSent, true))
        enableTcpOption(m_socket, TCP_NODELAY);
    while (isOpen() && !m_outgoing.empty()) {
        const ssize_t sent = ::send(m_socket, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            // A broken connection is closed by the next read, never under a handler that is sending.
            if (!wouldBlock())
                m_outgoing.clear();
            return;
        }
        m_outgoing.erase(0, static_cast<size_t>(sent));
    }
}

void Connection::readAvailable()
{
    // Tests run many frames within one delayed acknowledgement, which would hold the client's next request back. A
    // connection acknowledges quickly at first, so that one that has sent nothing yet costs no call for it.
    if (m_heardFrom)
        enableTcpOption(m_socket, TCP_QUICKACK);

    char bytes[65536];
    const ssize_t count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count > 0) {
        if (!std::exchange(m_heardFrom, true))
            enableTcpOption(m_socket, TCP_QUICKACK);
        m_incoming.erase(0, std::exchange(m_taken, 0));
        m_incoming.append(bytes, static_cast<size_t>(count));
    } else if (count == 0 || !wouldBlock())
        turnAway();
}

bool Connection::hasWholeFrame() const
{
    return buffered() >= kFrameHeaderSize && buffered() >= frameLength(std::string_view(m_incoming).substr(m_taken));
}

std::optional<Frame> Connection::receive()
{
    m_read = true;
    if (m_overflowed)
        return std::nullopt;
    if (m_laterAt >= 0) {
        if (nowMillis() < m_laterAt)
            return std::nullopt;
        m_laterAt = -1;
        // What a client that has gone sent before it went is not answered.
        if (isLeftByClient()) {
            close();
            return std::nullopt;
        }
        sendFrame(std::exchange(m_later, {}));
        // The client waited for the answer, not idled.
        m_lastFrameAt = nowMillis();
    }
    if (isOpen() && !hasWholeFrame())
        readAvailable();
    if (!hasWholeFrame()) {
        if (buffered() == 0)
            m_partSince = -1;
        else if (m_partSince < 0)
            m_partSince = nowMillis();
        return std::nullopt;
    }

    const std::string_view waiting = std::string_view(m_incoming).substr(m_taken);
    const size_t length = frameLength(waiting);
    if (length < kFrameHeaderSize) {
        close();
        return std::nullopt;
    }
    Frame frame(waiting.substr(0, length));
    m_taken += length;
    m_tookFrame = true;
    m_lastFrameAt = nowMillis();
    m_partSince = -1;
    return frame;
}

} // namespace sandbox
