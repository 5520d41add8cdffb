#pragma once

#include <atomic>
#include <cstdint>
#include <string>

/// A connection to a port of this machine's loopback address, from 127.0.0.`host`, or -1 when none can be made: every
/// address of 127/8 is this machine's, so that a test may stand for clients of many addresses.
int dialLoopback(uint16_t port, uint8_t host = 1);
/// Binds `socket` to 127.0.0.`host` before it connects; false when it cannot.
bool bindToLoopbackHost(int socket, uint8_t host);

/// How a churning client connects: from how many addresses in turn (127.0.0.2 on, or 127.0.0.1 alone), what it sends
/// on each connection at once, and how many of the latest it keeps open.
struct ChurnStyle {
    int hosts = 1;
    std::string firstBytes;
    size_t keptOpen = 100;
};

/// Opens connections to the port as fast as it can, keeping the latest open, and sends nothing but `style`'s first
/// bytes: a client that means to take every place the server keeps for connections that have not logged in. Counts
/// each in `opened`; returns, closing those it holds, once `stop` is set.
void churnConnections(uint16_t port, const std::atomic<bool>& stop, std::atomic<int>& opened,
                      const ChurnStyle& style = {});
