#pragma once

#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/chat/ContactInfo.h"
#include "net/messages/ChatHistory.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct CMSG_CHAT_BLOCK;
struct CMSG_CHAT_ERROR;
struct CMSG_CHAT_HISTORY;
struct CMSG_CHAT_SEND_RETURN;
struct CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN;
struct CMSG_LEAGUE_BOARD_RETURN;
struct CMSG_LEAGUE_LATEST_RETURN;
struct LeagueLatestInfo;
enum class LeagueDataRequestType : uint8_t;

namespace engine {
struct HttpResponse;
}

/// The chat: every channel's messages, contacts and unread counts, the block list, translations, and the league's
/// board and event log. Personal and league-group messages are mirrored in the chat store.
///
/// What the accessors hand out is valid until the next change.
class ChatManager : public Manager<ChatManager> {
public:
    /// Newest first.
    using History = std::deque<ChatHistory>;
    /// By entry id, so oldest first.
    using EventLog = std::map<uint64_t, LeagueLatestInfo>;

    ChatManager();
    ~ChatManager() override;

    /// Starts afresh from what the device has stored for the player who has logged in.
    void loadLocalData();
    void clearData();
    /// Forgets every message and what belongs to the player, as before the first login of the run.
    void forgetAll();

    /// Called after every batch of received messages.
    void registerListener(const CallbackOwner* owner, std::function<void()> listener);
    void unregisterListener(const CallbackOwner* owner) { m_listeners.unbind(owner); }
    /// Called whenever the count of unread personal messages may have changed, which the mail's count includes.
    void bindUnreadChanged(const CallbackOwner* owner, std::function<void()> callback)
    {
        m_unreadChanged.bind(owner, std::move(callback));
    }
    void tellUnreadChanged() const { m_unreadChanged.notify(); }

    /// What the manager tells the dialogs that show what it holds. A dialog binds what it shows when it is made, and
    /// the binding ends with it.
    struct Notices {
        /// A message was taken in, of any channel; each list shows those of its own channels.
        CallbackList<const ChatHistory&> messageArrived;
        /// A channel's list lost a blocked player's messages.
        CallbackList<ChatChannel> messagesRemoved;
        /// The mark of chat unread since the last look (`isUnread`) was set or cleared.
        CallbackList<> unreadMarked;
        /// A message's translation has come: its id and the translated text.
        CallbackList<uint64_t, const std::string&> translated;
        /// A message's translation will not come.
        CallbackList<uint64_t> translationFailed;
        /// A league message was removed from the league's list.
        CallbackList<uint64_t> leagueMessageDeleted;
        /// Posts have come for the league board on show.
        CallbackList<> boardPostsArrived;
        /// A blocked player's posts have left the board.
        CallbackList<> boardPostsRemoved;
        /// Entries have come for the league's event log.
        CallbackList<> eventLogArrived;
    };
    Notices& notices() { return m_notices; }

    /// For `Personal`, the newest message of each conversation. A channel without a list of its own gives the world's.
    const History& getHistoryByChannel(ChatChannel channel);
    /// The main screen's preview: league messages, and world messages for a player without a league.
    const History& getHistoryForMainUI() const { return m_mainUIHistory; }
    const History& getGroupHistory() const { return m_groupHistory; }
    /// Null without a conversation; a contact then has nothing unread either.
    const History* getHistoryByPlayerId(uint64_t playerId);

    /// Within four seconds of the last message it asks the player to wait instead, and returns false.
    bool sendChatMessageWithChatCD(ChatChannel channel, const std::string& text, uint64_t receiverId = 0,
                                   uint16_t receiverServerId = 0, const std::string& extend = {});
    bool sendChatMessage(ChatChannel channel, const std::string& text, uint64_t receiverId = 0,
                         uint16_t receiverServerId = 0, const std::string& extend = {});
    /// Only to a contact.
    void sendMessageToPlayer(uint64_t playerId, const std::string& text, const std::string& extend);
    void setCoolDownTime();
    bool isInSendMessageCoolDownTime() const;
    void setRequestCoolDownTime();
    bool isInRequesetTimeCoolDownTime() const;
    /// The server pushes these channels unasked, so there is nothing to send.
    void sendGlobalRequest() { m_globalRequested = true; }
    void sendLeagueRequest() { m_leagueRequested = true; }
    /// Takes every unconfirmed message as sent.
    void testDelToCatchInfoAll();

    /// Files one message under its channel and shows it in the open dialogs. `store` is false for one that comes out
    /// of the store; `offerToLanguage` lets a world message into the own-language list too.
    void onDealSingleWithOtherType(const ChatHistory& message, bool store, bool offerToLanguage);
    /// Removes a league message that no longer means anything, here and on the server.
    void deleteLeague(uint64_t messageId);

    const std::map<uint64_t, ContactInfo>& getAllContactInfo() const { return m_contacts; }
    const ContactInfo* getContactInfo(uint64_t playerId) const;
    /// The partner of the conversation opened last, whom shares are offered to.
    const ContactInfo* getLastPersonInfo() const { return getContactInfo(m_personalId); }
    void setPersonalId(uint64_t playerId) { m_personalId = playerId; }
    void addContactInfo(const ContactInfo& contact, bool storeUnread, bool overwrite);
    /// Whoever opens a conversation calls this first. An existing contact stays as it is.
    void addContactInfo(uint16_t serverId, uint64_t playerId, std::string name, std::string leagueName, uint8_t head,
                        uint8_t vipLevel, bool storeUnread);
    /// Adds the sender, unless that is the player.
    void addContactInfo(const ChatHistory& message, bool storeUnread, bool overwrite);
    /// These two remove the conversations as well.
    bool deleteContact(uint64_t playerId);
    void removeAll(const std::deque<uint64_t>& playerIds);
    void setPersonalNeedFresh() { m_personalNeedFresh = true; }

    /// Whether players of the two languages read each other's world messages.
    static bool isSameLanguage(uint32_t a, uint32_t b);
    /// The other party of a message.
    static uint64_t getFindId(const ChatHistory& message);
    static void adapterChatHistoryToContactInfo(const ChatHistory& message, ContactInfo& contact);
    static void adapterContactInfoToChatHistory(const ContactInfo& contact, ChatHistory& message);
    /// Gives the message a contact's name, league, head and VIP level.
    void fillChatHistoryWithId(ChatHistory& message, uint64_t playerId) const;

    int getContactInfoUnread(uint64_t playerId) const;
    int getUnreadPersonalNum() const;
    void setContactInfoRead(uint64_t playerId);
    void setAllUnderRead(const std::deque<uint64_t>& playerIds);
    /// Marks a conversation as read without refreshing the main screen.
    void sendPersonalStartedRequest(uint64_t playerId);

    /// The chat dialog's read markers: the newest message that the player has seen on a tab.
    void recordMainWorldNewstId();
    void recordLeagueNewstId();
    uint64_t getRecordMainWorldNestId() const { return m_worldNewestId; }
    uint64_t getRecordLeagueNestId() const { return m_leagueNewestId; }

    /// Each starts its channel's unread count from 0; a channel is not counted before the first call.
    void recordWorldNewsIdForMainUI();
    void recordLeagueNewsIdForMainUI();
    void recordGolbalmeForMainUI() { m_globalMeUnread.restart(); }
    int getMainUIUnReadWorldChat() const;
    int getMainUIUnReadLeagueChat() const;
    int getGlobalMeUnReadWorldChat() const;
    /// The red dot: something other than world chat has arrived.
    bool isUnread() const { return m_unread; }
    void setUnread(bool unread)
    {
        m_unread = unread;
        m_notices.unreadMarked.notify();
    }

    const std::map<uint64_t, BlockInfo>& getBlocks() const { return m_blocks; }
    const BlockInfo* getBLock(uint64_t playerId) const;
    bool isPlayerInBlock(uint64_t playerId) const { return m_blocks.contains(playerId); }
    /// Drops the player's messages at once; the list gets its entry from the server. False, with a box that says why,
    /// when the player is blocked already or the list is full.
    bool addBlock(uint64_t playerId, const char* name);
    void deleteBlock(uint64_t playerId);
    void updateBlockPlayer(const BlockInfo& block) { m_blocks[block.playerId] = block; }

    void setCopyString(const std::string& text);
    const std::string& getCopyString();

    bool isTranslated(uint64_t chatId) const { return m_translatedIds.contains(chatId); }
    /// True with a stored translation in `out`. Otherwise it is asked for, and the open dialogs hear how that ends.
    bool getTranlateString(uint64_t chatId, uint32_t language, const std::string& text, std::string& out);

    /// By message id, so oldest first. It fills only while the board's dialog is open.
    /// The league board's posts kept and listed: more than a player reads back through, and a row of each costs the
    /// board's dialog a cell.
    static constexpr size_t kMostBoardPosts = 200;
    const std::map<uint64_t, ChatHistory>& getLeagueBoard() const { return m_board; }
    void requestLeagueBoardAll(uint64_t leagueId);
    void requestLeaugeBoardNew(uint64_t leagueId);
    void requestLeagueBoardOld(uint64_t leagueId);
    void clearLegueBoardData() { m_board.clear(); }
    /// Shares the chat's cool-down.
    bool sendLeagueBoard(uint64_t leagueId, const std::string& text);

    const EventLog& getLeagueScroll() const;
    /// The entries about league quests, which the main log leaves out.
    const EventLog& getLeagueQuestScroll() const;
    void requestLeagueScrollNew();
    void requestLeagueScrollOld();
    void requestLeagueScrollAll();
    void clearLeagueScrollData();

private:
    struct EventLogs;
    struct UnreadCounter {
        bool counting = false;
        int count = 0;

        void restart() { *this = {true, 0}; }
        void add(const ChatHistory& message);
    };

    void init() override;
    void forgetPlayer();
    void loadContactInfo();
    void removeOldData();

    void onSyncHitory(const CMSG_CHAT_HISTORY& batch);
    void onDealWithOtherType(const CMSG_CHAT_HISTORY& batch, bool store, bool offerToLanguage);
    /// These return false for a message that is not newer than what its list holds.
    bool addWorldMessage(const ChatHistory& message, bool offerToLanguage);
    bool addLeagueMessage(const ChatHistory& message);
    bool addOwnLanguageMessage(const ChatHistory& message);
    bool addGroupMessage(const ChatHistory& message, bool store);
    void syncPrivateChat(const ChatHistory& message, bool store);
    /// Keeps a post of the league board under its id, the newest kMostBoardPosts of them.
    void keepBoardPost(const ChatHistory& post);
    /// Drops the conversations whose last message is the oldest until no more are kept than the contacts allowed;
    /// never the one with `peer`, just begun.
    void keepTheNewestConversations(uint64_t peer);
    void noteLatestMessage(ContactInfo& contact, const ChatHistory& message);

    void decChatHistory();
    void decGlobalHistory();
    void decLeagueHistory();
    void decPersonalHistory();
    void decGroupHistory();
    void trim(History& history, size_t limit);
    void initPersonal();

    bool refuseInCoolDown() const;
    void addToCatchInfo(ChatChannel channel, const std::string& text, uint64_t receiverId, const std::string& extend);
    void onSynChatReturn(const CMSG_CHAT_SEND_RETURN& reply);
    void onSynMsgError(const CMSG_CHAT_ERROR& reply);
    void delToCatchInfo(uint64_t key, int64_t sendTime, uint64_t messageId);
    void delCatch(uint64_t key);

    void removePrivate(uint64_t playerId);
    void onSyncContactInfo(const CMSG_CHAT_BLOCK& message);
    void removeMessagesFrom(History& history, uint64_t senderId);
    void removeGlobalHistory(uint64_t senderId);
    void removeLeagueHistory(uint64_t senderId);
    void removeLeagueBoard(uint64_t playerId);

    void storageData(const ChatHistory& message);
    void removeDBData(const ChatHistory& message);
    void removeDBData(const History& messages);
    void removeTranslate(const ChatHistory& message);
    /// Forgets that these messages were translated; the store is left alone.
    void removeSomeTranslate(const History& messages);
    void storageUnderData(uint64_t playerId, uint64_t count);
    void removeUnderData(uint64_t playerId);

    void onNetCallBack(uint64_t chatId, const engine::HttpResponse& response);
    /// The rows waiting for this translation stop waiting.
    void onTranslateFailed(uint64_t chatId);
    void insertTranslateData(uint64_t chatId, const std::string& text);

    void listenToLeague();
    void onLeagueMembersChanged();
    void dropSettledApplications();
    void onLeagueLeft();
    void clearLeagueChatData();
    void requestLeagueBoardByType(uint64_t leagueId, uint64_t refId, LeagueDataRequestType mode);
    void onSynLeagueBorad(const CMSG_LEAGUE_BOARD_RETURN& reply);
    void onSynLeagueBoradReturn(const CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN& reply);
    void onSynLeagueScroll(const CMSG_LEAGUE_LATEST_RETURN& reply);

    History m_globalHistory;
    History m_leagueHistory;
    History m_personalHistory;
    History m_mainUIHistory;
    History m_groupHistory;
    History m_globalMeHistory;
    std::map<uint64_t, ContactInfo> m_contacts;
    std::map<uint64_t, History> m_privateChats;
    std::map<uint64_t, BlockInfo> m_blocks;
    CallbackList<> m_listeners;
    CallbackList<> m_unreadChanged;
    Notices m_notices;
    /// Sent and not yet confirmed, by send key.
    std::map<uint64_t, ChatHistory> m_catchInfo;
    std::map<uint64_t, ChatHistory> m_board;
    std::unique_ptr<EventLogs> m_eventLogs;
    std::set<uint64_t> m_translatedIds;

    /// Whose chat was loaded last.
    uint64_t m_playerId = 0;
    bool m_personalNeedFresh = true;
    uint64_t m_nextSendKey = 1;
    bool m_globalRequested = false;
    bool m_leagueRequested = false;
    /// Seconds on the monotonic clock.
    std::optional<uint64_t> m_lastSendTime;
    std::optional<uint64_t> m_lastRequestTime;
    std::optional<uint64_t> m_lastBoardRequestTime;
    /// When the board last asked for newer posts.
    std::optional<uint64_t> m_lastBoardNewTime;
    std::string m_copyString;

    uint64_t m_leagueNewestId = 0;
    uint64_t m_worldNewestId = 0;
    uint64_t m_personalId = 0;
    UnreadCounter m_leagueUnread;
    UnreadCounter m_worldUnread;
    UnreadCounter m_globalMeUnread;
    mutable int m_personalUnread = 0;
    mutable bool m_personalUnreadDirty = true;
    bool m_unread = false;

    /// The player's own membership as last seen.
    uint64_t m_selfMemberId = 0;
    uint32_t m_selfMemberRank = 0;
};
