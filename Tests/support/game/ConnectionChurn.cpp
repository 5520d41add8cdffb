#include "Tests/support/game/ConnectionChurn.h"

#include <deque>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int dialLoopback(uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

void churnConnections(uint16_t port, const std::atomic<bool>& stop, std::atomic<int>& opened)
{
    constexpr size_t kKeptOpen = 100;
    std::deque<int> open;
    while (!stop) {
        if (const int socket = dialLoopback(port); socket >= 0) {
            open.push_back(socket);
            opened.fetch_add(1);
        }
        if (open.size() > kKeptOpen) {
            close(open.front());
            open.pop_front();
        }
    }
    for (const int socket : open)
        close(socket);
}
