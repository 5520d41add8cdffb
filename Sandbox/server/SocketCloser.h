#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace sandbox {

/// Closes with a reset, on a thread of its own, the sockets it is handed, to which nothing was ever sent: on loopback
/// the reset, and what it costs the other end, is most of what a connection turned away as it opens costs, so that the
/// server goes on taking in connections while their predecessors are closed.
class SocketCloser {
public:
    /// The sockets it holds at most, not yet closed: as many as the system's queue of connections not yet taken in,
    /// from which they came, so that a crowd faster than the closes holds no more of the server's descriptors than
    /// the queue would have.
    static constexpr size_t kMostHeld = 4096;

    SocketCloser();
    /// Closes what it still holds first.
    ~SocketCloser();
    SocketCloser(const SocketCloser&) = delete;
    SocketCloser& operator=(const SocketCloser&) = delete;

    /// The socket is the closer's from now on; false, with the socket left to the caller, while it holds kMostHeld.
    bool hand(int socket);
    /// Closes the socket at once with a reset, as the closer does.
    static void closeWithReset(int socket);

private:
    void run();

    std::mutex m_guard;
    std::condition_variable m_handed;
    /// Handed and not yet taken up, and taken up and not yet closed.
    std::vector<int> m_sockets;
    size_t m_closing = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace sandbox
