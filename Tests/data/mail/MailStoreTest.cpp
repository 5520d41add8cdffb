/*
 * Runs the mail store, CMailDBUtil, and the writer that queues work for it against real database
 * files. The fixture opens mail.db with one table, and reopen reads the records back over a new
 * connection, so what is compared has been through the file. The later tests damage the file, lock
 * it from a second connection or let FaultyDisk refuse its use, and catch the log lines through a
 * sink. The sink refers to a local list and is therefore reset before the test ends, and faults
 * are healed before the file is judged.
 */
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/FaultyDisk.h"
#include "data/chat/LocalDatabase.h"
#include "data/mail/CMailDBUtil.h"
#include "data/mail/CMailStoreWriter.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;

struct MailStore : testing::Test {
    void SetUp() override { open(); }
    void TearDown() override { store.closeDB(); }

    void open()
    {
        store.openDB("mail.db");
        store.createTable("record42");
    }
    /// A fresh connection, as the next run of the game would make.
    CMailDBUtil::Records reopen()
    {
        // Closing first makes the records come from the file and not from state kept by the old
        // connection. The store is left open on the same table, so a test can go on using it.
        store.closeDB();
        open();
        CMailDBUtil::Records records;
        store.getDataInfo(records);
        return records;
    }

    static MailInfo mail(uint64_t id, uint32_t flag = 0)
    {
        MailInfo info;
        info.id = id;
        // One type for the sample mails lets the update by type reach them.
        info.type = MailType::BattleReport;
        info.flag = flag;
        info.time = 1'700'000'000 + id;
        return info;
    }

    CMailDBUtil store;
};

TEST_F(MailStore, TextsComeBackByteForByte)
{
    MailInfo awkward = mail(1);
    awkward.senderName = "O'Brien \"the\" 🐺";
    awkward.title = "'); drop table record42; --";
    awkward.content = "zero\0byte {\"a\":1}"s;
    awkward.accessory = {{.kind = 1, .id = 2, .count = 3}, {.kind = 4, .id = 5, .count = 6}};
    store.insertData({awkward});

    const CMailDBUtil::Records records = reopen();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(*records.at(1), awkward);
    EXPECT_EQ(store.getDataCount(), 1);
}

TEST_F(MailStore, AttachmentsArePackedIdFirstAndReadNoFurtherThanTheColumn)
{
    const std::string block =
        CMailDBUtil::packAccessories({{.kind = 1, .id = 2, .count = 3}, {.kind = 4, .id = 5, .count = 6}});
    // The words are 32 bits, lowest byte first: the length of the block, the number of records,
    // then id, kind and count of each. Two records give 8 + 2 * 12 = 32 bytes, 0x20, and the first
    // reads 2, 1, 3 although its kind is 1 and its id 2.
    EXPECT_EQ(hexOf(block), hexOf(bytesOf("20000000 02000000 02000000 01000000 03000000 05000000 04000000 06000000")));
    // No attachments still give the two leading words: a length of 8 and zero records.
    EXPECT_EQ(hexOf(CMailDBUtil::packAccessories({})), "0800000000000000");

    // The block claims two records and a length beyond its bytes; only the whole record present is read.
    const std::string cut = bytesOf("ff000000 02000000 02000000 01000000 03000000 05000000");
    // The 24 bytes hold the 8 of the two leading words and one record of 12; the 4 left over are
    // too few for the second, so it is not read.
    EXPECT_EQ(CMailDBUtil::unpackAccessories(cut), (std::vector<MailAccessory>{{.kind = 1, .id = 2, .count = 3}}));
    // Two bytes do not even fill the length word, and the result is empty.
    EXPECT_TRUE(CMailDBUtil::unpackAccessories(bytesOf("0400")).empty());
}

TEST_F(MailStore, EveryAttachmentThatTheWireAllowsIsKept)
{
    MailInfo rich = mail(2);
    // 255 records take 8 + 255 * 12 = 3068 bytes in the column.
    for (uint32_t i = 0; i < 255; ++i)
        rich.accessory.push_back({.kind = 2, .id = i, .count = i + 1});
    store.insertData({rich});
    EXPECT_EQ(reopen().at(2)->accessory, rich.accessory);
}

TEST_F(MailStore, FlagsAndDeletesChangeOnlyWhatTheyName)
{
    store.insertData({mail(1, 4), mail(2, 5), mail(3, 0)});
    // The id is already stored, so this insert has to leave both the title and the flag 4 as they
    // are.
    MailInfo again = mail(1, 0);
    again.title = "changed";
    store.insertData({again});
    // Sets the lowest bit without adding: 4 | 1 = 5 for the first mail, and 5 | 1 stays 5 for the
    // second.
    store.updateOrData(std::vector<uint64_t>{1, 2}, "flag");
    store.updateData(3, "flag", "2", true);

    const CMailDBUtil::Records records = reopen();
    EXPECT_EQ(records.at(1)->flag, 5U);
    EXPECT_EQ(records.at(1)->title, "") << "a stored mail is not replaced";
    EXPECT_EQ(records.at(2)->flag, 5U);
    EXPECT_EQ(records.at(3)->flag, 2U);

    // By type the update reaches all three mails, yet only the third changes: 2 | 1 = 3, while the
    // others have the bit already.
    store.updateOrData(MailType::BattleReport, "flag");
    EXPECT_EQ(reopen().at(3)->flag, 3U);
}

TEST_F(MailStore, ADeleteTakesAtMostFiftyOneIds)
{
    std::vector<MailInfo> mails;
    std::vector<uint64_t> ids;
    for (uint64_t id = 1; id <= 60; ++id) {
        mails.push_back(mail(id));
        ids.push_back(id);
    }
    store.insertData(mails);
    // One call with 60 ids removes 1 to 51 and leaves 52 to 60, which are nine. A caller with more
    // ids has to call again for the rest.
    store.deleteData(ids);
    const CMailDBUtil::Records records = reopen();
    EXPECT_EQ(records.size(), 9U);
    EXPECT_TRUE(records.contains(52));
}

TEST_F(MailStore, ADamagedFileIsKeptAsideAndANewStoreTakesItsPlace)
{
    const std::string path = engine::FileSystem::instance().writableDir() + "mail.db";
    // Each damage is applied to a closed store. A failed ASSERT inside one of these functions
    // leaves that function alone, and the loop goes on.
    const std::map<std::string, std::function<void()>> damages = {
        {"cut short",
         [&] {
             const std::string whole = engine::FileSystem::readFile(path).value();
             ASSERT_TRUE(engine::FileSystem::write(path, whole.substr(0, whole.size() / 2)));
         }},
        {"random bytes", [&] { ASSERT_TRUE(engine::FileSystem::write(path, std::string(4096, 'x'))); }},
        {"a directory", [&] { ASSERT_TRUE(std::filesystem::remove(path) && std::filesystem::create_directory(path)); }},
        {"other columns",
         [&] {
             // The file stays a sound database; only the table has columns that the store cannot
             // use, and that counts as damage as well.
             LocalDatabase other;
             ASSERT_TRUE(other.open(path));
             ASSERT_TRUE(other.execute("drop table record42"));
             ASSERT_TRUE(other.execute("create table record42 (id integer primary key, note text)"));
         }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        for (uint64_t id = 1; id <= 40; ++id)
            store.insertData({mail(id)});
        store.closeDB();
        apply();

        std::vector<std::string> lines;
        engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        open();
        store.insertData({mail(99)});
        engine::setLogSink(nullptr);

        // The one record is mail 99: the 40 from before the damage went aside with the old file.
        EXPECT_EQ(reopen().size(), 1U) << "the new store keeps what comes after";
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_NE(lines[0].find("kept as " + path + ".damaged"), std::string::npos) << lines[0];
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        // Removed so that the next round's check for this name finds its own copy; after the
        // directory case it is a folder, which remove_all also takes.
        std::filesystem::remove_all(path + ".damaged");
        store.deleteData({99});
    }
}

TEST_F(MailStore, AFileThatCannotBeOpenedForWantOfSpaceOrRightsKeepsThePlayersMail)
{
    const std::string sound = engine::FileSystem::instance().writableDir() + "mail.db";
    for (uint64_t id = 1; id <= 40; ++id)
        store.insertData({mail(id)});
    store.closeDB();
    // A null line means that the log is not checked for that fault.
    const struct {
        unsigned fault;
        const char* line;
    } cases[] = {
        {FaultyDisk::kNoPermission, "cannot open it, permission is denied to it or its folder; it is left as it was"},
        // An I/O error is said as one, with the step that met it, and never as damage.
        {FaultyDisk::kReadError,
         "cannot open it, a disk I/O error on reading it (Input/output error); it is left as it was"},
        // These open, and refuse the first write.
        {FaultyDisk::kFullDisk, "the disk is full"},
        {FaultyDisk::kReadOnlyFolder, "permission is denied to it or its folder"},
        {FaultyDisk::kReadOnlyFiles, "it may only be read, or its file system"},
        {FaultyDisk::kLockedElsewhere, nullptr},
    };
    const FaultyDisk::AsDefault faulty;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fault);
        // A file of its own for each, since a file is named once a run.
        const std::string path = sound + "-" + std::to_string(test.fault);
        std::filesystem::copy_file(sound, path);
        // Read before the fault is set, to be compared byte for byte after the refused insert.
        const std::string before = FaultyDisk::bytesOf(path);

        std::vector<std::string> lines;
        engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        // Set before the store is opened, so that a fault may show at the opening or not until the
        // first write.
        FaultyDisk::fail(test.fault);
        store.openPath(path);
        store.createTable("record42");
        store.insertData({mail(99)});
        store.closeDB();
        FaultyDisk::heal();
        engine::setLogSink(nullptr);

        EXPECT_TRUE(FaultyDisk::bytesOf(path) == before) << "the file was changed";
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
        if (test.line != nullptr) {
            // Opening, choosing the table and inserting may all meet the fault, but the file is
            // named in one line.
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_THAT(lines[0], testing::StartsWith("could not save " + path + ": "));
            EXPECT_THAT(lines[0], testing::HasSubstr(test.line));
        }
        store.openPath(path);
        store.createTable("record42");
        CMailDBUtil::Records records;
        store.getDataInfo(records);
        // The 40 copied mails and not 41: mail 99 was refused and left nothing behind.
        EXPECT_EQ(records.size(), 40U) << "the player's mail is gone";
        store.closeDB();
    }
}

TEST_F(MailStore, AFileThatAnotherConnectionHoldsIsNotTakenForDamaged)
{
    LocalDatabase other;
    ASSERT_TRUE(other.open(engine::FileSystem::instance().writableDir() + "mail.db"));
    // The exclusive lock keeps the store from reading the file while it opens, which must not be
    // mistaken for damage. It is released before the insert, which then works without another
    // opening.
    ASSERT_TRUE(other.execute("begin exclusive"));
    store.closeDB();
    open();
    ASSERT_TRUE(other.execute("commit"));
    store.insertData({mail(1)});
    EXPECT_EQ(reopen().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(engine::FileSystem::instance().writableDir() + "mail.db.damaged"));
}

TEST_F(MailStore, AFileThatTakesNoWritesIsNamedInTheLogOnceARun)
{
    // The store's file on a full disk: it opens as an empty store, and no write reaches it.
    store.closeDB();
    const std::string path = engine::FileSystem::instance().writableDir() + "full.db";
    // Linux answers writes to /dev/full with "no space left on device", so the writes really fail
    // without a disk being filled.
    std::filesystem::create_symlink("/dev/full", path);
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    store.openDB("full.db");
    store.createTable("record42");
    store.insertData({mail(1)});
    // A second refused write to the same file must add no second line.
    store.insertData({mail(2)});
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].rfind("could not save " + path + ": ", 0), 0U) << lines[0];
}

} // namespace

namespace {

/// A commit that another connection's read holds off fails, and the store is not left inside it: the mail waits, is
/// written at the writer's next use, and a later run finds it, where the open transaction went with the close.
TEST_F(MailStore, ACommitThatFailsLeavesNoTransactionOpenAndItsMailsWaitForTheNextWrite)
{
    LocalDatabase reader;
    ASSERT_TRUE(reader.open(engine::FileSystem::instance().writableDir() + "mail.db"));
    // The open read transaction keeps a shared lock until its commit, and the store cannot commit
    // while that lock is held.
    ASSERT_TRUE(reader.execute("begin; select count(*) from record42;"));
    EXPECT_FALSE(store.insertData({mail(1)})) << "a commit held off by a reader was taken for written";
    // The low byte of an extended SQLite code is the primary code, so the mask accepts any variant
    // of busy.
    EXPECT_EQ((store.takeFailure() & 0xff), 5) << "SQLITE_BUSY";
    EXPECT_TRUE(reader.execute("commit;"));
    // Left open, the failed transaction would take this write in, and the commit both mails.
    EXPECT_TRUE(store.insertData({mail(2)}));
    EXPECT_EQ(store.getDataCount(), 1) << "the write went into the transaction of the failed commit";

    // Through the writer, which opens and closes the store for each use, the refused mail waits and goes in first.
    store.closeDB();
    ASSERT_TRUE(reader.execute("begin; select count(*) from record42;"));
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    CMailStoreWriter& writer = CMailStoreWriter::singleton();
    const auto insert = [&](uint64_t id) {
        writer.write("mail.db", [id](CMailDBUtil& db) {
            // The writer hands over a store that it has just opened, so the table has to be chosen
            // in each callback.
            db.createTable("record42");
            db.insertData({mail(id)});
        });
        // Waiting here settles the outcome of one write before the test looks at the writer or
        // releases the reader.
        writer.waitUntilWritten();
    };
    insert(3);
    EXPECT_EQ(writer.waiting(), 1U);
    EXPECT_TRUE(reader.execute("commit;"));
    // This write finds the lock gone and carries mail 3 in ahead of mail 4.
    insert(4);
    engine::setLogSink(nullptr);
    EXPECT_EQ(writer.waiting(), 0U);
    const CMailDBUtil::Records records = reopen();
    // Mails 2, 3 and 4. Mail 1 was refused on the direct path, where the caller gets false and
    // nothing keeps the mail for later.
    EXPECT_EQ(records.size(), 3U);
    EXPECT_TRUE(records.contains(2) && records.contains(3) && records.contains(4));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], testing::HasSubstr("writing fails (another program holds a lock on it)"));
    EXPECT_THAT(lines[1], testing::HasSubstr("writing works again; the 1 writes that waited are written"));
}

/// The end of the rows and a step that failed are two answers: a mailbox whose read failed is no empty mailbox.
TEST_F(MailStore, AReadThatFailsIsToldApartFromAnEmptyOne)
{
    CMailDBUtil::Records records;
    EXPECT_TRUE(store.getDataInfo(records));
    EXPECT_TRUE(records.empty());
    store.insertData({mail(1)});
    store.closeDB();

    const FaultyDisk::AsDefault faulty;
    open();
    {
        LocalDatabase::Statement query(*std::make_unique<LocalDatabase>(), "select 1");
        EXPECT_TRUE(query.failed()) << "a statement of a store that is not open";
    }
    // Set after the opening, so that it is the reading that fails and not the connection.
    FaultyDisk::fail(FaultyDisk::kReadError);
    EXPECT_FALSE(store.getDataInfo(records));
    // An empty table would give 0; -1 is kept for a count that could not be read.
    EXPECT_EQ(store.getDataCount(), -1);
    FaultyDisk::heal();
    EXPECT_TRUE(store.getDataInfo(records));
    EXPECT_EQ(records.size(), 1U);
}

} // namespace

namespace {

/// Mails that a failing disk refuses wait on the writer, the newest of them kept, and go in together once it takes
/// writes; the log says once that writing failed and once that it works, with what went unwritten.
TEST_F(MailStore, MailsThatMeetAFailingDiskWaitTheNewestKeptAndGoInTogetherOnceItTakesWrites)
{
    store.closeDB();
    CMailStoreWriter& writer = CMailStoreWriter::singleton();
    const auto insert = [&](uint64_t id) {
        writer.write("mail.db", [id](CMailDBUtil& db) {
            db.createTable("record42");
            db.insertData({mail(id)});
        });
    };
    // Mail 1 is written while the disk still works, so that the failure afterwards is a change the
    // log has to report.
    insert(1);
    writer.waitUntilWritten();
    const FaultyDisk::AsDefault faulty;
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FaultyDisk::fail(FaultyDisk::kWriteError);
    // Ids 2 to 1006 are 1005 writes for 1000 places. The five oldest, 2 to 6, make room, and 7 to
    // 1006 wait.
    for (uint64_t id = 2; id < 2 + CMailStoreWriter::kMostWaiting + 5; ++id)
        insert(id);
    writer.waitUntilWritten();
    EXPECT_EQ(writer.waiting(), CMailStoreWriter::kMostWaiting);
    FaultyDisk::heal();
    // The waiting writes go in with the next use of the writer after the disk is healed; this
    // insert is that use.
    insert(5'000);
    writer.waitUntilWritten();
    engine::setLogSink(nullptr);

    EXPECT_EQ(writer.waiting(), 0U);
    const CMailDBUtil::Records records = reopen();
    // 1 + 1000 + 1 = 1002 records.
    EXPECT_EQ(records.size(), 1 + CMailStoreWriter::kMostWaiting + 1) << "the first, the newest that waited, the last";
    EXPECT_FALSE(records.contains(6)) << "an older one that made room";
    EXPECT_TRUE(records.contains(7) && records.contains(5'000));
    std::vector<std::string> said;
    // Other parts may log about the same fault, so the count is taken over the writer's own lines.
    std::ranges::copy_if(lines, std::back_inserter(said),
                         [](const std::string& line) { return line.starts_with("mail store "); });
    ASSERT_EQ(said.size(), 2U);
    EXPECT_THAT(said[0], testing::HasSubstr("writing fails (a disk I/O error on writing it (Input/output error))"));
    EXPECT_THAT(said[1], testing::HasSubstr("writing works again; the 1000 writes that waited are written, and 5 "
                                            "older ones went unwritten"));
}

} // namespace
