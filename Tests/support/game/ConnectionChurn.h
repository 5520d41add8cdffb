#pragma once

#include <atomic>
#include <cstdint>

/// A connection to a port of this machine's loopback address, or -1 when none can be made.
int dialLoopback(uint16_t port);

/// Opens connections to the port as fast as it can, keeping the latest 100 open, and never sends a byte: a client
/// that means to take every place the server keeps for connections that have not logged in. Counts each in `opened`;
/// returns, closing those it holds, once `stop` is set.
void churnConnections(uint16_t port, const std::atomic<bool>& stop, std::atomic<int>& opened);
