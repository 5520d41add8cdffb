/*
 * Opens the state store under conditions that stop it or after its bytes were spoiled, then
 * compares the files, the failure text and the log with what should be left. A cause outside the
 * file, such as a full disk or a denied permission, must leave the store untouched; a file that is
 * no sound database goes aside under a new name, and an empty store takes its place. Cases that
 * need another user, a mount or a memory limit run in a forked child, which hands its outcome back
 * as text through a pipe.
 */
#include "Engine/core/Log.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/support/game/FaultyDisk.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using testing::HasSubstr;

/// A folder of this test's own, gone with it, holding a sound store of a few rows, closed as a clean stop leaves it.
struct StoreOpening : testing::Test {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the name, so SetUp clears the folder before it fills it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("opening-" + std::to_string(getpid()));
    std::string path = (folder / "d-server.sqlite").string();
    // What the sound store held at the end of SetUp; a store that was left alone must give back
    // exactly this.
    std::map<std::pair<int64_t, std::string>, std::string> rows;
    std::vector<std::string> lines;

    void SetUp() override
    {
        FaultyDisk::install();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StateStore store;
        ASSERT_TRUE(store.open(path));
        store.begin();
        // Fifty values of 200 bytes make 10,000 bytes, which spreads the table over several pages
        // for the test that scribbles on them. Owner 1 gets 'b's, owner 26 'a's, and owner 27 'b's
        // again.
        for (int64_t owner = 1; owner <= 50; ++owner)
            store.save(owner, "city", 1, std::string(200, static_cast<char>('a' + owner % 26)));
        store.commit();
        rows = store.everything().value();
        // Set last, so that opening the store above adds nothing to the lines that tests count.
        // The sink holds this fixture's address and must be taken off before the fixture goes.
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink({});
        FaultyDisk::heal();
        std::filesystem::remove_all(folder);
    }

    /// The names in the folder.
    std::set<std::string> files() const
    {
        // A directory is listed in no fixed order; the sorted set lets tests compare the whole
        // folder at once, so a stray log or moved file shows up too.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static void put(const std::string& file, const std::string& bytes)
    {
        // Replaces the old content, and the unnamed stream closes at the end of the statement, so
        // the bytes are in the file before a store opens it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

TEST_F(StoreOpening, WhatKeepsASoundStoreFromOpeningLeavesItAsItWasAndNamesTheCauseAndTheFile)
{
    const std::string before = FaultyDisk::bytesOf(path);
    const struct {
        unsigned fault;
        const char* cause;
    } cases[] = {
        {FaultyDisk::kFullDisk, "the disk is full"},
        {FaultyDisk::kReadError, "a disk I/O error on reading it (Input/output error)"},
        {FaultyDisk::kLockedElsewhere, "another program holds a lock on it"},
        {FaultyDisk::kReadOnlyFolder, "permission is denied to it or its folder"},
        {FaultyDisk::kReadOnlyFiles, "it may only be read, or its file system"},
        {FaultyDisk::kNoPermission, "permission is denied to it or its folder"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cause);
        FaultyDisk::fail(test.fault);
        // Made anew in each turn, so the store opened after healing is closed again before the
        // next fault is set.
        StateStore store;
        EXPECT_FALSE(store.open(path, FaultyDisk::kName));
        EXPECT_FALSE(store.isOpen());
        EXPECT_THAT(store.failure(), HasSubstr(path + ": " + test.cause + "; the file is left as it was"));
        EXPECT_THAT(lines, testing::IsEmpty()) << "the start's one line is the caller's";
        EXPECT_EQ(FaultyDisk::bytesOf(path), before);
        EXPECT_EQ(files(), std::set<std::string>{"d-server.sqlite"});

        FaultyDisk::heal();
        ASSERT_TRUE(store.open(path, FaultyDisk::kName)) << store.failure();
        // An answer without a value never equals the rows, so this also proves that the read went
        // through.
        EXPECT_EQ(store.everything(), rows);
        EXPECT_TRUE(store.failure().empty());
    }
}

TEST_F(StoreOpening, AServerOnAFullDiskKeepsNoStateAndSaysWhyInOneLine)
{
    const std::string before = FaultyDisk::bytesOf(path);
    // The server is given only a path and cannot be told which disk to use, as the store was
    // above, so the faulty one has to be the default here.
    const FaultyDisk::AsDefault asDefault;
    FaultyDisk::fail(FaultyDisk::kFullDisk);
    {
        // The server is gone before the files are compared, so what it does on its way out must
        // leave them alone too.
        Server server;
        EXPECT_FALSE(server.keepStateIn(path));
        EXPECT_EQ(server.stateFailure(),
                  "cannot keep the players' state in " + path + ": the disk is full; the file is left as it was");
    }
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(FaultyDisk::bytesOf(path), before);
    EXPECT_EQ(files(), std::set<std::string>{"d-server.sqlite"});

    // A second start on the full disk finds the same store, and leaves it too.
    EXPECT_FALSE(Server().keepStateIn(path));
    FaultyDisk::heal();
    StateStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.everything(), rows);
}

TEST_F(StoreOpening, EachDamagedStartMovesTheStoreAndItsLogsToANameOfItsOwn)
{
    // The first turn finds the name ".damaged" free. The second overwrites the store that the
    // first began and finds that name taken, so its files must go to ".damaged-2" without touching
    // the earlier ones.
    for (const std::string damage : {"this is no database, though it is long enough to look like one at first",
                                     "another start, another file that is no database at all, and long as well"}) {
        put(path, damage);
        put(path + "-wal", damage + " (its log)");
        StateStore store;
        ASSERT_TRUE(store.open(path)) << store.failure();
        EXPECT_TRUE(store.everything().value().empty()) << "a new store is begun";
        EXPECT_TRUE(store.save(7, "city", 1, "new"));
    }
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged"),
              "this is no database, though it is long enough to look like one at first");
    // SQLite looks for a log under the database's name with "-wal" after it, so the suffix goes
    // before "-wal" and the log still belongs to the store it came with.
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-wal"),
              "this is no database, though it is long enough to look like one at first (its log)");
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-2"),
              "another start, another file that is no database at all, and long as well");
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-2-wal"),
              "another start, another file that is no database at all, and long as well (its log)");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], HasSubstr(path + " was no database; it is kept as " + path + ".damaged, and a new one"));
    EXPECT_THAT(lines[1], HasSubstr("it is kept as " + path + ".damaged-2, and a new one"));
}

TEST_F(StoreOpening, ADamagedStoreWhoseLogCannotGoAsideIsLeftWithItsLogAndNothingOpensOverIt)
{
    // A name with just room for ".damaged" after it: the store could go aside, its log's name there would not fit.
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf answers -1 when it fails or knows no limit, which would turn the length below into
    // a huge one.
    ASSERT_GT(longest, 20);
    // With a limit of 255 the name has 246 characters: its log takes 250 and the store set aside
    // 254, which both fit, but the log set aside would need 258.
    const std::string longPath = (folder / std::string(static_cast<size_t>(longest) - 9, 'd')).string();
    const std::string damage = "this is no database, though it is long enough to look like one at first";
    put(longPath, damage);
    put(longPath + "-wal", "its log");

    StateStore store;
    EXPECT_FALSE(store.open(longPath));
    EXPECT_THAT(store.failure(), HasSubstr("its log " + longPath + "-wal cannot be moved aside"));
    EXPECT_EQ(FaultyDisk::bytesOf(longPath), damage);
    EXPECT_EQ(FaultyDisk::bytesOf(longPath + "-wal"), "its log");
    // The store and its log move together or not at all; a store moved alone would be parted from
    // changes that only its log holds.
    EXPECT_FALSE(std::filesystem::exists(longPath + ".damaged"));
}

TEST_F(StoreOpening, AStoreThatFailsSQLitesCheckIsMovedAside)
{
    // Scribbles over the middle of the table's pages, past the file's header.
    std::string bytes = FaultyDisk::bytesOf(path);
    ASSERT_GT(bytes.size(), 3 * 4096U);
    // The first 4096 bytes stay whole, so the file still begins as a SQLite database and the
    // damage shows only further in. The file is longer than 12,288 bytes, so the loop spoils more
    // than 580 of them.
    for (size_t at = 4096 + 8; at < bytes.size() - 4096; at += 7)
        bytes[at] = '\xff';
    put(path, bytes);

    StateStore store;
    ASSERT_TRUE(store.open(path)) << store.failure();
    EXPECT_TRUE(store.everything().value().empty());
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged"), bytes);
    ASSERT_EQ(lines.size(), 1U);
    // The damage may be met by the check or by a read before it, so either wording will do.
    EXPECT_THAT(lines[0], testing::AnyOf(HasSubstr("failed SQLite's check"), HasSubstr("was damaged")));
}

/// Runs `work` in a child process, which may give up root or mount what it likes without touching the test's own, and
/// answers what it returned.
std::string inChild(const std::function<std::string()>& work)
{
    int out[2];
    if (pipe(out) != 0)
        return "skip: no pipe";
    // The child works on a copy of the test's memory: lines it logs and expectations that fail
    // there never reach the parent. Only the returned text does, and a child that dies before it
    // writes yields an empty one.
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        const std::string said = work();
        const ssize_t written = write(out[1], said.data(), said.size());
        // Leaves at once, without unwinding into the rest of the test, where TearDown would delete
        // the folder that the parent still uses.
        _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    // While the parent held its own writing end open, the read below would never come to an end.
    close(out[1]);
    std::string said;
    char bytes[4096];
    ssize_t count = 0;
    // Read to the end before waiting: a child whose text overfills the pipe blocks until someone
    // reads, and waiting first would hang both.
    while ((count = read(out[0], bytes, sizeof bytes)) > 0)
        said.append(bytes, static_cast<size_t>(count));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return said;
}

/// Gives up root for a user that may write only what anyone may, as a player's own account would.
bool becomeNobody()
{
    constexpr gid_t kNobody = 65534;
    // Root passes over permission bits, so it has to go before they can be tested. Groups go first
    // and the user last, since without root the groups could no longer be changed. A process that
    // is not root stays as it is and counts as done.
    return getuid() != 0 || (setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
                             setresuid(kNobody, kNobody, kNobody) == 0);
}

TEST_F(StoreOpening, OnARealReadOnlyFileFolderOrFileSystemTheStartStopsNamingWhichBeforeAnyLogIsMade)
{
    const std::string before = FaultyDisk::bytesOf(path);
    const auto open = [&] {
        StateStore store;
        return store.open(path) ? std::string("opened") : store.failure();
    };
    // The file may only be read, in a folder that anyone may write.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    // The owner loses the right to write as well, because a run without root keeps its own user,
    // who owns this file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(inChild([&] { return becomeNobody() ? open() : "skip: cannot give up root"; }),
              "cannot keep the players' state in " + path + ": the file may only be read; the file is left as it was");
    EXPECT_EQ(files(), std::set<std::string>{"d-server.sqlite"}) << "a log was made beside a file that is only read";

    // The folder may only be read; the file may be written.
    std::filesystem::permissions(path, std::filesystem::perms::all);
    // The right to search the folder stays, so the file can still be reached and only making new
    // files beside it is denied.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    EXPECT_THAT(inChild([&] { return becomeNobody() ? open() : "skip: cannot give up root"; }),
                HasSubstr(path + ": its folder may only be read"));
    // Given back so that the parent, if it is not root, can make the mount's folder below and
    // TearDown can empty this one.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    EXPECT_EQ(files(), std::set<std::string>{"d-server.sqlite"});
    EXPECT_EQ(FaultyDisk::bytesOf(path), before);

    // The file system may only be read: a file system in memory of the child's own, mounted again for reading.
    const std::string mounted = (folder / "mounted").string();
    std::filesystem::create_directory(mounted);
    const std::string said = inChild([&]() -> std::string {
        // The order matters: first a mount namespace of the child's own, then its mounts made
        // private so that none spreads back to the system, and only then the new file system.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mounted.c_str(), "tmpfs", 0, nullptr) != 0)
            return "skip: no file system of its own can be mounted here (" + std::string(std::strerror(errno)) + ")";
        // Copied in while the file system can still be written; after the remount below it could
        // not be.
        put(mounted + "/d-server.sqlite", before);
        if (mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return "skip: it cannot be mounted again for reading (" + std::string(std::strerror(errno)) + ")";
        StateStore store;
        return store.open(mounted + "/d-server.sqlite") ? std::string("opened") : store.failure();
    });
    // Comes last because skipping leaves the test, and the file and folder cases above have been
    // checked by then.
    if (said.starts_with("skip: "))
        GTEST_SKIP() << "a read-only file system: " << said;
    EXPECT_THAT(said, HasSubstr("/mounted/d-server.sqlite: its file system may only be read; the file is left"));
}

TEST(ServerStart, UnderAMemoryLimitSaysThatMemoryRanOutAndWhereRatherThanAbort)
{
    // The limit would bind the whole test process for good, so it is set in a child. An abort
    // there would leave the text empty and fail the check below.
    const std::string said = inChild([] {
        // Room for what the process holds and a few of the web service's workers' stacks, not for all of them.
        size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The first number in statm is the size of the address space in pages, which is what
        // RLIMIT_AS limits. With 50,000 pages of 4096 bytes the limit is 204,800,000 + 67,108,864
        // = 271,908,864 bytes.
        const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (64u << 20);
        const rlimit memory{limit, limit};
        if (setrlimit(RLIMIT_AS, &memory) != 0)
            return std::string("skip: no limit");
        HttpService http;
        return http.start(0) ? std::string("started") : http.failure();
    });
    EXPECT_THAT(said, HasSubstr("memory ran out as the web service's workers were started (")) << said;
}

} // namespace
} // namespace sandbox
