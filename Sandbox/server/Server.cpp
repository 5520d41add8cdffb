#include "Sandbox/server/Server.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"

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

void Server::setHandler(uint16_t id, FrameHandler handler, TextProbe probe)
{
    // Two features that answer one request would leave one of them silently dead.
    if (m_installing && m_handlers.contains(id))
        throw std::logic_error("sandbox server: two features answer request " + std::to_string(id));
    m_handlers[id] = std::move(handler);
    if (probe.texts > 0)
        m_textProbes[id] = std::move(probe);
    else
        m_textProbes.erase(id);
}

void Server::refuseText(const Connection& connection, uint16_t id, const std::string& text)
{
    ++m_textsRefused;
    const std::string why = "request " + std::to_string(id) + " holds a text of " + std::to_string(text.size()) +
                            " bytes that is not valid UTF-8, holds a control, a direction override or an invisible "
                            "character, or breaks a line that is one line";
    if (const Player* player = connection.player())
        refuse(*player, why);
    else
        engine::log("sandbox server: refused %s", why.c_str());
}

Server::~Server()
{
    m_http.stop();
    saveBeforeStopping("not kept");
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

void Server::saveLater(Player& player)
{
    if (!std::exchange(player.m_toSave, true))
        m_toSave.push_back(&player);
}

void Server::commitSoon(Player& player)
{
    if (std::ranges::find(m_awaitingCommit, &player) == m_awaitingCommit.end())
        m_awaitingCommit.push_back(&player);
}

bool Server::commitNow()
{
    return saveState();
}

void Server::decideStarts()
{
    for (Player* player : m_toSave) {
        if (!player->m_startsUndecided)
            continue;
        const std::optional<bool> known = m_store.holdsAnyOf(player->accountId());
        if (!known)
            continue;
        player->m_startsUndecided = false;
        if (!*known) {
            for (const PlayerHandler& start : m_newPlayerStarts)
                start(*player);
        }
    }
}

bool Server::saveState()
{
    if (!m_store.isOpen()) {
        for (Player* player : std::exchange(m_awaitingCommit, {}))
            player->committed();
        return true;
    }
    decideStarts();
    // Walked by index: a read that works again may hand out states of players not yet listed.
    bool written = m_store.copyBeforeVersionStep() && m_store.begin() && save();
    for (size_t index = 0; written && index < m_toSave.size(); ++index)
        written = m_toSave[index]->save();
    const bool committed = written && m_store.commit();
    if (!committed)
        m_store.rollback();
    settleSave(committed);
    std::erase_if(m_toSave, [&](Player* player) {
        player->m_toSave = player->settleSave(committed) || player->m_startsUndecided;
        return !player->m_toSave;
    });
    if (committed) {
        for (Player* player : std::exchange(m_awaitingCommit, {}))
            player->committed();
    }

    if (!committed && !m_unsavedSince) {
        m_unsavedSince = now();
        engine::log("sandbox server: cannot save the players' states (%s); they are kept and saved again once it "
                    "works",
                    m_store.failure().c_str());
    } else if (committed && m_unsavedSince) {
        engine::log("sandbox server: saves work again; the states went unsaved for %lld s",
                    static_cast<long long>(now() - *m_unsavedSince));
        m_unsavedSince.reset();
    }
    return committed;
}

bool Server::saveBeforeStopping(const char* fate)
{
    if (saveState())
        return true;
    // Each owner once, with the states it would lose; a crowd of accounts is counted rather than listed.
    constexpr size_t kOwnersNamed = 20;
    std::string lost;
    size_t owners = 0;
    const auto tell = [&](const std::string& owner, StateBag& bag) {
        const auto names = bag.unsaved();
        if (names.empty())
            return;
        if (++owners > kOwnersNamed)
            return;
        lost += lost.empty() ? "" : "; ";
        lost += owner + ":";
        for (const std::string_view name : names)
            lost.append(" ").append(name);
    };
    tell("shared", *this);
    for (Player* player : m_toSave)
        tell("account " + std::to_string(player->accountId()), *player);
    if (owners == 0) {
        engine::log("sandbox server: the last save failed too (%s), with nothing left unsaved",
                    m_store.failure().c_str());
        return false;
    }
    if (owners > kOwnersNamed)
        lost += "; and those of " + std::to_string(owners - kOwnersNamed) + " more accounts";
    engine::log("sandbox server: the last save failed too (%s); %s: %s", m_store.failure().c_str(), fate, lost.c_str());
    return false;
}

void Server::saveIfDue()
{
    if (m_store.isOpen() && std::exchange(m_lastSave, now()) != now())
        saveState();
}

void Server::restart()
{
    const bool saved = saveBeforeStopping("held until a save works");
    dropConnections();
    m_connections.clear();
    m_turnedOut.clear();
    // What the file does not hold yet would be lost with the states: they stay, to be saved once saves work again.
    if (!saved)
        return;
    m_toSave.clear();
    m_awaitingCommit.clear();
    m_players.clear();
    forgetKeptStates();
}

int64_t Server::now()
{
    return engine::Clock::calendarSeconds();
}

int64_t Server::secondsSince(int64_t since)
{
    return std::max<int64_t>(now() - since, 0);
}

void Server::poll()
{
    m_http.exclusively([this] {
        acceptConnections();
        if (std::exchange(m_lastTick, now()) != now() && !m_silent) {
            for (Player* player : playersOnline())
                tick(*player);
        }
        takeTurn();
        const int64_t nowMillis = engine::Clock::monotonicMillis();
        for (const auto& connection : m_connections) {
            connection->flush();
            if (const char* why = connection->isOpen() ? connection->overdue(nowMillis) : nullptr) {
                engine::log("sandbox server: dropped a connection, as %s", why);
                connection->close();
            }
        }
        std::erase_if(m_connections, [](const auto& connection) { return !connection->isOpen(); });
        m_turnedOut.clear();
        // Again after the turn, so that those that left make room for those that come meanwhile.
        acceptConnections();
        // Money that time moved is committed before the player hears of it, as a request's is.
        if (!m_awaitingCommit.empty())
            commitNow();
        saveIfDue();
    });
}

void Server::takeTurn()
{
    struct Share {
        Connection* connection;
        int frames = 0;
        int64_t spentMicros = 0;
    };
    const int64_t start = engine::Clock::monotonicMicros();
    std::vector<Share> serving;
    serving.reserve(m_connections.size());
    for (const auto& connection : m_connections)
        serving.push_back({connection.get()});
    m_lastTurn = {};
    // The turn goes round the connections taking one frame of each at a time, so that a client's next request waits
    // behind at most one request of each other client, however many they have sent. Each connection's frames stop
    // once they are kFramesPerTurn or have taken kTurnShareMicros: a client that floods the server or asks for what
    // costs much delays no other, and what it sent further waits for the next turn.
    while (!serving.empty()) {
        std::erase_if(serving, [&](Share& share) {
            if (share.frames >= kFramesPerTurn || share.spentMicros >= kTurnShareMicros || !share.connection->isOpen())
                return true;
            const int64_t taking = engine::Clock::monotonicMicros();
            const auto frame = share.connection->receive();
            if (frame) {
                handle(*share.connection, *frame);
                ++m_lastTurn.framesServed;
            }
            share.spentMicros += engine::Clock::monotonicMicros() - taking;
            ++share.frames;
            return !frame;
        });
        // While others still have frames, those that come meanwhile join the turn, until it has lasted one
        // connection's share: the game enters on a new connection as soon as its login has passed, and is then
        // served in the same turn rather than after it, while newcomers that keep coming cannot keep it from ending.
        // They are counted too, as the server's clock stands still in tests.
        const int64_t lasted = engine::Clock::monotonicMicros() - start;
        if (!serving.empty() && lasted < kTurnShareMicros && m_lastTurn.newcomersJoined < kAcceptsPerTurn) {
            for (Connection* newcomer :
                 acceptConnections(kAcceptsPerTurn - m_lastTurn.newcomersJoined, start + kTurnShareMicros)) {
                serving.push_back({newcomer});
                ++m_lastTurn.newcomersJoined;
            }
        }
    }
}

std::vector<Connection*> Server::acceptConnections(int most, int64_t untilMicros)
{
    std::vector<Connection*> taken;
    sockaddr_in peer = {};
    socklen_t size = sizeof peer;
    int socket = -1;
    // A client that connects as fast as the server takes connections in ends no turn; the rest wait for the next.
    for (int accepted = 0; accepted < most && engine::Clock::monotonicMicros() < untilMicros &&
                           (socket = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC)) >= 0;
         ++accepted) {
        if (Connection* connection = admit(std::make_unique<Connection>(socket, peer.sin_addr.s_addr)))
            taken.push_back(connection);
        size = sizeof peer;
    }
    // Told once a second at most, with counts, however fast a client opens connections.
    if ((m_turnedAway.refused > 0 || m_turnedAway.dropped > 0) && m_turnedAway.toldAt != now()) {
        engine::log("sandbox server: dropped %d connections that had no login under way and refused %d new ones, as "
                    "their address had %d waiting to enter the game",
                    m_turnedAway.dropped, m_turnedAway.refused, kWaitingPerAddress);
        m_turnedAway = {0, 0, now()};
    }
    return taken;
}

Connection* Server::admit(std::unique_ptr<Connection> connection)
{
    const auto waitingOfItsAddress = [&](const auto& other) {
        return other->isOpen() && !other->player() && other->address() == connection->address();
    };
    if (std::ranges::count_if(m_connections, waitingOfItsAddress) >= kWaitingPerAddress) {
        // Its place is taken from the oldest idle connection of the address, first of those that a turn has read,
        // then of those taken in since. Idle is one with no login under way and no first frame waiting: the game may
        // be taken in before its first bytes, and its login, entry or reconnect may come only after newcomers have,
        // before a turn reads it. So a client that opens connections as fast as it can and sends nothing pushes out
        // only its own, and a newcomer is refused only when every connection waiting has a login under way or waiting
        // to be read.
        const auto oldest = [&](auto&& free) {
            return std::ranges::find_if(m_connections, [&](const auto& other) {
                return waitingOfItsAddress(other) && other->loginUnderWay() == 0 && free(*other) &&
                       !other->hasFirstFrameWaiting();
            });
        };
        auto freed = oldest([](const Connection& other) { return other.hasBeenRead(); });
        if (freed == m_connections.end())
            freed = oldest([](const Connection&) { return true; });
        if (freed == m_connections.end()) {
            ++m_turnedAway.refused;
            connection->turnAway();
            return nullptr;
        }
        (*freed)->turnAway();
        // Kept until the poll ends, as a turn under way may still hold it.
        m_turnedOut.push_back(std::move(*freed));
        m_connections.erase(freed);
        ++m_turnedAway.dropped;
    }
    return m_connections.emplace_back(std::move(connection)).get();
}

bool Server::mayMakeAccount(const Connection& connection)
{
    const uint32_t address = connection.address();
    std::deque<int64_t>& made = m_accountsMade[address];
    const int64_t nowSeconds = now();
    while (!made.empty() && made.front() <= nowSeconds - 60)
        made.pop_front();
    if (made.size() < static_cast<size_t>(kAccountsPerMinute)) {
        made.push_back(nowSeconds);
        return true;
    }
    // Told once a minute, not once for each login of a client that makes accounts as fast as it can.
    if (int64_t& toldUntil = m_accountsRefusedUntil[address]; toldUntil <= nowSeconds) {
        toldUntil = made.front() + 60;
        engine::log("sandbox server: refused new accounts, as their address has made %d in the last minute",
                    kAccountsPerMinute);
    }
    return false;
}

bool Server::hasPlaceForLogin(const Connection& connection, int64_t accountId)
{
    const auto underWay = std::ranges::count_if(m_connections, [&](const auto& other) {
        return other->isOpen() && other->address() == connection.address() && other->loginUnderWay() != 0 &&
               other->loginUnderWay() != accountId;
    });
    if (underWay < kLoginsUnderWayPerAddress)
        return true;
    ++m_loginsRefused.count;
    if (m_loginsRefused.toldAt != now()) {
        engine::log("sandbox server: refused %d logins, as their address had %d logins under way",
                    m_loginsRefused.count, kLoginsUnderWayPerAddress);
        m_loginsRefused = {0, now()};
    }
    return false;
}

void Server::noteLoginPassed(Connection& connection, int64_t accountId)
{
    noteEnteredGame(accountId);
    connection.setLoginUnderWay(accountId);
}

void Server::noteEnteredGame(int64_t accountId)
{
    for (const auto& other : m_connections) {
        if (other->loginUnderWay() == accountId)
            other->setLoginUnderWay(0);
    }
}

bool Server::hasPlaceInGame(const Connection& connection, const Player& player) const
{
    if (player.isOnline())
        return true;
    const auto inGame = std::ranges::count_if(m_connections, [&](const auto& other) {
        return other->isOpen() && other->player() && other->address() == connection.address();
    });
    if (inGame < kPlayersPerAddress)
        return true;
    engine::log("sandbox server: refused an entry into the game, as its address has %d players in it",
                kPlayersPerAddress);
    return false;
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
        // What the request's answer says goes out once what it changed is committed, when it moved money; at once
        // otherwise.
        Player* answering = connection.player();
        if (answering)
            answering->m_answering = true;
        handler(connection, frame);
        if (!m_awaitingCommit.empty())
            commitNow();
        if (answering) {
            answering->m_answering = false;
            answering->releaseAnswers();
        }
    } else if (m_unanswered.insert(id).second) {
        engine::log("sandbox server: no answer to request %u", id);
    }
}

Player& Server::player(int64_t accountId)
{
    const auto [found, made] = m_players.try_emplace(accountId, *this, accountId);
    Player& player = found->second;
    if (!made)
        return player;
    const std::optional<bool> known = m_store.isOpen() ? m_store.holdsAnyOf(accountId) : false;
    if (m_store.isOpen())
        player.keepIn(&m_store, accountId);
    if (!known) {
        // A store that cannot be read is never taken for one that holds nothing of the account: its starts wait
        // until a read can tell.
        engine::log("sandbox server: cannot read whether account %lld is kept in the store (%s); it is not started "
                    "as a new one until a read works",
                    static_cast<long long>(accountId), m_store.failure().c_str());
        player.m_startsUndecided = true;
        saveLater(player);
    } else if (!*known) {
        for (const PlayerHandler& start : m_newPlayerStarts)
            start(player);
    }
    return player;
}

Server::Account Server::account(int64_t accountId)
{
    // Owner 0 of the store holds the shared states, and is no account.
    if (!isAccountId(accountId))
        return Account::Unknown;
    if (const auto found = m_players.find(accountId); found != m_players.end())
        return found->second.m_startsUndecided ? Account::Unread : Account::Known;
    if (!m_store.isOpen())
        return Account::Unknown;
    const std::optional<bool> known = m_store.holdsAnyOf(accountId);
    if (!known)
        return Account::Unread;
    return *known ? Account::Known : Account::Unknown;
}

bool Server::hasAccount(int64_t accountId)
{
    return account(accountId) == Account::Known;
}

Player* Server::knownPlayer(int64_t accountId)
{
    return hasAccount(accountId) ? &player(accountId) : nullptr;
}

std::vector<Player*> Server::playersOnline()
{
    // Found from the connections, which are few, rather than from every account in memory; in the order of the
    // accounts, as before.
    std::vector<Player*> online;
    for (const auto& connection : m_connections) {
        if (Player* player = connection->player(); player && player->isOnline())
            online.push_back(player);
    }
    std::ranges::sort(online, {}, &Player::accountId);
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
