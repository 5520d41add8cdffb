/*
 * Tests the chat's SQLite store: how messages are packed into rows, how rows reach the file and
 * come back, and what happens when the file is locked, damaged, read-only or on a failing disk.
 * Results are read through the store, through a second connection to the same file, or through the
 * chat manager, which getDataInfo() fills. Writes that cannot go in wait in memory and are tried
 * again with a later write.
 */
#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/ThreadClock.h"
#include "Tests/support/game/FaultyDisk.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManager.h"
#include "data/chat/LocalDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

struct ChatStore : testing::Test {
    void SetUp() override { open(); }

    // Called again after a closeDB() or a change of disk, so making a table has to leave an
    // existing one with its rows.
    void open()
    {
        store.openDB("chat.db");
        store.createTable("chat42");
        store.createUnReadTable("chatunread42");
        store.createTranslateTable("chattranslate42");
    }

    static ChatHistory personal(uint64_t id, uint64_t sender, std::string text)
    {
        ChatHistory message;
        message.un64Id = id;
        message.un64SenderId = sender;
        message.eChannel = ChatChannel::Personal;
        message.strContent = std::move(text);
        // Stamped with the present, so that age is no reason for a message to be left out on
        // loading.
        message.tSendTime = engine::Clock::calendarSeconds();
        return message;
    }

    ChatDBUtil& store = *ChatDBUtil::singleton();
};

TEST_F(ChatStore, AMessageIsStoredAsTextsInSortedKeys)
{
    ChatHistory message;
    // The greatest unsigned 64-bit number: as a text it keeps each digit, where a double would
    // round it. The send time of -1 is written as unsigned, which gives the same 20 digits, and
    // comes back as -1.
    message.un64Id = 18'446'744'073'709'551'615U;
    message.cHead = 200;
    message.tSendTime = -1;
    message.strContent = "a\"b";
    std::string stored;
    packChatHistory(message, stored);
    EXPECT_EQ(stored, R"([{"cHead":"200","cVipLevel":"0","eChannel":"1","eHistoryType":"0","sFromServerId":"0",)"
                      R"("strContent":"a\"b","strExtend":"","strLeagueName":"","strName":"",)"
                      R"("tSendTime":"18446744073709551615","un64Id":"18446744073709551615","un64MailId":"0",)"
                      R"("un64ReceiverId":"0","un64SenderId":"0","unLanguage":"0"}])"
                      "\n");
    std::deque<ChatHistory> back;
    unPackChatHistory(back, stored);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0], message);

    for (const std::string junk : {"", "{}", "[1,\"x\"]", R"([{"un64Id":{"a":1},"cHead":[]}])", "[{\"strName\":"}) {
        std::deque<ChatHistory> none;
        unPackChatHistory(none, junk);
        EXPECT_LE(none.size(), 1U) << junk;
    }
}

TEST_F(ChatStore, TextsSurviveTheFileByteForByte)
{
    // The s suffix takes the length from the literal, so the NUL and the word after it belong to
    // the text.
    const std::string awkward = "it's \"quoted\"'); drop table chat42; --\n🐉 nul\0end"s;
    store.insertData(5, personal(10, 5, awkward));
    store.insertUnderData(5, 3);
    store.insertTranslateData(10, awkward);
    store.closeDB();
    open();

    std::map<uint64_t, ContactInfo> contacts;
    contacts[5].playerId = 5;
    contacts[6].playerId = 6;
    // Fills in the contacts already in the map; 6 has no row and keeps its 0.
    store.getUnreadData(contacts);
    EXPECT_EQ(contacts[5].unreadCount, 3U);
    EXPECT_EQ(contacts[6].unreadCount, 0U);
    std::string translation = "untouched";
    store.getTranslateById(11, translation);
    EXPECT_EQ(translation, "untouched");
    store.getTranslateById(10, translation);
    EXPECT_EQ(translation, awkward);

    store.getDataInfo();
    const ChatManager::History* const conversation = ChatManager::getInstance()->getHistoryByPlayerId(5);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->front().strContent, awkward);
}

TEST_F(ChatStore, ARewrittenConversationGivesEachOfItsRowsTheWholeSequence)
{
    store.insertData(5, personal(10, 5, "first"));
    // An empty list changes nothing, and neither does a player without rows, since rows are
    // updated and never inserted here. The third call puts two messages into the one row, so one
    // row later gives two messages.
    store.updateChatHistory(5, {});
    store.updateChatHistory(6, {personal(30, 6, "nobody's")});
    store.updateChatHistory(5, {personal(12, 5, "second"), personal(10, 5, "first")});
    EXPECT_EQ(store.getDataCount(5), 1) << "rows are rewritten, not added";
    EXPECT_EQ(store.getDataCount(6), 0);

    store.getDataInfo();
    const ChatManager::History* const conversation = ChatManager::getInstance()->getHistoryByPlayerId(5);
    ASSERT_NE(conversation, nullptr);
    ASSERT_EQ(conversation->size(), 2U);
    EXPECT_TRUE(std::ranges::any_of(*conversation, [](const ChatHistory& kept) { return kept.un64Id == 12; }));
    EXPECT_EQ(ChatManager::getInstance()->getHistoryByPlayerId(6), nullptr);
}

TEST_F(ChatStore, OldTranslationsAreCleared)
{
    store.insertTranslateData(1, "fresh");
    LocalDatabase other;
    ASSERT_TRUE(other.open(engine::FileSystem::instance().writableDir() + "chat.db"));
    // Goes in through a second connection, as insertTranslateData() takes no time. 1000 is a time
    // in early 1970, long past.
    ASSERT_TRUE(other.execute("insert into chattranslate42 values (2, 'stale', 1000)"));
    store.clearTranslateData();
    std::set<uint64_t> ids;
    store.getAllTranslate(ids);
    EXPECT_EQ(ids, (std::set<uint64_t>{1}));
}

TEST_F(ChatStore, ALockedFileKeepsItsWritesWaitingAndABrokenOneIsReplaced)
{
    LocalDatabase other;
    ASSERT_TRUE(other.open(engine::FileSystem::instance().writableDir() + "chat.db"));
    // Shuts the store's connection out, so its insert stays in memory. Once the lock is gone, the
    // next insert takes the waiting one along, which makes two rows.
    ASSERT_TRUE(other.execute("begin exclusive"));
    store.insertData(5, personal(1, 5, "waits"));
    EXPECT_EQ(store.waiting(), 1U);
    ASSERT_TRUE(other.execute("commit"));
    store.insertData(5, personal(2, 5, "kept"));
    EXPECT_EQ(store.waiting(), 0U);
    EXPECT_EQ(store.getDataCount(5), 2);

    store.closeDB();
    other.close();
    // Both connections are closed before the file is overwritten. Bytes of 0x7f lack SQLite's
    // header, so open() puts the file aside and starts an empty one: one row after it, not three.
    ASSERT_TRUE(
        engine::FileSystem::write(engine::FileSystem::instance().writableDir() + "chat.db", std::string(8192, '\x7f')));
    open();
    store.insertData(5, personal(3, 5, "kept anew"));
    EXPECT_EQ(store.getDataCount(5), 1);
    EXPECT_TRUE(engine::FileSystem::readFile(engine::FileSystem::instance().writableDir() + "chat.db.damaged"));
}

TEST_F(ChatStore, ABrokenFileWhoseLogCannotGoAsideStaysWithItAndNoStoreOpensOverIt)
{
    // A name with just room for ".damaged" after it: the file could go aside, its log's name there would not fit. The
    // log is its shared memory's, which SQLite leaves alone as it opens a file that is not in its log's mode.
    const std::string folder = engine::FileSystem::instance().writableDir();
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 20);
    // With a limit of 255 the name has 246 characters. ".damaged" makes it 254, which fits, and
    // "-shm" 250; with both it is 258, too long for the log to be moved.
    const std::string path = folder + std::string(static_cast<size_t>(longest) - 9, 'c');
    const std::string broken(8192, '\x7f');
    ASSERT_TRUE(engine::FileSystem::write(path, broken));
    ASSERT_TRUE(engine::FileSystem::write(path + "-shm", "its log"));
    std::vector<std::string> lines;
    // The sink refers to the local list of lines, so it is taken off again before that list goes.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    LocalDatabase database;
    EXPECT_FALSE(database.open(path));
    engine::setLogSink(nullptr);
    EXPECT_FALSE(database.isOpen());
    EXPECT_TRUE(engine::FileSystem::readFile(path) == broken) << "the file was changed";
    EXPECT_EQ(engine::FileSystem::readFile(path + "-shm"), "its log");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], "store " + path + ": SQLite cannot read it, and it cannot be replaced: " + path +
                            "-shm cannot be moved aside (File name too long)");
}

TEST_F(ChatStore, AFileThatTakesNoWritesIsNamedInTheLogOnceARun)
{
    LocalDatabase readOnly;
    const std::string path = engine::FileSystem::instance().writableDir() + "chat.db";
    ASSERT_TRUE(readOnly.open(path));
    // SQLite then refuses each write to the file on this connection and still answers reads.
    ASSERT_TRUE(readOnly.execute("pragma query_only = 1"));
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(readOnly.execute("delete from chat42"));
    LocalDatabase::Statement remove(readOnly, "delete from chatunread42 where senderID = ?");
    remove.bind(1, int64_t{5});
    // The statement is prepared without trouble and fails on stepping; as execute() has already
    // had the file logged, no second line comes.
    ASSERT_TRUE(remove.isValid());
    EXPECT_FALSE(remove.step());
    EXPECT_TRUE(readOnly.execute("select 1")) << "a read is no write";
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], "could not save " + path + ": it may only be read, or its file system");
}

TEST_F(ChatStore, EveryFifthInsertRenewsTheConnectionAndKeepsTheTables)
{
    // The connection is renewed at the fifth insert, so the sixth goes through the new one and has
    // to find the same tables.
    for (uint64_t id = 1; id <= 6; ++id)
        store.insertData(5, personal(id, 5, "m"));
    EXPECT_EQ(store.getDataCount(5), 6);
}

TEST_F(ChatStore, ABatchsWritesReachTheFileInOneTransactionAndItsRenewalWaitsForIt)
{
    LocalDatabase reader;
    ASSERT_TRUE(reader.open(engine::FileSystem::instance().writableDir() + "chat.db"));
    const auto storedRows = [&reader] { return reader.queryInteger("select count(*) from chat42").value_or(-1); };
    {
        // The writes are committed when this object is destroyed at the closing brace. Twelve
        // inserts pass the fifth and the tenth, where the connection would be renewed; that has to
        // wait, as closing it would lose the open transaction.
        const ChatDBUtil::Batch batch(store);
        for (uint64_t id = 1; id <= 12; ++id)
            store.insertData(5, personal(id, 5, "m"));
        store.insertUnderData(5, 12);
        EXPECT_EQ(storedRows(), 0) << "nothing is committed before the batch ends";
        EXPECT_EQ(store.getDataCount(5), 12) << "the store reads its own writes";
    }
    EXPECT_EQ(storedRows(), 12);
    store.insertData(5, personal(13, 5, "after"));
    EXPECT_EQ(storedRows(), 13) << "a write outside a batch commits at once";
}

} // namespace

TEST_F(ChatStore, AConversationOfAHundredThousandStoredMessagesReadsOnlyTheNewestItKeeps)
{
    store.closeDB();
    {
        LocalDatabase file;
        ASSERT_TRUE(file.open(engine::FileSystem::instance().writableDir() + "chat.db"));
        ASSERT_TRUE(file.execute("begin;"));
        LocalDatabase::Statement insert(file, "insert into chat42 values (?,?,?)");
        for (uint64_t id = 1; id <= 100'000; ++id) {
            std::string text;
            packChatHistory(personal(id, 5, "m"), text);
            insert.bind(1, uint64_t{5});
            insert.bind(2, id);
            insert.bind(3, text);
            insert.step();
            // SQLite takes no new bindings on a stepped statement until it is reset.
            insert.reset();
        }
        ASSERT_TRUE(file.execute("commit;"));
    }
    open();
    // CPU time of this thread, so a busy machine does not count against the limit.
    const auto start = threadCpuTime();
    store.getDataInfo();
    const double seconds = (threadCpuTime() - start).count();
    std::printf("reading a store of 100,000 messages: %.3f s\n", seconds);
    EXPECT_LT(seconds, 0.5);
    const ChatManager::History* const conversation = ChatManager::getInstance()->getHistoryByPlayerId(5);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->size(), static_cast<size_t>(CGlobalConfig::singleton()->Chat.personalMaxStoreCount));
    EXPECT_EQ(conversation->front().un64Id, 100'000U) << "the newest first";
}

namespace {

/// Lines that arrive while the disk fails wait, as many as the store keeps, the newest of them: once the disk takes
/// writes they are written, and the log says once that writing failed and once that it works, with what was lost.
TEST_F(ChatStore, LinesThatMeetAFailingDiskWaitTheNewestKeptAndGoInOnceItTakesWrites)
{
    store.insertData(5, personal(1, 5, "before"));
    // Holds for connections opened while it lives, so the store is opened again after it.
    const FaultyDisk::AsDefault faulty;
    open();
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FaultyDisk::fail(FaultyDisk::kWriteError);
    // Ten more than can wait: with 500 as the most, ids 2 to 511 are refused, 2 to 11 are given up
    // and 12 to 511 wait.
    const uint64_t refused = ChatDBUtil::kMostWaiting + 10;
    for (uint64_t id = 2; id < 2 + refused; ++id)
        store.insertData(5, personal(id, 5, "while the disk fails"));
    EXPECT_EQ(store.waiting(), ChatDBUtil::kMostWaiting);
    FaultyDisk::heal();
    // This one write takes the waiting ones along: 1 row from before, 500 that waited and this one
    // make 502.
    store.insertData(5, personal(1'000, 5, "healed"));
    engine::setLogSink(nullptr);

    EXPECT_EQ(store.waiting(), 0U);
    // The first, the newest that waited and the one after.
    EXPECT_EQ(store.getDataCount(5), static_cast<int>(1 + ChatDBUtil::kMostWaiting + 1));
    std::vector<std::string> said;
    // Other code may log as well, so just the store's own lines are counted: 510 refused writes
    // give one line, and the recovery one more.
    std::ranges::copy_if(lines, std::back_inserter(said),
                         [](const std::string& line) { return line.starts_with("chat store "); });
    ASSERT_EQ(said.size(), 2U);
    EXPECT_NE(said[0].find("writing fails (a disk I/O error on writing it (Input/output error))"), std::string::npos)
        << said[0];
    EXPECT_NE(said[1].find("writing works again; the 500 messages that waited are written, and 10 older ones went "
                           "unwritten"),
              std::string::npos)
        << said[1];
}

} // namespace
