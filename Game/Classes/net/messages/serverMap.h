#pragma once

#include "net/Message.h"

#include <string>
#include <vector>

/// Asks for the land battles of one kind between the player's server and others.
struct CMSG_QUERY_LAND_BATTLE : Message<CMSG_QUERY_LAND_BATTLE, 750> {
    static constexpr uint8_t kAttacks = 0;
    static constexpr uint8_t kDefences = 1;

    uint8_t type = kAttacks;

    void fields(auto& io) { io(type); }
};

/// The land battles of one kind. A short frame still yields `count` records; what it lacks reads as zeros.
struct CMSG_SYNC_LAND_BATTLE : Message<CMSG_SYNC_LAND_BATTLE, 751> {
    struct SBattleInfo {
        /// The attacked server for attacks, the attacking one for defences.
        int32_t serverId = 0;
        uint16_t totalSeconds = 0;
        uint16_t remainingSeconds = 0;

        void fields(auto& io) { io(serverId, totalSeconds, remainingSeconds); }
    };

    /// 0: the player's server attacks; anything else: it is attacked.
    uint8_t type = 0;
    std::vector<SBattleInfo> battles;

    bool isAttack() const { return type == 0; }
    void fields(auto& io) { io(type, listOf<uint16_t>(battles)); }
};

/// The king changes his kingdom's banner. The server answers with the server list.
struct CMSG_CHANGE_SERVER_FLAG_REQUEST : Message<CMSG_CHANGE_SERVER_FLAG_REQUEST, 791> {
    int32_t bannerId = 0;

    void fields(auto& io) { io(bannerId); }
};

/// The king renames his kingdom. The server answers with the server list.
struct CMSG_CHANGE_SERVER_NAME_REQUEST : Message<CMSG_CHANGE_SERVER_NAME_REQUEST, 790> {
    /// UTF-8, no terminator.
    std::string name;

    void fields(auto& io) { io(name); }
};

/// Asks how many migration charters a move to another server costs.
struct CMSG_MIGRATE_ITEM_COST_REQUEST : Message<CMSG_MIGRATE_ITEM_COST_REQUEST, 851> {
    int32_t serverId = 0;

    void fields(auto& io) { io(serverId); }
};

struct CMSG_MIGRATE_ITEM_COST_RETURN : Message<CMSG_MIGRATE_ITEM_COST_RETURN, 852> {
    /// Not read by the client.
    int32_t unused = 0;
    int32_t itemCount = 0;
    /// The first number of the prompt; 1 when the frame lacks it.
    int32_t promptValue = 1;

    void fields(auto& io) { io(unused, itemCount, promptValue); }
};
