/*
 * Opens a non-blocking IPv4 TCP connection, moves bytes over it and notices when the peer is gone.
 * The connect overloads narrow from host name to address to address list; the last one runs open()
 * and then establish(), and closes again if either reports a step. Both send() and recv() first go
 * through isAvilable(), which may itself close the socket. Failures are judged from errno, so
 * hasError() and hasIntr() must directly follow the failed call.
 */
#include "net/SSSocket.h"

#include "Engine/core/Clock.h"
#include "base/SSTimer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kSystemBufferSize = 65536;
constexpr int64_t kLongestWaitSeconds = 10;

bool setOption(int descriptor, int level, int option, int value)
{
    return setsockopt(descriptor, level, option, &value, sizeof value) == 0;
}

/// SocketStep::None when the connection stands, otherwise `step` combined with the socket's pending error.
int checkPendingError(int descriptor, int step)
{
    // Starts at 0 so that a failing getsockopt yields the bare step. A pending error of 111 gives
    // 11100 + step, so one number carries both.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
        return SocketStep::None;
    return error * 100 + step;
}

} // namespace

SSSocketFactory* SSSocketFactory::singleton()
{
    static SSSocketFactory factory;
    return &factory;
}

bool SSSocket::connect(T_SSIP ip, T_SSPORT port, int timeoutMs, bool keepAlive)
{
    sockaddr_in peer{};
    // Address and port are stored unconverted, so callers pass both in network byte order.
    peer.sin_family = AF_INET;
    peer.sin_port = port;
    peer.sin_addr.s_addr = ip;

    addrinfo address{};
    address.ai_family = AF_INET;
    address.ai_socktype = SOCK_STREAM;
    address.ai_protocol = IPPROTO_TCP;
    address.ai_addr = reinterpret_cast<sockaddr*>(&peer);
    address.ai_addrlen = sizeof peer;
    return connect(&address, timeoutMs, keepAlive);
}

bool SSSocket::connect(const char* host, T_SSPORT port, int timeoutMs, bool keepAlive)
{
    if (host == nullptr)
        return false;

    const bool isNumeric = host[std::strspn(host, "0123456789.")] == '\0';
    if (isNumeric) {
        if (const T_SSIP ip = inet_addr(host); ip != 0)
            return connect(ip, port, timeoutMs, keepAlive);
        m_stepError = SocketStep::ZeroAddress;
        return false;
    }

    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // The lookup blocks and is not bounded by timeoutMs.
    if (getaddrinfo(host, nullptr, &wanted, &found) != 0) {
        m_stepError = SocketStep::LookUpFailed;
        return false;
    }
    // Only the first result is used. It must be copied out before the list is freed; the AF_INET
    // hint makes the cast valid.
    const T_SSIP ip = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return connect(ip, port, timeoutMs, keepAlive);
}

bool SSSocket::connect(const addrinfo* list, int timeoutMs, bool keepAlive)
{
    if (list == nullptr) {
        m_stepError = SocketStep::NoAddressList;
        return false;
    }
    // An earlier connection ends only here, so a failed lookup or a missing list leaves it open.
    close();
    m_stepError = open(*list, keepAlive);
    if (m_stepError == SocketStep::None)
        m_stepError = establish(*list, timeoutMs);
    if (m_stepError != SocketStep::None)
        close();
    return isOpen();
}

int SSSocket::open(const addrinfo& address, bool keepAlive)
{
    m_descriptor = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (!isOpen())
        return SocketStep::Create;
    if (keepAlive && !setOption(m_descriptor, SOL_SOCKET, SO_KEEPALIVE, 1))
        return SocketStep::KeepAlive;
    if (!setOption(m_descriptor, SOL_SOCKET, SO_SNDBUF, kSystemBufferSize))
        return SocketStep::SendBufferSize;
    if (!setOption(m_descriptor, SOL_SOCKET, SO_RCVBUF, kSystemBufferSize))
        return SocketStep::ReceiveBufferSize;
    // Requests are small and whole; none should wait for the acknowledgement of the one before.
    setOption(m_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);

    // The existing flags are read first so that adding O_NONBLOCK keeps them. Non-blocking mode is
    // what makes connect return at once and lets the peek in isAvilable() come back when no data
    // is there.
    const int flags = fcntl(m_descriptor, F_GETFL);
    if (flags < 0)
        return SocketStep::ReadFlags;
    return fcntl(m_descriptor, F_SETFL, flags | O_NONBLOCK) < 0 ? SocketStep::SetNonBlocking : SocketStep::None;
}

int SSSocket::establish(const addrinfo& address, int timeoutMs)
{
    int result = 0;
    do {
        result = ::connect(m_descriptor, address.ai_addr, address.ai_addrlen);
    } while (result != 0 && hasIntr());

    if (result == 0)
        return checkPendingError(m_descriptor, SocketStep::PendingAtOnce);
    // EINPROGRESS is the normal answer of a non-blocking connect and is no error to hasError(), so
    // it leads to the wait.
    return hasError() ? SocketStep::Connect : waitForConnection(timeoutMs);
}

int SSSocket::waitForConnection(int timeoutMs) const
{
    const int64_t began = engine::Clock::calendarSeconds();
    do {
        pollfd request{m_descriptor, POLLOUT | POLLPRI, 0};
        // A negative timeout would make poll wait forever, so it becomes 0, a single immediate
        // check.
        const int ready = poll(&request, 1, std::max(timeoutMs, 0));
        if (ready <= 0)
            return ready == 0 ? SocketStep::TimedOut : SocketStep::WaitFailed;
        if ((request.revents & POLLPRI) != 0)
            return SocketStep::Exceptional;
        // A refused connection also wakes poll, so only the pending error tells success from
        // failure.
        if ((request.revents & (POLLOUT | POLLERR | POLLHUP)) != 0)
            return checkPendingError(m_descriptor, SocketStep::PendingAfterWait);
        if (hasError())
            return SocketStep::NoAnswer;
    } while (engine::Clock::calendarSeconds() - began <= kLongestWaitSeconds);
    return SocketStep::WaitedTooLong;
}

int SSSocket::close()
{
    // Saved first, because ::close may overwrite errno.
    m_lastError = errno;
    if (isOpen())
        ::close(m_descriptor);
    m_descriptor = -1;
    return m_descriptor;
}

void SSSocket::closeSocket()
{
    if (isOpen())
        close();
}

bool SSSocket::isAvilable()
{
    if (!isOpen())
        return false;
    char byte = 0;
    // Peeking leaves the byte queued for the next recv(). A count of 0 means the peer has closed;
    // EAGAIN means open but idle.
    const ssize_t count = ::recv(m_descriptor, &byte, 1, MSG_PEEK);
    if (count == 0 || (count < 0 && hasError()))
        close();
    return isOpen();
}

int SSSocket::send(const void* data, int length)
{
    if (data == nullptr || length < 1 || !isAvilable())
        return kClosed;
    m_sendStart = SSTimer::getTimeCount();
    m_sendRecord = {static_cast<char*>(const_cast<void*>(data)), length};
    // May accept fewer bytes than asked; the caller sends the rest. MSG_NOSIGNAL turns a broken
    // connection into an error result instead of SIGPIPE.
    return transferResult(::send(m_descriptor, data, length, MSG_NOSIGNAL));
}

int SSSocket::recv(void* buffer, int size)
{
    if (buffer == nullptr || size < 1 || !isAvilable())
        return kClosed;
    m_receiveStart = SSTimer::getTimeCount();
    // processRecv() writes through this pointer later, so the buffer must outlive its use there.
    m_receiveRecord = {static_cast<char*>(buffer), size};
    return transferResult(::recv(m_descriptor, buffer, size, 0));
}

int SSSocket::transferResult(long count)
{
    if (count >= 0)
        return static_cast<int>(count);
    // Copied before isAvilable(), whose own recv can change errno. A full send queue thus returns
    // 0, while a reset that closes the socket returns the negated error.
    const int error = errno;
    return isAvilable() ? 0 : -error;
}

bool SSSocket::processRecv()
{
    TransferRecord& record = m_receiveRecord;
    if (record.done >= record.length) {
        noticeRecvEvent(SocketEvent::NothingLeftToReceive);
        return true;
    }

    // With 40 of 100 bytes done, this asks for at most 60 at offset 40. EAGAIN raises no event and
    // still returns true.
    const ssize_t count = ::recv(m_descriptor, record.buffer + record.done, record.length - record.done, 0);
    if (count > 0) {
        record.done += static_cast<int>(count);
        noticeRecvEvent(SocketEvent::Received);
    } else if (count == 0 || hasError()) {
        close();
        noticeRecvEvent(SocketEvent::Failed);
        return false;
    }
    return true;
}

void SSSocket::notice(SocketEvent event, TransferRecord& record, uint32_t start)
{
    if (m_eventHandler == nullptr)
        return;
    record.elapsedMs = static_cast<int>(SSTimer::getTimeCount() - start);
    m_eventHandler->onSocketEvent(event, &record);
}

bool SSSocket::hasError()
{
    // EINTR counts as an error here, which is why establish() handles it with hasIntr() first.
    return errno != EAGAIN && errno != EINPROGRESS;
}

bool SSSocket::hasIntr()
{
    return errno == EINTR;
}
