/*
 * Drives a sandbox server over a real loopback TCP socket from the same thread that runs the
 * server. Since nothing else here polls the server, each wait polls it in turn with the
 * non-blocking socket. Received bytes gather in one buffer, are cut into whole frames and are also
 * recorded in a list of taken frames, so a frame skipped while waiting for another can still be
 * looked up.
 */
#include "Tests/sandbox/WireClient.h"

#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/login.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace sandbox {

WireClient::WireClient(Server& server, uint8_t host) : m_server(server)
{
    using namespace std::chrono_literals;
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    // A constructor that throws gets no destructor call, so the socket is closed here.
    const auto fail = [this](const char* why) {
        if (m_socket >= 0)
            close(m_socket);
        throw std::runtime_error(why);
    };
    if (m_socket < 0 || (host != 1 && !bindToLoopbackHost(m_socket, host)))
        fail("the wire client could not reach the sandbox server");
    if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return;
    if (errno != EINPROGRESS)
        fail("the wire client could not reach the sandbox server");
    // The server takes connections in only while it polls, and the thread that polls it is this one: a connect that
    // waited here while others filled the server's queue of connections to take in would wait for nobody.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    pollfd connecting{.fd = m_socket, .events = POLLOUT, .revents = 0};
    // Each pass waits at most 1 ms. A result of 0 means still connecting; an error also ends the
    // loop and is left to the check below.
    while (::poll(&connecting, 1, 1) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("the wire client could not reach the sandbox server in 30 s");
        m_server.poll();
    }
    // A socket turns writable when its connect fails too; only SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        fail("the wire client could not reach the sandbox server");
}

WireClient::~WireClient()
{
    if (m_socket >= 0)
        close(m_socket);
}

void WireClient::sendBytes(std::string_view bytes)
{
    // A send may take only part of the bytes, so the rest goes round again. Once the connection
    // fails, what is left is dropped without an error to the caller.
    while (!bytes.empty() && !m_closed) {
        const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The server reads only while it polls.
            m_server.poll();
        } else {
            m_closed = true;
        }
    }
}

bool WireClient::readAvailable()
{
    char bytes[65536];
    while (!m_closed) {
        const ssize_t count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0)
            m_incoming.append(bytes, static_cast<size_t>(count));
        else if (count == 0 || (errno != EAGAIN && errno != EINTR))
            m_closed = true;
        else
            break;
    }
    // False may still come with fresh bytes in the buffer, those that arrived before the close.
    return !m_closed;
}

std::optional<Frame> WireClient::nextWholeFrame()
{
    if (m_incoming.size() < kFrameHeaderSize || m_incoming.size() < frameLength(m_incoming))
        return std::nullopt;
    // A frame claiming length 0 would erase nothing and keep the caller's loop going forever;
    // taking at least a header guarantees progress.
    const size_t length = std::max<size_t>(frameLength(m_incoming), kFrameHeaderSize);
    Frame frame = m_incoming.substr(0, length);
    m_incoming.erase(0, length);
    m_taken.push_back(frame);
    return frame;
}

// Frames before the match are consumed, while those behind it stay buffered for the next call.
std::optional<Frame> WireClient::awaitFrame(uint16_t id, int polls)
{
    for (int round = 0; round < polls; ++round) {
        m_server.poll();
        const bool open = readAvailable();
        while (const auto frame = nextWholeFrame()) {
            if (frameId(*frame) == id)
                return frame;
        }
        // Checked only after the buffered frames, so an answer sent just before the close is still
        // found.
        if (!open)
            return std::nullopt;
        // Rounds 0 to 10 run without a pause; later ones sleep 1 ms each.
        if (round > 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

std::vector<Frame> WireClient::drain(int polls)
{
    // An index, because growing the vector would invalidate an iterator.
    const size_t before = m_taken.size();
    for (int round = 0; round < polls; ++round) {
        m_server.poll();
        readAvailable();
        while (nextWholeFrame()) {
        }
    }
    return {m_taken.begin() + static_cast<std::ptrdiff_t>(before), m_taken.end()};
}

// Cuts no frames: whatever arrives meanwhile stays buffered.
bool WireClient::isClosedByServer(int polls)
{
    for (int round = 0; round < polls && !m_closed; ++round) {
        m_server.poll();
        readAvailable();
    }
    return m_closed;
}

// The steps must run in this order, as entering needs the token from the login answer. A refusal
// or a missing answer ends it with false.
bool WireClient::logIn(int64_t accountId, const std::string& accessKey)
{
    CMSG_LOGIN login;
    login.accountId = accountId;
    login.accessKey = accessKey;
    send(login);
    const auto ticket = await<CMSG_LOGIN_RETURN>();
    if (!ticket || ticket->result != CMSG_LOGIN_RETURN::Result::Accepted)
        return false;

    CMSG_ENTER_GAME_REQUEST enter;
    enter.accountId = accountId;
    enter.token = ticket->token;
    send(enter);
    const auto entered = await<CMSG_ENTER_GAME_RETURN>();
    if (!entered || entered->result != CMSG_ENTER_GAME_RETURN::Result::Accepted)
        return false;

    CMSG_USERINFO_REQUEST state;
    state.accountId = accountId;
    send(state);
    return await<CMSG_USERINFO_RETURN>().has_value();
}

} // namespace sandbox
