#include "Benchmarks/Bounds.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Login.h"
#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/login.h"
#include "net/messages/player.h"
#include "net/messages/session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sandbox::Frame;

/// The sandbox's own program polls its server at least this often, and at once when work comes.
constexpr auto kPollInterval = 5ms;
/// The honest player: the owner's game, whose key the server is told of as `./run` tells it.
constexpr int64_t kHonest = 1001;
/// How long a client waits for one answer before it takes the step as refused.
constexpr auto kPatience = 5s;
/// How long the crowd may take to get to work before a run is given up.
constexpr auto kCrowdStart = 30s;

/// A key of the host's form, 32 bytes as hex digits: the server binds a new account to no other.
std::string keyOf(int64_t account)
{
    char key[65];
    std::snprintf(key, sizeof key, "%064llx", static_cast<unsigned long long>(account) * 2'654'435'761u);
    return key;
}

/// One client's end of a game connection, used by one thread: it writes frames and waits for frames, as a program
/// written from the message headers alone would.
class Wire {
public:
    /// From 127.0.0.`host`.
    explicit Wire(uint16_t port, uint8_t host = 1) : m_socket(dialLoopback(port, host)) {}
    ~Wire()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    bool isOpen() const { return m_socket >= 0 && !m_closed; }

    /// Writes the whole frame; false once the connection has ended.
    bool send(const Frame& frame)
    {
        for (size_t at = 0; at < frame.size() && isOpen();) {
            const ssize_t sent = ::send(m_socket, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
            if (sent > 0)
                at += static_cast<size_t>(sent);
            else if (sent < 0 && errno != EINTR)
                m_closed = true;
        }
        return isOpen();
    }

    /// Writes what the socket takes now, for a client that never reads; false once the connection has ended.
    bool sendWithoutWaiting(const Frame& frame)
    {
        if (isOpen() && ::send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
            errno != EAGAIN && errno != EINTR)
            m_closed = true;
        return isOpen();
    }

    /// The first frame of the id to come before `deadline`, with every frame before it thrown away.
    std::optional<Frame> await(uint16_t id, Clock::time_point deadline)
    {
        while (true) {
            const bool open = readAvailable();
            while (const auto frame = next()) {
                if (sandbox::frameId(*frame) == id)
                    return frame;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (!open || left <= 0ms)
                return std::nullopt;
            pollfd watched{m_socket, POLLIN, 0};
            ::poll(&watched, 1, static_cast<int>(left.count()));
        }
    }

    /// Throws away what has come; false once the connection has ended.
    bool drain()
    {
        const bool open = readAvailable();
        while (next()) {
        }
        return open;
    }

private:
    bool readAvailable()
    {
        char bytes[65536];
        while (isOpen()) {
            const ssize_t count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count > 0)
                m_incoming.append(bytes, static_cast<size_t>(count));
            else if (count == 0 || (errno != EAGAIN && errno != EINTR))
                m_closed = true;
            else
                break;
        }
        return isOpen();
    }

    std::optional<Frame> next()
    {
        if (m_incoming.size() < sandbox::kFrameHeaderSize || m_incoming.size() < sandbox::frameLength(m_incoming))
            return std::nullopt;
        const size_t length = std::max<size_t>(sandbox::frameLength(m_incoming), sandbox::kFrameHeaderSize);
        Frame frame = m_incoming.substr(0, length);
        m_incoming.erase(0, length);
        return frame;
    }

    int m_socket;
    bool m_closed = false;
    std::string m_incoming;
};

/// The whole login that the game makes: the login's ticket on one connection, the entry into the game on another and
/// the player's state. The connection in the game, or null at the first step that was refused or not answered by
/// `deadline`.
std::unique_ptr<Wire> logIn(uint16_t port, int64_t account, Clock::time_point deadline, uint8_t host = 1)
{
    Wire ticket(port, host);
    CMSG_LOGIN login;
    login.accountId = account;
    login.accessKey = keyOf(account);
    if (!ticket.send(login.toFrame()))
        return nullptr;
    const auto passed = ticket.await(CMSG_LOGIN_RETURN::kId, deadline);
    if (!passed)
        return nullptr;
    const auto reply = CMSG_LOGIN_RETURN::fromFrame(passed->data());
    if (reply.result != CMSG_LOGIN_RETURN::Result::Accepted)
        return nullptr;

    auto game = std::make_unique<Wire>(port, host);
    CMSG_ENTER_GAME_REQUEST enter;
    enter.accountId = account;
    enter.token = reply.token;
    if (!game->send(enter.toFrame()))
        return nullptr;
    const auto entered = game->await(CMSG_ENTER_GAME_RETURN::kId, deadline);
    if (!entered ||
        CMSG_ENTER_GAME_RETURN::fromFrame(entered->data()).result != CMSG_ENTER_GAME_RETURN::Result::Accepted)
        return nullptr;
    CMSG_USERINFO_REQUEST state;
    state.accountId = account;
    if (!game->send(state.toFrame()) || !game->await(CMSG_USERINFO_RETURN::kId, deadline))
        return nullptr;
    return game;
}

/// Whether a GET of the product list on the web port is answered 200 by `deadline`, as the game's store asks.
bool webAnswered(uint16_t webPort, Clock::time_point deadline)
{
    const int socket = dialLoopback(webPort);
    if (socket < 0)
        return false;
    const std::string_view request = "GET /products HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    std::string reply;
    if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        while (reply.find("\r\n") == std::string::npos && Clock::now() < deadline) {
            pollfd watched{socket, POLLIN, 0};
            if (::poll(&watched, 1, 10) <= 0)
                continue;
            const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
            if (count <= 0)
                break;
            reply.append(bytes, static_cast<size_t>(count));
        }
    }
    close(socket);
    return reply.starts_with("HTTP/1.1 200");
}

/// The sandbox server as `./run` starts it, keeping its state in a file and knowing the owner's keys, polled on a
/// thread of its own as the sandbox program polls it; the benchmark's clients reach it only over the wire.
class RunningSandbox {
public:
    RunningSandbox()
    {
        const std::string base =
            (std::filesystem::temp_directory_path() / ("crowd-bench-" + std::to_string(getpid()))).string();
        m_store = base + ".sqlite";
        m_hostFile = base + "-host.properties";
        removeFiles();
        // Without the owner's key the honest player would be one of the crowd, and the run would measure nothing.
        std::ofstream hostFile(m_hostFile);
        hostFile << "key." << kHonest << "=" << keyOf(kHonest) << "\n";
        hostFile.close();
        sandbox::setOwnerKeys(m_server, m_hostFile);
        m_started = !hostFile.fail() && m_server.keepStateIn(m_store) && m_server.start();
        if (m_started) {
            m_poller = std::thread([this] {
                while (!m_stop) {
                    const auto start = Clock::now();
                    m_server.poll();
                    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    m_worstPollMicros = std::max<int64_t>(m_worstPollMicros, static_cast<int64_t>(took * 1000));
                    m_server.awaitWork(std::chrono::microseconds(kPollInterval).count());
                }
            });
        }
    }
    ~RunningSandbox()
    {
        m_stop = true;
        if (m_poller.joinable())
            m_poller.join();
        m_server.dropConnections();
        removeFiles();
    }
    RunningSandbox(const RunningSandbox&) = delete;
    RunningSandbox& operator=(const RunningSandbox&) = delete;

    bool isStarted() const { return m_started; }
    /// The longest that one poll has taken since the last call, in milliseconds.
    double takeWorstPoll() { return static_cast<double>(m_worstPollMicros.exchange(0)) / 1000; }
    uint16_t port() const { return m_server.port(); }
    uint16_t webPort() { return m_server.http().port(); }

private:
    void removeFiles()
    {
        for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
            std::filesystem::remove(m_store + suffix);
        std::filesystem::remove(m_hostFile);
    }

    std::string m_store;
    std::string m_hostFile;
    sandbox::Server m_server;
    bool m_started = false;
    std::atomic<bool> m_stop = false;
    std::atomic<int64_t> m_worstPollMicros = 0;
    std::thread m_poller;
};

/// What one client of the machine does to take what it can, each on a thread of its own until the crowd ends.
enum Attack : int64_t {
    kChurn = 1,
    kInGame = 2,
    kAccounts = 4,
    kSlowWeb = 8,
    kEverything = kChurn | kInGame | kAccounts | kSlowWeb,
    /// Its 32 accounts log in again and again on fresh connections, and never enter.
    kRelogins = 16,
    /// Three threads open connections as fast as they can, each sending a keyless login at once.
    kKeylessLogins = 32,
    /// 256 of its accounts, 16 from each of 16 addresses, each send 32 renames every 50 ms.
    kBusyAccounts = 64,
    /// 200 of its players ask for their state every half second and never read.
    kNeverRead = 128,
    /// It opens web connections as fast as it can and sends nothing on them, keeping the latest 2,000 open.
    kIdleWeb = 256,
    /// Each of the others from 249 addresses, 127.0.0.2 ... .250, in turn.
    kManyAddresses = 512,
    kEverythingFromManyAddresses = kEverything | kRelogins | kKeylessLogins | kManyAddresses,
};

/// The addresses that a crowd from many comes from.
constexpr int kCrowdHosts = 249;

class Crowd {
public:
    Crowd(uint16_t port, uint16_t webPort) : m_port(port), m_webPort(webPort) {}

    /// The address of the crowd's `n`th connection.
    uint8_t hostOf(int64_t n) const { return static_cast<uint8_t>(m_manyAddresses ? 2 + n % kCrowdHosts : 1); }
    ~Crowd()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Starts the attacks and waits until each has got to work by `deadline`: its accounts in the game (before the
    /// rest begin, since they would use up the minute's new accounts), hundreds of connections churned, hundreds of
    /// its logins answered, its slow web clients open. False when one has not.
    bool start(int64_t attacks, Clock::time_point deadline)
    {
        m_manyAddresses = (attacks & kManyAddresses) != 0;
        if (attacks & kBusyAccounts) {
            m_threads.emplace_back(&Crowd::keepBusyAccounts, this);
            if (!awaitUntil(deadline, [this] { return m_busy >= kBusyAccountsInGame; }))
                return false;
        }
        if (attacks & kNeverRead) {
            m_threads.emplace_back(&Crowd::neverRead, this);
            if (!awaitUntil(deadline, [this] { return m_neverReading >= kNeverReaders; }))
                return false;
        }
        if (attacks & kInGame) {
            m_threads.emplace_back(&Crowd::keepAccountsInTheGame, this);
            if (!awaitUntil(deadline, [this] { return m_inGame >= kOwnInGame; }))
                return false;
        }
        if (attacks & kChurn)
            m_threads.emplace_back(&Crowd::churnConnections, this);
        if (attacks & kAccounts)
            m_threads.emplace_back(&Crowd::makeAccounts, this);
        if (attacks & kSlowWeb)
            m_threads.emplace_back(&Crowd::holdSlowWebClients, this);
        if (attacks & kRelogins)
            m_threads.emplace_back(&Crowd::logInAgainAndAgain, this);
        if (attacks & kKeylessLogins) {
            for (int thread = 0; thread < 3; ++thread)
                m_threads.emplace_back(&Crowd::sendKeylessLogins, this);
        }
        if (attacks & kIdleWeb)
            m_threads.emplace_back(&Crowd::openIdleWebConnections, this);
        return awaitUntil(deadline, [this, attacks] {
            return (!(attacks & kChurn) || m_churned >= 500) && (!(attacks & kAccounts) || m_loginsAnswered >= 500) &&
                   (!(attacks & kSlowWeb) || m_slowOpen >= kSlowWebClients) &&
                   (!(attacks & kRelogins) || m_relogins >= 500) && (!(attacks & kKeylessLogins) || m_keyless >= 500) &&
                   (!(attacks & kIdleWeb) || m_idleWeb >= 2'000);
        });
    }

    static constexpr int kOwnInGame = 32;
    static constexpr int kSlowWebClients = 100;
    static constexpr int kAccountsToMake = 10'000;
    static constexpr int kBusyAccountsInGame = 256;
    static constexpr int kNeverReaders = 200;

private:
    template <class Done>
    static bool awaitUntil(Clock::time_point deadline, const Done& done)
    {
        while (!done() && Clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return done();
    }

    /// Opens game connections as fast as it can, keeping the latest 100 open (or 32 of each address), and never logs
    /// in.
    void churnConnections()
    {
        ::churnConnections(m_port, m_stop, m_churned,
                           {.hosts = m_manyAddresses ? kCrowdHosts : 1,
                            .firstBytes = {},
                            .keptOpen = m_manyAddresses ? 32u * kCrowdHosts : 100u});
    }

    /// Opens game connections as fast as it can, each with a keyless login sent at once, keeping the latest 100 open.
    void sendKeylessLogins()
    {
        ::churnConnections(
            m_port, m_stop, m_keyless,
            {.hosts = m_manyAddresses ? kCrowdHosts : 1, .firstBytes = CMSG_LOGIN().toFrame(), .keptOpen = 100});
    }

    /// Its 32 accounts log in again and again, each on a fresh connection that it keeps open and never enters on.
    void logInAgainAndAgain()
    {
        std::deque<std::unique_ptr<Wire>> tickets;
        for (int64_t n = 0; !m_stop; ++n) {
            const int64_t account = 2'001 + n % kOwnInGame;
            auto ticket = std::make_unique<Wire>(m_port, hostOf(n));
            CMSG_LOGIN login;
            login.accountId = account;
            login.accessKey = keyOf(account);
            if (ticket->send(login.toFrame()) && ticket->await(CMSG_LOGIN_RETURN::kId, Clock::now() + kPatience))
                m_relogins.fetch_add(1);
            tickets.push_back(std::move(ticket));
            if (tickets.size() > 2 * kOwnInGame)
                tickets.pop_front();
        }
    }

    /// Keeps 256 accounts in the game, 16 from each of 16 addresses, each sending 32 renames every 50 ms.
    void keepBusyAccounts()
    {
        constexpr int kAddresses = 16;
        std::vector<std::unique_ptr<Wire>> players(kBusyAccountsInGame);
        std::string renames;
        for (int i = 0; i < 32; ++i) {
            CMSG_CHANGE_NAME_REQUEST rename;
            rename.name = "Busy " + std::to_string(i);
            renames += rename.toFrame();
        }
        while (!m_stop) {
            int inGame = 0;
            for (size_t i = 0; i < players.size() && !m_stop; ++i) {
                if (!players[i] || !players[i]->drain()) {
                    players[i] = logIn(m_port, 40'001 + static_cast<int64_t>(i), Clock::now() + kPatience,
                                       static_cast<uint8_t>(2 + i % kAddresses));
                }
                if (players[i] && m_busy >= kBusyAccountsInGame)
                    players[i]->send(renames);
                inGame += players[i] ? 1 : 0;
            }
            m_busy = inGame;
            std::this_thread::sleep_for(50ms);
        }
    }

    /// Keeps 200 players in the game from many addresses, each asking for its whole state every half second and
    /// reading nothing, and logs in again any that the server drops.
    void neverRead()
    {
        std::vector<std::unique_ptr<Wire>> players(kNeverReaders);
        CMSG_USERINFO_REQUEST ask;
        const Frame request = ask.toFrame();
        while (!m_stop) {
            int inGame = 0;
            for (size_t i = 0; i < players.size() && !m_stop; ++i) {
                if (!players[i] || !players[i]->isOpen())
                    players[i] = logIn(m_port, 50'001 + static_cast<int64_t>(i), Clock::now() + kPatience,
                                       static_cast<uint8_t>(2 + i % kCrowdHosts));
                if (players[i] && m_neverReading >= kNeverReaders)
                    players[i]->sendWithoutWaiting(request);
                inGame += players[i] ? 1 : 0;
            }
            m_neverReading = std::max(m_neverReading.load(), inGame);
            std::this_thread::sleep_for(500ms);
        }
    }

    /// Opens web connections as fast as it can from many addresses and sends nothing, keeping the latest 2,000 open.
    void openIdleWebConnections()
    {
        ::churnConnections(m_webPort, m_stop, m_idleWeb, {.hosts = kCrowdHosts, .firstBytes = {}, .keptOpen = 2'000});
    }

    /// Keeps 32 accounts of its own in the game, each sending the game's test every few seconds, and logs in again
    /// any that the server drops.
    void keepAccountsInTheGame()
    {
        std::vector<std::unique_ptr<Wire>> players(kOwnInGame);
        auto lastTest = Clock::now();
        while (!m_stop) {
            int inGame = 0;
            for (size_t i = 0; i < players.size() && !m_stop; ++i) {
                if (!players[i] || !players[i]->drain())
                    players[i] = logIn(m_port, 2'001 + static_cast<int64_t>(i), Clock::now() + kPatience, hostOf(i));
                inGame += players[i] ? 1 : 0;
            }
            m_inGame = inGame;
            if (Clock::now() - lastTest > 10s) {
                lastTest = Clock::now();
                for (const auto& player : players) {
                    if (player)
                        player->send(CMSG_KEEP_LIVE_TEST().toFrame());
                }
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    /// Logs in for new account after new account, as fast as the server takes the requests, up to 10,000 of them,
    /// on one connection and on a new one whenever the server drops it.
    void makeAccounts()
    {
        int socket = -1;
        std::string incoming;
        int64_t dialled = 0;
        for (int64_t account = 100'000; !m_stop;) {
            if (socket < 0) {
                socket = dialLoopback(m_port, hostOf(dialled++));
                incoming.clear();
                continue;
            }
            CMSG_LOGIN login;
            login.accountId = account;
            login.accessKey = keyOf(account);
            const Frame frame = login.toFrame();
            if (account < 100'000 + kAccountsToMake &&
                ::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                    static_cast<ssize_t>(frame.size()))
                ++account;
            else
                std::this_thread::sleep_for(100us);
            char bytes[65536];
            ssize_t count = 0;
            while ((count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0)
                incoming.append(bytes, static_cast<size_t>(count));
            while (incoming.size() >= sandbox::kFrameHeaderSize && incoming.size() >= sandbox::frameLength(incoming)) {
                incoming.erase(0, std::max<size_t>(sandbox::frameLength(incoming), sandbox::kFrameHeaderSize));
                m_loginsAnswered.fetch_add(1);
            }
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
                close(socket);
                socket = -1;
            }
        }
        if (socket >= 0)
            close(socket);
    }

    /// Holds a hundred web connections open, each sending a request's first line and then a header line every two
    /// seconds, and opens another for each that the server cuts.
    void holdSlowWebClients()
    {
        const std::string_view start = "GET /products HTTP/1.1\r\nHost: localhost\r\n";
        const std::string_view header = "X-Slow: 1\r\n";
        std::vector<int> clients(kSlowWebClients, -1);
        auto lastHeader = Clock::now();
        while (!m_stop) {
            const bool headerDue = Clock::now() - lastHeader > 2s;
            if (headerDue)
                lastHeader = Clock::now();
            int open = 0;
            for (int& socket : clients) {
                char byte = 0;
                const ssize_t read = socket >= 0 ? recv(socket, &byte, 1, MSG_DONTWAIT) : 0;
                const bool cut = socket < 0 || read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR) ||
                                 (headerDue && ::send(socket, header.data(), header.size(), MSG_NOSIGNAL) < 0);
                if (cut) {
                    if (socket >= 0)
                        close(socket);
                    socket = dialLoopback(m_webPort, hostOf(m_slowDialled++));
                    if (socket >= 0)
                        ::send(socket, start.data(), start.size(), MSG_NOSIGNAL);
                }
                open += socket >= 0 ? 1 : 0;
            }
            m_slowOpen = open;
            std::this_thread::sleep_for(20ms);
        }
        for (const int socket : clients) {
            if (socket >= 0)
                close(socket);
        }
    }

    uint16_t m_port;
    uint16_t m_webPort;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_churned = 0;
    std::atomic<int> m_inGame = 0;
    std::atomic<int> m_loginsAnswered = 0;
    std::atomic<int> m_slowOpen = 0;
    std::atomic<int> m_relogins = 0;
    std::atomic<int> m_keyless = 0;
    std::atomic<int> m_busy = 0;
    std::atomic<int> m_neverReading = 0;
    std::atomic<int> m_idleWeb = 0;
    bool m_manyAddresses = false;
    int64_t m_slowDialled = 0;
    std::vector<std::thread> m_threads;
};

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The honest player's whole login and then an echo of the game's test, each on a new connection as the game makes
/// them, and while web clients attack, a request of the store's product list, while one client of the machine does
/// what `attacks` says; an iteration's time is the wall-clock time from the login's connection to the last answer.
/// The echo's own time and the web request's are shown apart.
void HonestLoginAndEcho(benchmark::State& state, int64_t attacks)
{
    bench::bound("worst ms", bench::AtMost, 100, bench::Time);
    RunningSandbox sandbox;
    if (!sandbox.isStarted()) {
        state.SkipWithError("the sandbox server did not start, or the owner's key could not be written");
        return;
    }
    // The honest player has played here before: his account's first login is no part of the figure.
    if (!logIn(sandbox.port(), kHonest, Clock::now() + kPatience)) {
        state.SkipWithError("the honest player's first login was refused or not answered");
        return;
    }
    Crowd crowd(sandbox.port(), sandbox.webPort());
    if (!crowd.start(attacks, Clock::now() + kCrowdStart)) {
        state.SkipWithError("the crowd did not get to work");
        return;
    }
    std::vector<double> whole;
    std::vector<double> echoes;
    std::vector<double> webs;
    sandbox.takeWorstPoll();
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto game = logIn(sandbox.port(), kHonest, start + kPatience);
        if (!game) {
            state.SkipWithError("the honest player's login was refused or not answered");
            break;
        }
        const auto echoStart = Clock::now();
        CMSG_KEEP_LIVE_TEST test;
        test.clientMillis = static_cast<int64_t>(whole.size());
        const auto echo =
            game->send(test.toFrame()) ? game->await(CMSG_KEEP_LIVE_TEST::kId, echoStart + kPatience) : std::nullopt;
        if (!echo || CMSG_KEEP_LIVE_TEST::fromFrame(echo->data()).clientMillis != test.clientMillis) {
            state.SkipWithError("the honest player's test was not echoed");
            break;
        }
        echoes.push_back(millisSince(echoStart));
        const auto webStart = Clock::now();
        if ((attacks & (kIdleWeb | kSlowWeb)) && !webAnswered(sandbox.webPort(), Clock::now() + kPatience)) {
            state.SkipWithError("the web services did not answer the honest player");
            break;
        }
        webs.push_back(millisSince(webStart));
        whole.push_back(millisSince(start));
        state.SetIterationTime(whole.back() / 1000);
    }
    std::ranges::sort(whole);
    std::ranges::sort(echoes);
    state.counters["worst ms"] = whole.empty() ? 0 : whole.back();
    state.counters["median ms"] = whole.empty() ? 0 : whole[whole.size() / 2];
    state.counters["worst echo ms"] = echoes.empty() ? 0 : echoes.back();
    if (attacks & (kIdleWeb | kSlowWeb))
        state.counters["worst web ms"] = webs.empty() ? 0 : std::ranges::max(webs);
    state.counters["worst poll ms"] = sandbox.takeWorstPoll();
}

BENCHMARK_CAPTURE(HonestLoginAndEcho, AtRest, 0)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileAClientChurnsConnections, kChurn)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, While32OfItsAccountsAreInTheGame, kInGame)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileItMakesAccountsAtFullSpeed, kAccounts)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileAHundredSlowWebClientsAreOpen, kSlowWeb)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileItDoesAllAtOnce, kEverything)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileItsAccountsLogInAgainAndAgain, kRelogins)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileThreeThreadsSendKeylessLoginsOnFreshConnections, kKeylessLogins)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileItDoesAllFrom249Addresses, kEverythingFromManyAddresses)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, While256OfItsAccountsOn16AddressesRenameAtFullSpeed, kBusyAccounts)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, While200OfItsPlayersNeverRead, kNeverRead)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HonestLoginAndEcho, WhileItOpensIdleWebConnectionsAtFullSpeed, kIdleWeb)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace
