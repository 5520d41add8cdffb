#pragma once

#include "base/NumberValue.h"
#include "net/Message.h"

struct MSG_MARKET_INFO {
    uint64_t playerId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(playerId, count); }
};

/// How often the player has supplied each ally.
struct CMSG_MARKET_INFO : Message<CMSG_MARKET_INFO, 440> {
    std::vector<MSG_MARKET_INFO> records;

    void fields(auto& io) { io(listOf<uint16_t>(records)); }
};

/// Sends resources, as {attribute number, amount} pairs, to another player's city.
struct CMSG_MARKET_SUPPORT : Message<CMSG_MARKET_SUPPORT, 441> {
    uint64_t targetPlayerId = 0;
    /// The how-manieth supply of this target this is, by the client's count.
    int16_t count = 0;
    std::vector<NumberValue> resources;

    void fields(auto& io) { io(targetPlayerId, count, listOf<uint16_t>(resources)); }
};
