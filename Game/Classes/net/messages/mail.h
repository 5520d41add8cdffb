#pragma once

#include "config/enums/BattleReportFileType.h"
#include "config/enums/ChatChannel.h"
#include "net/Message.h"
#include "net/messages/MailInfo.h"

/// A mail that the server holds, with its flag as the server knows it.
struct MailIdFlag {
    uint64_t id = 0;
    uint32_t flag = 0;

    void fields(auto& io) { io(id, flag); }
    bool operator==(const MailIdFlag&) const = default;
};

/// Every mail the player has on the server. Sent at login and whenever the mailbox changes.
struct CMSG_MAILBOX_MAIL_IDS : Message<CMSG_MAILBOX_MAIL_IDS, 370> {
    std::vector<MailIdFlag> mails;

    void fields(auto& io) { io(listOf<uint16_t>(mails)); }
};

/// Asks for the bodies of some mails; the manager names at most 20 at a time.
struct CMSG_MAILBOX_MAIL_REQUEST : Message<CMSG_MAILBOX_MAIL_REQUEST, 371> {
    std::vector<uint64_t> ids;

    void fields(auto& io) { io(listOf<uint16_t>(ids)); }
};

struct CMSG_MAILBOX_MAIL : Message<CMSG_MAILBOX_MAIL, 372> {
    std::vector<MailInfo> mails;

    void fields(auto& io) { io(listOf<uint8_t>(mails)); }
};

/// One operation on one or more mails. Only a share with a target carries a text.
struct CMSG_MAILBOX_MAIL_OPERATION : Message<CMSG_MAILBOX_MAIL_OPERATION, 373> {
    std::vector<uint64_t> ids;
    MailOperationType operation = MailOperationType::None;
    std::string text;

    void fields(auto& io) { io(listOf<uint16_t>(ids), operation, text); }
};

struct CMSG_BATTLE_DETAIL_REPORT_REQUEST : Message<CMSG_BATTLE_DETAIL_REPORT_REQUEST, 374> {
    std::string name;
    BattleReportFileType fileType = BattleReportFileType::None;

    void fields(auto& io) { io(name, fileType); }
};

struct CMSG_BATTLE_DETAIL_REPORT : Message<CMSG_BATTLE_DETAIL_REPORT, 375> {
    enum class Result : int8_t { Download = 0, NotReady = 1, Content = 2 };

    /// The replay file's name, which the file service checks before it becomes a path.
    std::string name;
    /// The file itself, with `Result::Content`.
    std::string content;
    /// Any value but the three above means that there is no report.
    Result result = Result::Download;
    BattleReportFileType fileType = BattleReportFileType::None;

    void fields(auto& io) { io(name, content, result, fileType); }
};

struct CMSG_QUERY_LEAGUE_EXPEDITION_MAIL : Message<CMSG_QUERY_LEAGUE_EXPEDITION_MAIL, 450> {
    uint64_t recordId = 0;

    void fields(auto& io) { io(recordId); }
};

/// The mail of a league expedition's record; id 0 when the record has none any more.
struct CMSG_SYNC_LEAGUE_EXPEDITION_MAIL : Message<CMSG_SYNC_LEAGUE_EXPEDITION_MAIL, 451> {
    MailInfo mail;

    void fields(auto& io) { io(mail); }
};

/// Asks for the mail that a chat message shares.
struct CMSG_CHAT_READ_SHARE_MAIL : Message<CMSG_CHAT_READ_SHARE_MAIL, 625> {
    uint64_t chatMessageId = 0;
    uint64_t sharerId = 0;
    uint32_t serverId = 0;
    ChatChannel channel = ChatChannel::None;
    uint64_t mailId = 0;

    void fields(auto& io) { io(chatMessageId, sharerId, serverId, as<uint8_t>(channel), mailId); }
};

struct CMSG_CHAT_READ_SHARE_MAIL_RESULT : Message<CMSG_CHAT_READ_SHARE_MAIL_RESULT, 626> {
    /// 0 found; anything else means that the mail is gone, and nothing follows the type.
    uint8_t result = 0;
    MailType type = MailType::None;
    uint64_t id = 0;
    std::string title;
    std::string content;
    uint64_t time = 0;

    void fields(auto& io)
    {
        io(result, as<uint8_t>(type));
        if (result == 0)
            io(id, title, content, time);
    }
};
