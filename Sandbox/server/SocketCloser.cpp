/*
 * Sockets pass from callers to one thread through a vector under a mutex; the thread swaps the
 * whole vector out and closes that batch with the lock released, so that callers never wait for a
 * close.
 */
#include "Sandbox/server/SocketCloser.h"

#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

SocketCloser::SocketCloser() : m_thread([this] { run(); }) {}

SocketCloser::~SocketCloser()
{
    {
        const std::lock_guard lock(m_guard);
        m_stopping = true;
    }
    m_handed.notify_all();
    m_thread.join();
}

void SocketCloser::closeWithReset(int socket)
{
    // Linger switched on with a time of zero makes close() drop the connection with a reset.
    const linger reset{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(socket);
}

bool SocketCloser::hand(int socket)
{
    bool wasIdle = false;
    {
        const std::lock_guard lock(m_guard);
        // With 4000 taken up and 96 waiting, the next is refused until the whole batch is closed.
        if (m_sockets.size() + m_closing >= kMostHeld)
            return false;
        wasIdle = m_sockets.empty() && m_closing == 0;
        m_sockets.push_back(socket);
    }
    // A closer at work takes what comes meanwhile when it looks again, and needs no call to wake it.
    if (wasIdle)
        m_handed.notify_one();
    return true;
}

void SocketCloser::run()
{
    std::unique_lock lock(m_guard);
    while (true) {
        m_handed.wait(lock, [this] { return m_stopping || !m_sockets.empty(); });
        // Empty here means stopping, so whatever was handed before is closed first.
        if (m_sockets.empty())
            return;
        std::vector<int> sockets;
        sockets.swap(m_sockets);
        m_closing = sockets.size();
        lock.unlock();
        for (const int socket : sockets)
            closeWithReset(socket);
        lock.lock();
        m_closing = 0;
    }
}

} // namespace sandbox
