/*
 * Stores chat messages, unread counts and translations in three tables of one SQLite file, and
 * hands the messages back to the chat manager. openDB comes first, then the create calls, whose
 * remembered table names the reads and writes build their SQL from. A message goes through
 * insertData to writeMessage and boundWrite, which opens a transaction of its own unless a batch
 * already holds one. Refused messages queue in m_waiting and go in ahead of the next one through
 * writeWaitingAnd. m_renewalFailed tells a file that could not be opened, and is retried, from one
 * that was closed on purpose.
 */
#include "data/chat/ChatDBUtil.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "base/JsonDocument.h"
#include "base/JsonWriter.h"
#include "base/RunSingletons.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatManager.h"

#include <json/value.h>
#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "Engine/core/Clock.h"

namespace {

/// The store reopens its file after this many inserts.
constexpr unsigned kInsertsPerConnection = 5;

// The order of the columns matters: inserts fill them by position and reads take them by index.
// The primary key on chatid is what makes a second insert of one message fail as a constraint.
constexpr const char* kMessageColumns = "(senderID integer , chatid integer primary key, content text )";
constexpr const char* kUnreadColumns = "(senderID integer primary key, under_count integer )";
constexpr const char* kTranslateColumns = "(chatid integer primary key, content text , sendtime integer)";
constexpr int64_t kSecondsPerDay = 86'400;

std::string idList(const std::deque<uint64_t>& ids)
{
    return LocalDatabase::joinIds(ids, [](uint64_t id) { return id; });
}

std::string idList(const std::deque<ChatHistory>& messages)
{
    return LocalDatabase::joinIds(messages, [](const ChatHistory& message) { return message.un64Id; });
}

// fromJson reads these same keys, so a key renamed here must be renamed there, and rows already
// stored would still carry the former one.
Json::Value toJson(const ChatHistory& message)
{
    Json::Value object(Json::objectValue);
    object["sFromServerId"] = std::to_string(message.sFromServerId);
    object["un64Id"] = std::to_string(message.un64Id);
    object["un64SenderId"] = std::to_string(message.un64SenderId);
    object["un64ReceiverId"] = std::to_string(message.un64ReceiverId);
    object["eChannel"] = std::to_string(static_cast<int32_t>(message.eChannel));
    object["strContent"] = message.strContent;
    object["strExtend"] = message.strExtend;
    object["tSendTime"] = std::to_string(static_cast<uint64_t>(message.tSendTime));
    object["unLanguage"] = std::to_string(message.unLanguage);
    object["eHistoryType"] = std::to_string(message.eHistoryType);
    object["un64MailId"] = std::to_string(message.un64MailId);
    object["strName"] = message.strName;
    object["strLeagueName"] = message.strLeagueName;
    object["cHead"] = std::to_string(message.cHead);
    object["cVipLevel"] = std::to_string(message.cVipLevel);
    return object;
}

int64_t integerOf(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Ids need the unsigned parse: strtoll would cut a value above 9223372036854775807 down to that
// number.
uint64_t unsignedOf(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

ChatHistory fromJson(const base::JsonReader& object)
{
    ChatHistory message;
    message.sFromServerId = static_cast<uint16_t>(integerOf(object.getString("sFromServerId")));
    message.un64Id = unsignedOf(object.getString("un64Id"));
    message.un64SenderId = unsignedOf(object.getString("un64SenderId"));
    message.un64ReceiverId = unsignedOf(object.getString("un64ReceiverId"));
    message.eChannel = static_cast<ChatChannel>(integerOf(object.getString("eChannel")));
    message.strContent = object.getString("strContent");
    message.strExtend = object.getString("strExtend");
    // The time was written as unsigned, so it is parsed as unsigned and cast back: -1 is stored as
    // 18446744073709551615 and returns as -1.
    message.tSendTime = static_cast<int64_t>(unsignedOf(object.getString("tSendTime")));
    message.unLanguage = static_cast<uint32_t>(integerOf(object.getString("unLanguage")));
    message.eHistoryType = static_cast<int32_t>(integerOf(object.getString("eHistoryType")));
    message.un64MailId = unsignedOf(object.getString("un64MailId"));
    message.strName = object.getString("strName");
    message.strLeagueName = object.getString("strLeagueName");
    message.cHead = static_cast<uint8_t>(integerOf(object.getString("cHead")));
    message.cVipLevel = static_cast<uint8_t>(integerOf(object.getString("cVipLevel")));
    return message;
}

} // namespace

void packChatHistory(const ChatHistory& message, std::string& out)
{
    // A single message is packed as an array of one, so unPackChatHistory reads both forms alike.
    // The text is appended to what `out` holds.
    Json::Value list(Json::arrayValue);
    list.append(toJson(message));
    out += base::writeCompactJson(list);
}

void packChatHistory(const std::deque<ChatHistory>& messages, std::string& out)
{
    Json::Value list(Json::arrayValue);
    for (const ChatHistory& message : messages)
        list.append(toJson(message));
    out += base::writeCompactJson(list);
}

void unPackChatHistory(std::deque<ChatHistory>& messages, const std::string& text)
{
    const base::JsonDocument document(text);
    const base::JsonReader root = document.root();
    if (!root.isArray())
        return;
    for (size_t i = 0; i < root.size(); ++i) {
        const base::JsonReader element = root.element(i);
        if (element.isObject())
            messages.push_back(fromJson(element));
    }
}

void dealLoadChatHistory(const std::string& text, std::multimap<int64_t, ChatHistory>& out)
{
    std::deque<ChatHistory> messages;
    unPackChatHistory(messages, text);
    // A multimap puts an equal key behind those already there, which keeps messages of one second
    // in the order read.
    for (ChatHistory& message : messages)
        out.emplace(message.tSendTime, std::move(message));
}

ChatDBUtil* ChatDBUtil::singleton()
{
    static ChatDBUtil* instance = nullptr;
    if (!instance) {
        instance = new ChatDBUtil;
        // The pointer is set to null as the store is deleted, so a later call makes a new one
        // instead of returning the deleted one.
        runSingletons::add([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

void ChatDBUtil::openDB(const char* name)
{
    // The tables must be found again in whatever file this is.
    m_messageTable.clear();
    m_unreadTable.clear();
    m_translateTable.clear();
    m_fileName = name;
    // A file that a failing disk or a full one keeps from opening is tried again at the next insert, and what the
    // player sends and gets meanwhile waits for it.
    m_renewalFailed = !m_database.open(engine::FileSystem::instance().writableDir() + name);
}

void ChatDBUtil::closeDB()
{
    // With the flag down, insertData takes the closed file as meant and returns, instead of
    // opening it again.
    m_renewalFailed = false;
    m_database.close();
}

bool ChatDBUtil::tableIsExist(const char* name)
{
    return name != nullptr && isVolid() && m_database.hasTable(name);
}

// An open file gets the table at once, and the name is remembered only if that worked. A file that
// failed to open has the name noted for reopen() to make the table later. With the store closed,
// or without a name, nothing is remembered.
bool ChatDBUtil::createNamed(const char* name, const char* columns, std::string& remembered)
{
    if (name != nullptr && !isVolid() && m_renewalFailed) {
        // Made once the file opens.
        remembered = name;
        return true;
    }
    if (name == nullptr || !isVolid())
        return false;
    if (!m_database.ensureTable(name, columns))
        return false;
    remembered = name;
    return true;
}

void ChatDBUtil::createTable(const char* name)
{
    createNamed(name, kMessageColumns, m_messageTable);
}

void ChatDBUtil::createUnReadTable(const char* name)
{
    createNamed(name, kUnreadColumns, m_unreadTable);
}

void ChatDBUtil::createTranslateTable(const char* name)
{
    createNamed(name, kTranslateColumns, m_translateTable);
}

void ChatDBUtil::deleteTable(const char* name)
{
    if (tableIsExist(name))
        m_database.execute(std::string("drop table ") + name);
}

// Batches may nest: the depth counts them and the outermost one begins the transaction. If that
// begin fails, m_batchBegun stays false and the writes inside fall back to transactions of their
// own.
ChatDBUtil::Batch::Batch(ChatDBUtil& store) : m_store(store)
{
    if (m_store.m_batchDepth++ == 0 && m_store.isVolid())
        m_store.m_batchBegun = m_store.m_database.execute("begin;");
}

ChatDBUtil::Batch::~Batch()
{
    if (--m_store.m_batchDepth != 0)
        return;
    // The commit has to come before the reopen: SQLite rolls back a transaction that is still open
    // when its connection closes.
    if (m_store.m_batchBegun)
        m_store.m_database.execute("commit;");
    m_store.m_batchBegun = false;
    if (std::exchange(m_store.m_reopenDue, false))
        m_store.reopen();
}

bool ChatDBUtil::boundWrite(const std::string& sql, const std::function<void(LocalDatabase::Statement&)>& bind)
{
    // Inside a batch the batch's transaction holds the write.
    const bool own = !m_batchBegun;
    if (own && !m_database.execute("begin;")) {
        m_lastFailure = m_database.lastFailure();
        return false;
    }
    bool written = false;
    {
        // The inner block ends the statement before the commit or rollback below is run.
        LocalDatabase::Statement statement(m_database, sql);
        bind(statement);
        written = statement.step();
        if (!written)
            m_lastFailure = statement.failure();
    }
    // Within a batch a failed write is reported but not rolled back, since a rollback would also
    // undo the batch's earlier writes.
    if (!own)
        return written;
    if (written && m_database.execute("commit;"))
        return true;
    // A failed step has already noted its own reason; here the step worked and the commit is what
    // failed.
    if (written)
        m_lastFailure = m_database.lastFailure();
    // A commit that failed may leave the transaction open, and every later write of the run inside it.
    m_database.execute("rollback;");
    return false;
}

// The test for a stored message looks at the low byte, because SQLite's extended codes keep the
// primary code there: 1555, a primary key conflict, & 0xff gives 19, which is SQLITE_CONSTRAINT.
// Such a message counts as written, so it is not queued.
bool ChatDBUtil::writeMessage(uint64_t key, const ChatHistory& message, int& failure)
{
    std::string content;
    packChatHistory(message, content);
    // Cleared first, so that a constraint left from an earlier write is not taken for this one's.
    m_lastFailure = 0;
    const bool written =
        boundWrite("insert into " + m_messageTable + " values (?,?,?)", [&](LocalDatabase::Statement& insert) {
            insert.bind(1, key);
            insert.bind(2, message.un64Id);
            insert.bind(3, content);
        });
    // A message stored already is there: nothing of it waits.
    if (written || (m_lastFailure & 0xff) == SQLITE_CONSTRAINT)
        return true;
    // Set on a refusal alone; after a success the caller's value stands.
    failure = m_lastFailure;
    return false;
}

void ChatDBUtil::insertData(uint64_t key, const ChatHistory& message)
{
    // A renewal of the connection that a failing disk refused is tried again: the store was open and stays in use.
    if (m_renewalFailed)
        reopen();
    // A store closed on purpose, or one whose message table has no name yet, takes nothing. One
    // that failed to open goes on, so that the message can join the queue.
    if ((!isVolid() && !m_renewalFailed) || m_messageTable.empty())
        return;
    const bool wasFailing = !m_waiting.empty();
    // With no open file no write is tried, so the reason for the log is given here.
    int failure = isVolid() ? 0 : SQLITE_CANTOPEN;
    // Counted before the write, because a successful writeWaitingAnd empties the queue and the log
    // line below still needs the number.
    const size_t caughtUp = m_waiting.size();
    const bool written =
        isVolid() && (m_waiting.empty() ? writeMessage(key, message, failure) : writeWaitingAnd(key, message, failure));
    if (!written) {
        // The new message joins at the back, behind those refused earlier. With 500 waiting it
        // makes 501, so the oldest is dropped and m_dropped goes up by one.
        m_waiting.push_back({key, message});
        if (m_waiting.size() > kMostWaiting) {
            m_waiting.pop_front();
            ++m_dropped;
        }
    }
    const std::string path = engine::FileSystem::instance().writableDir() + m_fileName;
    // Comparing the queue before and after this insert finds the moment it starts or ends being in
    // use, so a long failure logs one line at its start and one at its end, not one per message.
    if (!wasFailing && !m_waiting.empty()) {
        engine::log("chat store %s: writing fails (%s); the messages that it refuses wait, at most %zu of them, the "
                    "newest kept, and are written once the disk takes writes",
                    path.c_str(), m_database.causeOf(failure).c_str(), kMostWaiting);
    } else if (wasFailing && m_waiting.empty()) {
        engine::log(
            "chat store %s: writing works again; the %zu messages that waited are written%s", path.c_str(), caughtUp,
            m_dropped == 0 ? "" : (", and " + std::to_string(m_dropped) + " older ones went unwritten").c_str());
        // The next failure counts its own losses from zero.
        m_dropped = 0;
    }
    // The connection is renewed now and then, as it always has been; the table names stay.
    if (++m_insertCount % kInsertsPerConnection != 0)
        return;
    // Refused messages count as inserts too, so the fifth, tenth and so on lead here. Inside a
    // batch the renewal is put off, and the outermost batch runs it after its commit.
    if (m_batchDepth > 0)
        m_reopenDue = true;
    else
        reopen();
}

// The queue is left alone until the outcome is known, so that after a failure the next insert can
// start again from its first message.
bool ChatDBUtil::writeWaitingAnd(uint64_t key, const ChatHistory& message, int& failure)
{
    // One transaction for them all, as a batch writes: each on its own would wait for the disk once a line.
    const bool own = !m_batchBegun;
    if (own && !m_database.execute("begin;")) {
        failure = m_database.lastFailure();
        return false;
    }
    // Raised so that boundWrite joins this transaction; SQLite refuses a begin inside another one.
    m_batchBegun = true;
    bool written = true;
    // Stops at the first refusal, so no later message is stored ahead of an earlier one. A message
    // that is already stored does not stop it, as writeMessage counts it as written, and SQLite
    // undoes just the conflicting statement, not the transaction.
    for (const Waiting& waiting : m_waiting) {
        if (!(written = writeMessage(waiting.key, waiting.message, failure)))
            break;
    }
    written = written && writeMessage(key, message, failure);
    if (!own) {
        // The caller's batch commits them; any written again later is there already, and stays as it is.
        if (written)
            m_waiting.clear();
        return written;
    }
    // Lowered before the commit and on both outcomes; left up, later writes would take themselves
    // for part of a transaction that has ended.
    m_batchBegun = false;
    if (written && m_database.execute("commit;")) {
        m_waiting.clear();
        return true;
    }
    // If a message was refused, writeMessage has already filled in the reason, and the commit was
    // not tried.
    if (written)
        failure = m_database.lastFailure();
    m_database.execute("rollback;");
    return false;
}

void ChatDBUtil::reopen()
{
    m_database.open(engine::FileSystem::instance().writableDir() + m_fileName);
    m_renewalFailed = !m_database.isOpen();
    // A table without a name has not been asked for and is passed over. One that cannot be made
    // counts as a failed renewal, even though the file is open, so the next insert tries the whole
    // renewal again.
    const std::pair<std::string*, const char*> tables[] = {
        {&m_messageTable, kMessageColumns}, {&m_unreadTable, kUnreadColumns}, {&m_translateTable, kTranslateColumns}};
    for (const auto& [name, columns] : tables) {
        if (!m_renewalFailed && !name->empty() && !m_database.ensureTable(*name, columns))
            m_renewalFailed = true;
    }
}

void ChatDBUtil::deleteData(uint64_t key, uint64_t chatId)
{
    if (isVolid() && !m_messageTable.empty())
        m_database.execute("delete from " + m_messageTable + " where senderID = " + std::to_string(key) +
                           " and chatid = " + std::to_string(chatId));
}

// chatid is the primary key, so the ids alone name the rows and no conversation key is needed.
void ChatDBUtil::deleteData(const std::deque<ChatHistory>& messages)
{
    if (isVolid() && !m_messageTable.empty())
        m_database.execute("delete from " + m_messageTable + " where chatid in(" + idList(messages) + ")");
}

void ChatDBUtil::deleteData(const std::deque<uint64_t>& chatIds)
{
    if (isVolid() && !m_messageTable.empty())
        m_database.execute("delete from " + m_messageTable + " where chatid in(" + idList(chatIds) + ")");
}

// SQL cannot bind a column's name, so `column` becomes part of the statement's text and must be a
// column of the message table; the value is bound. The change reaches each row stored under the
// key.
void ChatDBUtil::updateData(uint64_t key, const char* column, const std::string& value)
{
    if (!isVolid() || m_messageTable.empty() || column == nullptr)
        return;
    boundWrite("update " + m_messageTable + " set " + column + " = ? where senderID = " + std::to_string(key),
               [&](LocalDatabase::Statement& update) { update.bind(1, value); });
}

void ChatDBUtil::updateChatHistory(uint64_t key, const std::deque<ChatHistory>& messages)
{
    if (messages.empty())
        return;
    std::string content;
    packChatHistory(messages, content);
    updateData(key, "content", content);
}

int ChatDBUtil::getDataCount(uint64_t key)
{
    // A result of 0 can mean no rows, no open table or a count that failed; the three are not told
    // apart.
    if (!isVolid() || m_messageTable.empty())
        return 0;
    return static_cast<int>(
        m_database.queryInteger("select count(*) from " + m_messageTable + " where senderID = " + std::to_string(key))
            .value_or(0));
}

bool ChatDBUtil::getDataInfo()
{
    if (!isVolid() || m_messageTable.empty())
        return false;
    bool whole = true;
    // A conversation keeps its newest messages, as many as it shows: those are read, newest first, and the
    // older rows of the store are passed over unread.
    const size_t page = static_cast<size_t>(std::max(CGlobalConfig::singleton()->Chat.personalMaxStoreCount, 0));
    std::vector<std::string> newestFirst;
    {
        // Counts the rows taken per conversation, by its key in column 0. With a page of 2 and
        // rows from the newest A, A, B, A, the first three are taken and the last A is passed
        // over. Newest here means the highest chatid. A negative page setting is raised to 0
        // above, since as a size_t it would turn into a huge limit.
        std::unordered_map<int64_t, size_t> readOf;
        LocalDatabase::Statement query(m_database, "select * from " + m_messageTable + " order by chatid desc");
        while (query.next()) {
            size_t& read = readOf[query.columnInt(0)];
            if (read >= page)
                continue;
            ++read;
            newestFirst.push_back(query.columnText(2));
        }
        whole = !query.failed();
    }
    // Messages of one time go in the order they were stored.
    std::multimap<int64_t, ChatHistory> byTime;
    // Walking the list backwards gives rising chatids again, so that messages with equal times
    // enter the multimap in that order.
    for (auto text = newestFirst.rbegin(); text != newestFirst.rend(); ++text)
        dealLoadChatHistory(*text, byTime);
    ChatManager* const chat = ChatManager::getInstance();
    for (const auto& [time, message] : byTime)
        chat->onDealSingleWithOtherType(message, false, true);
    // What was read has been handed over by now even if the query broke off; the result tells the
    // caller that some may be missing.
    return saidWhole(whole, "the stored messages");
}

bool ChatDBUtil::saidWhole(bool whole, const char* what) const
{
    if (!whole)
        engine::log("chat store %s: %s could not all be read; what was read is used, and the store is left as it is",
                    (engine::FileSystem::instance().writableDir() + m_fileName).c_str(), what);
    return whole;
}

// senderID is the primary key, so a second insert for one sender is refused and the stored count
// stays; updateUnderData is the way to change it.
void ChatDBUtil::insertUnderData(uint64_t sender, uint64_t count)
{
    if (!isVolid() || m_unreadTable.empty())
        return;
    boundWrite("insert into " + m_unreadTable + " values (?,?)", [&](LocalDatabase::Statement& insert) {
        insert.bind(1, sender);
        insert.bind(2, count);
    });
}

// Changes a row that exists; for a sender without one SQLite updates nothing and adds nothing.
void ChatDBUtil::updateUnderData(uint64_t sender, uint64_t count)
{
    if (!isVolid() || m_unreadTable.empty())
        return;
    boundWrite("update " + m_unreadTable + " set under_count = ? where senderID = " + std::to_string(sender),
               [&](LocalDatabase::Statement& update) { update.bind(1, count); });
}

void ChatDBUtil::updateUnderData(const std::deque<uint64_t>& senders)
{
    if (isVolid() && !m_unreadTable.empty())
        m_database.execute("update " + m_unreadTable + " set under_count = 0 where senderID in(" + idList(senders) +
                           ")");
}

void ChatDBUtil::deleteUnreadData(uint64_t sender)
{
    if (isVolid() && !m_unreadTable.empty())
        m_database.execute("delete from " + m_unreadTable + " where senderID = " + std::to_string(sender));
}

void ChatDBUtil::deleteUnreadData(const std::deque<uint64_t>& senders)
{
    if (isVolid() && !m_unreadTable.empty())
        m_database.execute("delete from " + m_unreadTable + " where senderID in(" + idList(senders) + ")");
}

bool ChatDBUtil::getUnreadData(std::map<uint64_t, ContactInfo>& contacts)
{
    if (!isVolid() || m_unreadTable.empty())
        return false;
    LocalDatabase::Statement query(m_database, "select * from " + m_unreadTable + " order by senderID desc");
    while (query.next()) {
        // A row whose sender is not among the contacts is passed over, and a contact without a row
        // keeps the count it had.
        const auto contact = contacts.find(static_cast<uint64_t>(query.columnInt(0)));
        if (contact != contacts.end())
            contact->second.unreadCount = static_cast<uint64_t>(query.columnInt(1));
    }
    return saidWhole(!query.failed(), "the unread counts");
}

// The time stored is that of this call, not the message's own, and clearTranslateData goes by it.
// A second translation for the same chatid is refused, and the first one stays.
void ChatDBUtil::insertTranslateData(uint64_t chatId, const std::string& text)
{
    if (!isVolid() || m_translateTable.empty())
        return;
    boundWrite("insert into " + m_translateTable + " values (?,?,?)", [&](LocalDatabase::Statement& insert) {
        insert.bind(1, chatId);
        insert.bind(2, text);
        insert.bind(3, engine::Clock::calendarSeconds());
    });
}

void ChatDBUtil::deleteTranslateData(uint64_t chatId)
{
    if (isVolid() && !m_translateTable.empty())
        m_database.execute("delete from " + m_translateTable + " where chatid = " + std::to_string(chatId));
}

void ChatDBUtil::deleteTranslateData(const std::deque<ChatHistory>& messages)
{
    if (isVolid() && !m_translateTable.empty())
        m_database.execute("delete from " + m_translateTable + " where chatid in(" + idList(messages) + ")");
}

void ChatDBUtil::deleteTranslateData(const std::deque<uint64_t>& chatIds)
{
    if (isVolid() && !m_translateTable.empty())
        m_database.execute("delete from " + m_translateTable + " where chatid in(" + idList(chatIds) + ")");
}

bool ChatDBUtil::isTranslateId(uint64_t chatId)
{
    if (!isVolid() || m_translateTable.empty())
        return false;
    // A count that fails is taken as 0, so the message then passes for untranslated.
    return m_database
               .queryInteger("select count(*) from " + m_translateTable + " where chatid = " + std::to_string(chatId))
               .value_or(0) > 0;
}

void ChatDBUtil::getTranslateById(uint64_t chatId, std::string& out)
{
    if (!isVolid() || m_translateTable.empty())
        return;
    LocalDatabase::Statement query(m_database,
                                   "select * from " + m_translateTable + " where chatid = " + std::to_string(chatId));
    if (query.next())
        out = query.columnText(1);
}

// Adds to what `ids` already holds, without clearing it. False also comes back when the store is
// closed or the table has no name.
bool ChatDBUtil::getAllTranslate(std::set<uint64_t>& ids)
{
    if (!isVolid() || m_translateTable.empty())
        return false;
    LocalDatabase::Statement query(m_database, "select * from " + m_translateTable + " ");
    while (query.next())
        ids.insert(static_cast<uint64_t>(query.columnInt(0)));
    return saidWhole(!query.failed(), "the translations");
}

void ChatDBUtil::clearTranslateData()
{
    if (!isVolid() || m_translateTable.empty())
        return;
    const int64_t keep = int64_t{CGlobalConfig::singleton()->Chat.personalMaxKeepDays} * kSecondsPerDay;
    // With 7 days to keep and the clock at 1,000,000, the limit is 1,000,000 - 604,800 = 395,200:
    // a translation stored at 395,199 goes, one stored at 395,200 stays.
    const int64_t oldest = engine::Clock::calendarSeconds() - keep;
    m_database.execute("delete from " + m_translateTable + " where sendtime < " + std::to_string(oldest));
}
