#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <thread>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

using WireConnectionLimits = SandboxWire;

constexpr size_t kMegabyte = 1 << 20;
/// How much more memory than at rest an attack may make the server hold.
constexpr size_t kMostGrowth = 200 * kMegabyte;
/// How long a login may take while another client attacks: one served in the same turns as the attack takes a few
/// milliseconds, one that waits for the attacker's turn to end takes seconds.
constexpr auto kLoginBound = 100ms;

/// Writes keep-alives to `socket` as fast as the server takes them, until `stop` is set or for three seconds at
/// most, so that a server that serves the flood alone still ends its turn.
void flood(int socket, const std::atomic<bool>& stop)
{
    std::string batch;
    while (batch.size() < 65'536)
        batch += CMSG_KEEPLIVE().toFrame();
    const auto end = std::chrono::steady_clock::now() + 3s;
    size_t at = 0;
    while (!stop && std::chrono::steady_clock::now() < end) {
        const ssize_t sent = ::send(socket, batch.data() + at, batch.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
            at = (at + static_cast<size_t>(sent)) % batch.size();
        else if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            std::this_thread::sleep_for(100us);
    }
}

TEST_F(WireConnectionLimits, AFloodOfKeepAlivesLoggedInOrNotDelaysNoOtherLogin)
{
    const size_t idle = residentBytes();
    const auto stranger = connect();
    const auto member = logIn(1002);
    auto login = std::chrono::milliseconds::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The flooders only write to their sockets; the server is polled here, by the client that logs in.
        std::atomic<bool> stop = false;
        std::thread strangerFlood(flood, stranger->descriptor(), std::cref(stop));
        std::thread memberFlood(flood, member->descriptor(), std::cref(stop));
        // The flood fills the server's side of both connections before the login begins.
        std::this_thread::sleep_for(20ms);
        login = std::min(login, fastestLogIn(1001, 1));
        stop = true;
        strangerFlood.join();
        memberFlood.join();
    }
    EXPECT_LT(login, kLoginBound);
    EXPECT_LT(residentBytes(), idle + kMostGrowth);
    EXPECT_FALSE(member->isClosedByServer()) << "a client that only sends keep-alives does nothing wrong";
}

TEST_F(WireConnectionLimits, AClientThatNeverReadsIsDroppedAndOthersStillLogIn)
{
    const size_t idle = residentBytes();
    const auto reader = logIn(1002);
    CMSG_USERINFO_REQUEST ask;
    ask.accountId = 1002;
    const Frame request = ask.toFrame();
    std::chrono::milliseconds login{0};
    int sent = 0;
    // The client asks for its whole state again and again and reads none of it; sending polls the server whenever
    // the client's socket is full.
    for (; sent < 40'000 && !reader->hasMetItsEnd(); ++sent) {
        reader->sendBytes(request);
        if (sent % 64 == 0)
            server.poll();
        if (sent == 500)
            login = fastestLogIn(1001);
    }
    EXPECT_TRUE(reader->hasMetItsEnd()) << "after " << sent << " requests of its state";
    EXPECT_LT(login, kLoginBound);
    EXPECT_LT(residentBytes(), idle + kMostGrowth);
    logIn(1002);
}

TEST_F(WireConnectionLimits, ConnectionsThatSendTwoBytesAndStopAreDroppedWhileOthersLogIn)
{
    const size_t idle = residentBytes();
    std::vector<std::unique_ptr<WireClient>> stalled;
    for (int i = 0; i < 300; ++i) {
        stalled.push_back(connect());
        stalled.back()->sendBytes(std::string_view("\x20\x00", 2));
    }
    server.poll();
    const auto login = fastestLogIn(1001);
    const auto player = logIn(1002);
    EXPECT_LT(login, kLoginBound);
    const auto open = std::ranges::count_if(stalled, [](const auto& client) { return !client->isClosedByServer(1); });
    EXPECT_LE(open, Server::kWaitingPerAddress) << "the oldest made room for the logins";

    engine::Clock::advanceMillis(Connection::kFrameMillis - 1'000);
    EXPECT_EQ(std::ranges::count_if(stalled, [](const auto& client) { return !client->isClosedByServer(1); }), open);
    engine::Clock::advanceMillis(2'000);
    for (const auto& client : stalled)
        EXPECT_TRUE(client->isClosedByServer(1)) << "a frame begun and never ended";
    EXPECT_FALSE(player->isClosedByServer());
    EXPECT_LT(residentBytes(), idle + kMostGrowth);
}

TEST_F(WireConnectionLimits, ASilentConnectionIsDroppedWhileTheGamesPaceKeepsOneOpen)
{
    const auto silent = connect();
    const auto player = logIn(1001);
    const auto quiet = logIn(1002);
    // The game sends its test every 15 seconds while it is in the game.
    for (int64_t waited = 0; waited < 2 * Connection::kIdleMillis; waited += 15'000) {
        EXPECT_EQ(silent->isClosedByServer(1), waited > Connection::kLoginMillis) << "after " << waited << " ms";
        EXPECT_EQ(quiet->isClosedByServer(1), waited > Connection::kIdleMillis) << "after " << waited << " ms";
        engine::Clock::advanceMillis(15'000);
        CMSG_KEEP_LIVE_TEST test;
        test.clientMillis = waited;
        player->send(test);
        const auto echo = player->await<CMSG_KEEP_LIVE_TEST>();
        ASSERT_TRUE(echo) << "after " << waited << " ms";
        EXPECT_EQ(echo->clientMillis, waited);
    }
}

/// Lets a minute of the server's clock pass, with a keep-alive from each player so that none is dropped.
void letAMinutePass(const std::vector<std::unique_ptr<WireClient>>& players)
{
    engine::Clock::advanceMillis(60'000);
    for (const auto& player : players)
        player->send(CMSG_KEEPLIVE());
}

TEST_F(WireConnectionLimits, AnAddressHoldsBoundedPlayersAndPlayersKeepTheirPlaces)
{
    std::vector<std::unique_ptr<WireClient>> players;
    for (int i = 0; i < Server::kPlayersPerAddress; ++i) {
        if (i > 0 && i % Server::kAccountsPerMinute == 0)
            letAMinutePass(players);
        players.push_back(logIn(1001 + i));
    }
    letAMinutePass(players);
    // The login of one more passes, but there is no place for him in the game; no player loses his.
    const auto newcomer = connect();
    EXPECT_FALSE(newcomer->logIn(2000, keyOf(2000)));
    for (const auto& player : players)
        EXPECT_FALSE(player->isClosedByServer(1));
    // A player in the game may take his place again on a new connection, as the game does when it reconnects.
    const auto again = logIn(1001);
    EXPECT_TRUE(players.front()->isClosedByServer()) << "his earlier connection";

    players.pop_back();
    server.poll();
    logIn(2000);
}

TEST_F(WireConnectionLimits, AClientMakesBoundedAccountsAMinuteAndOthersStillLogIn)
{
    const auto owner = logIn(1001);
    const auto maker = connect();
    int made = 0;
    for (int64_t account = 5'000; account < 5'000 + 2 * Server::kAccountsPerMinute; ++account) {
        CMSG_LOGIN login;
        login.accountId = account;
        login.accessKey = keyOf(account);
        maker->send(login);
        const auto reply = maker->await<CMSG_LOGIN_RETURN>();
        ASSERT_TRUE(reply);
        made += reply->result == CMSG_LOGIN_RETURN::Result::Accepted ? 1 : 0;
    }
    EXPECT_EQ(made, Server::kAccountsPerMinute - 1) << "the owner's was the first of the minute";
    EXPECT_TRUE(server.hasAccount(5'000));
    EXPECT_FALSE(server.hasAccount(5'000 + Server::kAccountsPerMinute - 1)) << "a refused login makes no account";
    // An account that there is already logs in all the same; a minute later new ones may be made again.
    logIn(1001);
    engine::Clock::advanceMillis(61'000);
    owner->send(CMSG_KEEPLIVE());
    logIn(6'000);
}

TEST_F(WireConnectionLimits, TheRecordOfRequestsStaysWithinItsBytes)
{
    const auto client = connect();
    // No feature answers this id, so that only the record sees the frames.
    const Frame large = makeFrame(0xfff0, std::string(65'000, 'x'));
    for (int i = 0; i < 200; ++i)
        client->sendBytes(large);
    client->drain(20);

    size_t bytes = 0;
    for (const Frame& frame : server.received())
        bytes += frame.size();
    EXPECT_LE(bytes, Server::kRequestBytesKept);
    ASSERT_FALSE(server.received().empty());
    EXPECT_EQ(server.received().back(), large) << "the latest are kept";
}

} // namespace
} // namespace sandbox
