#pragma once

#include "net/Message.h"

/// The two numbers that open every kind of login request. The server expects exactly these.
struct MSG_LOGIN_PREFIX {
    uint32_t first = 1;
    uint32_t second = 0;

    void fields(auto& io) { io(first, second); }
};

/// Asks the login server where the account's game server is.
struct CMSG_LOGIN : Message<CMSG_LOGIN, 11> {
    MSG_LOGIN_PREFIX prefix;
    int64_t accountId = 0;
    std::string accessKey;
    uint32_t platformType = 0;
    uint32_t recommendedServerId = 0;

    void fields(auto& io)
    {
        io(prefix, accountId, accessKey, padding<4>(), platformType, padding<4>(), recommendedServerId);
    }
};

struct CMSG_LOGIN_RETURN : Message<CMSG_LOGIN_RETURN, 12> {
    /// Any other value is a failure too.
    enum class Result : uint8_t { Failed = 0, Accepted = 1, Banned = 3, NotInService = 10 };

    std::string host;
    uint16_t port = 0;
    std::string token;
    Result result = Result::Failed;
    uint32_t serverId = 0;
    std::string domain;

    void fields(auto& io) { io(padding<8>(), host, port, token, result, serverId, domain); }
};

/// Presents the login server's token to the game server.
struct CMSG_ENTER_GAME_REQUEST : Message<CMSG_ENTER_GAME_REQUEST, 31> {
    MSG_LOGIN_PREFIX prefix;
    int64_t accountId = 0;
    std::string token;
    uint8_t language = 0;
    uint32_t gameId = 0;
    std::string reserved;

    void fields(auto& io) { io(prefix, accountId, token, language, gameId, reserved); }
};

struct CMSG_ENTER_GAME_RETURN : Message<CMSG_ENTER_GAME_RETURN, 32> {
    /// Any other value is a failure too.
    enum class Result : uint8_t { Failed = 0, Accepted = 1, Banned = 6 };

    Result result = Result::Failed;

    void fields(auto& io) { io(result); }
};

/// Asks for the player's whole state after entering the game.
struct CMSG_USERINFO_REQUEST : Message<CMSG_USERINFO_REQUEST, 33> {
    int64_t accountId = 0;
    uint8_t language = 0;
    int32_t gameId = 0;

    void fields(auto& io) { io(accountId, language, gameId); }
};

/// Follows the last of the player's state, after every login and quick reconnect.
struct CMSG_USERINFO_RETURN : Message<CMSG_USERINFO_RETURN, 34> {
    std::string reconnectToken;
    uint8_t extraFlag = 0;

    void fields(auto& io) { io(reconnectToken, extraFlag); }
};

/// Resumes the game on a new connection.
struct CMSG_QUICK_LOGIN_REQUEST : Message<CMSG_QUICK_LOGIN_REQUEST, 35> {
    MSG_LOGIN_PREFIX prefix;
    int64_t accountId = 0;
    std::string reconnectToken;
    uint32_t gameId = 0;

    void fields(auto& io) { io(prefix, accountId, reconnectToken, gameId); }
};

/// Sent only as a refusal, whatever it holds.
struct CMSG_QUICK_LOGIN_RETURN : Message<CMSG_QUICK_LOGIN_RETURN, 36> {
    uint8_t reason = 0;

    void fields(auto& io) { io(reason); }
};
