#pragma once

#include "net/Message.h"

/// Asks when a rally will arrive.
struct CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME : Message<CMSG_QUERY_BUILDUP_BATTLE_ATK_TIME, 134> {
    uint64_t battleId = 0;
    uint8_t flag = 0;

    void fields(auto& io) { io(battleId, flag); }
};

struct CMSG_QUERY_ALL_DOMINION_BATTLE : Message<CMSG_QUERY_ALL_DOMINION_BATTLE, 613> {};

/// The number on the world trend button.
struct CMSG_SYN_WORLD_TREND_COUNT : Message<CMSG_SYN_WORLD_TREND_COUNT, 615> {
    uint16_t count = 0;

    void fields(auto& io) { io(count); }
};
