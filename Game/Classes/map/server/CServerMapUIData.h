#pragma once

#include <cstdint>

/// One page of the server map: consecutive server numbers, its first one in slot 1.
struct CServerMapUIData {
    int32_t firstServer = 0;
    int32_t lastServer = 0;
    /// From 1.
    int32_t page = 0;

    bool holds(int server) const { return firstServer <= server && server <= lastServer; }
    /// The slot that a server of this page stands in.
    int slotOf(int server) const { return server - firstServer + 1; }
};
