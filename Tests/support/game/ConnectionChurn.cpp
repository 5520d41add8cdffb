/*
 * Makes loopback TCP clients for tests: dialLoopback opens one connection, from a chosen 127/8
 * address when asked, and churnConnections calls it in a loop until told to stop, queueing its
 * sockets by age.
 */
#include "Tests/support/game/ConnectionChurn.h"

#include <deque>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

bool bindToLoopbackHost(int socket, uint8_t host)
{
    sockaddr_in from = {};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl((INADDR_LOOPBACK & 0xffffff00u) | host);
    return bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0;
}

int dialLoopback(uint16_t port, uint8_t host)
{
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && host != 1 && !bindToLoopbackHost(socket, host)) {
        close(socket);
        socket = -1;
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (socket >= 0)
        close(socket);
    return -1;
}

void churnConnections(uint16_t port, const std::atomic<bool>& stop, std::atomic<int>& opened, const ChurnStyle& style)
{
    std::deque<int> open;
    for (int made = 0; !stop; ++made) {
        // With hosts at 3 the addresses end in 2, 3, 4, 2 and so on. Up to 254 hosts fit before
        // the cast wraps.
        const auto host = static_cast<uint8_t>(style.hosts > 1 ? 2 + made % style.hosts : 1);
        if (const int socket = dialLoopback(port, host); socket >= 0) {
            // A connection that the server has already closed must not raise SIGPIPE, nor a full
            // buffer hold the loop past `stop`.
            if (!style.firstBytes.empty())
                ::send(socket, style.firstBytes.data(), style.firstBytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            open.push_back(socket);
            opened.fetch_add(1);
        }
        // A turn adds at most one socket, so closing one is enough.
        if (open.size() > style.keptOpen) {
            close(open.front());
            open.pop_front();
        }
    }
    for (const int socket : open)
        close(socket);
}
