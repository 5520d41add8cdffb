#include "Engine/core/Log.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/support/game/FaultyDisk.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using testing::HasSubstr;

/// A folder of this test's own, gone with it, holding a sound store of a few rows, closed as a clean stop leaves it.
struct StoreOpening : testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("opening-" + std::to_string(getpid()));
    std::string path = (folder / "d-server.sqlite").string();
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
        for (int64_t owner = 1; owner <= 50; ++owner)
            store.save(owner, "city", 1, std::string(200, static_cast<char>('a' + owner % 26)));
        store.commit();
        rows = store.everything().value();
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
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static void put(const std::string& file, const std::string& bytes)
    {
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
        StateStore store;
        EXPECT_FALSE(store.open(path, FaultyDisk::kName));
        EXPECT_FALSE(store.isOpen());
        EXPECT_THAT(store.failure(), HasSubstr(path + ": " + test.cause + "; the file is left as it was"));
        EXPECT_THAT(lines, testing::IsEmpty()) << "the start's one line is the caller's";
        EXPECT_EQ(FaultyDisk::bytesOf(path), before);
        EXPECT_EQ(files(), std::set<std::string>{"d-server.sqlite"});

        FaultyDisk::heal();
        ASSERT_TRUE(store.open(path, FaultyDisk::kName)) << store.failure();
        EXPECT_EQ(store.everything(), rows);
        EXPECT_TRUE(store.failure().empty());
    }
}

TEST_F(StoreOpening, AServerOnAFullDiskKeepsNoStateAndSaysWhyInOneLine)
{
    const std::string before = FaultyDisk::bytesOf(path);
    const FaultyDisk::AsDefault asDefault;
    FaultyDisk::fail(FaultyDisk::kFullDisk);
    {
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
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-wal"),
              "this is no database, though it is long enough to look like one at first (its log)");
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-2"),
              "another start, another file that is no database at all, and long as well");
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged-2-wal"),
              "another start, another file that is no database at all, and long as well (its log)");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], HasSubstr(path + " was no database; moved it to " + path + ".damaged and began"));
    EXPECT_THAT(lines[1], HasSubstr("moved it to " + path + ".damaged-2 and began"));
}

TEST_F(StoreOpening, ADamagedStoreWhoseLogCannotGoAsideIsLeftWithItsLogAndNothingOpensOverIt)
{
    // A name with just room for ".damaged" after it: the store could go aside, its log's name there would not fit.
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 20);
    const std::string longPath = (folder / std::string(static_cast<size_t>(longest) - 9, 'd')).string();
    const std::string damage = "this is no database, though it is long enough to look like one at first";
    put(longPath, damage);
    put(longPath + "-wal", "its log");

    StateStore store;
    EXPECT_FALSE(store.open(longPath));
    EXPECT_THAT(store.failure(), HasSubstr("its log " + longPath + "-wal cannot be moved aside"));
    EXPECT_EQ(FaultyDisk::bytesOf(longPath), damage);
    EXPECT_EQ(FaultyDisk::bytesOf(longPath + "-wal"), "its log");
    EXPECT_FALSE(std::filesystem::exists(longPath + ".damaged"));
}

TEST_F(StoreOpening, AStoreThatFailsSQLitesCheckIsMovedAside)
{
    // Scribbles over the middle of the table's pages, past the file's header.
    std::string bytes = FaultyDisk::bytesOf(path);
    ASSERT_GT(bytes.size(), 3 * 4096U);
    for (size_t at = 4096 + 8; at < bytes.size() - 4096; at += 7)
        bytes[at] = '\xff';
    put(path, bytes);

    StateStore store;
    ASSERT_TRUE(store.open(path)) << store.failure();
    EXPECT_TRUE(store.everything().value().empty());
    EXPECT_EQ(FaultyDisk::bytesOf(path + ".damaged"), bytes);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::AnyOf(HasSubstr("failed SQLite's check"), HasSubstr("was damaged")));
}

} // namespace
} // namespace sandbox
