#include "Sandbox/server/Connection.h"

#include "Sandbox/server/Player.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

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

} // namespace

Connection::Connection(int socket) : m_socket(socket)
{
    enableTcpOption(m_socket, TCP_NODELAY);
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

void Connection::close()
{
    if (m_player)
        m_player->m_connection = nullptr;
    m_player = nullptr;
    m_incoming.clear();
    if (isOpen())
        ::close(m_socket);
    m_socket = -1;
}

void Connection::sendFrame(const Frame& frame)
{
    m_outgoing += frame;
    flush();
}

void Connection::flush()
{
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
    // Tests run many frames within one delayed acknowledgement, which would hold the client's next request back.
    enableTcpOption(m_socket, TCP_QUICKACK);

    char bytes[65536];
    const ssize_t count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count > 0)
        m_incoming.append(bytes, static_cast<size_t>(count));
    else if (count == 0 || !wouldBlock())
        close();
}

std::optional<Frame> Connection::receive()
{
    const auto hasWholeFrame = [this] {
        return m_incoming.size() >= kFrameHeaderSize && m_incoming.size() >= frameLength(m_incoming);
    };
    if (isOpen() && !hasWholeFrame())
        readAvailable();
    if (!hasWholeFrame())
        return std::nullopt;

    const size_t length = frameLength(m_incoming);
    if (length < kFrameHeaderSize) {
        close();
        return std::nullopt;
    }
    Frame frame = m_incoming.substr(0, length);
    m_incoming.erase(0, length);
    return frame;
}

} // namespace sandbox
