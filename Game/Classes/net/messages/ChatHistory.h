#pragma once

#include "config/enums/ChatChannel.h"
#include "net/WireFields.h"

#include <cstdint>
#include <string>

/// One chat message. The names of its fields are also its keys in the chat store.
struct ChatHistory {
    uint16_t sFromServerId = 0;
    /// Larger is newer; 0 until the server has confirmed the message.
    uint64_t un64Id = 0;
    uint64_t un64SenderId = 0;
    uint64_t un64ReceiverId = 0;
    ChatChannel eChannel = ChatChannel::World;
    std::string strContent;
    /// Seconds on the server's clock.
    int64_t tSendTime = 0;
    uint32_t unLanguage = 0;
    /// The server's own classification; it is only passed on.
    int32_t eHistoryType = 0;
    /// A shared mail. In the league channel's list it caches which applicant the message announces instead.
    uint64_t un64MailId = 0;
    std::string strName;
    /// The league's short name.
    std::string strLeagueName;
    uint8_t cHead = 0;
    uint8_t cVipLevel = 0;
    /// The JSON of a share message; empty for plain text.
    std::string strExtend;

    template <class Stream>
    void fields(Stream& io)
    {
        // A message that is cut before its channel must not pass for world chat.
        if constexpr (Stream::kReading)
            eChannel = ChatChannel::None;
        io(sFromServerId, un64Id, un64SenderId, un64ReceiverId, as<uint8_t>(eChannel), strContent, tSendTime,
           unLanguage, as<uint8_t>(eHistoryType), un64MailId, strName, strLeagueName, cHead, cVipLevel, strExtend);
    }
    bool operator==(const ChatHistory&) const = default;
};

/// A player whose messages are hidden.
struct BlockInfo {
    uint64_t playerId = 0;
    std::string name;
    std::string leagueName;
    uint8_t head = 0;
    int32_t power = 0;
    int32_t leagueFlag = 0;

    void fields(auto& io) { io(playerId, name, leagueName, head, power, leagueFlag); }
};
