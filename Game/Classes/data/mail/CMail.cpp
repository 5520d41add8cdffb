/*
 * Carries out what the player does with one mail: a flag set in the held record, an operation
 * message to the server and, for most actions, a call to the mail manager, which brings the store
 * and the groups into line. Reading, marking as favourite and collecting first test the flag, so a
 * repeated call sends nothing. The content is parsed on first use, into a holder that copies of
 * the record share.
 */
#include "data/mail/CMail.h"

#include "UI/framework/tips/CSystemTip.h"
#include "base/JsonWriter.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

#include <json/value.h>

void shareMailBody(MailInfo& mail)
{
    // The pointer is set while the optional behind it stays empty. readMailBody() tells the two
    // apart: a null pointer means a parse for that one reading, an empty optional means a parse
    // still to be made and kept.
    mail.body.parsed = std::make_shared<std::optional<base::ParsedJson>>();
}

base::JsonDocument readMailBody(const MailInfo& mail)
{
    if (!mail.body.parsed)
        return base::JsonDocument(mail.content);
    // Held by reference, so that the parse made below lands in the holder that the mail's copies
    // point to.
    std::optional<base::ParsedJson>& parsed = *mail.body.parsed;
    if (!parsed)
        parsed.emplace(mail.content);
    return base::JsonDocument(*parsed);
}

CMail::CMail(MailInfo info) : m_info(std::move(info))
{
    shareMailBody(m_info);
}

void CMail::setInfo(MailInfo info)
{
    m_info = std::move(info);
    // Works on the type just moved in, so it has to follow the assignment.
    m_info.type = analyzeMailType(m_info.type);
    shareMailBody(m_info);
}

void CMail::operation(MailOperationType type, std::string text) const
{
    CMSG_MAILBOX_MAIL_OPERATION message;
    message.ids = {m_info.id};
    message.operation = type;
    message.text = std::move(text);
    MessageSubject::singleton()->sendMessage(message);
}

void CMail::readMail(bool updateGroups)
{
    if (isRead())
        return;
    // Set before the manager is called, so that whatever it runs already finds the mail read.
    setMailFlag(m_info, MailFlagType::Read);
    operation(MailOperationType::Read);
    CMailManager::singleton()->readMail(this, updateGroups);
}

void CMail::readMailEx()
{
    if (isRead())
        return;
    setMailFlag(m_info, MailFlagType::Read);
    operation(MailOperationType::Read);
}

void CMail::favoriteMail()
{
    if (isFavorite())
        return;
    setMailFlag(m_info, MailFlagType::Favorite);
    operation(MailOperationType::Favorite);
    CMailManager::singleton()->favoriteMail(this);
    CSystemTip::showTid("mail_msg_Favoris_ok");
}

void CMail::cancelFavoriteMail()
{
    if (!isFavorite())
        return;
    setMailFlag(m_info, MailFlagType::Favorite, false);
    operation(MailOperationType::CancelFavorite);
    CMailManager::singleton()->cancelFavoriteMail(this);
    CSystemTip::showTid("mail_msg_Favoris_cancel");
}

bool CMail::deleteMail()
{
    if (isFavorite()) {
        CSystemTip::showTid("mail_msg_notdelete");
        return false;
    }
    // Sent first, because it needs the id in m_info. The manager's call may destroy this object,
    // so no member may be touched after it.
    operation(MailOperationType::Delete);
    CMailManager::singleton()->deleteMail(this);
    return true;
}

void CMail::recvAccessory()
{
    if (isMailFlag(m_info, MailFlagType::AccessoryCollected))
        return;
    setMailFlag(m_info, MailFlagType::AccessoryCollected);
    operation(MailOperationType::CollectAccessory);
}

void CMail::share(ChatChannel channel, uint64_t playerId, int serverId) const
{
    if (channel == ChatChannel::None)
        return;
    Json::Value target(Json::objectValue);
    target["channel"] = static_cast<int>(channel);
    // A player id of 0 means a channel without a partner: the message then holds the channel
    // alone, without a server id.
    if (playerId != 0) {
        target["player_id"] = Json::UInt64{playerId};
        target["server_id"] = serverId;
    }
    operation(MailOperationType::Share, base::writeCompactJson(target));
}

void CMail::recallShare(MyEnumShareType target, const std::string&) const
{
    switch (target) {
    case MyEnumShareType::World:
        share(ChatChannel::World, 0, 0);
        break;
    case MyEnumShareType::League:
        share(ChatChannel::League, 0, 0);
        break;
    case MyEnumShareType::LastContact: {
        const ContactInfo* const contact = ChatManager::getInstance()->getLastPersonInfo();
        if (contact == nullptr)
            return;
        share(ChatChannel::Personal, contact->playerId, contact->serverId);
        break;
    }
    default:
        return;
    }
    // Shown as soon as the operation is sent, without waiting for an answer. An unknown target or
    // a missing last contact has returned before this.
    CSystemTip::showTid("tid_chat_share_mail_ok");
}
