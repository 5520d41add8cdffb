#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Login.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <atomic>
#include <cerrno>
#include <deque>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

/// One client of the machine attacks the others, one way after another, while an honest player logs in. The attacks
/// run on threads of their own and only write and read their sockets; the server is polled by the honest player's
/// client, as in every wire test.
class WireCrowd : public SandboxWire {
protected:
    static constexpr int64_t kHonest = 1001;

    /// The honest player is the owner's game, as `./run` starts it: the server knows the keys its host keeps.
    void SetUp() override
    {
        SandboxWire::SetUp();
        m_hostFile = storePath.string() + "-host.properties";
        ownerHostKeeps({kHonest});
        setOwnerKeys(server, m_hostFile);
    }

    /// Writes the owner's host file with a key for each of the accounts, as the host keeps them.
    void ownerHostKeeps(std::initializer_list<int64_t> accounts)
    {
        std::ofstream file(m_hostFile);
        file << "#accounts\ndevice=a-device\n";
        for (const int64_t account : accounts)
            file << "key." << account << "=" << keyOf(account) << "\n";
    }

    void TearDown() override
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
        SandboxWire::TearDown();
        std::filesystem::remove(m_hostFile);
    }

    /// Opens game connections as fast as it can, keeping the latest 100 open, and never logs in.
    void churnConnections()
    {
        m_threads.emplace_back([this, port = server.port()] { ::churnConnections(port, m_stop, m_churned); });
        while (m_churned < 500)
            std::this_thread::sleep_for(1ms);
    }

    /// Logs in for new account after new account on one connection, as fast as the server takes the requests, up to
    /// `accounts` of them; counts those that the server accepts.
    void makeAccounts(int accounts)
    {
        m_threads.emplace_back([this, port = server.port(), accounts] {
            const int socket = dialLoopback(port);
            std::string incoming;
            for (int64_t account = 100'000; !m_stop && socket >= 0;) {
                CMSG_LOGIN login;
                login.accountId = account;
                login.accessKey = keyOf(account);
                const Frame frame = login.toFrame();
                if (account < 100'000 + accounts &&
                    ::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                        static_cast<ssize_t>(frame.size()))
                    ++account;
                else
                    std::this_thread::sleep_for(100us);
                char bytes[65536];
                for (ssize_t count; (count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;)
                    incoming.append(bytes, static_cast<size_t>(count));
                while (incoming.size() >= kFrameHeaderSize && incoming.size() >= frameLength(incoming)) {
                    const Frame reply = incoming.substr(0, frameLength(incoming));
                    incoming.erase(0, reply.size());
                    if (frameId(reply) == CMSG_LOGIN_RETURN::kId &&
                        CMSG_LOGIN_RETURN::fromFrame(reply.data()).result == CMSG_LOGIN_RETURN::Result::Accepted)
                        m_accountsMade.fetch_add(1);
                    m_loginsAnswered.fetch_add(1);
                }
            }
            if (socket >= 0)
                close(socket);
        });
    }

    /// Opens web connections that each send a request line and one header, and would send a header line every few
    /// seconds.
    void openSlowWebClients(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int socket = dialLoopback(server.http().port());
            ASSERT_GE(socket, 0);
            const std::string_view start = "GET /products HTTP/1.1\r\nHost: localhost\r\n";
            ::send(socket, start.data(), start.size(), MSG_NOSIGNAL);
            m_webClients.push_back(socket);
        }
    }

    /// The honest player logs in on a connection of his own and the server echoes the game's test.
    void expectTheHonestPlayerServed(const char* during)
    {
        const auto start = std::chrono::steady_clock::now();
        WireClient honest(server);
        ASSERT_TRUE(honest.logIn(kHonest, keyOf(kHonest))) << during;
        CMSG_KEEP_LIVE_TEST test;
        test.clientMillis = 4'242;
        honest.send(test);
        const auto echo = honest.await<CMSG_KEEP_LIVE_TEST>();
        ASSERT_TRUE(echo) << during;
        EXPECT_EQ(echo->clientMillis, 4'242) << during;
        // The time is for the record; the benchmark holds the bound.
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        RecordProperty(std::string("honest login and echo, ms, ") + during, static_cast<int>(took.count()));
    }

    std::atomic<bool> m_stop = false;
    std::atomic<int> m_churned = 0;
    std::atomic<int> m_accountsMade = 0;
    std::atomic<int> m_loginsAnswered = 0;
    std::vector<std::thread> m_threads;
    std::vector<int> m_webClients;
    std::string m_hostFile;

public:
    ~WireCrowd() override
    {
        for (const int socket : m_webClients)
            close(socket);
    }
};

TEST_F(WireCrowd, AnHonestPlayerIsServedWhileOneClientTakesWhatItCan)
{
    logIn(kHonest);
    expectTheHonestPlayerServed("at rest");

    churnConnections();
    for (int attempt = 0; attempt < 10; ++attempt)
        expectTheHonestPlayerServed("while a client churns connections");

    std::vector<std::unique_ptr<WireClient>> own;
    for (int64_t account = 2'001; account <= 2'032; ++account)
        own.push_back(logIn(account));
    expectTheHonestPlayerServed("while 32 of its accounts are in the game");

    makeAccounts(10'000);
    while (m_loginsAnswered < 500)
        own.front()->drain(1);
    expectTheHonestPlayerServed("while it makes accounts as fast as it can");
    EXPECT_LE(m_accountsMade, Server::kAccountsPerMinute) << "within a minute of the server's clock";
    EXPECT_GT(m_accountsMade, 0);

    openSlowWebClients(100);
    expectTheHonestPlayerServed("while a hundred slow web clients are open");
    const auto products = webGet("/products");
    ASSERT_TRUE(products) << "the web services answer meanwhile";
    EXPECT_EQ(products->status, 200);

    for (const auto& client : own)
        EXPECT_FALSE(client->isClosedByServer(1)) << "a player in the game keeps his place";
}

TEST_F(WireCrowd, AClientsAccountsLoggingInAgainAndAgainGiveTheirPlacesToNewerLogins)
{
    constexpr int64_t kPlain = 1'500;
    logIn(kHonest);
    logIn(kPlain);
    std::vector<std::unique_ptr<WireClient>> own;
    for (int64_t account = 2'001; account <= 2'032; ++account)
        own.push_back(logIn(account));
    // Each of its accounts logs in again and again on fresh connections and never enters, each login taking the place
    // under way of the oldest.
    std::deque<std::unique_ptr<WireClient>> tickets;
    int passed = 0;
    for (int round = 0; round < 3; ++round) {
        for (int64_t account = 2'001; account <= 2'032; ++account) {
            auto ticket = connect();
            CMSG_LOGIN login;
            login.accountId = account;
            login.accessKey = keyOf(account);
            ticket->send(login);
            const auto reply = ticket->await<CMSG_LOGIN_RETURN>();
            ASSERT_TRUE(reply) << account;
            passed += reply->result == CMSG_LOGIN_RETURN::Result::Accepted ? 1 : 0;
            tickets.push_back(std::move(ticket));
            if (tickets.size() > static_cast<size_t>(Server::kWaitingPerAddress))
                tickets.pop_front();
        }
    }
    EXPECT_EQ(passed, 3 * 32) << "every newer login passes";

    // A plain player of the same address, not the owner's, logs in too, as does the owner's game.
    WireClient plain(server);
    EXPECT_TRUE(plain.logIn(kPlain, keyOf(kPlain))) << "a plain honest login of the address";
    expectTheHonestPlayerServed("while its accounts' logins are under way");
    for (size_t latest = tickets.size() - Server::kLoginsUnderWayPerAddress + 1; latest < tickets.size(); ++latest)
        EXPECT_FALSE(tickets[latest]->isClosedByServer(1)) << "a login under way keeps its place";
    for (const auto& player : own)
        EXPECT_FALSE(player->isClosedByServer(1)) << "a player in the game keeps his place";
    // An account's new login replaces its own login under way rather than taking another place.
    EXPECT_TRUE(connect()->logIn(2'001, keyOf(2'001)));
}

/// Lets a minute of the server's clock pass, with a keep-alive from each player so that none is dropped.
void letAMinutePass(const std::vector<std::unique_ptr<WireClient>>& players)
{
    engine::Clock::advanceMillis(60'000);
    for (const auto& player : players)
        player->send(CMSG_KEEPLIVE());
}

TEST_F(WireCrowd, TheOwnersAccountsEnterWhenAnotherClientsAccountsFillTheAddress)
{
    ownerHostKeeps({kHonest, 1002});
    std::vector<std::unique_ptr<WireClient>> crowd;
    for (int i = 0; i < Server::kPlayersPerAddress; ++i) {
        if (i > 0 && i % Server::kAccountsPerMinute == 0)
            letAMinutePass(crowd);
        crowd.push_back(logIn(3'001 + i));
    }
    letAMinutePass(crowd);
    EXPECT_FALSE(connect()->logIn(2'999, keyOf(2'999))) << "the address's places are taken";

    const auto owners = logIn(kHonest);
    EXPECT_FALSE(owners->isClosedByServer(1)) << "the owner's account enters all the same";

    // The client uses up the minute's new accounts too; the owner's host makes one more meanwhile.
    const auto maker = connect();
    for (int64_t account = 4'001;; ++account) {
        CMSG_LOGIN login;
        login.accountId = account;
        login.accessKey = keyOf(account);
        maker->send(login);
        const auto reply = maker->await<CMSG_LOGIN_RETURN>();
        ASSERT_TRUE(reply);
        if (reply->result != CMSG_LOGIN_RETURN::Result::Accepted)
            break;
        ASSERT_LT(account, 4'001 + Server::kAccountsPerMinute);
    }
    EXPECT_FALSE(connect()->logIn(2'998, keyOf(2'998))) << "no new account of another client this minute";
    const auto ownersNew = logIn(1002);
    EXPECT_FALSE(ownersNew->isClosedByServer(1));

    for (const auto& player : crowd)
        EXPECT_FALSE(player->isClosedByServer(1)) << "no player in the game lost his place";
}

/// The first frame that each of the game's connections sends, with the reply that shows it was answered.
struct FirstFrame {
    const char* what;
    std::function<Frame()> frame;
    uint16_t answer;
};

TEST_F(WireCrowd, AGameTakenInBeforeItsFirstBytesIsNeverPushedOutByConnectionsThatSendNothing)
{
    logIn(kHonest);
    const std::vector<FirstFrame> firstFrames = {
        {"a login",
         [] {
             CMSG_LOGIN login;
             login.accountId = kHonest;
             login.accessKey = keyOf(kHonest);
             return login.toFrame();
         },
         CMSG_LOGIN_RETURN::kId},
        {"an entry on a connection of its own after the login",
         [this] {
             const auto ticket = connect();
             CMSG_LOGIN login;
             login.accountId = kHonest;
             login.accessKey = keyOf(kHonest);
             ticket->send(login);
             CMSG_ENTER_GAME_REQUEST enter;
             enter.accountId = kHonest;
             if (const auto reply = ticket->await<CMSG_LOGIN_RETURN>())
                 enter.token = reply->token;
             return enter.toFrame();
         },
         CMSG_ENTER_GAME_RETURN::kId},
        {"a reconnect",
         [this] {
             const auto earlier = connect();
             EXPECT_TRUE(earlier->logIn(kHonest, keyOf(kHonest)));
             CMSG_QUICK_LOGIN_REQUEST reconnect;
             reconnect.accountId = kHonest;
             if (const auto ends = earlier->takenOf<CMSG_USERINFO_RETURN>(); !ends.empty())
                 reconnect.reconnectToken = ends.back().reconnectToken;
             return reconnect.toFrame();
         },
         CMSG_USERINFO_RETURN::kId},
    };
    // The game's connection is taken in before its first bytes come: alone and read by a turn, so that it is then the
    // oldest of a full address's connections that wait to enter the game, or at once after a full address's worth
    // of others that send nothing, none of them read yet.
    for (const bool amongSilentOnes : {false, true}) {
        for (const FirstFrame& first : firstFrames) {
            SCOPED_TRACE(std::string(first.what) + (amongSilentOnes ? ", taken in among silent ones" : ", alone"));
            const Frame frame = first.frame();
            server.poll();
            std::vector<std::unique_ptr<WireClient>> silent;
            std::unique_ptr<WireClient> honest;
            if (amongSilentOnes) {
                for (int i = 0; i < Server::kWaitingPerAddress; ++i)
                    silent.push_back(connect());
                honest = connect();
                server.poll();
            } else {
                honest = connect();
                server.poll();
                for (int i = 1; i < Server::kWaitingPerAddress; ++i)
                    silent.push_back(connect());
                server.poll();
            }
            honest->sendBytes(frame);
            // Newcomers that send nothing come before a turn reads it.
            for (int i = 0; i < Server::kWaitingPerAddress + 8; ++i)
                silent.push_back(connect());
            const auto answer = honest->awaitFrame(first.answer);
            EXPECT_TRUE(answer) << "the connection was pushed out";
            EXPECT_GT(std::ranges::count_if(silent, [](const auto& client) { return client->isClosedByServer(1); }), 0)
                << "the silent ones made room";
        }
    }
}

} // namespace
} // namespace sandbox
