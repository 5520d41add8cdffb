/*
 * Takes incoming chat messages into one history per channel, keeps those histories within their
 * limits and tells dialogs and listeners what changed. Synced batches and the player's own
 * confirmed messages both pass through onDealSingleWithOtherType, which notifies listeners only if
 * the channel's step did not refuse the message. Lists run newest first and new entries are
 * checked against the front one, so messages have to be added oldest first. Personal and group
 * messages can also have rows in the local store, which are removed along with them. League events
 * drop settled applications or clear the league's lists.
 */
#include "UI/chat/CLeagueBoard.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/pve/CPveMainUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/JsonDocument.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"
#include "data/chat/ChatShareReader.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"

#include "Engine/core/Clock.h"
#include <algorithm>
#include <limits>

namespace {

// Applies to memory and the local store alike, since decGroupHistory deletes the row along with
// the entry.
constexpr size_t kGroupLimit = 10;
constexpr size_t kMainUILimit = 2;
constexpr int64_t kSecondsPerDay = 86'400;
/// The league check's mark for an entry that announces no applicant.
constexpr uint64_t kNoApplicant = ~uint64_t{0};

const auto& chatSettings()
{
    return CGlobalConfig::singleton()->Chat;
}

/// Whether the list's newest entry is as new as the message, or newer.
bool isOldChat(const ChatHistory& message, const ChatManager::History& list)
{
    // With 120 in front, an incoming 120 or 118 counts as old and 121 does not. An empty list
    // accepts anything.
    return !list.empty() && list.front().un64Id >= message.un64Id;
}

uint32_t currentLanguage()
{
    return static_cast<uint32_t>(CSystemEnvironment::singleton()->getCurLanguage());
}

void refreshPreviews()
{
    if (CMainUI* const mainUI = CMainUI::_getDialog())
        mainUI->updateChatForAll();
    if (CPveMainUI* const campaign = CPveMainUI::_getDialog())
        campaign->updateChatForAll();
}

void sendInvalid(uint64_t messageId)
{
    CMSG_CHAT_DEL_INVALID_MSG request;
    request.messageId = messageId;
    request.leagueId = LeagueDataManager::getInstance()->getLeagueId();
    MessageSubject::singleton()->sendMessage(request);
}

/// The applicant that a league message announces, or kNoApplicant.
uint64_t announcedApplicant(const ChatHistory& message)
{
    if (message.strExtend.empty())
        return kNoApplicant;
    const base::JsonDocument document(message.strExtend);
    const base::JsonReader root = document.root();
    // Text that does not parse, is not an object or has another type counts as announcing nobody,
    // an outcome the caller can record so as not to parse the entry again.
    if (!document.isParsed() || !root.isObject() || root.getInt("type") != chat::kShareJoinRequest)
        return kNoApplicant;
    return root.getUInt64("player_id");
}

} // namespace

uint64_t chat::selfId()
{
    const PlayerUser* const player = GetMainPlayer();
    return player != nullptr ? static_cast<uint64_t>(player->getJovID()) : 0;
}

void ChatManager::onSyncHitory(const CMSG_CHAT_HISTORY& batch)
{
    if (batch.messages.empty())
        return;
    // The batch's messages, their contacts and what the history's upkeep drops are written to the device at once.
    const ChatDBUtil::Batch writes(*ChatDBUtil::singleton());
    onDealWithOtherType(batch, true, batch.offerToLanguage);
    m_listeners.notify();
    // The add steps for world, league and group chat push without trimming, so the whole batch is
    // cut to size here, before the previews are refreshed.
    decChatHistory();
    refreshPreviews();
    // The front message is the batch's latest: if even that one was not sent after the last
    // logout, nothing in the batch is new to the player. World chat never raises this mark.
    const ChatHistory& first = batch.messages.front();
    if (first.eChannel != ChatChannel::World && CUserManager::singleton()->getLastLogoutTime() < first.tSendTime)
        setUnread(true);
}

// Hands on a batch one message at a time, leaving out blocked senders. The direction matters to
// isOldChat: for ids 12, 11, 10 on the wire this adds 10, 11, 12, while the wire's own order would
// take 12 and refuse the other two.
void ChatManager::onDealWithOtherType(const CMSG_CHAT_HISTORY& batch, bool store, bool offerToLanguage)
{
    // Newest first on the wire: walking backwards puts the oldest in first.
    for (auto message = batch.messages.rbegin(); message != batch.messages.rend(); ++message) {
        if (!isPlayerInBlock(message->un64SenderId))
            onDealSingleWithOtherType(*message, store, offerToLanguage);
    }
}

// Routes one message by channel. A step that returns false took nothing in, and the early return
// then keeps listeners from hearing of a duplicate; an unknown channel ends the same way.
void ChatManager::onDealSingleWithOtherType(const ChatHistory& message, bool store, bool offerToLanguage)
{
    switch (message.eChannel) {
    case ChatChannel::World:
        if (!addWorldMessage(message, offerToLanguage))
            return;
        break;
    case ChatChannel::League:
        if (!addLeagueMessage(message))
            return;
        break;
    case ChatChannel::Personal:
        syncPrivateChat(message, store);
        break;
    case ChatChannel::LeagueGroup:
        if (!addGroupMessage(message, store))
            return;
        break;
    case ChatChannel::LeagueBoard:
        // A post is kept only while the board is open, but listeners are notified either way.
        if (CLeagueBoard::_getDialog() != nullptr)
            keepBoardPost(message);
        break;
    case ChatChannel::OwnLanguage:
        if (!addOwnLanguageMessage(message))
            return;
        break;
    default:
        return;
    }
    m_notices.messageArrived.notify(message);
    tellUnreadChanged();
}

// World chat feeds the main screen's preview only for a player without a league; for members
// addLeagueMessage fills it. If offered, a message in the player's language is also copied to
// m_globalMeHistory, which has its own unread counter.
bool ChatManager::addWorldMessage(const ChatHistory& message, bool offerToLanguage)
{
    if (isOldChat(message, m_globalHistory))
        return false;
    m_globalHistory.push_front(message);
    if (!LeagueDataManager::getInstance()->isSelfInLeague())
        m_mainUIHistory.push_front(message);
    m_worldUnread.add(message);
    if (offerToLanguage && ChatManager::isSameLanguage(message.unLanguage, currentLanguage())) {
        m_globalMeHistory.push_front(message);
        m_globalMeUnread.add(message);
    }
    return true;
}

bool ChatManager::addLeagueMessage(const ChatHistory& message)
{
    if (isOldChat(message, m_leagueHistory))
        return false;
    ChatHistory stored = message;
    // Zero marks the entry as not yet examined by dropSettledApplications, which keeps its finding
    // in this field. A value left from the wire would be taken for an applicant's id.
    stored.un64MailId = 0;
    m_leagueHistory.push_front(std::move(stored));
    m_mainUIHistory.push_front(message);
    m_leagueUnread.add(message);
    return true;
}

bool ChatManager::addOwnLanguageMessage(const ChatHistory& message)
{
    ChatHistory copy = message;
    // Stored as a world message, so that entries from both sources look alike in
    // m_globalMeHistory.
    copy.eChannel = ChatChannel::World;
    if (isOldChat(copy, m_globalMeHistory))
        return false;
    m_globalMeHistory.push_front(std::move(copy));
    m_globalMeUnread.add(message);
    return true;
}

bool ChatManager::addGroupMessage(const ChatHistory& message, bool store)
{
    // A message already held (the same id) would show twice.
    if (isOldChat(message, m_groupHistory))
        return false;
    m_groupHistory.push_front(message);
    if (store)
        storageData(message);
    return true;
}

// Files a personal message under the id that getFindId gives and updates the contact. With store
// false nothing is inserted into the local store, and a known contact's unread count stays as it
// is.
void ChatManager::syncPrivateChat(const ChatHistory& message, bool store)
{
    // A negative setting becomes 0 here; cast directly to size_t it would turn into a huge limit
    // and nothing would be trimmed.
    const size_t limit = static_cast<size_t>(std::max(chatSettings().personalMaxStoreCount, 0));
    const uint64_t peer = getFindId(message);
    const auto [conversation, isNew] = m_privateChats.try_emplace(peer);
    conversation->second.push_front(message);
    if (store)
        ChatDBUtil::singleton()->insertData(peer, message);
    // A conversation just begun holds a single message and is left alone. With a limit of 50, the
    // 51st message pushes out the oldest.
    if (!isNew) {
        while (conversation->second.size() > limit) {
            if (store)
                removeDBData(conversation->second.back());
            conversation->second.pop_back();
        }
    }
    const ChatTwoPersonUI* const open = ChatTwoPersonUI::_getDialog();
    // While the conversation is open on screen, messages from a known contact do not raise the
    // unread count.
    if (store && (open == nullptr || open->getPeerId() != peer)) {
        // This has to come before addContactInfo: a sender without a contact is skipped here and
        // then added with one unread message. In the other order that first message would be
        // counted twice.
        const auto contact = m_contacts.find(peer);
        if (contact != m_contacts.end())
            noteLatestMessage(contact->second, message);
    }
    addContactInfo(message, store, false);
    // noteLatestMessage changes a count without raising this flag, so it is raised here for every
    // personal message.
    m_personalUnreadDirty = true;
    if (isNew)
        keepTheNewestConversations(peer);
}

// With a limit of 3 and last messages at times 100, 200 and 300, a fourth sender makes the
// conversation at 100 go, along with its contact and rows.
void ChatManager::keepTheNewestConversations(uint64_t peer)
{
    // No more conversations than the contacts a player keeps: the one whose last message is the oldest goes, as a
    // new sender makes one too many, and not only at the next login's upkeep.
    const size_t most = static_cast<size_t>(std::max(chatSettings().contactMaxCount, 0));
    // One conversation is allowed even when the setting is 0, so the one just begun survives.
    while (m_privateChats.size() > std::max<size_t>(most, 1)) {
        const auto oldest = std::ranges::min_element(m_privateChats, [peer](const auto& one, const auto& other) {
            // The conversation just begun stays; an empty one goes first.
            const auto age = [peer](const auto& conversation) {
                if (conversation.first == peer)
                    return std::numeric_limits<int64_t>::max();
                return conversation.second.empty() ? std::numeric_limits<int64_t>::min()
                                                   : conversation.second.front().tSendTime;
            };
            return age(one) < age(other);
        });
        if (oldest->first == peer)
            break;
        removePrivate(oldest->first);
    }
}

// Brings a known contact up to date with the message. The player's own messages replace the last
// text and time but add nothing to the unread count.
void ChatManager::noteLatestMessage(ContactInfo& contact, const ChatHistory& message)
{
    const bool fromPeer = message.un64SenderId == contact.playerId;
    if (fromPeer)
        ++contact.unreadCount;
    storageUnderData(contact.playerId, contact.unreadCount);
    m_personalNeedFresh = true;
    contact.lastContent = message.strContent;
    contact.lastExtend = message.strExtend;
    contact.lastSendTime = message.tSendTime;
    contact.lastFromPeer = fromPeer;
}

void ChatManager::decChatHistory()
{
    decGlobalHistory();
    decLeagueHistory();
    decPersonalHistory();
    decGroupHistory();
    // These entries are copies of messages that the world or league history may still hold, so
    // their translations are left in place.
    while (m_mainUIHistory.size() > kMainUILimit)
        m_mainUIHistory.pop_back();
}

// Cuts a list from its old end, taking each dropped message's translation with it. Message rows
// are not touched, which is why the group history has its own loop with removeDBData.
void ChatManager::trim(History& history, size_t limit)
{
    while (history.size() > limit) {
        removeTranslate(history.back());
        history.pop_back();
    }
}

void ChatManager::decGlobalHistory()
{
    const size_t limit = static_cast<size_t>(std::max(chatSettings().globalMaxStoreCount, 0));
    trim(m_globalHistory, limit);
    trim(m_globalMeHistory, limit);
}

void ChatManager::decLeagueHistory()
{
    trim(m_leagueHistory, static_cast<size_t>(std::max(chatSettings().leagueMaxStoreCount, 0)));
}

// The contact limit applies because m_personalHistory has one entry per conversation. The entries
// are copies, so dropping one leaves the conversation and its rows intact.
void ChatManager::decPersonalHistory()
{
    const size_t limit = static_cast<size_t>(std::max(chatSettings().contactMaxCount, 0));
    while (m_personalHistory.size() > limit)
        m_personalHistory.pop_back();
}

void ChatManager::decGroupHistory()
{
    while (m_groupHistory.size() > kGroupLimit) {
        removeDBData(m_groupHistory.back());
        m_groupHistory.pop_back();
    }
}

// Rebuilds the list of latest personal messages, one for each contact with a conversation, and
// only when m_personalNeedFresh is set. Code that changes what the list shows has to set that
// flag, or the old list stays.
void ChatManager::initPersonal()
{
    if (!m_personalNeedFresh)
        return;
    m_personalHistory.clear();
    for (const auto& [playerId, contact] : m_contacts) {
        const auto conversation = m_privateChats.find(playerId);
        if (conversation != m_privateChats.end() && !conversation->second.empty())
            m_personalHistory.push_back(conversation->second.front());
    }
    // Sorting comes before the cut, so the entries dropped from the back are those with the lowest
    // ids.
    std::stable_sort(m_personalHistory.begin(), m_personalHistory.end(),
                     [](const ChatHistory& a, const ChatHistory& b) { return a.un64Id > b.un64Id; });
    decPersonalHistory();
    m_personalNeedFresh = false;
}

// Upkeep in three passes: messages past their keeping time, conversations beyond the contact
// limit, and contacts left without a conversation. Each pass relies on the one before it.
void ChatManager::removeOldData()
{
    // The setting is widened first, so the product is worked out in 64 bits. Seven days give
    // 604,800 seconds; a message exactly that old stays, and one second more removes it.
    const int64_t keep = int64_t{chatSettings().personalMaxKeepDays} * kSecondsPerDay;
    const int64_t now = engine::Clock::calendarSeconds();
    for (auto conversation = m_privateChats.begin(); conversation != m_privateChats.end();) {
        History& messages = conversation->second;
        for (auto message = messages.begin(); message != messages.end();) {
            if (now - message->tSendTime > keep) {
                removeDBData(*message);
                message = messages.erase(message);
            } else {
                ++message;
            }
        }
        // The message rows are already gone, so only the contact and its unread row are left to
        // clear. removePrivate would erase the map entry itself and leave this loop's iterator
        // dangling.
        if (messages.empty()) {
            m_contacts.erase(conversation->first);
            removeUnderData(conversation->first);
            conversation = m_privateChats.erase(conversation);
        } else {
            ++conversation;
        }
    }

    const size_t most = static_cast<size_t>(std::max(chatSettings().contactMaxCount, 0));
    // The first pass left no conversation empty, so each round finds a message and removes one
    // conversation. The one that goes holds the oldest single message, however recent its latest
    // one is.
    while (m_privateChats.size() > most) {
        uint64_t oldestPeer = 0;
        int64_t oldestTime = 0;
        bool found = false;
        for (const auto& [peer, messages] : m_privateChats) {
            for (const ChatHistory& message : messages) {
                if (!found || message.tSendTime < oldestTime) {
                    oldestPeer = peer;
                    oldestTime = message.tSendTime;
                    found = true;
                }
            }
        }
        removePrivate(oldestPeer);
    }

    // A contact left without a conversation would still add its unread count to the personal
    // total.
    for (auto contact = m_contacts.begin(); contact != m_contacts.end();) {
        if (m_privateChats.contains(contact->first)) {
            ++contact;
            continue;
        }
        removeUnderData(contact->first);
        contact = m_contacts.erase(contact);
    }
    m_personalUnreadDirty = true;
}

void ChatManager::onSynChatReturn(const CMSG_CHAT_SEND_RETURN& reply)
{
    delToCatchInfo(reply.sendKey, reply.sendTime, reply.messageId);
    decChatHistory();
}

void ChatManager::onSynMsgError(const CMSG_CHAT_ERROR& reply)
{
    delCatch(reply.sendKey);
}

// Completes a message that addToCatchInfo set aside: it gets the server's time and id, then takes
// the same path as an incoming one. A key that is not pending, such as one already confirmed, does
// nothing.
void ChatManager::delToCatchInfo(uint64_t key, int64_t sendTime, uint64_t messageId)
{
    const auto pending = m_catchInfo.find(key);
    if (pending == m_catchInfo.end())
        return;
    ChatHistory message = std::move(pending->second);
    m_catchInfo.erase(pending);
    message.tSendTime = sendTime;
    // Needed before the message is handed on, since isOldChat compares ids.
    message.un64Id = messageId;
    onDealSingleWithOtherType(message, true, true);
    refreshPreviews();
    // With the peer's dialog open syncPrivateChat skips noteLatestMessage, and an own message adds
    // no contact, so neither would ask for the list to be rebuilt.
    if (message.eChannel == ChatChannel::Personal)
        m_personalNeedFresh = true;
}

void ChatManager::delCatch(uint64_t key)
{
    CSystemTip::closeUI(false);
    CSystemTip::showTid("speak_interva_full");
    m_catchInfo.erase(key);
}

void ChatManager::testDelToCatchInfoAll()
{
    const std::map<uint64_t, ChatHistory> pending = std::move(m_catchInfo);
    // A moved-from map has no guaranteed contents, so it is emptied explicitly.
    m_catchInfo.clear();
    for (const auto& [key, message] : pending)
        onDealSingleWithOtherType(message, true, true);
}

void ChatManager::removeTranslate(const ChatHistory& message)
{
    ChatDBUtil::singleton()->deleteTranslateData(message.un64Id);
    m_translatedIds.erase(message.un64Id);
}

void ChatManager::removeMessagesFrom(History& history, uint64_t senderId)
{
    for (auto message = history.begin(); message != history.end();) {
        if (message->un64SenderId == senderId) {
            removeTranslate(*message);
            message = history.erase(message);
        } else {
            ++message;
        }
    }
}

void ChatManager::removeGlobalHistory(uint64_t senderId)
{
    removeMessagesFrom(m_globalHistory, senderId);
    m_notices.messagesRemoved.notify(ChatChannel::World);
    removeMessagesFrom(m_globalMeHistory, senderId);
}

void ChatManager::removeLeagueHistory(uint64_t senderId)
{
    removeMessagesFrom(m_leagueHistory, senderId);
    m_notices.messagesRemoved.notify(ChatChannel::League);
}

void ChatManager::deleteLeague(uint64_t messageId)
{
    const auto found = std::find_if(m_leagueHistory.begin(), m_leagueHistory.end(),
                                    [messageId](const ChatHistory& message) { return message.un64Id == messageId; });
    if (found == m_leagueHistory.end())
        return;
    m_leagueHistory.erase(found);
    m_notices.leagueMessageDeleted.notify(messageId);
    refreshPreviews();
    sendInvalid(messageId);
}

// League messages have only translations to clear, while group messages also have rows in the
// store, hence the two kinds of removal.
void ChatManager::clearLeagueChatData()
{
    for (const ChatHistory& message : m_leagueHistory)
        removeTranslate(message);
    m_leagueHistory.clear();
    for (const ChatHistory& message : m_groupHistory)
        removeDBData(message);
    m_groupHistory.clear();
}

void ChatManager::listenToLeague()
{
    // The callback captures this, so the registration must not outlive the manager.
    LeagueDataManager::getInstance()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            if (event == LeagueDataManager::eEvent::MembersChanged)
                onLeagueMembersChanged();
            else if (event == LeagueDataManager::eEvent::Left)
                onLeagueLeft();
        });
}

void ChatManager::onLeagueMembersChanged()
{
    // Runs ahead of the early returns below, because other players' changes can settle an
    // application while the player's own rank stays the same.
    dropSettledApplications();

    const LeagueDataManager* const league = LeagueDataManager::getInstance();
    const uint64_t self = chat::selfId();
    if (const SLeagueMemberSynInfo* const member = league->getMember(self)) {
        const bool unchanged = m_selfMemberId == self && m_selfMemberRank == member->rank;
        m_selfMemberId = member->playerId;
        m_selfMemberRank = member->rank;
        if (unchanged)
            return;
    } else if (m_selfMemberId == self) {
        return;
    }
    clearLeagueScrollData();
    requestLeagueScrollAll();
}

// un64MailId caches the parse: 0 means not yet examined, kNoApplicant means nobody is announced,
// and another value is the applicant's id. An announcement stays only while its applicant is in
// the member list with a rank below kLeagueRank1; it goes once they reach that rank or are not
// listed.
void ChatManager::dropSettledApplications()
{
    const LeagueDataManager* const league = LeagueDataManager::getInstance();
    for (auto entry = m_leagueHistory.begin(); entry != m_leagueHistory.end();) {
        if (entry->un64MailId == 0)
            entry->un64MailId = announcedApplicant(*entry);
        const uint64_t applicant = entry->un64MailId;
        const SLeagueMemberSynInfo* const member = applicant == kNoApplicant ? nullptr : league->getMember(applicant);
        if (applicant == kNoApplicant || (member != nullptr && member->rank < kLeagueRank1)) {
            ++entry;
            continue;
        }
        // Copied first, because erase destroys the entry.
        const uint64_t messageId = entry->un64Id;
        entry = m_leagueHistory.erase(entry);
        sendInvalid(messageId);
    }
}

void ChatManager::onLeagueLeft()
{
    clearLeagueScrollData();
    clearLeagueChatData();
    m_mainUIHistory.clear();
    // While the player was a member, addWorldMessage kept world chat out of the preview, so it is
    // refilled here. Appending entries 0 and 1 in that order keeps the newest in front.
    for (size_t i = 0; i < m_globalHistory.size() && i < kMainUILimit; ++i)
        m_mainUIHistory.push_back(m_globalHistory[i]);
    if (CMainUI* const mainUI = CMainUI::_getDialog())
        mainUI->updateChatForAll();
}

// The relation works both ways: (2, 3) and (3, 2) match, (1, 2) and (2, 1) do not, and any other
// language matches only itself.
bool ChatManager::isSameLanguage(uint32_t a, uint32_t b)
{
    // Languages 2 and 3 are read by the same players.
    if (a != 2 && a != 3)
        return a == b;
    return b == 2 || b == 3;
}
