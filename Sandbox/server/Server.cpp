#include "Sandbox/server/Server.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"

#include <algorithm>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace sandbox {
namespace {

/// The record of requests is for tests, which look at the latest ones.
constexpr size_t kRequestsKept = 4096;

/// The owner's host is a client of its own, apart from every address.
constexpr uint64_t kOwnersClient = uint64_t{1} << 32;

uint64_t clientOf(const Connection& connection)
{
    return connection.isOwners() ? kOwnersClient : connection.address();
}

/// Whether a client that holds `own` places, of `all` that every client holds together, may take one more: within
/// its own limit and the whole's and, once the whole is half full, within an equal share of it among the `holders`
/// that hold any, itself among them. So a crowd of addresses fills no more than half the server before each of them
/// is held to its share, and a newcomer still finds a place.
bool mayTakeOneMore(size_t own, size_t ownLimit, size_t all, size_t allLimit, size_t holders)
{
    if (own >= ownLimit || all >= allLimit)
        return false;
    if (all < allLimit / 2)
        return true;
    const size_t sharers = std::max<size_t>(holders + (own == 0 ? 1 : 0), 1);
    return own < allLimit / sharers;
}

/// The process's table of descriptors grows as they are taken, doubling when it is full, and each time every thread
/// that opens or takes a socket meanwhile waits while the system's readers of the old table finish: tens of
/// milliseconds on a busy machine, so that a crowd opening connections stalls the server once for each doubling, the
/// game's logins behind it. The table is taken whole once, as the server starts, up to this many.
constexpr rlim_t kDescriptorsReserved = rlim_t{1} << 16;

void reserveDescriptorTable(int anyDescriptor)
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 2)
        return;
    const auto highest = static_cast<int>(std::min(limit.rlim_cur, kDescriptorsReserved) - 1);
    if (const int reserved = fcntl(anyDescriptor, F_DUPFD_CLOEXEC, highest); reserved >= 0)
        close(reserved);
}

} // namespace

Server::Server() : m_watch(epoll_create1(EPOLL_CLOEXEC))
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

void Server::refuseText(const Connection& connection, uint16_t id)
{
    ++m_textsRefused;
    // The reason names the request and not the text's length, so that a client sending broken texts of every length
    // is one count of the refusals, told once a second, rather than a line for each length.
    const std::string why = "request " + std::to_string(id) +
                            " holds a text that is not valid UTF-8, holds a control, a direction override or an "
                            "invisible character, or breaks a line that is one line";
    if (const Player* player = connection.player())
        refuse(*player, why);
    else
        connection.noteRefusal(why);
}

Server::~Server()
{
    m_http.stop();
    saveBeforeStopping("not kept");
    tellTallies(true);
    if (m_listener >= 0)
        close(m_listener);
    if (m_watch >= 0)
        close(m_watch);
}

bool Server::start(uint16_t port, uint16_t httpPort)
{
    if (!bindPort(port))
        return false;
    reserveDescriptorTable(m_listener);
    return listenAgain() && m_http.start(httpPort);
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
    if (listen(m_listener, SOMAXCONN) != 0)
        return false;
    // A wait for work wakes for a newcomer too; the turns tell the listener from the connections by its socket.
    if (m_watch >= 0) {
        epoll_event watched = {};
        watched.events = EPOLLIN;
        watched.data.fd = m_listener;
        epoll_ctl(m_watch, EPOLL_CTL_ADD, m_listener, &watched);
    }
    return true;
}

bool Server::awaitWork(int64_t mostMicros)
{
    const int64_t rest = std::clamp<int64_t>(mostMicros, 0, kLeastRestMicros);
    std::this_thread::sleep_for(std::chrono::microseconds(rest));
    bool due = false;
    m_http.exclusively([&] {
        due = std::ranges::any_of(m_connections,
                                  [](const auto& connection) { return connection->hasWorkWithoutBytes(); });
    });
    if (due || m_watch < 0)
        return due;
    epoll_event event = {};
    const auto millis = static_cast<int>((mostMicros - rest + 999) / 1'000);
    return epoll_wait(m_watch, &event, 1, std::max(millis, 0)) > 0;
}

bool Server::keepStateIn(const std::string& path)
{
    if (!m_store.open(path))
        return false;
    m_storePath = path;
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
        engine::log("sandbox server: cannot save the players' states (%s) in %s; they are kept and saved again once "
                    "it works",
                    m_store.failure().c_str(), m_storePath.c_str());
    } else if (committed && m_unsavedSince) {
        engine::log("sandbox server: saving to %s works again; the states went unsaved for %lld s", m_storePath.c_str(),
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
        m_lastTurn = {};
        acceptConnections();
        if (std::exchange(m_lastTick, now()) != now() && !m_silent) {
            for (Player* player : playersOnline())
                tick(*player);
        }
        takeTurn();
        turnOutWaitingPastTheirPlaces();
        const int64_t nowMillis = engine::Clock::monotonicMillis();
        for (const auto& connection : m_connections)
            connection->flush();
        dropWhileUnsentIsPastItsBound();
        for (const auto& connection : m_connections) {
            if (const char* why = connection->isOpen() ? connection->overdue(nowMillis) : nullptr) {
                tally(std::string("dropped a connection, as ").append(why));
                connection->close();
            }
        }
        std::erase_if(m_connections, [](const auto& connection) { return !connection->isOpen(); });
        m_turnedOut.clear();
        watchThoseRead();
        // Again after the turn, so that those that left make room for those that come meanwhile.
        acceptConnections();
        // Money that time moved is committed before the player hears of it, as a request's is.
        if (!m_awaitingCommit.empty())
            commitNow();
        saveIfDue();
        tellTallies();
    });
}

void Server::takeTurn()
{
    struct Client {
        uint64_t key;
        int frames = 0;
        int64_t spentMicros = 0;
        /// Its connections that may still have frames, the next to be read first.
        std::deque<Connection*> connections;
    };
    const int64_t start = engine::Clock::monotonicMicros();
    std::vector<Client> clients;
    std::map<uint64_t, size_t> clientIndex;
    const auto join = [&](Connection* connection) {
        const uint64_t key = clientOf(*connection);
        const auto [found, added] = clientIndex.try_emplace(key, clients.size());
        if (added)
            clients.push_back({.key = key, .connections = {}});
        clients[found->second].connections.push_back(connection);
    };
    // Only the connections that bytes or their end have come to are read, and those with something to do without:
    // closing a socket takes it off the watch.
    std::unordered_set<int> ready;
    if (m_watch >= 0) {
        // Room for every connection and the listener.
        std::vector<epoll_event> events(m_connections.size() + 2);
        const int count = epoll_wait(m_watch, events.data(), static_cast<int>(events.size()), 0);
        for (int index = 0; index < count; ++index)
            ready.insert(events[static_cast<size_t>(index)].data.fd);
    }
    for (const auto& connection : m_connections) {
        if (m_watch < 0 || connection->isDueWithoutBytes() || ready.contains(connection->socket()))
            join(connection.get());
    }
    // A client's share goes first to its connections served the longest ago, so that however many it has, each is
    // served in its turn.
    for (Client& client : clients)
        std::ranges::stable_sort(client.connections, {}, &Connection::lastServed);
    std::ranges::stable_sort(clients, {},
                             [](const Client& client) { return client.connections.front()->lastServed(); });
    for (size_t index = 0; index < clients.size(); ++index)
        clientIndex[clients[index].key] = index;
    // The turn goes round the clients taking one frame of each at a time, and round each client's connections, so
    // that a client's next request waits behind at most one request of each other client, however many they have
    // sent on however many connections. Each client's frames stop once they are kFramesPerTurn or have taken
    // kTurnShareMicros: a client that floods the server or asks for what costs much delays no other, and what it sent
    // further waits for the next turn. A connection's first frame is read whatever its client's share, so that the
    // game's login is read in the turn that takes its connection in, however many others its address opens.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (Client& client : clients) {
            if (client.connections.empty())
                continue;
            Connection* const connection = client.connections.front();
            client.connections.pop_front();
            const bool first = !connection->hasTakenFrame() && !connection->player();
            const bool spent = client.frames >= kFramesPerTurn || client.spentMicros >= kTurnShareMicros ||
                               engine::Clock::monotonicMicros() - start >= kTurnMicrosInAll;
            if (!connection->isOpen() || (spent && !first))
                continue;
            const int64_t taking = engine::Clock::monotonicMicros();
            const auto frame = connection->receive();
            if (const OpeningRefused* refused = frame && first ? refusedOpening(*frame) : nullptr) {
                connection->turnAway();
                noteOpeningTurnedAway(*refused);
            } else if (frame) {
                connection->setLastServed(++m_framesServed);
                handle(*connection, *frame);
                ++m_lastTurn.framesServed;
                // Its client may have changed with what it sent: a login that showed the owner's key.
                if (clientOf(*connection) == client.key)
                    client.connections.push_back(connection);
                else
                    join(connection);
            }
            if (!first) {
                client.spentMicros += engine::Clock::monotonicMicros() - taking;
                client.frames += frame ? 1 : 0;
            }
        }
        anyLeft = std::ranges::any_of(clients, [](const Client& c) { return !c.connections.empty(); });
        // While others still have frames, those that come meanwhile join the turn, until it has lasted one client's
        // share: the game enters on a new connection as soon as its login has passed, and is then served in the same
        // turn rather than after it, while newcomers that keep coming cannot keep it from ending. They are counted
        // too, as the server's clock stands still in tests.
        const int64_t lasted = engine::Clock::monotonicMicros() - start;
        if (anyLeft && lasted < kTurnShareMicros && m_lastTurn.newcomersJoined < kAcceptsPerTurn) {
            for (Connection* newcomer :
                 acceptConnections(kAcceptsPerTurn - m_lastTurn.newcomersJoined, start + kTurnShareMicros)) {
                join(newcomer);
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
    // Those turned away as they open cost no turn's work and are not counted, but a crowd of them holds the poll for
    // one share at most.
    untilMicros = std::min(untilMicros, engine::Clock::monotonicMicros() + kTurnShareMicros);
    for (int accepted = 0;
         accepted < most && engine::Clock::monotonicMicros() < untilMicros &&
         (socket = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC)) >= 0;) {
        size = sizeof peer;
        std::string read;
        if (!mayOpenWith(socket, read))
            continue;
        ++accepted;
        if (Connection* connection = admit(std::make_unique<Connection>(socket, peer.sin_addr.s_addr, std::move(read))))
            taken.push_back(connection);
    }
    return taken;
}

const Server::OpeningRefused* Server::refusedOpening(std::string_view bytes) const
{
    if (bytes.size() < kFrameHeaderSize)
        return nullptr;
    const size_t length = frameLength(bytes);
    if (length < kFrameHeaderSize || bytes.size() < length)
        return nullptr;
    const auto found = m_openingsTurnedAway.find(frameId(bytes));
    if (found == m_openingsTurnedAway.end() || !found->second.refused(Frame(bytes.substr(0, length))))
        return nullptr;
    return &found->second;
}

bool Server::mayOpenWith(int socket, std::string& read)
{
    if (m_openingsTurnedAway.empty())
        return true;
    // A first frame (a login, an entry or a reconnect) is far smaller than this; what else has come waits in the
    // socket for the turn.
    char bytes[4096];
    const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count <= 0)
        return true;
    read.assign(bytes, static_cast<size_t>(count));
    const OpeningRefused* refused = refusedOpening(read);
    if (!refused)
        return true;
    if (!m_closer)
        m_closer = std::make_unique<SocketCloser>();
    // While the closer holds all it may, the closes are the server's own, so that a crowd faster than they are is
    // slowed as it was before.
    if (!m_closer->hand(socket))
        SocketCloser::closeWithReset(socket);
    noteOpeningTurnedAway(*refused);
    return false;
}

void Server::noteOpeningTurnedAway(const OpeningRefused& refused)
{
    ++m_lastTurn.turnedAwayOpening;
    tally(refused.why);
}

bool Server::mayTurnOut(Connection& connection)
{
    return connection.isOpen() && !connection.player() && connection.loginUnderWay() == 0 && !connection.isOwners() &&
           connection.hasBeenRead() && !connection.hasFirstFrameWaiting();
}

void Server::turnOut(const Connection* connection, std::string_view why)
{
    const auto found = std::ranges::find_if(m_connections, [&](const auto& held) { return held.get() == connection; });
    if (found == m_connections.end())
        return;
    (*found)->turnAway();
    m_turnedOut.push_back(std::move(*found));
    m_connections.erase(found);
    tally(why);
}

Connection* Server::admit(std::unique_ptr<Connection> connection)
{
    // The address's own places are settled once a turn has read the newcomer's first frame; here only the whole
    // server's, whose room comes from the address that holds the most waiting connections, of those a turn has read
    // and found with no login under way, the oldest first.
    const auto inAll =
        std::ranges::count_if(m_connections, [](const auto& other) { return other->isOpen() && !other->player(); });
    if (inAll >= kWaitingInAll) {
        std::map<uint32_t, int> waitingOf;
        for (const auto& other : m_connections) {
            if (other->isOpen() && !other->player())
                ++waitingOf[other->address()];
        }
        std::vector<std::pair<int, uint32_t>> byHolding;
        for (const auto& [address, count] : waitingOf)
            byHolding.emplace_back(count, address);
        std::ranges::sort(byHolding, std::greater<>());
        Connection* freed = nullptr;
        for (const auto& [count, address] : byHolding) {
            const auto found = std::ranges::find_if(
                m_connections, [&](const auto& other) { return other->address() == address && mayTurnOut(*other); });
            if (found != m_connections.end()) {
                freed = found->get();
                break;
            }
        }
        if (!freed) {
            tally("refused a connection, as the server's places for connections not in the game held logins under "
                  "way or frames not read yet");
            connection->turnAway();
            return nullptr;
        }
        turnOut(freed, "dropped a waiting connection of the address that held the most, to make room in the server");
    }
    return m_connections.emplace_back(std::move(connection)).get();
}

void Server::watchThoseRead()
{
    if (m_watch < 0)
        return;
    for (const auto& connection : m_connections) {
        if (!connection->hasBeenRead() || connection->isWatched())
            continue;
        epoll_event watched = {};
        watched.events = EPOLLIN | EPOLLRDHUP;
        watched.data.fd = connection->socket();
        epoll_ctl(m_watch, EPOLL_CTL_ADD, connection->socket(), &watched);
        connection->setWatched();
        ++m_lastTurn.watched;
    }
}

void Server::turnOutWaitingPastTheirPlaces()
{
    std::map<uint32_t, int> waitingOf;
    for (const auto& connection : m_connections) {
        if (connection->isOpen() && !connection->player())
            ++waitingOf[connection->address()];
    }
    // First those whose first frame was read and left no login under way, then those read with nothing sent yet;
    // the oldest of each first, so that a connection the game has just opened goes last.
    std::vector<const Connection*> leaving;
    for (const bool tookFrame : {true, false}) {
        for (const auto& connection : m_connections) {
            int& waiting = waitingOf[connection->address()];
            if (waiting > kWaitingPerAddress && connection->hasTakenFrame() == tookFrame && mayTurnOut(*connection)) {
                leaving.push_back(connection.get());
                --waiting;
            }
        }
    }
    if (leaving.empty())
        return;
    const std::set<const Connection*> out(leaving.begin(), leaving.end());
    const std::string why = "dropped a connection with no login under way, as its address had " +
                            std::to_string(kWaitingPerAddress) + " waiting to enter the game";
    // Kept until the poll ends, as a turn under way may still hold them.
    std::erase_if(m_connections, [&](std::unique_ptr<Connection>& connection) {
        if (!out.contains(connection.get()))
            return false;
        connection->turnAway();
        m_turnedOut.push_back(std::move(connection));
        tally(why);
        return true;
    });
}

void Server::dropWhileUnsentIsPastItsBound()
{
    size_t unsent = 0;
    for (const auto& connection : m_connections)
        unsent += connection->unsentBytes();
    while (unsent > kUnsentBytesInAll) {
        const auto most = std::ranges::max_element(m_connections, {},
                                                   [](const auto& connection) { return connection->unsentBytes(); });
        unsent -= (*most)->unsentBytes();
        (*most)->dropForUnsent();
    }
}

bool Server::mayMakeAccount(const Connection& connection)
{
    const int64_t nowSeconds = now();
    size_t inAll = 0;
    for (auto entry = m_accountsMade.begin(); entry != m_accountsMade.end();) {
        std::deque<int64_t>& made = entry->second;
        while (!made.empty() && made.front() <= nowSeconds - 60)
            made.pop_front();
        inAll += made.size();
        entry = made.empty() ? m_accountsMade.erase(entry) : std::next(entry);
    }
    const size_t holders = m_accountsMade.size();
    std::deque<int64_t>& made = m_accountsMade[connection.address()];
    if (mayTakeOneMore(made.size(), kAccountsPerMinute, inAll, kAccountsPerMinuteInAll, holders)) {
        made.push_back(nowSeconds);
        return true;
    }
    if (made.empty())
        m_accountsMade.erase(connection.address());
    tally("refused a login that would make a new account, as its address, or the whole server, had made what it may "
          "in the last minute");
    return false;
}

std::optional<Connection*> Server::loginToGiveWay(const Connection& connection, int64_t accountId) const
{
    const auto isUnderWay = [&](const auto& other) {
        return other->isOpen() && other->loginUnderWay() != 0 && other->loginUnderWay() != accountId;
    };
    std::map<uint32_t, int> underWayOf;
    int inAll = 0;
    for (const auto& other : m_connections) {
        if (isUnderWay(other)) {
            ++underWayOf[other->address()];
            ++inAll;
        }
    }
    const bool addressFull = underWayOf[connection.address()] >= kLoginsUnderWayPerAddress;
    if (!addressFull && inAll < kLoginsUnderWayInAll)
        return nullptr;
    // The place goes to the newer login: from the oldest of the address's own when it holds all it may, else from
    // the oldest of the address that holds the most. The owner's keep theirs.
    uint32_t from = connection.address();
    if (!addressFull)
        from = std::ranges::max_element(underWayOf, {}, [](const auto& entry) { return entry.second; })->first;
    const auto oldest = std::ranges::find_if(m_connections, [&](const auto& other) {
        return isUnderWay(other) && other->address() == from && !other->isOwners();
    });
    if (oldest == m_connections.end())
        return std::nullopt;
    return oldest->get();
}

bool Server::hasPlaceForLogin(const Connection& connection, int64_t accountId)
{
    if (loginToGiveWay(connection, accountId))
        return true;
    tally("refused a login, as the owner's logins held every place for logins under way");
    return false;
}

void Server::noteLoginPassed(Connection& connection, int64_t accountId)
{
    noteEnteredGame(accountId);
    if (const auto givesWay = loginToGiveWay(connection, accountId); givesWay && *givesWay) {
        (*givesWay)->setLoginUnderWay(0);
        tally("gave a login's place under way to a newer login of another account");
    }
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
    std::map<uint32_t, size_t> inGameOf;
    size_t inAll = 0;
    for (const auto& other : m_connections) {
        if (other->isOpen() && other->player()) {
            ++inGameOf[other->address()];
            ++inAll;
        }
    }
    const auto own = inGameOf.find(connection.address());
    if (mayTakeOneMore(own == inGameOf.end() ? 0 : own->second, kPlayersPerAddress, inAll, kPlayersInAll,
                       inGameOf.size()))
        return true;
    tally("refused an entry into the game, as its address, or the whole server, held the players it may");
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
