#pragma once

#include "net/Message.h"

struct CMSG_KEEPLIVE : Message<CMSG_KEEPLIVE, 2> {};

/// Shows a row of the system message-box table.
struct CMSG_SYSTEM_MESSAGE : Message<CMSG_SYSTEM_MESSAGE, 50> {
    int32_t boxId = 0;
    /// The values of the text's placeholders, separated by commas.
    std::string parameters;

    void fields(auto& io) { io(boxId, parameters); }
};

/// A scrolling notice from the operators.
struct CMSG_WEB_PLACARD : Message<CMSG_WEB_PLACARD, 65> {
    uint8_t repeatCount = 0;
    std::string text;

    void fields(auto& io) { io(repeatCount, text); }
};

/// The server echoes it.
struct CMSG_KEEP_LIVE_TEST : Message<CMSG_KEEP_LIVE_TEST, 66> {
    int64_t clientMillis = 0;

    void fields(auto& io) { io(clientMillis); }
};

/// The server echoes it with its own time filled in.
struct CMSG_SYN_SERVER_TIME : Message<CMSG_SYN_SERVER_TIME, 67> {
    int64_t clientMillis = 0;
    int64_t serverSeconds = 0;

    void fields(auto& io) { io(clientMillis, serverSeconds); }
};

/// The server is stopping.
struct CMSG_SERVER_MAINTAIN : Message<CMSG_SERVER_MAINTAIN, 68> {};

/// The player has left the screen untouched for long; the server echoes it to end the session.
struct CMSG_CLIENT_OFFLINE_PLAYER : Message<CMSG_CLIENT_OFFLINE_PLAYER, 69> {};

/// A line of the client's log for the server. Id 70 goes this way only: from the server it is the item totals
/// (CMSG_ITEM_INFO in item.h).
struct CMSG_CLIENT_LOG : Message<CMSG_CLIENT_LOG, 70> {
    std::string text;

    void fields(auto& io) { io(text); }
};

/// The outcome of moving the player to another server.
struct CMSG_PLAYER_MIGRATE_RESULT : Message<CMSG_PLAYER_MIGRATE_RESULT, 850> {
    static constexpr uint8_t kMoved = 0;

    uint8_t result = 0;

    void fields(auto& io) { io(result); }
};
