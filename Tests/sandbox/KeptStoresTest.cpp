#include "Engine/core/Log.h"
#include "Sandbox/server/KeptTypeNames.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/game/FaultyDisk.h"
#include "net/messages/player.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <set>

namespace sandbox {
namespace {

/// The keys that the players of the stored stores were bound to when the stores were written, before a first login
/// had to show a key of the host's form; an account bound already logs in with its own whatever its form.
std::string keptKeyOf(int64_t player)
{
    return "device-key-" + std::to_string(player);
}

/// The store that the server wrote before its states had names of their own, each under its C++ type's name.
constexpr const char* kStoreOfTypeNames = "sandbox/stores/typenames.sqlite";
/// The store that the server writes today, with every state it keeps: the test that holds each layout to it.
constexpr const char* kStoreOfToday = "sandbox/stores/named.sqlite";

/// A state of this test at its second version, which added `gems`.
struct Ledger {
    static constexpr KeptName kKeptName{"test ledger", 2};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 2};
    int32_t gold = 0;
    int32_t gems = 5;

    void fields(auto& io) { io(gold, gems); }
    void readVersion(int version, StateReader& in)
    {
        if (version == 1)
            in(gold);
    }
};

struct Row {
    int64_t owner = 0;
    std::string kind;
    int version = 1;
    std::string body;
};

/// Every row of a table of the file, read past any file layer of the test; `version` is 1 where it has none.
std::vector<Row> rowsOf(const std::string& path, const char* table = "states")
{
    std::vector<Row> rows;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        bool versioned = false;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, ("select name from pragma_table_info('" + std::string(table) + "')").c_str(), -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            versioned = versioned ||
                        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "version";
        sqlite3_finalize(statement);
        const std::string select = std::string("select owner, kind, ") + (versioned ? "version" : "1") +
                                   ", body from " + table + " order by owner, kind";
        sqlite3_prepare_v2(connection, select.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 3));
            rows.push_back({sqlite3_column_int64(statement, 0),
                            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                            sqlite3_column_int(statement, 2),
                            std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 3)))});
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return rows;
}

/// Stores copied from the tests' own files, opened by the test's server.
class KeptStores : public SandboxWire {
protected:
    void TearDown() override
    {
        engine::setLogSink({});
        SandboxWire::TearDown();
        removeCopies();
    }

    /// A scratch copy of a store file under Tests/, of its own name.
    std::string copyOf(const char* stored)
    {
        const std::string path = copyPath(std::filesystem::path(stored).filename().string());
        std::filesystem::copy_file(TestFiles::stored(stored), path);
        return path;
    }
    std::string copyPath(const std::string& name = "copy") const { return storePath.string() + "." + name; }

    /// The copies that the server kept beside the store at `path` before it upgraded it.
    std::vector<std::string> copiesBeforeUpgrade(const std::string& path) const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(storePath.parent_path())) {
            if (entry.path().string().starts_with(path + ".before-upgrade-"))
                found.push_back(entry.path().string());
        }
        return found;
    }

    /// Writes one row into the server's store, as an older or newer server would have.
    void keepRow(std::string_view kind, int version, std::string_view body)
    {
        StateStore store;
        ASSERT_TRUE(store.open(storePath.string()));
        ASSERT_TRUE(store.save(StateStore::kShared, kind, version, body));
    }

private:
    void removeCopies()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(storePath.parent_path())) {
            if (entry.path().string().starts_with(storePath.string() + "."))
                std::filesystem::remove(entry.path(), ignored);
        }
    }
};

TEST_F(KeptStores, TheStoresOfTheLastLayoutAndOfTodayOpenWithEveryPlayersProgress)
{
    for (const char* stored : {kStoreOfTypeNames, kStoreOfToday}) {
        SCOPED_TRACE(stored);
        const std::string path = copyOf(stored);
        const std::vector<Row> before = rowsOf(path);
        ASSERT_GT(before.size(), 100u);
        const bool ofTypeNames = stored == std::string_view(kStoreOfTypeNames);

        ASSERT_TRUE(server.keepStateIn(path));

        // The store as it was is kept, through SQLite's backup, before the step rewrites it.
        const auto copies = copiesBeforeUpgrade(path);
        ASSERT_EQ(copies.size(), ofTypeNames ? 1u : 0u);
        if (ofTypeNames) {
            EXPECT_EQ(rowsOf(copies.front()).size(), before.size());
        }

        StateStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.setAsideCount(), 0);
        const auto after = store.rows().value();
        std::set<int64_t> players;
        for (const Row& row : before) {
            const std::string name = ofTypeNames ? std::string(keptNameOfType(row.kind)) : row.kind;
            ASSERT_FALSE(name.empty()) << row.kind << " maps to no state";
            const auto found = after.find({row.owner, name});
            ASSERT_NE(found, after.end()) << row.owner << "'s " << name << " is gone";
            EXPECT_EQ(found->second.version, row.version);
            EXPECT_EQ(found->second.body, row.body) << row.owner << "'s " << name;
            // Read whole by today's state of that name.
            const auto kind = keptKinds().find(name);
            ASSERT_NE(kind, keptKinds().end()) << name;
            EXPECT_TRUE(kind->second.rewrite(row.body, row.version)) << row.owner << "'s " << name << " reads back";
            if (row.owner != StateStore::kShared)
                players.insert(row.owner);
        }
        EXPECT_EQ(players.size(), 3u);
        // Each player's key was kept: every login passes, and the restart at the end finds it all again.
        for (int64_t player : players)
            logIn(player, keptKeyOf(player));
    }
}

// Every file kept aside has a name of its own: a second copy before an upgrade, even in the same second, takes a
// name that neither the first copy nor a log that another left beside its name holds, and leaves both as they were.
TEST_F(KeptStores, ASecondCopyBeforeAnUpgradeNeverReplacesTheFirstNorWhatLiesBesideItsName)
{
    const auto contentsOf = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string path = copyOf(kStoreOfTypeNames);
    const size_t rows = rowsOf(path).size();
    ASSERT_GT(rows, 100u);
    {
        StateStore store;
        ASSERT_TRUE(store.open(path)) << store.failure();
    }
    const auto first = copiesBeforeUpgrade(path);
    ASSERT_EQ(first.size(), 1u);
    const std::string firstBytes = contentsOf(first.front());
    // A log left at the next name by a copy whose file is gone: a copy made there would take it for its own.
    const std::string leftLog = first.front() + "-2-wal";
    const std::string leftBytes = "a log that another copy left";
    std::ofstream(leftLog, std::ios::binary) << leftBytes;

    // The same older store comes again, in the same second.
    for (const char* log : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(path + log);
    std::filesystem::copy_file(TestFiles::stored(kStoreOfTypeNames), path,
                               std::filesystem::copy_options::overwrite_existing);
    {
        StateStore store;
        ASSERT_TRUE(store.open(path)) << store.failure();
    }
    EXPECT_EQ(contentsOf(first.front()), firstBytes) << "the first copy was written over";
    EXPECT_EQ(contentsOf(leftLog), leftBytes) << "the log beside the next name was taken";
    const std::string second = first.front() + "-3";
    ASSERT_TRUE(std::filesystem::exists(second));
    EXPECT_EQ(rowsOf(second).size(), rows);
}

TEST_F(KeptStores, TheStoreWrittenTodayHoldsEveryKeptStateInItsLayoutOfToday)
{
    const std::vector<Row> rows = rowsOf(TestFiles::stored(kStoreOfToday));
    std::set<std::string> kinds;
    for (const Row& row : rows) {
        kinds.insert(row.kind);
        const auto kind = keptKinds().find(row.kind);
        if (kind == keptKinds().end()) {
            ADD_FAILURE() << "no state is named \"" << row.kind << "\"; a state that goes keeps its name in a step";
            continue;
        }
        const KeptName name = kind->second.name;
        const auto rewritten = kind->second.rewrite(row.body, row.version);
        ASSERT_LE(row.version, name.version) << row.kind;
        if (!rewritten) {
            ADD_FAILURE() << "the " << row.kind << " kept at version " << row.version
                          << " no longer reads back: a state whose fields change raises its version and keeps a "
                             "readVersion step for the older body";
        } else if (row.version == name.version) {
            EXPECT_EQ(*rewritten, row.body) << "the " << row.kind << " reads back otherwise";
        }
    }
    for (const auto& [name, kind] : keptKinds())
        EXPECT_TRUE(kinds.contains(std::string(name)) || name == Ledger::kKeptName.name)
            << "the store written today holds no " << name
            << ": write it again with --gtest_also_run_disabled_tests "
               "--gtest_filter=KeptStores.DISABLED_WriteTheStoreOfToday";
}

/// Writes the store of today under Tests/, from the store of type names opened by today's server, its players
/// logged in again, and the sample of each kept state that it held none of.
TEST_F(KeptStores, DISABLED_WriteTheStoreOfToday)
{
    const std::string path = copyOf(kStoreOfTypeNames);
    {
        Server writer;
        ASSERT_TRUE(writer.keepStateIn(path));
        ASSERT_TRUE(writer.start());
        for (int64_t player = 1001; player <= 1003; ++player) {
            WireClient client(writer);
            ASSERT_TRUE(client.logIn(player, keptKeyOf(player)));
        }
        ASSERT_TRUE(writer.saveState());
    }
    {
        StateStore store;
        ASSERT_TRUE(store.open(path));
        // The rows are held here: a loop over the value of the optional that rows() returns would read them after
        // that optional had gone.
        const auto rows = store.rows();
        ASSERT_TRUE(rows);
        std::set<std::string> held;
        for (const auto& [key, row] : *rows)
            held.insert(key.second);
        ASSERT_TRUE(store.begin());
        for (const auto& [name, kind] : keptKinds()) {
            if (!held.contains(std::string(name)) && name != Ledger::kKeptName.name) {
                ASSERT_TRUE(store.save(StateStore::kShared, name, kind.name.version, kind.sample().value()));
            }
        }
        ASSERT_TRUE(store.commit());
    }
    const std::string target = TestFiles::stored(kStoreOfToday);
    std::filesystem::remove(target);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, ("vacuum into '" + target + "'").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
}

TEST_F(KeptStores, ANameListedBeforeItsKeyInCapitalsIsHeldApartByThatKeyToo)
{
    const auto rename = [](WireClient& client, const std::string& name) {
        CMSG_CHANGE_NAME_REQUEST request;
        request.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Gold;
        request.name = name;
        client.send(request);
        const auto reply = client.await<CMSG_CHANGE_NAME_RETURN>(30);
        return reply ? reply->result : -1;
    };
    engine::setLogSink([](std::string_view) {});
    ASSERT_EQ(rename(*logIn(1002), "Kira"), CMSG_CHANGE_NAME_RETURN::Result::Done);
    // A server of before listed "Kira" by its one key of the time; "KIRA", whose I looks like an l, gave none.
    server.restart();
    StateWriter before;
    std::map<std::string, int64_t> owners{{lookAlikeKey("Kira"), 1002}};
    before(kept(owners));
    keepRow("lord name keys", 1, before.bytes());
    server.restart();
    const auto renamer = logIn(1003);
    EXPECT_EQ(rename(*renamer, "Klra"), CMSG_CHANGE_NAME_RETURN::Result::Taken) << "while Kira is away";
    EXPECT_EQ(rename(*renamer, "Kira"), CMSG_CHANGE_NAME_RETURN::Result::Taken);
    EXPECT_EQ(rename(*renamer, "Brannoc"), CMSG_CHANGE_NAME_RETURN::Result::Done);
}

TEST_F(KeptStores, AnOlderBodyIsReadByItsStepAndOneThatCannotBeReadIsSetAside)
{
    StateWriter older;
    older(int32_t{40});
    const struct {
        int version;
        std::string body;
        bool read;
        const char* why;
    } cases[] = {
        {1, older.bytes(), true, ""},
        {3, older.bytes(), false, "is of a newer version than this server reads"},
        {2, "abc", false, "does not hold the fields of its version"},
    };
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    int setAside = 0;
    for (const auto& [version, body, read, why] : cases) {
        SCOPED_TRACE(version);
        lines.clear();
        keepRow(Ledger::kKeptName.name, version, body);
        server.restart();
        const Ledger& ledger = server.state<Ledger>();
        EXPECT_EQ(ledger.gold, read ? 40 : 0);
        EXPECT_EQ(ledger.gems, 5) << "a field added since takes its sample value";
        ASSERT_TRUE(server.saveState());

        const std::vector<Row> aside = rowsOf(storePath.string(), "set_aside");
        EXPECT_EQ(static_cast<int>(aside.size()), setAside += read ? 0 : 1);
        if (!read) {
            EXPECT_EQ(aside.back().body, body) << "the body was not kept whole";
            EXPECT_EQ(aside.back().version, version);
            EXPECT_THAT(lines,
                        testing::Contains(testing::AllOf(testing::HasSubstr("shared test ledger"),
                                                         testing::HasSubstr(why), testing::HasSubstr("set aside"))));
        }
        StateStore store;
        ASSERT_TRUE(store.open(storePath.string()));
        StateStore::Row row;
        ASSERT_EQ(store.load(StateStore::kShared, Ledger::kKeptName.name, row), StateStore::Lookup::Found);
        EXPECT_EQ(row.version, 2) << "saved at today's version";
        // The store as it was is kept before the first save that writes a state at its new version.
        auto copies = copiesBeforeUpgrade(storePath.string());
        // Reading the copy may leave its logs beside it.
        std::erase_if(copies, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
        if (version == 1) {
            ASSERT_EQ(copies.size(), 1u);
            const std::vector<Row> kept = rowsOf(copies.front());
            EXPECT_TRUE(std::ranges::any_of(kept, [&](const Row& each) {
                return each.kind == Ledger::kKeptName.name && each.version == 1 && each.body == body;
            })) << "the copy does not hold the body of the older version";
            EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("test ledger of version 1 (now 2)"),
                                                                testing::HasSubstr(copies.front()))));
        }
        EXPECT_EQ(copies.size(), 1u) << "a copy for each step, or none";
    }
}

TEST_F(KeptStores, AStoreOfANewerOrAnUnknownLayoutIsLeftAsItIs)
{
    for (const char* layout : {"pragma user_version = 2; create table states (owner, kind, version, body, extra)",
                               "pragma user_version = 1; create table states (id, payload)"}) {
        SCOPED_TRACE(layout);
        const std::string path = copyPath();
        std::filesystem::remove(path);
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(connection, layout, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        const std::string bytes = FaultyDisk::bytesOf(path);

        Server other;
        EXPECT_FALSE(other.keepStateIn(path));
        EXPECT_TRUE(FaultyDisk::bytesOf(path) == bytes);
        EXPECT_TRUE(copiesBeforeUpgrade(path).empty());
    }
}

} // namespace
} // namespace sandbox
