#pragma once

#include <cstdint>
#include <string>

/// A player with whom a personal conversation exists or was opened.
struct ContactInfo {
    uint64_t playerId = 0;
    uint64_t unreadCount = 0;
    uint16_t serverId = 0;
    std::string name;
    std::string leagueName;
    uint8_t head = 0;
    uint8_t vipLevel = 0;

    /// The rest describes the latest message of the conversation.
    std::string lastContent;
    int64_t lastSendTime = 0;
    bool lastFromPeer = false;
    uint8_t language = 0;
    std::string lastExtend;
};
