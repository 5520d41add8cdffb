/*
 * Checks that FaultyDisk, an SQLite file layer with a name of its own, makes chosen disk
 * operations fail with the codes SQLite gives for them, and stops when healed. `fail` switches a
 * fault on, `refusals` counts what was refused, and `heal` clears it; the fault is not tied to a
 * connection, so the fixture heals after every test. `run` opens a new connection through the
 * layer for each call, while the fixture's own connection goes round it.
 */
#include "Tests/support/game/FaultyDisk.h"

#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

/// A store of one table and one row, in write-ahead mode, which another connection holds open so that its log
/// stays.
struct FaultyDiskTest : testing::Test {
    // SQLite deletes the write-ahead log when the last connection closes, so this one stays open
    // through the test.
    sqlite3* holder = nullptr;

    // The process id keeps test programs that run at the same time off each other's store.
    std::string path =
        (std::filesystem::temp_directory_path() / ("faulty-" + std::to_string(getpid()) + ".sqlite")).string();

    void SetUp() override
    {
        FaultyDisk::install();
        // A store left by a run that broke off would make `create table` fail.
        remove();
        ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder,
                               "pragma journal_mode = wal; create table t (x integer); insert into t values (1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override
    {
        // Runs even if SetUp stopped early; closing a null connection does nothing. The files go
        // last, once nothing holds them.
        FaultyDisk::heal();
        sqlite3_close(holder);
        remove();
    }
    void remove() const
    {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(path + suffix);
    }

    /// The extended code of the first statement of `sql` that fails through the layer, and the system's error.
    std::pair<int, int> run(const char* sql) const
    {
        sqlite3* connection = nullptr;
        int result =
            sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultyDisk::kName);
        if (result == SQLITE_OK) {
            // Without extended codes a failed write and a failed sync would both read as plain
            // SQLITE_IOERR.
            sqlite3_extended_result_codes(connection, 1);
            sqlite3_busy_timeout(connection, 60'000);
            if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                result = sqlite3_extended_errcode(connection);
        }
        // SQLite usually hands out a connection even when opening fails. It holds the system's
        // error, which must be read before the close, and it needs closing all the same.
        const int error = connection != nullptr ? sqlite3_system_errno(connection) : 0;
        sqlite3_close(connection);
        return {result, error};
    }
};

TEST_F(FaultyDiskTest, EachFaultFailsWhatItNamesUntilHealed)
{
    constexpr const char* kRead = "select count(*) from t";
    constexpr const char* kWrite = "insert into t values (2)";
    struct Case {
        unsigned fault;
        const char* sql;
        int result;
        // 0 means that the system's error is not compared.
        int error;
    };
    // The sync case raises `synchronous` first, because in write-ahead mode a commit at the normal
    // level does not sync the log.
    const Case cases[] = {
        {FaultyDisk::kFullDisk, kWrite, SQLITE_FULL, 0},
        {FaultyDisk::kWriteError, kWrite, SQLITE_IOERR_WRITE, 0},
        {FaultyDisk::kSyncError, "pragma synchronous = full; insert into t values (2)", SQLITE_IOERR_FSYNC, 0},
        {FaultyDisk::kLockedElsewhere, kRead, SQLITE_BUSY, 0},
        {FaultyDisk::kReadOnlyFiles, kWrite, SQLITE_READONLY, 0},
        {FaultyDisk::kNoPermission, kRead, SQLITE_CANTOPEN, EACCES},
        {FaultyDisk::kReadError, kRead, SQLITE_IOERR, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sql);
        SCOPED_TRACE(test.fault);
        FaultyDisk::fail(test.fault);
        // A higher count afterwards proves that the layer refused something, and that the code did
        // not come from elsewhere.
        const int before = FaultyDisk::refusals();
        const auto [result, error] = run(test.sql);
        EXPECT_EQ(result, test.result) << sqlite3_errstr(result);
        if (test.error != 0) {
            EXPECT_EQ(error, test.error);
        }
        EXPECT_GT(FaultyDisk::refusals(), before);
        FaultyDisk::heal();
        // A new connection must be able to write, so neither the fault nor a lock may outlast
        // `heal`.
        EXPECT_EQ(run(kWrite).first, SQLITE_OK) << "still failing once healed";
    }
}

TEST_F(FaultyDiskTest, AFullDiskOrAReadOnlyFolderMakesNoNewFileButLetsAFileThatIsThereBeRead)
{
    for (const auto& [fault, error] :
         {std::pair{FaultyDisk::kFullDisk, ENOSPC}, {FaultyDisk::kReadOnlyFolder, EACCES}}) {
        SCOPED_TRACE(fault);
        FaultyDisk::fail(fault);
        // One of the names that `remove` clears, so a file made in spite of the fault would not
        // stay behind.
        const std::string other = path + "-journal";
        sqlite3* connection = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2(other.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultyDisk::kName),
            SQLITE_CANTOPEN);
        EXPECT_EQ(sqlite3_system_errno(connection), error);
        sqlite3_close(connection);
        EXPECT_FALSE(std::filesystem::exists(other));
        // The store's log is there while another connection holds it; reads go through.
        EXPECT_EQ(run("select count(*) from t").first, SQLITE_OK);
        FaultyDisk::heal();
    }
}

TEST_F(FaultyDiskTest, AsTheDefaultItServesStoresThatNameNoLayer)
{
    // Named so that it lives to the end of the test; a temporary would be destroyed before the
    // store is opened.
    const FaultyDisk::AsDefault asDefault;
    FaultyDisk::fail(FaultyDisk::kNoPermission);
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_CANTOPEN);
    sqlite3_close(connection);
}

} // namespace
