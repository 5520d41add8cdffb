/*
 * Checks that the sandbox server writes players' state to an SQLite file and that a later server
 * goes on from it. The KeptProgress tests play through the client and restart or disconnect its
 * server, while the KeptState tests use servers alone, usually one that writes in an inner scope
 * and a second that reads the same file. Damaged files, stored values that do not fit their fields
 * and a foreign table each have their own expected outcome. Accounts that the file does not know
 * get a fresh start, either the sample player's or the tutorial's. One further test covers the
 * ports of servers running side by side.
 */
#include "Engine/core/Log.h"
#include "Sandbox/server/features/Campaign.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Traps.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "app/logic/CGameLogic.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/mail/CMailManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/login.h"

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

using namespace sample;

namespace {

/// A file of this test's own, gone with it.
struct ScratchFile {
    // The process id keeps test programs running side by side apart. Within one process the path
    // is the same each time, so only one of these may exist at once.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kept-" + std::to_string(getpid()) + ".sqlite");

    ~ScratchFile()
    {
        // Besides the database these are SQLite's two side files and the name under which the
        // server puts a damaged file away. A leftover would be met by the next test, which uses
        // the same path. Removing a file that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
            std::filesystem::remove(path.string() + suffix);
    }
};

/// The sandbox server keeps what the player does in a file, and a restarted server goes on from it.
struct KeptProgress : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Comes before entering the city, so the player's state is tied to the file from his first
        // login on.
        ASSERT_TRUE(server.keepStateIn(file.path));
        enterCity();
    }

    /// Upgrades the farm through its dialog and waits the work out.
    void upgradeTheFarm()
    {
        fillStores();
        awaitReplies();
        tapBuilding(kFarmSlot);
        tapMenu(BuildingOpearteType::OPERATE_UPGRADE);
        settle();
        tap("m_pBtnBuildonce");
        awaitReplies();
        // Two hours of game time are more than this upgrade takes.
        advance(2h);
        awaitReplies();
    }

    /// Requests that end in the server's pushes after a login: a new login's, or a quick one's.
    size_t logins() const { return server.count<CMSG_USERINFO_REQUEST>() + server.count<CMSG_QUICK_LOGIN_REQUEST>(); }

    /// Steps until the game has logged in again and taken all that the server sends after a login.
    void awaitReturn(size_t loginsBefore)
    {
        // Both conditions are needed: the request shows that a new login began, and the online
        // flag that the server has the player again. The caller must read logins() before it cuts
        // the connection, or a quick return could already be in the count and the wait would run
        // out.
        ASSERT_TRUE(stepUntil([&] { return logins() > loginsBefore && player().isOnline(); }, 60s));
        awaitReplies();
    }

    // This is the client's view of the farm; the server's own is read from its City state.
    static int farmLevel() { return CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getLevel(); }

    ScratchFile file;
};

} // namespace

TEST_F(KeptProgress, ARestartedServerGoesOnWhereThePlayerStopped)
{
    const int before = farmLevel();
    upgradeTheFarm();
    ASSERT_EQ(farmLevel(), before + 1);
    const int64_t wood = GetMainPlayer()->getValue(AttributeNumber::Wood);
    const int unread = CMailManager::singleton()->getUnreadCount();
    // With no unread mail, the comparison after the restart would say little about messages sent
    // twice.
    ASSERT_GT(unread, 0);

    const size_t loginsBefore = logins();
    server.restart();
    awaitReturn(loginsBefore);
    EXPECT_EQ(farmLevel(), before + 1) << "the server sent the farm as it was";
    EXPECT_EQ(textOf(levelBadge(kFarmSlot)), std::to_string(before + 1));
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Wood), wood);
    // Looks at the restarted server itself, so a level merely remembered by the client is not
    // enough.
    EXPECT_EQ(player().state<sandbox::City>().buildings.at(kFarmSlot).level, before + 1);
    EXPECT_EQ(CMailManager::singleton()->getUnreadCount(), unread) << "the neighbour's greeting came once more";
}

TEST_F(KeptProgress, ASignInBringsNoMessageThatTheGameHasAlready)
{
    const int unread = CMailManager::singleton()->getUnreadCount();
    // Two rounds, so that a message repeated only on a later sign-in shows up as well. The server
    // itself keeps running and just loses its connections.
    for (int time = 0; time < 2; ++time) {
        const size_t before = logins();
        server.dropConnections();
        awaitReturn(before);
    }
    EXPECT_EQ(CMailManager::singleton()->getUnreadCount(), unread);
}

TEST_F(KeptProgress, AKilledServerLosesNoMoreThanTheLastSecond)
{
    upgradeTheFarm();
    const int level = player().state<sandbox::City>().buildings.at(kFarmSlot).level;
    // A second passes and the server gets a turn; after that, everything done before must be in
    // the file.
    advance(1s);
    server.poll();

    // This server has not ended, so what the second one reads was written while it ran.
    sandbox::Server second;
    ASSERT_TRUE(second.keepStateIn(file.path));
    sandbox::Player& kept = second.player(player().accountId());
    EXPECT_EQ(kept.state<sandbox::City>().buildings.at(kFarmSlot).level, level);
    EXPECT_EQ(sandbox::attribute(kept, AttributeNumber::Wood), sandbox::attribute(player(), AttributeNumber::Wood));
    // An account number that the file does not hold must get the level of a newly made City, not
    // that of its neighbour.
    EXPECT_EQ(second.player(player().accountId() + 1).state<sandbox::City>().buildings.at(kFarmSlot).level,
              sandbox::City().buildings.at(kFarmSlot).level)
        << "another account is a new player";
}

TEST(KeptState, ADamagedFileIsMovedAsideWithOneLineAndANewOneBegun)
{
    ScratchFile file;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the server opens the file.
    std::ofstream(file.path) << "this is no database, though it is long enough to look like one at first sight";
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it has to be taken off before the vector goes.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        sandbox::Server server;
        ASSERT_TRUE(server.keepStateIn(file.path));
        // The server ends with the scope right after this, and the gold must be in the file
        // without any waiting.
        sandbox::setAttribute(server.player(7), AttributeNumber::Gold, 123);
    }
    engine::setLogSink({});
    // Exactly one line: the damage is reported, and reported once. The check also guards the index
    // below.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("it is kept as"), std::string::npos) << lines[0];
    EXPECT_TRUE(std::filesystem::exists(file.path.string() + ".damaged"));

    sandbox::Server again;
    ASSERT_TRUE(again.keepStateIn(file.path));
    EXPECT_EQ(sandbox::attribute(again.player(7), AttributeNumber::Gold), 123) << "the new file is kept";
}

TEST(KeptState, AStateLargerThanAFrameIsKeptWhole)
{
    ScratchFile file;
    std::map<int, int> counts;
    // Every seventh id gets a count of 0, for example 7 and 14, so entries with nothing in them
    // must come back too.
    for (int id = 1; id <= 20'000; ++id)
        counts[id] = id % 7;
    {
        sandbox::Server server;
        ASSERT_TRUE(server.keepStateIn(file.path));
        server.player(7).state<sandbox::Bag>().counts = counts;
    }
    sandbox::Server again;
    ASSERT_TRUE(again.keepStateIn(file.path));
    EXPECT_EQ(again.player(7).state<sandbox::Bag>().counts, counts);
}

namespace {

/// A state of the test's own, with a bool that begins true.
struct Flagged {
    // The name is what the store has in its kind column and what the log line calls the state; the
    // number is the version in that line.
    static constexpr sandbox::KeptName kKeptName{"test flagged", 1};
    static constexpr sandbox::NewcomerStart kNewcomerStart{sandbox::Begins::AsTheSample, 1};
    // These defaults are the sample's values, so on = true and count = 7 are what a restarted
    // state must show.
    bool on = true;
    int32_t count = 7;

    // The order here is the order in the stored body: the bool's byte first, then the four bytes
    // of the count.
    void fields(auto& io) { io(on, count); }
};

/// Runs one statement on the store's file, as another program might.
void runOn(const std::filesystem::path& path, const std::string& sql)
{
    // SQLite creates a file that does not exist, which the test with the foreign table relies on.
    // The callers use this while no server of theirs has the file open.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(connection);
}

} // namespace

TEST(KeptState, AStoredBoolThatIsNeitherFalseNorTrueRestartsItsStateFromTheSample)
{
    ScratchFile file;
    {
        sandbox::Server server;
        ASSERT_TRUE(server.keepStateIn(file.path));
        // Both values differ from the defaults, so a state that was kept can be told from one that
        // began again.
        server.player(7).state<Flagged>() = {.on = false, .count = 3};
    }
    // The first byte, 02, is the bool and neither 0 nor 1; the other four hold the count 3, lowest
    // byte first. Only the bool is wrong, so finding 7 and not 3 below shows that the whole state
    // restarts, not just the bad field.
    runOn(file.path, "update states set body = x'0203000000' where kind = 'test flagged'");
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    sandbox::Server again;
    ASSERT_TRUE(again.keepStateIn(file.path));
    const Flagged& read = again.player(7).state<Flagged>();
    // Taken off only after the state was read, so a line logged on opening the file or on reading
    // the state is caught either way.
    engine::setLogSink({});
    EXPECT_TRUE(read.on);
    EXPECT_EQ(read.count, 7);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(
        lines[0].find("account 7's test flagged kept in the store (version 1; this server's is 1) does not hold "
                      "the fields of its version; it is set aside in the store, and starts again from the sample"),
        std::string::npos)
        << lines[0];
}

namespace {

/// A state of the test's own, with a number that begins 2.5.
struct Stocked {
    static constexpr sandbox::KeptName kKeptName{"test stocked", 1};
    static constexpr sandbox::NewcomerStart kNewcomerStart{sandbox::Begins::AsTheSample, 1};
    double stock = 2.5;
    int32_t count = 7;

    void fields(auto& io) { io(stock, count); }
};

} // namespace

TEST(KeptState, AStoredNumberThatIsNoNumberOrEndlessRestartsItsStateFromTheSample)
{
    // Each string is the eight bytes of the double as stored; the count's four bytes are joined to
    // it below.
    for (const char* stock : {"000000000000f87f", "000000000000f07f", "000000000000f0ff"}) {
        // Made anew in every round: its destructor clears the path, and the next round begins
        // without the rows of the last.
        ScratchFile file;
        {
            sandbox::Server server;
            ASSERT_TRUE(server.keepStateIn(file.path));
            server.player(7).state<Stocked>() = {.stock = 9, .count = 3};
        }
        runOn(file.path, std::string("update states set body = x'") + stock + "03000000' where kind = 'test stocked'");
        std::vector<std::string> lines;
        engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        sandbox::Server again;
        ASSERT_TRUE(again.keepStateIn(file.path));
        const Stocked& read = again.player(7).state<Stocked>();
        engine::setLogSink({});
        // 2.5 has an exact binary form, so it can be compared without a tolerance.
        EXPECT_EQ(read.stock, 2.5) << stock;
        EXPECT_EQ(read.count, 7) << stock;
        ASSERT_EQ(lines.size(), 1U) << stock;
        EXPECT_NE(lines[0].find("test stocked kept in the store (version 1; this server's is 1) does not hold the "
                                "fields of its version; it is set aside"),
                  std::string::npos)
            << lines[0];
    }
}

TEST(KeptState, AStatesTableWithOtherColumnsIsLeftAsItWasAndStopsTheStart)
{
    // It may be another program's: the server keeps nothing there, and says so.
    ScratchFile file;
    // The table has the name and some of the columns that the server uses, but owner and note are
    // not among its own.
    runOn(file.path, "create table states (owner integer, kind text, body blob, note text)");
    runOn(file.path, "insert into states values (7, 'City', x'00', 'another program keeps this')");
    std::ifstream read(file.path, std::ios::binary);
    // The file is compared byte by byte, so even a change that leaves the rows alone would be
    // noticed.
    const std::string before{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    sandbox::Server server;
    EXPECT_FALSE(server.keepStateIn(file.path));
    engine::setLogSink({});
    // This failure is told through stateFailure() and not through the log.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(server.stateFailure(), "cannot keep the players' state in " + file.path.string() +
                                         ": it holds a states table with other columns; the file is left as it was");
    std::ifstream again(file.path, std::ios::binary);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not the bytes of two
    // databases.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()) == before)
        << "the file was changed";
    // Unlike a damaged file, a readable one with a foreign table is not moved away.
    EXPECT_FALSE(std::filesystem::exists(file.path.string() + ".damaged"));
}

TEST(SandboxServer, ASecondServerCannotTakeThePortsOfARunningOne)
{
    sandbox::Server first;
    ASSERT_TRUE(first.start());
    sandbox::Server second;
    // The game's port comes first and the web services' second. Zero names no particular port, so
    // only the one under test can clash.
    EXPECT_FALSE(second.start(0, first.http().port())) << "the web services' port";
    sandbox::Server third;
    EXPECT_FALSE(third.start(first.port(), 0)) << "the game's port";
    sandbox::Server elsewhere;
    EXPECT_TRUE(elsewhere.start());
}

// A league's channel is its members' own: a player who joins another league hears none of the sample league's talk,
// and what he said there comes back from a restarted server as it was, under his league's tag.
TEST_F(KeptProgress, ALeaguesChannelKeepsItsOwnMembersTalkAcrossARestart)
{
    // Leaves the sample league first, so that the player is free to join another.
    LeagueDataManager::singleton()->doExit();
    awaitReplies();
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    typeInto("m_pTextField", "Oath");
    tap("m_pBtnSearch");
    awaitReplies();
    tap("m_pBtnJoin");
    awaitReplies();
    // Stops here if the join failed, since the message below would then go to no league or to the
    // wrong one.
    ASSERT_EQ(LeagueDataManager::singleton()->getLeagueId(), 7'004U);
    ChatManager& chat = *ChatManager::singleton();
    ASSERT_TRUE(chat.sendChatMessage(ChatChannel::League, "Hello, Oath!"));
    awaitReplies();
    // Puts tag, sender and words into one string, so a single comparison covers all three. It
    // reads the history anew at each call and serves both before and after the restart.
    const auto heard = [&chat] {
        std::vector<std::string> lines;
        for (const ChatHistory& line : chat.getHistoryByChannel(ChatChannel::League))
            lines.push_back("[" + line.strLeagueName + "] " + line.strName + ": " + line.strContent);
        return lines;
    };
    const std::string own = "[NTH] " + player().state<sandbox::Lord>().name + ": Hello, Oath!";
    // The list must hold this one line and nothing else, which also shows that no talk of the
    // former league is left.
    EXPECT_EQ(heard(), std::vector<std::string>{own});

    const size_t loginsBefore = logins();
    server.restart();
    awaitReturn(loginsBefore);
    // The game forgets what it heard, and hears it all again from the server.
    CGameLogic::singleton()->reloadGame();
    step();
    enterCity();
    awaitReplies();
    // The same single line again: neither lost by the restart nor doubled by the second hearing.
    EXPECT_EQ(heard(), std::vector<std::string>{own});
}

TEST(KeptState, ANewcomerWhomTheTutorialGuidesStartsWhereItsGuidesBeginOnce)
{
    ScratchFile file;
    constexpr int32_t kFirstStage = 10101;
    constexpr int kInfantryCampSlot = 28;
    {
        sandbox::Server server;
        ASSERT_TRUE(server.keepStateIn(file.path));
        // Set before the account is first asked for, because its starting state depends on it.
        server.setGuidingNewcomers(true);
        sandbox::Player& newcomer = server.player(7);
        const sandbox::City& city = newcomer.state<sandbox::City>();
        EXPECT_EQ(city.highestArea, 1) << "the farm's guide finds land to build on";
        EXPECT_EQ(city.buildings.at(kWallSlot).level, 3);
        EXPECT_EQ(city.buildings.at(kInfantryCampSlot).type, BuildingType::WalkTroops);
        EXPECT_TRUE(newcomer.state<sandbox::Campaign>().stars.empty()) << "no stage is won yet";
        EXPECT_TRUE(newcomer.state<sandbox::Traps>().stock.empty()) << "the trap works' guide leads to the first";
        EXPECT_EQ(newcomer.state<sandbox::Traps>().jobCount, 0);
        EXPECT_EQ(newcomer.state<sandbox::Lord>().extras.at(ExtraAttributeNumber::HighestMonsterKilled), 0)
            << "no monster has fallen yet";
        const HeroInfo& aldric = newcomer.state<sandbox::Heroes>().owned.at(kHeroAldric);
        EXPECT_EQ(aldric.skillLevel, 1);
        EXPECT_EQ(aldric.souls[1].soulID, 0);
        // Marks the account with a won stage, which no fresh guided start has, so the next
        // server's answer tells a kept state from a new one.
        newcomer.state<sandbox::Campaign>().stars[kFirstStage] = 3;
    }
    sandbox::Server again;
    ASSERT_TRUE(again.keepStateIn(file.path));
    // Guiding is on again, so account 7 would lose its star if it were taken for a newcomer.
    again.setGuidingNewcomers(true);
    EXPECT_EQ(again.player(7).state<sandbox::Campaign>().stars.at(kFirstStage), 3)
        << "a known account goes on from where it stopped";
    EXPECT_TRUE(again.player(8).state<sandbox::Campaign>().stars.empty()) << "another account is a new one";

    // This server has neither the file nor the guiding, so account 7 is new to it in spite of the
    // same number.
    sandbox::Server unguided;
    EXPECT_EQ(unguided.player(7).state<sandbox::Campaign>().stars, sandbox::Campaign().stars)
        << "without the tutorial a new account is the sample player";
    // The guided start above has 1 here, so the two kinds of start are told apart.
    EXPECT_EQ(unguided.player(7).state<sandbox::City>().highestArea, 0);
    EXPECT_FALSE(unguided.player(7).state<sandbox::Traps>().stock.empty());
}
