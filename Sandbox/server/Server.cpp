#include "Sandbox/server/Server.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"

#include <algorithm>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {
namespace {

/// The record of requests is for tests, which look at the latest ones.
constexpr size_t kRequestsKept = 4096;

} // namespace

Server::Server()
{
    m_installing = true;
    Feature::installAll(*this);
    m_installing = false;
}

void Server::setHandler(uint16_t id, FrameHandler handler)
{
    // Two features that answer one request would leave one of them silently dead.
    if (m_installing && m_handlers.contains(id))
        throw std::logic_error("sandbox server: two features answer request " + std::to_string(id));
    m_handlers[id] = std::move(handler);
}

Server::~Server()
{
    m_http.stop();
    saveState();
    if (m_listener >= 0)
        close(m_listener);
}

bool Server::start(uint16_t port, uint16_t httpPort)
{
    return bindPort(port) && listenAgain() && m_http.start(httpPort);
}

bool Server::bindPort(uint16_t port)
{
    if (m_listener >= 0)
        close(m_listener);
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) != 0 || getsockname(m_listener, generic, &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    return true;
}

void Server::stopListening()
{
    // The port stays bound, so that no other process is given it meanwhile.
    bindPort(m_port);
}

bool Server::listenAgain()
{
    return listen(m_listener, SOMAXCONN) == 0;
}

bool Server::keepStateIn(const std::string& path)
{
    if (!m_store.open(path))
        return false;
    keepIn(&m_store, StateStore::kShared);
    for (auto& [id, player] : m_players)
        player.keepIn(&m_store, id);
    m_lastSave = now();
    return true;
}

void Server::saveState()
{
    if (!m_store.isOpen())
        return;
    m_store.begin();
    save();
    for (auto& [id, player] : m_players)
        player.save();
    m_store.commit();
}

void Server::saveIfDue()
{
    if (m_store.isOpen() && std::exchange(m_lastSave, now()) != now())
        saveState();
}

void Server::restart()
{
    saveState();
    dropConnections();
    m_connections.clear();
    m_players.clear();
    forgetKeptStates();
}

int64_t Server::now()
{
    return engine::Clock::calendarSeconds();
}

void Server::poll()
{
    m_http.exclusively([this] {
        acceptConnections();
        if (std::exchange(m_lastTick, now()) != now() && !m_silent) {
            for (Player* player : playersOnline())
                tick(*player);
        }
        const int64_t nowMillis = engine::Clock::monotonicMillis();
        for (const auto& connection : m_connections) {
            // A turn takes a few frames of each connection, so that one that floods the server delays no other.
            for (int frames = 0; frames < kFramesPerTurn; ++frames) {
                const auto frame = connection->receive();
                if (!frame)
                    break;
                handle(*connection, *frame);
            }
            connection->flush();
            if (const char* why = connection->isOpen() ? connection->overdue(nowMillis) : nullptr) {
                engine::log("sandbox server: dropped a connection, as %s", why);
                connection->close();
            }
        }
        std::erase_if(m_connections, [](const auto& connection) { return !connection->isOpen(); });
        saveIfDue();
    });
}

void Server::acceptConnections()
{
    sockaddr_in peer = {};
    socklen_t size = sizeof peer;
    int socket = -1;
    while ((socket = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC)) >= 0) {
        admit(std::make_unique<Connection>(socket, peer.sin_addr.s_addr));
        size = sizeof peer;
    }
}

void Server::admit(std::unique_ptr<Connection> connection)
{
    const auto ofItsAddress = [&](const auto& other) {
        return other->isOpen() && other->address() == connection->address();
    };
    if (std::ranges::count_if(m_connections, ofItsAddress) >= kConnectionsPerAddress) {
        // Those that their clients have left go first: a poll reads that only after it has accepted.
        for (const auto& other : m_connections) {
            if (ofItsAddress(other) && other->isLeftByClient())
                other->close();
        }
    }
    if (std::ranges::count_if(m_connections, ofItsAddress) >= kConnectionsPerAddress) {
        // Its place is taken from the oldest connection of the address that has not entered the game, so that
        // connections left waiting shut out no one; players in the game are never dropped for it.
        const auto waiting = std::ranges::find_if(
            m_connections, [&](const auto& other) { return ofItsAddress(other) && other->player() == nullptr; });
        if (waiting == m_connections.end()) {
            engine::log("sandbox server: refused a connection, as its address has %d in the game",
                        kConnectionsPerAddress);
            return;
        }
        (*waiting)->close();
    }
    m_connections.push_back(std::move(connection));
}

void Server::handle(Connection& connection, const Frame& frame)
{
    m_received.push_back(frame);
    m_receivedBytes += frame.size();
    while (m_received.size() > kRequestsKept || m_receivedBytes > kRequestBytesKept) {
        m_receivedBytes -= m_received.front().size();
        m_received.pop_front();
    }
    if (m_silent)
        return;

    const uint16_t id = frameId(frame);
    if (const auto found = m_handlers.find(id); found != m_handlers.end()) {
        const auto handler = found->second;
        handler(connection, frame);
    } else if (m_unanswered.insert(id).second) {
        engine::log("sandbox server: no answer to request %u", id);
    }
}

Player& Server::player(int64_t accountId)
{
    const auto [found, made] = m_players.try_emplace(accountId, *this, accountId);
    if (!made)
        return found->second;
    const bool known = m_store.isOpen() && m_store.holdsAnyOf(accountId);
    if (m_store.isOpen())
        found->second.keepIn(&m_store, accountId);
    if (!known) {
        for (const PlayerHandler& start : m_newPlayerStarts)
            start(found->second);
    }
    return found->second;
}

bool Server::hasAccount(int64_t accountId)
{
    // Owner 0 of the store holds the shared states, and is no account.
    return isAccountId(accountId) &&
           (m_players.contains(accountId) || (m_store.isOpen() && m_store.holdsAnyOf(accountId)));
}

Player* Server::knownPlayer(int64_t accountId)
{
    return hasAccount(accountId) ? &player(accountId) : nullptr;
}

std::vector<Player*> Server::playersOnline()
{
    std::vector<Player*> online;
    for (auto& [id, player] : m_players) {
        if (player.isOnline())
            online.push_back(&player);
    }
    return online;
}

void Server::onNewPlayer(PlayerHandler start)
{
    m_newPlayerStarts.push_back(std::move(start));
}

void Server::onLogin(PushOrder order, PlayerHandler push)
{
    m_loginPushes.emplace(order, std::move(push));
}

void Server::pushState(Player& player)
{
    // What finished while the player was away is settled quietly; the pushes then tell the outcome.
    player.quietly([&] { tick(player); });
    for (const auto& [order, push] : m_loginPushes)
        push(player);
}

void Server::onTick(PlayerHandler tick)
{
    m_ticks.push_back(std::move(tick));
}

void Server::tick(Player& player)
{
    for (const PlayerHandler& handler : m_ticks)
        handler(player);
}

void Server::pushFrame(const Frame& frame)
{
    for (Player* player : playersOnline())
        player->sendFrame(frame);
}

void Server::dropConnections()
{
    acceptConnections();
    for (const auto& connection : m_connections)
        connection->close();
}

} // namespace sandbox
