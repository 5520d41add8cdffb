#pragma once

#include "config/enums/ChatChannel.h"
#include "net/Message.h"
#include "net/messages/ChatHistory.h"

/// Which entries of a league list a request wants.
enum class LeagueDataRequestType : uint8_t { All = 1, Newer = 2, Older = 3 };

/// The block list. Entries not listed stay.
struct CMSG_CHAT_BLOCK : Message<CMSG_CHAT_BLOCK, 620> {
    std::vector<BlockInfo> blocks;

    void fields(auto& io) { io(listOf<uint16_t>(blocks)); }
};

/// Received messages, newest first.
struct CMSG_CHAT_HISTORY : Message<CMSG_CHAT_HISTORY, 621> {
    std::vector<ChatHistory> messages;
    /// Lets the world messages of the batch into the own-language list too.
    bool offerToLanguage = false;

    void fields(auto& io) { io(listOf<uint16_t>(messages), offerToLanguage); }
};

struct CMSG_CHAT_CONTACT_OPERATION : Message<CMSG_CHAT_CONTACT_OPERATION, 622> {
    enum class Operation : uint8_t { Block = 0, Unblock = 1 };

    Operation operation = Operation::Block;
    std::vector<uint64_t> playerIds;

    void fields(auto& io) { io(operation, listOf<uint16_t>(playerIds)); }
};

struct CMSG_CHAT_SEND : Message<CMSG_CHAT_SEND, 623> {
    uint16_t receiverServerId = 0;
    /// Echoed by the confirmation or the refusal.
    uint32_t sendKey = 0;
    ChatChannel channel = ChatChannel::World;
    uint64_t receiverId = 0;
    std::string content;
    int32_t language = 0;
    std::string extend;

    void fields(auto& io)
    {
        io(receiverServerId, sendKey, as<uint8_t>(channel), receiverId, content, language, extend);
    }
};

/// Confirms a chat message (624) or a board post (683).
template <class Derived, uint16_t Id>
struct SendConfirmation : Message<Derived, Id> {
    uint64_t messageId = 0;
    int64_t sendTime = 0;
    uint32_t sendKey = 0;

    void fields(auto& io) { io(messageId, sendTime, sendKey); }
};

struct CMSG_CHAT_SEND_RETURN : SendConfirmation<CMSG_CHAT_SEND_RETURN, 624> {};

/// Refuses a chat message: the player has sent too much.
struct CMSG_CHAT_ERROR : Message<CMSG_CHAT_ERROR, 627> {
    /// The client does not look at it.
    uint8_t result = 0;
    uint32_t sendKey = 0;

    void fields(auto& io) { io(result, sendKey); }
};

/// Removes a league message that no longer means anything.
struct CMSG_CHAT_DEL_INVALID_MSG : Message<CMSG_CHAT_DEL_INVALID_MSG, 629> {
    uint64_t messageId = 0;
    uint64_t leagueId = 0;

    void fields(auto& io) { io(messageId, leagueId); }
};

struct CMSG_LEAGUE_BOARD_REQUEST : Message<CMSG_LEAGUE_BOARD_REQUEST, 680> {
    uint64_t leagueId = 0;
    /// The post that the page is newer or older than; 0 for all.
    uint64_t referenceId = 0;
    LeagueDataRequestType mode = LeagueDataRequestType::All;

    void fields(auto& io) { io(leagueId, referenceId, mode); }
};

/// A board post travels without the server id, the channel, the kind and the mail id.
struct BoardEntry {
    ChatHistory& message;

    void fields(auto& io)
    {
        io(message.un64Id, message.un64SenderId, message.un64ReceiverId, message.strContent, message.tSendTime,
           message.unLanguage, message.strName, message.strLeagueName, message.cHead, message.cVipLevel,
           message.strExtend);
    }
};

struct CMSG_LEAGUE_BOARD_RETURN : Message<CMSG_LEAGUE_BOARD_RETURN, 681> {
    std::vector<ChatHistory> posts;

    void fields(auto& io)
    {
        auto count = static_cast<uint16_t>(posts.size());
        io(count);
        if constexpr (std::remove_reference_t<decltype(io)>::kReading) {
            static const size_t entrySize = wire::writtenSize([](CIStream& out) {
                ChatHistory blank;
                out(BoardEntry{blank});
            });
            posts.assign(wire::heldCount(io, count, entrySize), ChatHistory{});
        }
        for (ChatHistory& post : posts) {
            BoardEntry entry{post};
            io(entry);
        }
    }
};

struct CMSG_LEAGUE_BOARD_LEAVE_WORD : Message<CMSG_LEAGUE_BOARD_LEAVE_WORD, 682> {
    uint32_t sendKey = 0;
    uint64_t leagueId = 0;
    std::string content;
    int32_t language = 0;

    void fields(auto& io) { io(padding<2>(), sendKey, leagueId, content, language); }
};

struct CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN : SendConfirmation<CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN, 683> {};
