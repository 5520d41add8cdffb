#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/data/ChatStoreLine.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/FaultyDisk.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/LocalDatabase.h"
#include "data/mail/CMailDBUtil.h"
#include "data/mail/CMailStoreWriter.h"

#include <filesystem>
#include <functional>
#include <set>

#include <gmock/gmock.h>

namespace {

/// A store that keeps what the game or the sandbox server saves in a file of its own, as one row a number.
struct Store {
    const char* name;
    /// The file, in the writable folder.
    const char* file;
    /// Opens the store, saves the row and closes it again, as the game does.
    std::function<void(int64_t)> save;
    /// The rows that a new run reads back.
    std::function<std::set<int64_t>()> kept;
};

MailInfo mail(int64_t id)
{
    MailInfo info;
    info.id = static_cast<uint64_t>(id);
    info.type = MailType::BattleReport;
    info.title = "report " + std::to_string(id);
    return info;
}

std::string writable(const char* file)
{
    return engine::FileSystem::instance().writableDir() + file;
}

const Store kStores[] = {
    {"the mail store, written on its writer's thread while the main thread reads it", "mail.db",
     [](int64_t id) {
         CMailStoreWriter& writer = CMailStoreWriter::singleton();
         writer.write("mail.db", [id](CMailDBUtil& store) {
             store.createTable("record7");
             store.insertData({mail(id)});
         });
         // The mailbox reads the store while the writes go on, as a login does.
         CMailDBUtil::Records records;
         writer.read("mail.db", [&](CMailDBUtil& store) {
             store.createTable("record7");
             store.getDataInfo(records);
         });
     },
     [] {
         CMailDBUtil::Records records;
         CMailStoreWriter::singleton().read("mail.db", [&](CMailDBUtil& store) {
             store.createTable("record7");
             store.getDataInfo(records);
         });
         std::set<int64_t> ids;
         for (const auto& [id, record] : records)
             ids.insert(static_cast<int64_t>(id));
         return ids;
     }},
    {"the chat store", "chat.db", [](int64_t id) { saveChatLine(id, "message " + std::to_string(id)); },
     [] {
         LocalDatabase reader;
         std::set<int64_t> ids;
         if (!reader.open(writable("chat.db")))
             return ids;
         LocalDatabase::Statement query(reader, "select chatid from chat7");
         while (query.next())
             ids.insert(query.columnInt(0));
         return ids;
     }},
    {"the sandbox server's state store", "server.sqlite",
     [](int64_t id) {
         sandbox::StateStore store;
         if (store.open(writable("server.sqlite")))
             store.save(id, "city", 1, "row " + std::to_string(id));
     },
     [] {
         sandbox::StateStore store;
         std::set<int64_t> owners;
         if (store.open(writable("server.sqlite")))
             for (const auto& [key, row] : store.rows().value_or(decltype(store.rows())::value_type{}))
                 owners.insert(key.first);
         return owners;
     }},
};

const struct {
    const char* name;
    unsigned fault;
} kFaults[] = {
    {"a full disk", FaultyDisk::kFullDisk},
    {"a write error", FaultyDisk::kWriteError},
    {"a sync error", FaultyDisk::kSyncError},
    {"a lock held elsewhere", FaultyDisk::kLockedElsewhere},
    {"a read-only folder", FaultyDisk::kReadOnlyFolder},
    {"read-only files", FaultyDisk::kReadOnlyFiles},
    {"no permission", FaultyDisk::kNoPermission},
    {"a read error", FaultyDisk::kReadError},
};

/// Every store meets every refused write, then is used, saved and closed again: what it held before is there, the
/// save after it too, and nothing of the refusal is freed twice or read after it went (the sanitizers' builds run it).
TEST(RefusedWrites, EveryStoreThatMeetsOneSavesAgainOnceTheDiskTakesWrites)
{
    const FaultyDisk::AsDefault faulty;
    for (const Store& store : kStores) {
        for (const auto& fault : kFaults) {
            SCOPED_TRACE(std::string(store.name) + ", " + fault.name);
            std::vector<std::string> lines;
            engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
            store.save(1);
            const int refusedBefore = FaultyDisk::refusals();
            FaultyDisk::fail(fault.fault);
            store.save(2);
            store.save(3);
            CMailStoreWriter::singleton().waitUntilWritten();
            const int refused = FaultyDisk::refusals() - refusedBefore;
            FaultyDisk::heal();
            store.save(4);
            const std::set<int64_t> kept = store.kept();
            CMailStoreWriter::singleton().waitUntilWritten();
            engine::setLogSink(nullptr);

            EXPECT_GT(refused, 0) << "the store never met the fault";
            EXPECT_TRUE(kept.contains(1)) << "what the store held before the refusal was lost";
            EXPECT_TRUE(kept.contains(4)) << "the store saves nothing once the disk takes writes again";
            EXPECT_FALSE(std::filesystem::exists(writable(store.file) + ".damaged"))
                << "a refused write was taken for damage";
            EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
            // Each case begins with no file, as a new device would.
            TestFiles::forgetTestsFiles();
        }
    }
}

/// What a test's end leaves the mail store's writer to write, such as the mails that a soft restart saves, reaches
/// the store before the test's files go: written after them, it would meet the folder being emptied, and leave the
/// next test a store of this test's mails.
TEST(RefusedWrites, ATestsFilesGoOnlyOnceItsMailsAreWritten)
{
    std::vector<MailInfo> many;
    for (int64_t id = 1; id <= 20'000; ++id)
        many.push_back(mail(id));
    CMailStoreWriter& writer = CMailStoreWriter::singleton();
    writer.write("mail.db", [&many](CMailDBUtil& store) {
        store.createTable("record7");
        store.insertData(many);
    });
    writer.write("mail.db", [](CMailDBUtil& store) {
        store.createTable("record7");
        store.insertData({mail(20'001)});
    });
    TestFiles::forgetTestsFiles();
    writer.waitUntilWritten();
    EXPECT_FALSE(std::filesystem::exists(writable("mail.db"))) << "a store was left for the next test";
}

} // namespace
