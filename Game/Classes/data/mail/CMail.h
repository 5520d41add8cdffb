#pragma once

#include "config/enums/ChatChannel.h"
#include "data/chat/ShareTarget.h"
#include "net/messages/MailInfo.h"

/// A mail of the mailbox. Each operation tells the server, and has the mail manager update the store and the groups.
class CMail {
public:
    CMail() = default;
    /// Holds the record as it is, for a mail shown outside the mailbox.
    explicit CMail(MailInfo info);

    /// Takes the record with the type of its group.
    void setInfo(MailInfo info);
    const MailInfo& getData() const { return m_info; }

    bool isRead() const { return isMailFlag(m_info, MailFlagType::Read); }
    bool isFavorite() const { return isMailFlag(m_info, MailFlagType::Favorite); }
    bool isSystemMail() const { return m_info.type == MailType::SystemNotice || m_info.type == MailType::System; }

    /// Without `updateGroups` the unread counts stay as they are.
    void readMail(bool updateGroups);
    /// Leaves both the store and the counts to the caller.
    void readMailEx();
    /// The caller asks CMailManager::isFavoriteMailFull() first.
    void favoriteMail();
    void cancelFavoriteMail();
    /// Refuses a favourite. After true the mail is gone.
    bool deleteMail();
    void recvAccessory();

    void shareMail() const { operation(MailOperationType::Share); }
    /// `playerId` and `serverId` name the partner of a personal conversation.
    void share(ChatChannel channel, uint64_t playerId, int serverId) const;
    /// What the share dialog calls with the player's choice.
    void recallShare(MyEnumShareType target, const std::string& text) const;

    /// Only sends the operation.
    void operation(MailOperationType type, std::string text = {}) const;

private:
    MailInfo m_info;
};

/// Gives a mail that has arrived one shared parse of its content, made at the first reading and kept for every later
/// reader of the mail and of its copies; any parse made of an earlier content is dropped.
void shareMailBody(MailInfo& mail);

/// A reading of a mail's content: of the one parse of a mail that arrived, or, for a record that did not arrive as a
/// mail, of a parse of its own. What one reading meets (a value of the wrong type) is not seen by the next. Readings
/// are made on the main thread.
base::JsonDocument readMailBody(const MailInfo& mail);
