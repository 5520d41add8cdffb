#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Login.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/session.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {
namespace {

/// The turn's rule, held on the server's clock, which stands still in tests but for what a request costs: here each
/// echo test a client sends costs the server a millisecond, unless its tag marks it as cheap, and the server writes
/// down the tags in the order it serves them.
class WireTurns : public SandboxWire {
protected:
    static constexpr int64_t kCostMicros = 1'000;
    static constexpr int64_t kCheap = 10'000;

    void SetUp() override
    {
        SandboxWire::SetUp();
        server.onConnection<CMSG_KEEP_LIVE_TEST>(kOwnAlone, [this](Connection&, const CMSG_KEEP_LIVE_TEST& request) {
            served.push_back(request.clientMillis);
            if (const auto found = atServing.find(served.size()); found != atServing.end())
                found->second();
            if (request.clientMillis < kCheap)
                engine::Clock::advanceMicros(kCostMicros);
        });
    }

    /// Sends `count` requests tagged `first`, `first` + 1, ...
    static void sendTagged(WireClient& client, int64_t first, int count)
    {
        std::string frames;
        for (int i = 0; i < count; ++i) {
            CMSG_KEEP_LIVE_TEST test;
            test.clientMillis = first + i;
            frames += test.toFrame();
        }
        client.sendBytes(frames);
    }

    /// A connection from 127.0.0.`host`, a client of its own, whose first frame (read whatever its client's share,
    /// as a login is) has been taken: what it sends next counts against its client's share.
    std::unique_ptr<WireClient> connectSettled(uint8_t host)
    {
        auto client = connect(host);
        client->send(CMSG_KEEPLIVE());
        client->drain(1);
        return client;
    }

    /// A newcomer that connects with one request already sent, on a socket of its own.
    void dialNewcomer(int64_t tag)
    {
        const int socket = dialLoopback(server.port());
        ASSERT_GE(socket, 0);
        CMSG_KEEP_LIVE_TEST test;
        test.clientMillis = tag;
        const Frame frame = test.toFrame();
        ASSERT_EQ(::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
        newcomers.push_back(socket);
    }

    bool wasServed(int64_t tag) const { return std::ranges::find(served, tag) != served.end(); }

    std::vector<int64_t> served;
    /// What happens as the request of that place in `served` is being served, before its cost.
    std::map<size_t, std::function<void()>> atServing;
    std::vector<int> newcomers;

public:
    ~WireTurns() override
    {
        for (const int socket : newcomers)
            close(socket);
    }
};

TEST_F(WireTurns, ATurnTakesOneRequestOfEachConnectionAtATimeWithinItsShare)
{
    constexpr int kClients = 3;
    constexpr int kPerShare = static_cast<int>(5);
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int c = 0; c < kClients; ++c)
        clients.push_back(connectSettled(static_cast<uint8_t>(2 + c)));
    for (int c = 0; c < kClients; ++c)
        sendTagged(*clients[c], c * 100, 2 * kPerShare + 1);
    for (int turn = 0; turn < 2; ++turn) {
        served.clear();
        server.poll();
        std::vector<int64_t> expected;
        for (int round = 0; round < kPerShare; ++round) {
            for (int c = 0; c < kClients; ++c)
                expected.push_back(c * 100 + turn * kPerShare + round);
        }
        EXPECT_EQ(served, expected) << "turn " << turn;
        EXPECT_EQ(server.lastTurn().framesServed, kClients * kPerShare);
    }
    // What is left waits for the next turn.
    served.clear();
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{2 * kPerShare, 100 + 2 * kPerShare, 200 + 2 * kPerShare}));
}

TEST_F(WireTurns, ACheapFloodIsCutAtTheFramesOfATurn)
{
    const auto flood = connectSettled(2);
    const auto costly = connectSettled(3);
    sendTagged(*flood, kCheap, Server::kFramesPerTurn + 50);
    sendTagged(*costly, 0, 3);
    server.poll();
    EXPECT_EQ(std::ranges::count_if(served, [](int64_t tag) { return tag >= kCheap; }), Server::kFramesPerTurn);
    EXPECT_EQ(std::ranges::count_if(served, [](int64_t tag) { return tag < kCheap; }), 3);
    // The costly client's requests go between the flood's first ones, not after them.
    EXPECT_EQ(served.at(1), 0);
    EXPECT_EQ(served.at(3), 1);
    served.clear();
    server.poll();
    EXPECT_EQ(served.size(), 50u);
}

TEST_F(WireTurns, NewcomersJoinATurnOnlyUntilItHasLastedOneShare)
{
    const auto first = connectSettled(2);
    const auto second = connectSettled(3);
    sendTagged(*first, 0, 10);
    sendTagged(*second, 100, 10);
    // The third request begins when the turn has lasted 2 ms, the seventh when it has lasted 6.
    atServing[3] = [this] { dialNewcomer(kCheap + 1); };
    atServing[7] = [this] { dialNewcomer(kCheap + 2); };
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{0, 100, 1, 101, 2, 102, kCheap + 1, 3, 103, 4, 104}));
    EXPECT_EQ(server.lastTurn().newcomersJoined, 1);
    EXPECT_FALSE(wasServed(kCheap + 2)) << "it came once the turn had lasted one share";
    server.poll();
    EXPECT_TRUE(wasServed(kCheap + 2)) << "and is served in the next turn";
}

TEST_F(WireTurns, NewcomersThatKeepComingCannotKeepATurnFromEnding)
{
    // While the clock stands still only the count ends the turn: three newcomers come at each request of a flood.
    const auto flood = connectSettled(2);
    sendTagged(*flood, kCheap, Server::kFramesPerTurn);
    for (size_t at = 1; at <= Server::kFramesPerTurn; ++at) {
        atServing[at] = [this] {
            for (int i = 0; i < 3; ++i) {
                const int socket = dialLoopback(server.port());
                ASSERT_GE(socket, 0);
                close(socket);
            }
        };
    }
    server.poll();
    EXPECT_EQ(server.lastTurn().framesServed, Server::kFramesPerTurn);
    EXPECT_EQ(server.lastTurn().newcomersJoined, Server::kAcceptsPerTurn);
}

TEST_F(WireTurns, ManyConnectionsOfOneClientShareOneShare)
{
    // One client on four connections of one address, another on one connection of its own address.
    std::vector<std::unique_ptr<WireClient>> many;
    for (int c = 0; c < 4; ++c)
        many.push_back(connectSettled(2));
    const auto other = connectSettled(3);
    for (int c = 0; c < 4; ++c)
        sendTagged(*many[c], c * 100, 10);
    sendTagged(*other, 1'000, 10);
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{0, 1'000, 100, 1'001, 200, 1'002, 300, 1'003, 1, 1'004}))
        << "the turn goes round the clients, and round each client's connections";
    served.clear();
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{101, 1'005, 201, 1'006, 301, 1'007, 2, 1'008, 102, 1'009}));
}

TEST_F(WireTurns, ATurnEndsOnceItHasLastedThreeSharesHoweverManyClientsAreBusy)
{
    // Seven clients of addresses of their own, each with ten requests that cost a millisecond: a turn of 15 ms serves
    // fifteen, and the next begins with the clients that the last one served the longest ago.
    constexpr int kClients = 7;
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int c = 0; c < kClients; ++c)
        clients.push_back(connectSettled(static_cast<uint8_t>(2 + c)));
    for (int c = 0; c < kClients; ++c)
        sendTagged(*clients[c], c * 100, 10);
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{0, 100, 200, 300, 400, 500, 600, 1, 101, 201, 301, 401, 501, 601, 2}));
    served.clear();
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{102, 202, 302, 402, 502, 602, 3, 103, 203, 303, 403, 503, 603, 4, 104}));
}

TEST_F(WireTurns, TheOwnersGameIsAClientApartFromTheRestOfItsAddress)
{
    const std::string hostFile = storePath.string() + "-host.properties";
    std::ofstream(hostFile) << "key.1001=" << keyOf(1001) << "\n";
    setOwnerKeys(server, hostFile);
    const auto owner = logIn(1001);
    const auto neighbour = connectSettled(1);
    const auto stranger = logIn(1002);
    sendTagged(*owner, 0, 10);
    sendTagged(*neighbour, 100, 10);
    sendTagged(*stranger, 200, 10);
    served.clear();
    server.poll();
    EXPECT_EQ(std::ranges::count_if(served, [](int64_t tag) { return tag < 100; }), 5) << "the owner's own share";
    EXPECT_EQ(std::ranges::count_if(served, [](int64_t tag) { return tag >= 100; }), 5)
        << "the rest of the address shares one";
    std::filesystem::remove(hostFile);
}

TEST_F(WireTurns, AWaitForWorkEndsAsANewcomerComesOrAConnectionSendsAndNotForAnIdleOne)
{
    // A minute is far longer than any test takes: a wait that ended only then would fail it by its answer too.
    constexpr int64_t kMinute = 60'000'000;
    constexpr int64_t kMoment = 20'000;
    const auto client = connectSettled(2);
    EXPECT_FALSE(server.awaitWork(kMoment)) << "nothing to do";
    const int socket = dialLoopback(server.port(), 3);
    ASSERT_GE(socket, 0);
    newcomers.push_back(socket);
    EXPECT_TRUE(server.awaitWork(kMinute)) << "a newcomer waits to be taken in";
    server.poll();
    EXPECT_FALSE(server.awaitWork(kMoment)) << "taken in and read, it has sent nothing";
    sendTagged(*client, kCheap, 1);
    EXPECT_TRUE(server.awaitWork(kMinute)) << "a frame has come";
    served.clear();
    server.poll();
    EXPECT_EQ(served, (std::vector<int64_t>{kCheap}));
    // A frame left over from a turn, its client's share spent, is work without new bytes.
    sendTagged(*client, kCheap, Server::kFramesPerTurn + 1);
    server.poll();
    EXPECT_EQ(server.lastTurn().framesServed, Server::kFramesPerTurn);
    EXPECT_TRUE(server.awaitWork(kMinute));
    server.poll();
    EXPECT_FALSE(server.awaitWork(kMoment));
}

TEST_F(WireTurns, OnlyConnectionsThatStayAfterTheTurnThatFirstReadsThemAreWatched)
{
    // More newcomers of one address than its waiting places, each with a request sent: the poll's turn reads them
    // all, and those past the places go at its end, never watched.
    constexpr int kPast = 8;
    for (int i = 0; i < Server::kWaitingPerAddress + kPast; ++i)
        dialNewcomer(kCheap + i);
    server.poll();
    EXPECT_EQ(server.lastTurn().framesServed, Server::kWaitingPerAddress + kPast) << "every one read";
    EXPECT_EQ(server.lastTurn().watched, Server::kWaitingPerAddress);
    server.poll();
    EXPECT_EQ(server.lastTurn().watched, 0) << "each is watched once";
}

} // namespace
} // namespace sandbox
