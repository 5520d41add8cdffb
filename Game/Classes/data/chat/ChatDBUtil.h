#pragma once

#include "data/chat/ContactInfo.h"
#include "data/chat/LocalDatabase.h"
#include "net/messages/ChatHistory.h"

#include <deque>
#include <map>
#include <set>
#include <string>

/// The chat's part of the device: personal and league-group messages, each contact's unread count and the
/// translations, in three tables per player of one SQLite file. Until a table is named, what touches it does nothing.
///
/// A message that the file refuses (a full or failing disk, a file that may only be read) waits, with those refused
/// after it, and they are written first, in their order, at the next insert: the newest kMostWaiting are kept. The log
/// says once when writing begins to fail, with why, and once when it works again, with how many waited and how many
/// of the oldest went unwritten.
class ChatDBUtil {
public:
    static ChatDBUtil* singleton();

    /// At most this many refused messages wait for the disk; the oldest go first.
    static constexpr size_t kMostWaiting = 500;

    /// While one lives, the store's writes go into one transaction, committed when the last one ends, and a reopen
    /// that an insert is due waits for that commit: a batch of thousands of messages writes the file once.
    class Batch {
    public:
        explicit Batch(ChatDBUtil& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ChatDBUtil& m_store;
    };

    /// A file of the writable directory.
    void openDB(const char* name);
    void closeDB();
    bool isVolid() const { return m_database.isOpen(); }

    bool tableIsExist(const char* name);
    void createTable(const char* name);
    void createUnReadTable(const char* name);
    void createTranslateTable(const char* name);
    void deleteTable(const char* name);

    /// `key` is the other party of the conversation.
    void insertData(uint64_t key, const ChatHistory& message);
    void deleteData(uint64_t key, uint64_t chatId);
    void deleteData(const std::deque<ChatHistory>& messages);
    void deleteData(const std::deque<uint64_t>& chatIds);
    void updateData(uint64_t key, const char* column, const std::string& value);
    void updateChatHistory(uint64_t key, const std::deque<ChatHistory>& messages);
    int getDataCount(uint64_t key);
    /// Hands every stored message to the chat manager, oldest first. False when they could not all be read: a
    /// store that cannot be read is not an empty one.
    bool getDataInfo();
    /// Messages that the file refused and that wait for it to take writes again.
    size_t waiting() const { return m_waiting.size(); }

    void insertUnderData(uint64_t sender, uint64_t count);
    void updateUnderData(uint64_t sender, uint64_t count);
    void updateUnderData(const std::deque<uint64_t>& senders);
    void deleteUnreadData(uint64_t sender);
    void deleteUnreadData(const std::deque<uint64_t>& senders);
    /// Sets the unread count of each contact that has a row. False when the rows could not all be read.
    bool getUnreadData(std::map<uint64_t, ContactInfo>& contacts);

    void insertTranslateData(uint64_t chatId, const std::string& text);
    void deleteTranslateData(uint64_t chatId);
    void deleteTranslateData(const std::deque<ChatHistory>& messages);
    void deleteTranslateData(const std::deque<uint64_t>& chatIds);
    bool isTranslateId(uint64_t chatId);
    /// Leaves `out` as it is when there is none.
    void getTranslateById(uint64_t chatId, std::string& out);
    /// False when the rows could not all be read.
    bool getAllTranslate(std::set<uint64_t>& ids);
    /// Drops the translations older than the days that personal messages are kept.
    void clearTranslateData();

private:
    bool createNamed(const char* name, const char* columns, std::string& remembered);
    /// False when the statement or its commit failed; the transaction is then rolled back.
    bool boundWrite(const std::string& sql, const std::function<void(LocalDatabase::Statement&)>& bind);
    /// Says once a read that failed, naming what could not be read; gives whether the read was whole.
    bool saidWhole(bool whole, const char* what) const;
    /// Writes one message; false when the file refused it, with why in `failure`.
    bool writeMessage(uint64_t key, const ChatHistory& message, int& failure);
    /// Writes the waiting messages and then this one in one transaction; false, with all of them waiting still and
    /// why in `failure`, when the file refused any of it.
    bool writeWaitingAnd(uint64_t key, const ChatHistory& message, int& failure);
    /// Renews the connection to the same file, as the store does after every few inserts.
    void reopen();

    struct Waiting {
        uint64_t key;
        ChatHistory message;
    };

    LocalDatabase m_database;
    std::string m_fileName;
    std::string m_messageTable;
    std::string m_unreadTable;
    std::string m_translateTable;
    unsigned m_insertCount = 0;
    int m_batchDepth = 0;
    bool m_batchBegun = false;
    bool m_reopenDue = false;
    /// Whether the last renewal of the connection could not open the file again.
    bool m_renewalFailed = false;
    std::deque<Waiting> m_waiting;
    size_t m_dropped = 0;
    int m_lastFailure = 0;
};

/// The stored form of messages: a JSON array whose values are all texts, keys sorted, with a final line feed.
void packChatHistory(const ChatHistory& message, std::string& out);
void packChatHistory(const std::deque<ChatHistory>& messages, std::string& out);
/// Appends what the text holds; a text that is no array of objects gives nothing.
void unPackChatHistory(std::deque<ChatHistory>& messages, const std::string& text);
/// The same, by send time; equal times keep the order read.
void dealLoadChatHistory(const std::string& text, std::multimap<int64_t, ChatHistory>& out);
