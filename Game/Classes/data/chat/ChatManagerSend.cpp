/*
 * Sends the player's chat lines and looks after contacts, unread counts, the block list and the
 * local store's rows. A sent line is set aside under a send key and enters a history only when the
 * server's reply brings that key back. Contacts and conversations sit in separate maps under the
 * same player ids, so removing a player has to clear both. Two flags, m_personalNeedFresh and
 * m_personalUnreadDirty, put off rebuilding the personal list and the unread total until they are
 * asked for.
 */
#include "Engine/core/Log.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/host/OpenUrl.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/SSTimer.h"
#include "config/chat/ChatPace.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"

#include <algorithm>

namespace {

// A request at second 100 holds back others through second 109; from 110 on they pass.
constexpr uint64_t kRequestCoolDownSeconds = 10;

uint64_t nowSeconds()
{
    return static_cast<uint64_t>(SSTimer::getTimeCountSEC());
}

/// A clock behind the stored time counts as outside the cool-down.
bool isWithin(const std::optional<uint64_t>& last, uint64_t seconds)
{
    // The subtraction is unsigned: with a stored 100 and a clock at 95 it wraps to a huge number,
    // which is not below the limit. With no stored time there is nothing to wait for.
    return last.has_value() && nowSeconds() - *last < seconds;
}

void refreshMainCounts()
{
    ChatManager::getInstance()->tellUnreadChanged();
}

void sendContactOperation(CMSG_CHAT_CONTACT_OPERATION::Operation operation, uint64_t playerId)
{
    CMSG_CHAT_CONTACT_OPERATION request;
    request.operation = operation;
    request.playerIds = {playerId};
    MessageSubject::singleton()->sendMessage(request);
}

} // namespace

bool ChatManager::refuseInCoolDown() const
{
    if (!isInSendMessageCoolDownTime())
        return false;
    CMessageBoxMgr::singleton()->showConfirm("tid_chat_main_send_busy", nullptr, "ui_msg_btn_confirm");
    return true;
}

// Puts the cool-down check in front of sendChatMessage, which does not check for itself but does
// start a new cool-down. sendMessageToPlayer calls that one directly and so is not held back.
bool ChatManager::sendChatMessageWithChatCD(ChatChannel channel, const std::string& text, uint64_t receiverId,
                                            uint16_t receiverServerId, const std::string& extend)
{
    if (refuseInCoolDown())
        return false;
    return sendChatMessage(channel, text, receiverId, receiverServerId, extend);
}

bool ChatManager::sendChatMessage(ChatChannel channel, const std::string& text, uint64_t receiverId,
                                  uint16_t receiverServerId, const std::string& extend)
{
    CMSG_CHAT_SEND message;
    message.receiverServerId = receiverServerId;
    // The reply carries this key, by which delToCatchInfo or delCatch finds the pending copy.
    message.sendKey = static_cast<uint32_t>(m_nextSendKey);
    message.channel = channel;
    message.receiverId = receiverId;
    message.content = text;
    message.language = static_cast<int32_t>(CSystemEnvironment::singleton()->getCurLanguage());
    message.extend = extend;
    setCoolDownTime();
    MessageSubject::singleton()->sendMessage(message);
    // Has to come after the key was read above: it files the copy under m_nextSendKey and then
    // advances it, so an earlier call would give the message the following key.
    addToCatchInfo(channel, text, receiverId, extend);
    return true;
}

// Sends only to a player who is already a contact; for others nothing happens and no message is
// shown.
void ChatManager::sendMessageToPlayer(uint64_t playerId, const std::string& text, const std::string& extend)
{
    if (getContactInfo(playerId) != nullptr)
        sendChatMessage(ChatChannel::Personal, text, playerId, 0, extend);
}

// Builds the message as the histories will show it, from the player's own data, because
// delToCatchInfo later fills in only the time and the id.
void ChatManager::addToCatchInfo(ChatChannel channel, const std::string& text, uint64_t receiverId,
                                 const std::string& extend)
{
    ChatHistory message;
    message.un64SenderId = chat::selfId();
    message.un64ReceiverId = receiverId;
    message.eChannel = channel;
    message.strContent = text;
    message.unLanguage = static_cast<uint32_t>(CSystemEnvironment::singleton()->getCurLanguage());
    message.strLeagueName = LeagueDataManager::getInstance()->getLeagueInfo().shortName;
    message.strExtend = extend;
    // With no player loaded, the name, head and VIP level keep their defaults.
    if (const PlayerUser* const player = GetMainPlayer()) {
        message.strName = player->getName();
        message.cHead = static_cast<uint8_t>(player->getValue(AttributeNumber::HeadId));
        message.cVipLevel = static_cast<uint8_t>(player->getValue(AttributeNumber::VipLevel));
    }
    m_catchInfo.try_emplace(m_nextSendKey, std::move(message));
    ++m_nextSendKey;
}

void ChatManager::setCoolDownTime()
{
    m_lastSendTime = nowSeconds();
}

bool ChatManager::isInSendMessageCoolDownTime() const
{
    // Before the first message there is no stored time, and nothing is held back.
    return m_lastSendTime.has_value() && isChatLineHeldBack(*m_lastSendTime, nowSeconds());
}

void ChatManager::setRequestCoolDownTime()
{
    m_lastRequestTime = nowSeconds();
}

bool ChatManager::isInRequesetTimeCoolDownTime() const
{
    return isWithin(m_lastRequestTime, kRequestCoolDownSeconds);
}

// Without overwrite a known contact stays as it is, unread count included, and neither flag is
// raised. With storeUnread the count is also inserted into the store.
void ChatManager::addContactInfo(const ContactInfo& contact, bool storeUnread, bool overwrite)
{
    if (!overwrite && m_contacts.contains(contact.playerId))
        return;
    m_contacts[contact.playerId] = contact;
    m_personalNeedFresh = true;
    m_personalUnreadDirty = true;
    if (storeUnread)
        ChatDBUtil::singleton()->insertUnderData(contact.playerId, contact.unreadCount);
}

void ChatManager::addContactInfo(uint16_t serverId, uint64_t playerId, std::string name, std::string leagueName,
                                 uint8_t head, uint8_t vipLevel, bool storeUnread)
{
    ContactInfo contact;
    contact.playerId = playerId;
    contact.unreadCount = 1;
    contact.serverId = serverId;
    contact.name = std::move(name);
    contact.leagueName = std::move(leagueName);
    contact.head = head;
    contact.vipLevel = vipLevel;
    addContactInfo(contact, storeUnread, false);
}

void ChatManager::addContactInfo(const ChatHistory& message, bool storeUnread, bool overwrite)
{
    // The contact is made from the sender's details, so an own message would make the player a
    // contact of themselves.
    if (message.un64SenderId == chat::selfId())
        return;
    ContactInfo contact;
    contact.playerId = message.un64SenderId;
    // The message that creates the contact is itself the first unread one. For a known contact
    // this value is dropped unless overwrite is set.
    contact.unreadCount = 1;
    contact.name = message.strName;
    contact.leagueName = message.strLeagueName;
    contact.head = message.cHead;
    contact.vipLevel = message.cVipLevel;
    contact.serverId = message.sFromServerId;
    addContactInfo(contact, storeUnread, overwrite);
}

bool ChatManager::deleteContact(uint64_t playerId)
{
    removePrivate(playerId);
    // removePrivate asks for a new personal list only if a conversation existed; here it is asked
    // for in any case.
    m_personalNeedFresh = true;
    m_personalUnreadDirty = true;
    return true;
}

// Forgets a player's conversation, contact and unread count, together with their rows. The contact
// and the unread row go even if no conversation was found.
void ChatManager::removePrivate(uint64_t playerId)
{
    const auto conversation = m_privateChats.find(playerId);
    if (conversation != m_privateChats.end()) {
        // The rows are deleted by way of the messages, so this has to come before the erase.
        removeDBData(conversation->second);
        m_privateChats.erase(conversation);
        m_personalNeedFresh = true;
    }
    m_contacts.erase(playerId);
    m_personalUnreadDirty = true;
    removeUnderData(playerId);
}

// Gathers the message ids of all conversations first, so the store gets three bulk deletes however
// many players are listed, where removePrivate would go to it for each one.
void ChatManager::removeAll(const std::deque<uint64_t>& playerIds)
{
    std::deque<uint64_t> messageIds;
    for (const uint64_t playerId : playerIds) {
        const auto conversation = m_privateChats.find(playerId);
        if (conversation == m_privateChats.end())
            continue;
        for (const ChatHistory& message : conversation->second) {
            messageIds.push_back(message.un64Id);
            m_translatedIds.erase(message.un64Id);
        }
        m_contacts.erase(playerId);
        m_privateChats.erase(conversation);
        m_personalNeedFresh = true;
        m_personalUnreadDirty = true;
    }
    ChatDBUtil* const store = ChatDBUtil::singleton();
    store->deleteData(messageIds);
    store->deleteTranslateData(messageIds);
    store->deleteUnreadData(playerIds);
}

int ChatManager::getContactInfoUnread(uint64_t playerId) const
{
    const ContactInfo* const contact = getContactInfo(playerId);
    return contact != nullptr ? static_cast<int>(static_cast<uint32_t>(contact->unreadCount)) : 0;
}

// The total is summed only after a change and kept until the next one. Code that alters a
// contact's unread count or the set of contacts has to see that m_personalUnreadDirty is set, or
// the old total is returned.
int ChatManager::getUnreadPersonalNum() const
{
    if (m_personalUnreadDirty) {
        uint32_t total = 0;
        for (const auto& [playerId, contact] : m_contacts)
            total += static_cast<uint32_t>(contact.unreadCount);
        m_personalUnread = static_cast<int>(total);
        m_personalUnreadDirty = false;
    }
    return m_personalUnread;
}

void ChatManager::setContactInfoRead(uint64_t playerId)
{
    const auto contact = m_contacts.find(playerId);
    if (contact == m_contacts.end() || contact->second.unreadCount == 0)
        return;
    contact->second.unreadCount = 0;
    // Raised before the refresh, so that a total asked for during it already leaves out this
    // contact's messages.
    m_personalUnreadDirty = true;
    refreshMainCounts();
    storageUnderData(playerId, 0);
}

void ChatManager::setAllUnderRead(const std::deque<uint64_t>& playerIds)
{
    initPersonal();
    for (const uint64_t playerId : playerIds) {
        const auto contact = m_contacts.find(playerId);
        if (contact != m_contacts.end() && contact->second.unreadCount != 0) {
            contact->second.unreadCount = 0;
            m_personalUnreadDirty = true;
        }
    }
    // One call covers the whole list, including players whose count was already 0, and the counts
    // are announced once at the end.
    ChatDBUtil::singleton()->updateUnderData(playerIds);
    refreshMainCounts();
}

// Marks the conversation as read in memory and in the store, and sends nothing itself. Unlike
// setContactInfoRead it writes even when the count is already 0, and it does not announce the new
// counts.
void ChatManager::sendPersonalStartedRequest(uint64_t playerId)
{
    const auto contact = m_contacts.find(playerId);
    if (contact == m_contacts.end())
        return;
    contact->second.unreadCount = 0;
    storageUnderData(playerId, 0);
    m_personalUnreadDirty = true;
}

void ChatManager::recordMainWorldNewstId()
{
    // The front entry is the newest; 0 stands for an empty history.
    m_worldNewestId = m_globalHistory.empty() ? 0 : m_globalHistory.front().un64Id;
}

void ChatManager::recordLeagueNewstId()
{
    m_leagueNewestId = m_leagueHistory.empty() ? 0 : m_leagueHistory.front().un64Id;
}

void ChatManager::recordWorldNewsIdForMainUI()
{
    m_worldUnread.restart();
    if (CMainUI* const mainUI = CMainUI::_getDialog())
        mainUI->updateChatNum();
}

void ChatManager::recordLeagueNewsIdForMainUI()
{
    m_leagueUnread.restart();
    if (CMainUI* const mainUI = CMainUI::_getDialog())
        mainUI->updateChatNum();
}

// The counter can run past what the history keeps, which is cut to this same setting: 130 new
// messages with a limit of 100 are reported as 100.
int ChatManager::getMainUIUnReadWorldChat() const
{
    return std::min(m_worldUnread.count, CGlobalConfig::singleton()->Chat.globalMaxStoreCount);
}

int ChatManager::getMainUIUnReadLeagueChat() const
{
    return std::min(m_leagueUnread.count, CGlobalConfig::singleton()->Chat.leagueMaxStoreCount);
}

int ChatManager::getGlobalMeUnReadWorldChat() const
{
    // m_globalMeHistory is trimmed to the world limit, so the same cap applies.
    return std::min(m_globalMeUnread.count, CGlobalConfig::singleton()->Chat.globalMaxStoreCount);
}

// Asks the server to block a player and at once removes the private chat and the player's world,
// league and board entries. m_blocks is not changed here; onSyncContactInfo puts players into it.
// The result is true only if the request was sent.
bool ChatManager::addBlock(uint64_t playerId, const char* name)
{
    if (isPlayerInBlock(playerId)) {
        if (name != nullptr) {
            // A copy, because the name is filled into the text and the configured entry must stay
            // as it is.
            TextInfo content = TextConfigManager::singleton()->getConfig("tid_chat_main_screen_repeat");
            content.text = content.filled(std::string(name));
            ConfirmParam param;
            // param holds pointers, so content has to live at least until showConfirm returns.
            param.content = &content;
            param.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_btn_confirm");
            CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
        }
        return false;
    }
    // With a limit of 50, a list of 50 still lets one more in and a list of 51 refuses.
    if (m_blocks.size() > static_cast<size_t>(std::max(CGlobalConfig::singleton()->Chat.blockMaxCount, 0))) {
        CMessageBoxMgr::singleton()->showConfirm("chat_menu_blacklist_full", nullptr, "ui_msg_btn_confirm");
        return false;
    }
    // An open dialog with this player is closed before its conversation is removed below.
    if (ChatTwoPersonUI* const dialog = ChatTwoPersonUI::_getDialog()) {
        if (dialog->getPeerId() == playerId)
            dialog->_doClose(false);
    }
    removePrivate(playerId);
    removeGlobalHistory(playerId);
    removeLeagueHistory(playerId);
    removeLeagueBoard(playerId);
    sendContactOperation(CMSG_CHAT_CONTACT_OPERATION::Operation::Block, playerId);
    return true;
}

// Unlike blocking, this changes the local list at once instead of leaving it to a message from the
// server.
void ChatManager::deleteBlock(uint64_t playerId)
{
    sendContactOperation(CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock, playerId);
    m_blocks.erase(playerId);
}

void ChatManager::onSyncContactInfo(const CMSG_CHAT_BLOCK& message)
{
    // The list holds at most one more than the block limit, as blocking allows; a player beyond it is not kept.
    const size_t most = static_cast<size_t>(std::max(CGlobalConfig::singleton()->Chat.blockMaxCount, 0)) + 1;
    size_t dropped = 0;
    for (const BlockInfo& block : message.blocks) {
        // A known player is updated even when the list is full; only new ones are turned away.
        // With a limit of 50, most is 51, so a 52nd player is counted as dropped.
        if (const auto known = m_blocks.find(block.playerId); known != m_blocks.end())
            known->second = block;
        else if (m_blocks.size() < most)
            m_blocks.emplace(block.playerId, block);
        else
            ++dropped;
    }
    if (dropped > 0)
        engine::log("chat: a block list of %zu players left out %zu beyond the limit of %zu", message.blocks.size(),
                    dropped, most);
}

void ChatManager::setCopyString(const std::string& text)
{
    OpenUrl::setClipboard(text.c_str());
}

const std::string& ChatManager::getCopyString()
{
    const char* const text = OpenUrl::getClipboard();
    // A null clipboard text reads as empty. Callers get a reference to this member, so the next
    // call changes what they hold.
    m_copyString = text != nullptr ? text : "";
    return m_copyString;
}

void ChatManager::storageData(const ChatHistory& message)
{
    ChatDBUtil::singleton()->insertData(getFindId(message), message);
}

// Uses the same getFindId key as storageData; the two have to stay in step for a stored message to
// be deleted.
void ChatManager::removeDBData(const ChatHistory& message)
{
    ChatDBUtil* const store = ChatDBUtil::singleton();
    store->deleteData(getFindId(message), message.un64Id);
    // For a single message the translation is cleared only if someone else sent it; the overload
    // for a whole conversation clears it for every message.
    if (message.un64SenderId != chat::selfId()) {
        store->deleteTranslateData(message.un64Id);
        m_translatedIds.erase(message.un64Id);
    }
}

void ChatManager::removeDBData(const History& messages)
{
    ChatDBUtil* const store = ChatDBUtil::singleton();
    store->deleteData(messages);
    store->deleteTranslateData(messages);
    removeSomeTranslate(messages);
}

void ChatManager::removeSomeTranslate(const History& messages)
{
    for (const ChatHistory& message : messages)
        m_translatedIds.erase(message.un64Id);
}

void ChatManager::storageUnderData(uint64_t playerId, uint64_t count)
{
    // Updates a count that addContactInfo inserted when the contact was stored.
    ChatDBUtil::singleton()->updateUnderData(playerId, count);
}

void ChatManager::removeUnderData(uint64_t playerId)
{
    ChatDBUtil::singleton()->deleteUnreadData(playerId);
}
