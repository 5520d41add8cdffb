#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/features/Login.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/item.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <numeric>
#include <poll.h>
#include <regex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

/// The server as a whole among clients of many addresses: every address of 127/8 is this machine's, so each test
/// stands for a crowd of them. The crowd's sockets only connect and write; the server is polled by the test.
class WireServerLimits : public SandboxWire {
protected:
    void SetUp() override
    {
        SandboxWire::SetUp();
        engine::setLogSink([this](std::string_view line) {
            const std::lock_guard lock(m_linesGuard);
            m_lines.emplace_back(line);
        });
    }
    void TearDown() override
    {
        for (const int socket : m_sockets)
            close(socket);
        SandboxWire::TearDown();
        engine::setLogSink({});
    }

    /// A connection from 127.0.0.`host` that the server has not taken in yet, kept until the test ends.
    int dial(uint8_t host, uint16_t port = 0)
    {
        const int socket = dialLoopback(port == 0 ? server.port() : port, host);
        EXPECT_GE(socket, 0) << "from 127.0.0." << static_cast<int>(host);
        m_sockets.push_back(socket);
        return socket;
    }
    static void sendFrame(int socket, const Frame& frame)
    {
        ASSERT_EQ(::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }
    /// Whether the server has closed the socket: its end read, or reset.
    static bool isClosed(int socket)
    {
        char bytes[4096];
        for (;;) {
            const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                return true;
            if (count < 0)
                return false;
        }
    }
    /// How many of the sockets the server has closed, waiting up to a few seconds until at least `least` are: the
    /// server closes those it turns away as they open on a thread of its own.
    static long closedOnceAtLeast(const std::vector<int>& sockets, long least)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        long closed = 0;
        while ((closed = std::ranges::count_if(sockets, isClosed)) < least &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return closed;
    }
    /// Whether the server reset the socket with nothing sent on it before, waiting up to a few seconds for it: no
    /// answer, and no closing handshake.
    static bool isResetUnanswered(int socket)
    {
        pollfd watched{socket, POLLIN, 0};
        if (::poll(&watched, 1, 5'000) <= 0)
            return false;
        char byte = 0;
        errno = 0;
        return recv(socket, &byte, 1, MSG_DONTWAIT) < 0 && errno == ECONNRESET;
    }
    static CMSG_LOGIN loginOf(int64_t account, const std::string& key)
    {
        CMSG_LOGIN login;
        login.accountId = account;
        login.accessKey = key;
        return login;
    }
    static Frame loginFrame(int64_t account, const std::string& key) { return loginOf(account, key).toFrame(); }
    /// Whether what the server has sent on the socket so far begins with a login's answer that let it in.
    static void expectLoginAccepted(int socket)
    {
        std::string incoming;
        char bytes[4096];
        for (ssize_t count; (count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;)
            incoming.append(bytes, static_cast<size_t>(count));
        ASSERT_GE(incoming.size(), kFrameHeaderSize) << "the connection had no answer";
        ASSERT_EQ(frameId(incoming), CMSG_LOGIN_RETURN::kId);
        EXPECT_EQ(CMSG_LOGIN_RETURN::fromFrame(incoming.data()).result, CMSG_LOGIN_RETURN::Result::Accepted);
    }

    /// How many times the log has told of what its lines hold, counting the counts it gave: the server tells what it
    /// counted once a second, a line "what (N times)" for each kind.
    int64_t toldCount(const std::string& what)
    {
        static const std::regex kTimes(R"(\(([0-9]+) times\)$)");
        const std::lock_guard lock(m_linesGuard);
        int64_t count = 0;
        for (const std::string& line : m_lines) {
            std::smatch times;
            if (line.find(what) != std::string::npos)
                count += std::regex_search(line, times, kTimes) ? std::stoll(times[1]) : 1;
        }
        return count;
    }
    /// Lets a second of the server's clock pass, so that the log tells what was counted.
    void letASecondPass()
    {
        engine::Clock::advanceMillis(1'000);
        server.poll();
    }
    size_t linesTelling(const std::string& what)
    {
        const std::lock_guard lock(m_linesGuard);
        return static_cast<size_t>(
            std::ranges::count_if(m_lines, [&](const std::string& line) { return line.find(what) != line.npos; }));
    }

    std::vector<int> m_sockets;
    std::mutex m_linesGuard;
    std::vector<std::string> m_lines;
};

TEST_F(WireServerLimits, ACrowdOfManyAddressesHoldsNoMoreThanTheServersWaitingPlacesSharedOut)
{
    // 60 addresses with 20 connections each that send nothing: under each address's limit, past the server's.
    constexpr int kAddresses = 60;
    constexpr int kEach = 20;
    std::map<int, std::vector<int>> byHost;
    for (int round = 0; round < kEach; ++round) {
        for (int host = 2; host < 2 + kAddresses; ++host)
            byHost[host].push_back(dial(static_cast<uint8_t>(host)));
        server.poll();
    }
    for (int poll = 0; poll < 10; ++poll)
        server.poll();
    size_t open = 0;
    size_t fewest = SIZE_MAX;
    size_t most = 0;
    for (const auto& [host, sockets] : byHost) {
        const auto held = static_cast<size_t>(std::ranges::count_if(sockets, [](int s) { return !isClosed(s); }));
        open += held;
        fewest = std::min(fewest, held);
        most = std::max(most, held);
    }
    EXPECT_LE(open, static_cast<size_t>(Server::kWaitingInAll));
    EXPECT_LE(most - fewest, 2u) << "the room came from the addresses that held the most";
    // A player of an address of his own still gets in, and so does one of loopback's own.
    EXPECT_TRUE(WireClient(server, 200).logIn(1001, keyOf(1001)));
    EXPECT_TRUE(connect()->logIn(1002, keyOf(1002)));
    letASecondPass();
    EXPECT_GT(toldCount("dropped a waiting connection of the address that held the most"), 0);
}

TEST_F(WireServerLimits, AConnectionIsNeverTurnedAwayBeforeItsFirstFrameIsRead)
{
    logIn(1001);
    // Others of the game's own address open connections as fast as they can, each with a keyless login sent at
    // once; the game's login comes among them, before any turn reads it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> crowd;
        for (int i = 0; i < Server::kWaitingPerAddress + 8; ++i) {
            crowd.push_back(dial(1));
            sendFrame(crowd.back(), loginFrame(0, ""));
        }
        const int game = dial(1);
        sendFrame(game, loginFrame(1001, keyOf(1001)));
        for (int i = 0; i < Server::kWaitingPerAddress + 8; ++i) {
            crowd.push_back(dial(1));
            sendFrame(crowd.back(), loginFrame(0, ""));
        }
        WireClient reader(server);
        reader.drain(5);
        // The game's connection was read: its login passed.
        expectLoginAccepted(game);
        const long least = static_cast<long>(crowd.size()) - Server::kWaitingPerAddress;
        EXPECT_GE(closedOnceAtLeast(crowd, least), least) << "the crowd's connections, read and refused, made room";
    }
}

TEST_F(WireServerLimits, AConnectionThatOpensWithAKeylessLoginIsResetUnansweredAndCostsNoTurn)
{
    logIn(1001, keyOf(1001));
    // Logins that name no account and show no key, as a crowd of the game's own address sends them on fresh
    // connections, with the game's own login among them, and logins that lack only one of the two, which are
    // answered.
    const std::vector<Frame> keyless = {loginFrame(0, ""), loginFrame(-5, ""), loginFrame(INT64_MAX, "")};
    std::vector<int> crowd;
    for (int i = 0; i < 30; ++i) {
        crowd.push_back(dial(1));
        sendFrame(crowd.back(), keyless[static_cast<size_t>(i) % keyless.size()]);
    }
    const std::vector<int> answered = {dial(1), dial(1)};
    sendFrame(answered[0], loginFrame(0, keyOf(1001)));
    sendFrame(answered[1], loginFrame(1001, ""));
    // One whose login has not come whole when it is taken in is looked at once a turn reads the rest.
    const int late = dial(1);
    sendFrame(late, keyless[0].substr(0, 3));
    const int game = dial(1);
    sendFrame(game, loginFrame(1001, keyOf(1001)));
    server.poll();
    EXPECT_EQ(server.lastTurn().turnedAwayOpening, static_cast<int>(crowd.size()));
    EXPECT_EQ(server.lastTurn().framesServed, 1 + static_cast<int>(answered.size()))
        << "only the game's login and those that name an account or a key took a turn's work";
    EXPECT_EQ(std::ranges::count_if(crowd, isResetUnanswered), static_cast<long>(crowd.size()));
    for (const int socket : answered) {
        char header[kFrameHeaderSize];
        EXPECT_EQ(recv(socket, header, sizeof header, MSG_DONTWAIT), static_cast<ssize_t>(sizeof header));
        EXPECT_EQ(frameId(std::string_view(header, sizeof header)), CMSG_LOGIN_RETURN::kId);
    }
    WireClient reader(server);
    reader.drain(2);
    expectLoginAccepted(game);

    EXPECT_FALSE(isClosed(late)) << "a frame not yet whole is no reason";
    sendFrame(late, keyless[0].substr(3));
    server.poll();
    EXPECT_EQ(server.lastTurn().turnedAwayOpening, 1);
    EXPECT_EQ(server.lastTurn().framesServed, 0);
    EXPECT_TRUE(isResetUnanswered(late));
    letASecondPass();
    EXPECT_EQ(toldCount("a login that names no account and shows no key"), static_cast<int64_t>(crowd.size()) + 1);
}

TEST_F(WireServerLimits, TheServerTakesItsTableOfDescriptorsWholeAsItStarts)
{
    // Grown as a crowd's connections come, the table would stall every thread of the process at each doubling.
    rlimit limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    std::ifstream status("/proc/self/status");
    std::string line;
    rlim_t size = 0;
    while (std::getline(status, line)) {
        if (line.starts_with("FDSize:"))
            size = std::stoull(line.substr(7));
    }
    EXPECT_GE(size, std::min<rlim_t>(limit.rlim_cur, 1 << 16));
}

TEST_F(WireServerLimits, LoginsUnderWayAreBoundedInTheWholeServerAndGiveTheirPlacesToNewerOnes)
{
    // 20 addresses log 16 accounts each in, each on a connection of its own that never enters.
    constexpr int kAddresses = 20;
    constexpr int kEach = Server::kLoginsUnderWayPerAddress;
    int passed = 0;
    std::vector<std::unique_ptr<WireClient>> tickets;
    for (int host = 2; host < 2 + kAddresses; ++host) {
        for (int i = 0; i < kEach; ++i) {
            WireClient* ticket =
                tickets.emplace_back(std::make_unique<WireClient>(server, static_cast<uint8_t>(host))).get();
            const int64_t account = 10'000 + host * 100 + i;
            ticket->send(loginOf(account, keyOf(account)));
            const auto reply = ticket->await<CMSG_LOGIN_RETURN>();
            ASSERT_TRUE(reply);
            passed += reply->result == CMSG_LOGIN_RETURN::Result::Accepted ? 1 : 0;
        }
    }
    EXPECT_EQ(passed, kAddresses * kEach) << "a newer login always finds a place";
    letASecondPass();
    EXPECT_EQ(toldCount("gave a login's place under way to a newer login of another account"),
              kAddresses * kEach - Server::kLoginsUnderWayInAll);
}

TEST_F(WireServerLimits, NewAccountsOfManyAddressesAreBoundedInTheWholeServerAndSharedOut)
{
    // Ten addresses each try to make what one address may in a minute, one login at a time in turn.
    constexpr int kAddresses = 10;
    std::vector<std::unique_ptr<WireClient>> makers;
    for (int host = 2; host < 2 + kAddresses; ++host)
        makers.push_back(std::make_unique<WireClient>(server, static_cast<uint8_t>(host)));
    std::vector<int> made(kAddresses);
    for (int64_t round = 0; round < Server::kAccountsPerMinute; ++round) {
        for (int maker = 0; maker < kAddresses; ++maker) {
            const int64_t account = 100'000 + maker * 1'000 + round;
            makers[maker]->send(loginOf(account, keyOf(account)));
            const auto reply = makers[maker]->await<CMSG_LOGIN_RETURN>();
            ASSERT_TRUE(reply);
            made[maker] += reply->result == CMSG_LOGIN_RETURN::Result::Accepted ? 1 : 0;
        }
    }
    EXPECT_EQ(std::accumulate(made.begin(), made.end(), 0), Server::kAccountsPerMinuteInAll);
    for (int maker = 0; maker < kAddresses; ++maker)
        EXPECT_EQ(made[maker], Server::kAccountsPerMinuteInAll / kAddresses) << "address " << maker;
    // An account there is already still logs in, and a minute later new ones may be made again.
    EXPECT_TRUE(WireClient(server, 100).logIn(100'000, keyOf(100'000)));
    engine::Clock::advanceMillis(61'000);
    EXPECT_TRUE(WireClient(server, 100).logIn(200'000, keyOf(200'000)));
}

TEST_F(WireServerLimits, PlayersInTheGameOfManyAddressesFillTheWholeServerSharedOutAndItsPlayersAreStillServed)
{
    // 32 addresses each enter accounts one at a time in turn, as many as one address may hold: past half of the
    // whole's places each may take one more only while it holds less than an equal share.
    constexpr int kAddresses = Server::kPlayersInAll / Server::kPlayersPerAddress * 2;
    std::vector<std::vector<std::unique_ptr<WireClient>>> players(kAddresses);
    std::vector<bool> refused(kAddresses);
    int64_t account = 100'000;
    const auto keepEveryoneOn = [&] {
        engine::Clock::advanceMillis(61'000);
        for (const auto& each : players)
            for (const auto& player : each)
                player->send(CMSG_KEEPLIVE());
    };
    // Whether the account made on the client's connection enters the game; its login must pass.
    const auto enter = [&](WireClient& client, int64_t number) {
        client.send(loginOf(number, keyOf(number)));
        const auto ticket = client.await<CMSG_LOGIN_RETURN>();
        EXPECT_TRUE(ticket && ticket->result == CMSG_LOGIN_RETURN::Result::Accepted) << number;
        if (!ticket)
            return false;
        CMSG_ENTER_GAME_REQUEST entry;
        entry.accountId = number;
        entry.token = ticket->token;
        client.send(entry);
        const auto entered = client.await<CMSG_ENTER_GAME_RETURN>();
        client.forget();
        return entered && entered->result == CMSG_ENTER_GAME_RETURN::Result::Accepted;
    };
    // New accounts a minute are shared out too: a minute passes before any address has made its share of them.
    constexpr int kRoundsAMinute = Server::kAccountsPerMinuteInAll / 2 / kAddresses;
    for (int round = 0; round < Server::kPlayersPerAddress; ++round) {
        if (round > 0 && round % kRoundsAMinute == 0)
            keepEveryoneOn();
        for (int host = 0; host < kAddresses; ++host) {
            if (refused[host])
                continue;
            auto client = std::make_unique<WireClient>(server, static_cast<uint8_t>(2 + host));
            if (enter(*client, ++account))
                players[host].push_back(std::move(client));
            else
                refused[host] = true;
        }
    }
    size_t inAll = 0;
    size_t fewest = SIZE_MAX;
    size_t most = 0;
    for (const auto& each : players) {
        inAll += each.size();
        fewest = std::min(fewest, each.size());
        most = std::max(most, each.size());
    }
    EXPECT_EQ(inAll, static_cast<size_t>(Server::kPlayersInAll));
    EXPECT_LE(most - fewest, 1u) << "each address holds an equal share";
    EXPECT_LT(most, static_cast<size_t>(Server::kPlayersPerAddress));
    // Each address's next entry was refused, and the log says why.
    letASecondPass();
    EXPECT_EQ(toldCount("refused an entry into the game, as its address, or the whole server, held the players it "
                        "may"),
              kAddresses);

    // The players in the game are still served, the first as the last.
    for (WireClient* each : {players.front().front().get(), players.back().back().get()}) {
        CMSG_KEEP_LIVE_TEST echo;
        echo.clientMillis = 77;
        each->send(echo);
        const auto echoed = each->await<CMSG_KEEP_LIVE_TEST>();
        ASSERT_TRUE(echoed);
        EXPECT_EQ(echoed->clientMillis, 77);
    }
    // A newcomer of an address of its own is refused while the server is full, and enters once a player has left.
    WireClient newcomer(server, 200);
    EXPECT_FALSE(enter(newcomer, ++account));
    players.front().pop_back();
    server.poll();
    WireClient again(server, 200);
    EXPECT_TRUE(enter(again, account)) << "the place of the player who left";
}

/// A connection from 127.0.0.`host` that reads little at a time, kept until the test ends.
int dialSlowReader(uint16_t port, uint8_t host)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4'096;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (!bindToLoopbackHost(socket, host) ||
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

TEST_F(WireServerLimits, ClientsThatNeverReadAreDroppedOnceWhatAllLeaveUnsentPassesTheServersBound)
{
    // Each test request is answered with 60,000 bytes.
    const Frame large = makeFrame(0xfff1, std::string(60'000, 'x'));
    server.onConnection<CMSG_KEEP_LIVE_TEST>(
        kOwnAlone, [large](Connection& connection, const CMSG_KEEP_LIVE_TEST&) { connection.sendFrame(large); });
    const Frame request = CMSG_KEEP_LIVE_TEST().toFrame();
    const std::string dropped = "dropped a connection, as it left too much unread";
    // What the system's buffers take of a client that never reads is the system's: one client finds how many answers
    // leave a connection's own bound unread.
    const int alone = dialSlowReader(server.port(), 2);
    ASSERT_GE(alone, 0);
    m_sockets.push_back(alone);
    int answers = 0;
    for (; answers < 400 && toldCount(dropped) == 0; ++answers) {
        sendFrame(alone, request);
        server.poll();
        tellTallies(true);
    }
    ASSERT_GT(toldCount(dropped), 0) << "a client that never reads is dropped";
    // 80 clients of 40 addresses each leave 600,000 bytes less than that: each within its own bound, all of them far
    // past the server's.
    std::string requests;
    for (int i = 0; i < answers - 10; ++i)
        requests += request;
    for (int client = 0; client < 80; ++client) {
        const int socket = dialSlowReader(server.port(), static_cast<uint8_t>(3 + client % 40));
        ASSERT_GE(socket, 0);
        m_sockets.push_back(socket);
        sendFrame(socket, requests);
        server.poll();
    }
    for (int poll = 0; poll < 5; ++poll)
        server.poll();
    letASecondPass();
    EXPECT_GT(toldCount(dropped), 1);
    // A player who reads is served meanwhile.
    EXPECT_TRUE(WireClient(server, 100).logIn(1001, keyOf(1001)));
}

TEST_F(WireServerLimits, TheWebPortHoldsBoundedConnectionsAndClosesIdleOnes)
{
    const uint16_t web = server.http().port();
    std::vector<int> idle;
    for (int i = 0; i < HttpService::kMostConnections + 100; ++i)
        idle.push_back(dial(static_cast<uint8_t>(2 + i % 50), web));
    // Past the bound, each newcomer takes the place of one that waits and has sent nothing.
    const auto closed = [&] { return std::ranges::count_if(idle, [](int socket) { return isClosed(socket); }); };
    for (int wait = 0; wait < 200 && closed() < 100; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(closed(), 100);
    EXPECT_LE(closed(), 100 + 10) << "those within the bound wait for a worker";
    // A client of another address is taken in all the same, and answered by a worker kept for requests that have
    // come, while the idle ones hold the rest.
    const auto answer = webGet("/products");
    ASSERT_TRUE(answer) << "the newcomer was turned away";
    EXPECT_EQ(answer->status, 200);
    // The idle ones are closed once their time to send a request has passed, those waiting for a worker too.
    engine::Clock::advanceMillis(2 * HttpService::kRequestMillis);
    for (int wait = 0; wait < 500 && closed() < static_cast<long>(idle.size()); ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(closed(), static_cast<long>(idle.size()));
    letASecondPass();
    EXPECT_GT(toldCount("closed a waiting web connection that had sent nothing, of the address that held the most"), 0);
}

TEST_F(WireServerLimits, AWebRequestIsFoundAmongIdleConnectionsByWhatHasComeNotByALookAtEachThatWaits)
{
    // The web port full of connections that send nothing: most of them wait, the workers that may take up idle ones
    // busy with the rest.
    const uint16_t web = server.http().port();
    for (int i = 0; i < HttpService::kMostConnections; ++i)
        dial(static_cast<uint8_t>(2 + i % 50), web);
    std::this_thread::sleep_for(200ms);
    const uint64_t before = server.http().waitingLookedAt();
    constexpr int kRequests = 20;
    for (int i = 0; i < kRequests; ++i) {
        const auto answer = webGet("/products");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    // A look at each waiting connection for every request would be hundreds a request.
    EXPECT_LE(server.http().waitingLookedAt() - before, 4u * kRequests);
}

TEST_F(WireServerLimits, EveryRefusalAndDropIsToldAsACountOnceASecond)
{
    const auto player = logIn(1001);
    {
        const std::lock_guard lock(m_linesGuard);
        m_lines.clear();
    }
    // An item that the player holds none of, used again and again; connections that never log in, dropped.
    constexpr int kUses = 300;
    CMSG_ITEM_USE use;
    use.itemId = 90'001;
    use.count = 1;
    for (int i = 0; i < kUses; ++i)
        player->send(use);
    for (int i = 0; i < 50; ++i)
        dial(static_cast<uint8_t>(2 + i % 5));
    player->drain(10);
    engine::Clock::advanceMillis(Connection::kLoginMillis + 1'000);
    player->send(CMSG_KEEPLIVE());
    player->drain(5);
    engine::Clock::advanceMillis(1'000);
    player->send(CMSG_KEEPLIVE());
    player->drain(5);
    EXPECT_EQ(toldCount("refused a request of a player in the game, as "), kUses) << "each refusal counted";
    EXPECT_EQ(toldCount("dropped a connection, as it did not enter the game in time"), 50);
    EXPECT_LE(linesTelling("refused a request of a player in the game, as "), 2u) << "a line a second, not a line each";
    EXPECT_LE(linesTelling("dropped a connection, as it did not enter the game in time"), 2u);
}

TEST_F(WireServerLimits, EachWayAnItemUseOrSaleIsRefusedIsToldAsACountUnderItsReason)
{
    const auto player = logIn(1001);
    const auto use = [](int itemId, int count) {
        CMSG_ITEM_USE request;
        request.itemId = itemId;
        request.count = count;
        return request.toFrame();
    };
    const auto sell = [](int itemId, int count) {
        CMSG_ITEM_SELL request;
        request.items = {{itemId, count}};
        return request.toFrame();
    };
    // A food box is used and sold, a recall horn has no price; 90,001 is in no table.
    const struct {
        std::string request;
        const char* why;
    } kRefused[] = {
        {use(sample::kSmallFood, static_cast<int>(kMostItemsPerRequest)), "too few of the items to use"},
        {use(90'001, 1), "an item that cannot be used, or a count out of range"},
        {use(sample::kSmallFood, 0), "an item that cannot be used, or a count out of range"},
        {sell(sample::kSmallFood, 1'000'000), "too few of the items to sell"},
        {sell(sample::kRecallHorn, 1), "an item that cannot be sold"},
    };
    std::map<std::string, int64_t> expected;
    for (const auto& refused : kRefused) {
        for (int i = 0; i < 3; ++i)
            player->sendBytes(refused.request);
        expected[std::string("refused a request of a player in the game, as ") + refused.why] += 3;
    }
    player->drain(10);
    letASecondPass();
    for (const auto& [line, count] : expected)
        EXPECT_EQ(toldCount(line), count) << line;
}

TEST_F(WireServerLimits, AKeyNotOfTheHostsFormBindsNoNewAccount)
{
    for (const std::string& key :
         {std::string("k"), std::string(64, 'g'), keyOf(1001).substr(1), keyOf(1001) + "0", std::string(64, 'A')}) {
        EXPECT_FALSE(connect()->logIn(1001, key)) << key;
        EXPECT_FALSE(server.hasAccount(1001)) << key;
    }
    logIn(1001);
    EXPECT_TRUE(server.hasAccount(1001));
    letASecondPass();
    EXPECT_GT(toldCount("a first login whose key is not of the host's form"), 0);
}

TEST_F(WireServerLimits, WrongKeysOnTheWebAreSlowedAsTheLoginsAre)
{
    const auto owner = logIn(1001);
    const auto upload = [this](const std::string& key) {
        const auto reply = webPostParts(
            "/push.php",
            {{"g_id", "1", ""}, {"signed_key", key, ""}, {"video", R"({"id":1001})", "hero_info_1001_1001.gz"}});
        return reply ? reply->status : -1;
    };
    for (int free = 0; free < kFreeWrongKeys; ++free)
        EXPECT_EQ(upload(keyOf(9'000 + free)), 403) << "a mistyped key is refused at once";
    // The next wrong key's refusal waits for the server's clock; meanwhile every key of the account is turned away
    // unread, the right one too, and the login shares the streak.
    auto waiting = std::async(std::launch::async, [&] { return upload(keyOf(9'100)); });
    EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout) << "answered before its time";
    EXPECT_EQ(upload(keyOf(9'101)), 429);
    EXPECT_EQ(upload(keyOf(1001)), 429);
    engine::Clock::advanceMillis(kFirstKeyWaitMillis);
    EXPECT_EQ(waiting.get(), 403);
    const auto guesser = connect();
    guesser->send(loginOf(1001, keyOf(9'102)));
    EXPECT_FALSE(guesser->await<CMSG_LOGIN_RETURN>(50)) << "the login's refusal waits behind the web's";
    engine::Clock::advanceMillis(kLongestKeyWaitMillis);
    ASSERT_TRUE(guesser->await<CMSG_LOGIN_RETURN>());
    // The right key, once nothing waits, is taken at once and ends the streak.
    engine::Clock::advanceMillis(kLongestKeyWaitMillis);
    owner->send(CMSG_KEEPLIVE());
    EXPECT_EQ(upload(keyOf(1001)), 200);
    EXPECT_EQ(upload(keyOf(9'103)), 403);
}

} // namespace
} // namespace sandbox
