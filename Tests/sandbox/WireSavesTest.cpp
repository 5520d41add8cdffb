#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/game/FaultyDisk.h"
#include "net/messages/league.h"
#include "net/messages/player.h"

#include <array>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <type_traits>

namespace sandbox {
namespace {

/// A kept state that counts how often a save encodes it.
struct Counted {
    static constexpr KeptName kKeptName{"test counted", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int value = 0;
    static inline int encodes = 0;

    void fields(auto& io)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(io)>, StateWriter>)
            ++encodes;
        io(value);
    }
};

/// The store opened again through a file layer that fails on demand, with the server's log lines kept.
class WireSaves : public SandboxWire {
protected:
    void useFaultyDisk()
    {
        FaultyDisk::install();
        m_faulty.emplace();
        ASSERT_TRUE(server.keepStateIn(storePath.string()));
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override
    {
        FaultyDisk::heal();
        engine::setLogSink({});
        SandboxWire::TearDown();
        m_faulty.reset();
    }

    /// Lets the server's clock run, a poll each 100 ms, as ./run's server polls.
    void run(int seconds)
    {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            engine::Clock::advanceMillis(100);
            server.poll();
        }
    }

    /// The rows that the file holds of an owner, read past the faulty layer by another connection.
    int rowsOnDiskOf(int64_t owner) const
    {
        sqlite3* connection = nullptr;
        int rows = -1;
        if (sqlite3_open_v2(storePath.c_str(), &connection, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(connection, "select count(*) from states where owner = ?1", -1, &statement, nullptr);
            sqlite3_bind_int64(statement, 1, owner);
            if (sqlite3_step(statement) == SQLITE_ROW)
                rows = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(connection);
        return rows;
    }

    int linesWith(const std::string& part) const
    {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; }));
    }

    std::vector<std::string> lines;

private:
    std::optional<FaultyDisk::AsDefault> m_faulty;
};

TEST_F(WireSaves, APlayerWhoPlaysWhileSavesFailIsInTheStoreSecondsAfterTheyWorkAgain)
{
    useFaultyDisk();
    const struct {
        FaultyDisk::Fault fault;
        const char* cause;
    } faults[] = {
        {FaultyDisk::kFullDisk, "the disk is full"},
        {FaultyDisk::kWriteError, "a disk I/O error on writing it (Input/output error)"},
        // Each commit is synced before it counts: a disk that takes writes and fails to sync them keeps nothing.
        {FaultyDisk::kSyncError, "a disk I/O error on bringing it to the disk (Input/output error)"},
    };
    int64_t account = 1001;
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(cause);
        lines.clear();
        FaultyDisk::fail(fault);
        // A new account, made while no save works, that plays for a while.
        const auto client = logIn(account);
        for (int minute = 0; minute < 3; ++minute) {
            server.player(account).state<Counted>().value = minute + 1;
            run(20);
        }
        EXPECT_EQ(rowsOnDiskOf(account), 0) << "a state counted as saved in a transaction that failed";
        EXPECT_EQ(linesWith("cannot save the players' states (" + std::string(cause) + ")"), 1)
            << testing::PrintToString(lines);

        FaultyDisk::heal();
        run(3);
        EXPECT_GT(rowsOnDiskOf(account), 0) << "the states were not saved once saves worked again";
        EXPECT_EQ(linesWith("cannot save the players' states"), 1) << "the failure was told again";
        ASSERT_EQ(linesWith("works again"), 1) << testing::PrintToString(lines);
        const std::string told =
            *std::ranges::find_if(lines, [](const std::string& line) { return line.find("works again") != line.npos; });
        const int64_t unsaved = std::stoll(told.substr(told.find("unsaved for ") + 12));
        EXPECT_GE(unsaved, 60) << told;
        EXPECT_LE(unsaved, 65) << told;
        ++account;
    }
    server.restart();
    for (int64_t played = 1001; played < account; ++played)
        EXPECT_EQ(server.player(played).state<Counted>().value, 3) << played;
}

TEST_F(WireSaves, ARestartTriesOnceMoreAndHoldsWhatItCouldNotKeep)
{
    useFaultyDisk();
    logIn(1001);
    server.player(1001).state<Counted>().value = 5;
    FaultyDisk::fail(FaultyDisk::kFullDisk);
    server.player(1001).state<Counted>().value = 6;
    EXPECT_FALSE(server.saveState());
    // Space returns before the stop: its one try keeps everything.
    FaultyDisk::heal();
    server.restart();
    EXPECT_EQ(server.player(1001).state<Counted>().value, 6);
    EXPECT_EQ(linesWith("works again"), 1);

    // A restart whose last save fails too says what the file lacks and holds on to it, where a stop loses it.
    FaultyDisk::fail(FaultyDisk::kFullDisk);
    server.player(1001).state<Counted>().value = 7;
    lines.clear();
    server.restart();
    EXPECT_THAT(lines,
                testing::Contains(testing::AllOf(testing::HasSubstr("the last save failed too (the disk is full); "
                                                                    "held until a save works: "),
                                                 testing::ContainsRegex("account 1001:[a-z ]* test counted"))));
    EXPECT_EQ(server.player(1001).state<Counted>().value, 7);
    EXPECT_FALSE(server.player(1001).isOnline());
    FaultyDisk::heal();
    ASSERT_TRUE(server.saveState());
    server.restart();
    EXPECT_EQ(server.player(1001).state<Counted>().value, 7) << "the held state reached the file once saves worked";
}

TEST_F(WireSaves, TheStopTriesOnceMoreAndSaysWhatItCouldNotKeep)
{
    useFaultyDisk();
    const std::string path = storePath.string() + "-stopping";
    {
        Server stopping;
        ASSERT_TRUE(stopping.keepStateIn(path));
        stopping.player(1001).state<Counted>().value = 5;
        FaultyDisk::fail(FaultyDisk::kFullDisk);
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path + suffix);
    EXPECT_THAT(lines, testing::Contains(
                           testing::AllOf(testing::HasSubstr("the last save failed too (the disk is full); not kept: "),
                                          testing::ContainsRegex("account 1001:[a-z ]* test counted"))));
}

TEST_F(WireSaves, ASaveEncodesOnlyTheStatesHandedOutSinceTheLastOne)
{
    // Accounts that played once and are now away: their states are kept, and nothing touches them.
    for (int64_t account = 1001; account <= 1020; ++account) {
        logIn(account);
        server.player(account).state<Counted>().value = static_cast<int>(account);
    }
    server.saveState();
    Counted::encodes = 0;
    for (int second = 0; second < 5; ++second) {
        engine::Clock::advanceMillis(1'000);
        server.poll();
    }
    server.saveState();
    EXPECT_EQ(Counted::encodes, 0) << "the idle accounts' states were encoded again";

    // One that is handed out is saved again, with what was changed through it.
    server.player(1007).state<Counted>().value = 77;
    server.saveState();
    EXPECT_EQ(Counted::encodes, 1);

    expectProgressSurvivesARestart();
    EXPECT_EQ(server.player(1007).state<Counted>().value, 77);
    EXPECT_EQ(server.player(1008).state<Counted>().value, 1008);
}

TEST_F(WireSaves, AReadThatFailsIsNeverTakenForNothingKept)
{
    useFaultyDisk();
    logIn(1001);
    server.player(1001).state<Counted>().value = 5;
    server.restart();

    // The store's lock is held elsewhere past the busy wait as the state is read: it is held unread, not the sample.
    FaultyDisk::fail(FaultyDisk::kLockedElsewhere);
    EXPECT_EQ(server.player(1001).state<Counted>().value, 0) << "the sample's value while the read fails";
    EXPECT_TRUE(server.player(1001).hasUnread());
    EXPECT_EQ(linesWith("cannot read the account 1001's test counted from the store"), 1)
        << testing::PrintToString(lines);
    server.saveState();
    EXPECT_EQ(linesWith("cannot read the account 1001's"), 1) << "told once until a read works";

    FaultyDisk::heal();
    ASSERT_TRUE(server.saveState());
    EXPECT_EQ(server.player(1001).state<Counted>().value, 5) << "the kept value, read once reads work";
    EXPECT_EQ(linesWith("read the account 1001's states again"), 1);
    server.player(1001).state<Counted>().value += 1;
    server.restart();
    EXPECT_EQ(server.player(1001).state<Counted>().value, 6) << "the sample was saved over the kept value";
}

TEST_F(WireSaves, ALoginWhoseStatesCannotBeReadIsRefusedAndItsKeyKept)
{
    useFaultyDisk();
    constexpr const char* kSecret = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
    setStoreSecret(server, kSecret);
    logIn(1001);
    server.restart();
    // How many refusals the lines with `part` told, each line a count once a second or one refusal.
    const auto told = [this](const std::string& part) {
        int count = 0;
        for (const std::string& line : lines) {
            if (line.find(part) == line.npos)
                continue;
            const size_t times = line.rfind(" (");
            count += line.ends_with(" times)") ? std::atoi(line.c_str() + times + 2) : 1;
        }
        return count;
    };
    constexpr int kTries = 40;
    for (const unsigned fault : {FaultyDisk::kLockedElsewhere, FaultyDisk::kReadError}) {
        SCOPED_TRACE(fault);
        lines.clear();
        FaultyDisk::fail(fault);
        // Neither its own key nor another may pass: one would be taken for a new account's and bound over his own.
        for (int login = 1; login < kTries; ++login)
            EXPECT_FALSE(connect()->logIn(1001, keyOf(1001)));
        EXPECT_FALSE(connect()->logIn(1001, "another key"));
        // The store is asked to tell of a purchase again, as long as the account cannot be read.
        for (int notice = 0; notice < kTries; ++notice) {
            const auto reply = webPost("/store/paid", std::string("account=1001&product=1004&purchase=order-") +
                                                          std::to_string(notice) + "&secret=" + kSecret);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 503);
        }
        // Each refusal is counted, and the counts told once a second, not a line each.
        tellTallies(true);
        const std::string login = "refused a login, as the store cannot read the account's states";
        const std::string notice = "refused a store notice, as the store cannot read the account's states";
        EXPECT_EQ(told(login), kTries) << testing::PrintToString(lines);
        EXPECT_EQ(told(notice), kTries) << testing::PrintToString(lines);
        EXPECT_LE(linesWith(login), 3) << testing::PrintToString(lines);
        EXPECT_LE(linesWith(notice), 3) << testing::PrintToString(lines);
        FaultyDisk::heal();
        server.restart();
    }
    EXPECT_FALSE(connect()->logIn(1001, "another key"));
    EXPECT_TRUE(connect()->logIn(1001, keyOf(1001))) << "his own key, kept";
}

TEST_F(WireSaves, AnAnswerThatSpendsGoldComesOnlyOnceTheSpendingIsCommitted)
{
    useFaultyDisk();
    auto client = logIn(1002);
    setAttribute(server.player(1002), AttributeNumber::Gold, 100'000);
    ASSERT_TRUE(server.saveState());
    client->drain();
    client->forget();
    FaultyDisk::fail(FaultyDisk::kWriteError);
    CMSG_CREATE_LEAGUE create;
    create.name = "Hearth Guard";
    client->send(create);
    EXPECT_FALSE(client->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>(20)) << "answered before its commit";
    EXPECT_TRUE(client->takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>().empty()) << "the gold spent was told before its commit";
    EXPECT_EQ(linesWith("cannot save the players' states (a disk I/O error on writing it (Input/output error))"), 1)
        << testing::PrintToString(lines);

    FaultyDisk::heal();
    run(1);
    EXPECT_TRUE(client->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>()) << "the answer once its commit is done";
    const int64_t left = attribute(server.player(1002), AttributeNumber::Gold);
    EXPECT_LT(left, 100'000);
    server.restart();
    EXPECT_EQ(attribute(server.player(1002), AttributeNumber::Gold), left);
}

TEST_F(WireSaves, APurchaseWhoseCommitFailsIsAnsweredSoAndKeptWhenTheStoreTellsAgain)
{
    useFaultyDisk();
    constexpr const char* kSecret = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
    setStoreSecret(server, kSecret);
    logIn(1001);
    ASSERT_TRUE(server.saveState());
    const int64_t before = attribute(server.player(1001), AttributeNumber::Gold);
    const std::string notice = std::string("account=1001&product=1004&purchase=order-7&secret=") + kSecret;
    for (const unsigned fault : {FaultyDisk::kWriteError, FaultyDisk::kSyncError}) {
        SCOPED_TRACE(fault);
        FaultyDisk::fail(fault);
        const auto reply = webPost("/store/paid", notice);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 503) << "a delivery that is not on the disk was answered as done"
                                      << testing::PrintToString(lines);
        FaultyDisk::heal();
    }
    const auto told = webPost("/store/paid", notice);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 200);
    EXPECT_EQ(told->body, "{\"result\":0}");
    const int64_t paid = attribute(server.player(1001), AttributeNumber::Gold);
    EXPECT_GT(paid, before);
    server.restart();
    EXPECT_EQ(attribute(server.player(1001), AttributeNumber::Gold), paid) << "delivered once, and kept";
}

TEST_F(WireSaves, ADiskThatFailsForASpellLosesNoSaveAnsweredBeforeItAndSaysSo)
{
    useFaultyDisk();
    // Two players who save each second for a minute; 24 s of it the disk answers reads, writes and syncs with EIO.
    const auto clients = std::array{logIn(1001), logIn(1002)};
    std::map<int64_t, int> beforeTheFault;
    for (int second = 1; second <= 60; ++second) {
        if (second == 20) {
            for (const int64_t account : {1001, 1002})
                beforeTheFault[account] = server.player(account).state<Counted>().value;
            ASSERT_EQ(rowsOnDiskOf(1001) > 0 && rowsOnDiskOf(1002) > 0, true) << "nothing was saved before the fault";
            FaultyDisk::fail(FaultyDisk::kReadError | FaultyDisk::kWriteError | FaultyDisk::kSyncError);
        }
        if (second == 44)
            FaultyDisk::heal();
        for (const int64_t account : {1001, 1002})
            server.player(account).state<Counted>().value = second;
        run(1);
    }
    EXPECT_EQ(linesWith("cannot save the players' states (a disk I/O error"), 1) << testing::PrintToString(lines);
    EXPECT_EQ(linesWith("works again"), 1) << testing::PrintToString(lines);
    EXPECT_FALSE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("malformed") != line.npos || line.find("damaged") != line.npos;
    })) << "a failing disk was taken for damage";

    // Stopped and started again over the file: every save answered before the fault is there, and those since.
    server.restart();
    for (const int64_t account : {1001, 1002}) {
        const int kept = server.player(account).state<Counted>().value;
        EXPECT_GE(kept, beforeTheFault[account]) << account;
        EXPECT_EQ(kept, 60) << account << ": the saves after healing";
    }
}

} // namespace
} // namespace sandbox
