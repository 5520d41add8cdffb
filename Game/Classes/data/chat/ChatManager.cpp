/*
 * Carries the chat's data through a player's session: subscribes to the server's messages, empties
 * and reloads the lists, and answers lookups by channel or player. Messages are dropped on every
 * load, but contacts, blocks and the league's logs only when the player's id differs from the one
 * loaded last. Contacts are derived from the stored conversations, so the loading order matters.
 */
#include "data/chat/ChatManager.h"

#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"

// Counts nothing until restart() has set `counting`. The bound is inclusive: with a last logout at
// 1000, a message sent at 999 is skipped and one sent at 1000 is counted.
void ChatManager::UnreadCounter::add(const ChatHistory& message)
{
    if (counting && message.tSendTime >= CUserManager::singleton()->getLastLogoutTime())
        ++count;
}

// EventLogs is only declared in the header, and unique_ptr needs the complete type to delete it,
// so the constructor and destructor are both defined here.
ChatManager::ChatManager() : m_eventLogs(std::make_unique<EventLogs>()) {}

ChatManager::~ChatManager() = default;

void ChatManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &ChatManager::onSyncHitory);
    hub->registerListener(this, &ChatManager::onSyncContactInfo);
    hub->registerListener(this, &ChatManager::onSynChatReturn);
    hub->registerListener(this, &ChatManager::onSynLeagueBorad);
    hub->registerListener(this, &ChatManager::onSynLeagueBoradReturn);
    hub->registerListener(this, &ChatManager::onSynLeagueScroll);
    hub->registerListener(this, &ChatManager::onSynMsgError);
    listenToLeague();
}

void ChatManager::loadLocalData()
{
    // Runs before the player check, so without a main player the message lists end up empty while
    // contacts, blocks and m_playerId stay.
    clearData();
    PlayerUser* const player = GetMainPlayer();
    if (player == nullptr)
        return;
    const uint64_t playerId = static_cast<uint64_t>(player->getJovID());
    if (playerId != m_playerId)
        forgetPlayer();
    m_playerId = playerId;

    const std::string id = std::to_string(playerId);
    ChatDBUtil* const store = ChatDBUtil::singleton();
    store->openDB(chat::kStoreFile);
    // Each player has separate tables in the one store file: player 42 uses chat42, chatunread42
    // and chattranslate42.
    store->createTable(("chat" + id).c_str());
    store->createUnReadTable(("chatunread" + id).c_str());
    store->createTranslateTable(("chattranslate" + id).c_str());
    store->getDataInfo();
    // Walks m_privateChats, which clearData emptied, so the stored messages must be read first.
    // The unread counts come after it because they are read into the contacts it adds.
    loadContactInfo();
    store->getUnreadData(m_contacts);
    removeOldData();
    store->clearTranslateData();
    store->getAllTranslate(m_translatedIds);
    m_personalNeedFresh = true;
    m_personalUnreadDirty = true;
}

void ChatManager::clearData()
{
    m_globalMeHistory.clear();
    m_globalHistory.clear();
    m_leagueHistory.clear();
    m_personalHistory.clear();
    m_privateChats.clear();
    m_catchInfo.clear();
    m_mainUIHistory.clear();
    m_groupHistory.clear();
    // Only the count goes back to 0. `counting` stays, so a channel already being counted goes on
    // without another restart().
    m_leagueUnread.count = 0;
    m_worldUnread.count = 0;
    m_personalUnreadDirty = true;
}

void ChatManager::forgetAll()
{
    clearData();
    forgetPlayer();
    // With 0 here, the next load for any nonzero id takes the path of a changed player.
    m_playerId = 0;
}

void ChatManager::forgetPlayer()
{
    // What clearData leaves belongs to the player; another account must not inherit it.
    m_contacts.clear();
    m_blocks.clear();
    m_translatedIds.clear();
    m_personalId = 0;
    m_board.clear();
    m_eventLogs->main.clear();
    m_eventLogs->quests.clear();
    m_selfMemberId = 0;
    m_selfMemberRank = 0;
}

// Conversations run newest first, so the first message not sent by the player is the peer's latest
// and has their most recent name and head. A conversation with only the player's own messages adds
// no contact.
void ChatManager::loadContactInfo()
{
    const uint64_t self = chat::selfId();
    for (const auto& [peer, conversation] : m_privateChats) {
        for (const ChatHistory& message : conversation) {
            if (message.un64SenderId != self) {
                addContactInfo(message, false, true);
                break;
            }
        }
    }
}

void ChatManager::registerListener(const CallbackOwner* owner, std::function<void()> listener)
{
    m_listeners.bind(owner, std::move(listener));
}

const ChatManager::History& ChatManager::getHistoryByChannel(ChatChannel channel)
{
    switch (channel) {
    case ChatChannel::League:
        return m_leagueHistory;
    case ChatChannel::Personal:
        // The personal list is derived from the conversations, so it is brought up to date before
        // it is handed out; this keeps the accessor from being const.
        initPersonal();
        return m_personalHistory;
    case ChatChannel::OwnLanguage:
        return m_globalMeHistory;
    default:
        return m_globalHistory;
    }
}

const ChatManager::History* ChatManager::getHistoryByPlayerId(uint64_t playerId)
{
    const auto conversation = m_privateChats.find(playerId);
    if (conversation != m_privateChats.end())
        return &conversation->second;
    const auto contact = m_contacts.find(playerId);
    if (contact != m_contacts.end()) {
        // With no messages left to open, the unread count is zeroed here and in the store, and the
        // cached total is marked stale.
        contact->second.unreadCount = 0;
        storageUnderData(playerId, 0);
        m_personalUnreadDirty = true;
    }
    return nullptr;
}

const ContactInfo* ChatManager::getContactInfo(uint64_t playerId) const
{
    const auto found = m_contacts.find(playerId);
    return found != m_contacts.end() ? &found->second : nullptr;
}

const BlockInfo* ChatManager::getBLock(uint64_t playerId) const
{
    const auto found = m_blocks.find(playerId);
    return found != m_blocks.end() ? &found->second : nullptr;
}

// For player 5, a message from 5 to 9 and one from 9 to 5 both give 9, so both directions belong
// to one conversation.
uint64_t ChatManager::getFindId(const ChatHistory& message)
{
    return message.un64SenderId == chat::selfId() ? message.un64ReceiverId : message.un64SenderId;
}

// The contact is always the sender, so pass a message from the peer, not the player's own. The
// unread count of 1 stands for this message alone.
void ChatManager::adapterChatHistoryToContactInfo(const ChatHistory& message, ContactInfo& contact)
{
    contact.playerId = message.un64SenderId;
    contact.unreadCount = 1;
    contact.head = message.cHead;
    contact.vipLevel = message.cVipLevel;
    contact.lastSendTime = message.tSendTime;
    contact.lastContent = message.strContent;
    contact.lastExtend = message.strExtend;
    contact.leagueName = message.strLeagueName;
    contact.name = message.strName;
    contact.language = static_cast<uint8_t>(message.unLanguage);
}

void ChatManager::adapterContactInfoToChatHistory(const ContactInfo& contact, ChatHistory& message)
{
    message.cHead = contact.head;
    message.cVipLevel = contact.vipLevel;
    message.strLeagueName = contact.leagueName;
    message.eHistoryType = 0;
    message.strContent = contact.lastContent;
    message.strExtend = contact.lastExtend;
    message.strName = contact.name;
    message.tSendTime = contact.lastSendTime;
    // A contact keeps the last message's text but not its id, so the result can't be matched to a
    // stored message by id.
    message.un64Id = 0;
    message.eChannel = ChatChannel::Personal;
    message.unLanguage = contact.language;
    const uint64_t self = chat::selfId();
    // The name and head above are the contact's even when the player is the sender.
    message.un64SenderId = contact.lastFromPeer ? contact.playerId : self;
    message.un64ReceiverId = contact.lastFromPeer ? self : contact.playerId;
}

void ChatManager::fillChatHistoryWithId(ChatHistory& message, uint64_t playerId) const
{
    const ContactInfo* const contact = getContactInfo(playerId);
    if (contact == nullptr)
        return;
    message.strName = contact->name;
    message.strLeagueName = contact->leagueName;
    message.cHead = contact->head;
    message.cVipLevel = contact->vipLevel;
}

// Entries are keyed by id, so the last one is the newest; onSynLeagueScroll files those about
// quests separately.
const ChatManager::EventLog& ChatManager::getLeagueScroll() const
{
    return m_eventLogs->main;
}

const ChatManager::EventLog& ChatManager::getLeagueQuestScroll() const
{
    return m_eventLogs->quests;
}
