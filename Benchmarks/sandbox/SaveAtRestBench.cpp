#include "Benchmarks/Bounds.h"
#include "Sandbox/server/Server.h"
#include "Tests/support/game/ConnectionChurn.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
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

constexpr int kPlayersInMemory = 50'000;
constexpr int64_t kHonest = 1'001;
constexpr auto kPatience = 5s;

/// One blocking game connection of the honest player, reading frames as a client written from the headers would.
class GameLine {
public:
    explicit GameLine(uint16_t port) : m_socket(dialLoopback(port)) {}
    ~GameLine()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    GameLine(const GameLine&) = delete;
    GameLine& operator=(const GameLine&) = delete;

    bool send(const Frame& frame)
    {
        return m_socket >= 0 &&
               ::send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }

    /// The first frame of the id before the patience runs out, those before it thrown away.
    std::optional<Frame> await(uint16_t id)
    {
        const auto deadline = Clock::now() + kPatience;
        while (m_socket >= 0 && Clock::now() < deadline) {
            while (m_incoming.size() >= sandbox::kFrameHeaderSize &&
                   m_incoming.size() >= sandbox::frameLength(m_incoming)) {
                const size_t length = std::max<size_t>(sandbox::frameLength(m_incoming), sandbox::kFrameHeaderSize);
                Frame frame = m_incoming.substr(0, length);
                m_incoming.erase(0, length);
                if (sandbox::frameId(frame) == id)
                    return frame;
            }
            pollfd watched{m_socket, POLLIN, 0};
            ::poll(&watched, 1, 100);
            char bytes[65536];
            const ssize_t count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count == 0)
                break;
            if (count > 0)
                m_incoming.append(bytes, static_cast<size_t>(count));
        }
        return std::nullopt;
    }

private:
    int m_socket;
    std::string m_incoming;
};

/// The game's login, on its ticket's connection and then on the game's: the connection in the game, or null.
std::unique_ptr<GameLine> logIn(uint16_t port)
{
    GameLine ticket(port);
    CMSG_LOGIN login;
    login.accountId = kHonest;
    // A key of the host's form, 32 bytes as hex digits: the server binds a new account to no other.
    login.accessKey = std::string(64, 'a');
    const auto passed = ticket.send(login.toFrame()) ? ticket.await(CMSG_LOGIN_RETURN::kId) : std::nullopt;
    if (!passed)
        return nullptr;
    const auto reply = CMSG_LOGIN_RETURN::fromFrame(passed->data());
    if (reply.result != CMSG_LOGIN_RETURN::Result::Accepted)
        return nullptr;
    auto game = std::make_unique<GameLine>(port);
    CMSG_ENTER_GAME_REQUEST enter;
    enter.accountId = kHonest;
    enter.token = reply.token;
    CMSG_USERINFO_REQUEST info;
    info.accountId = kHonest;
    if (!game->send(enter.toFrame()) || !game->await(CMSG_ENTER_GAME_RETURN::kId) || !game->send(info.toFrame()) ||
        !game->await(CMSG_USERINFO_RETURN::kId))
        return nullptr;
    return game;
}

/// An honest player's echo of the game's test while the server holds 50,000 players in memory, each with the states
/// that a login's pushes hand out, all saved and at rest: the server's save of each second must cost what changed,
/// not every account it holds. The server is polled on a thread of its own at the sandbox program's pace; the echoes
/// go a few milliseconds apart for some seconds, so that the saves fall among them.
void HonestEchoWith50000PlayersAtRest(benchmark::State& state)
{
    bench::bound("worst echo ms", bench::AtMost, 10, bench::Time);
    // On a file system in memory where there is one: what is held is what the save itself costs, not how long this
    // machine's disk takes to sync a commit.
    const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm")
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    const std::string store = (folder / ("save-at-rest-" + std::to_string(getpid()) + ".sqlite")).string();
    const auto removeStore = [&] {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(store + suffix);
    };
    removeStore();
    {
        sandbox::Server server;
        if (!server.keepStateIn(store) || !server.start()) {
            state.SkipWithError("the sandbox server did not start");
            return;
        }
        for (int64_t account = 100'000; account < 100'000 + kPlayersInMemory; ++account)
            server.player(account);
        if (!server.saveState()) {
            state.SkipWithError("the players could not be saved");
            return;
        }
        std::atomic<bool> stop = false;
        std::thread poller([&] {
            while (!stop) {
                server.poll();
                std::this_thread::sleep_for(5ms);
            }
        });
        const auto game = logIn(server.port());
        std::vector<double> echoes;
        if (!game)
            state.SkipWithError("the honest player's login was refused or not answered");
        // What his login changed (his name among the lords', his castle on the map) is saved in the seconds after
        // it: at rest is once those saves are done.
        std::this_thread::sleep_for(2500ms);
        for (auto _ : state) {
            if (!game)
                break;
            CMSG_KEEP_LIVE_TEST test;
            test.clientMillis = static_cast<int64_t>(echoes.size());
            const auto start = Clock::now();
            const auto echo = game->send(test.toFrame()) ? game->await(CMSG_KEEP_LIVE_TEST::kId) : std::nullopt;
            if (!echo) {
                state.SkipWithError("the honest player's test was not echoed");
                break;
            }
            echoes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            state.SetIterationTime(echoes.back() / 1000);
            std::this_thread::sleep_for(7ms);
        }
        stop = true;
        poller.join();
        server.dropConnections();
        std::ranges::sort(echoes);
        state.counters["worst echo ms"] = echoes.empty() ? 0 : echoes.back();
        state.counters["median echo ms"] = echoes.empty() ? 0 : echoes[echoes.size() / 2];
    }
    removeStore();
}

BENCHMARK(HonestEchoWith50000PlayersAtRest)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace
