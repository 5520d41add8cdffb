#pragma once

#include "Sandbox/server/Connection.h"
#include "Sandbox/server/HttpService.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Player.h"
#include "Sandbox/server/SocketCloser.h"
#include "Sandbox/server/TextFields.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// When a feature's state goes out among the pushes that follow a login. The client relies on this order.
enum class PushOrder { Items, Lord, City, Heroes, Equipment, League, Other, Tutorial };

/// How the texts of one kind of request are held to the rule for every text a player sends (`presentableLength`):
/// each is one line unless `kindOf` says otherwise, and a request with a text that breaks it is refused before its
/// handler sees it. `answer` answers the refusal where the game waits for a result, as a rename does.
template <class Request>
struct TextRule {
    std::function<Presented(const Request&, const std::string&)> kindOf;
    std::function<void(Player&, const Request&)> answer;

    /// Every text of the request may hold the line breaks of a text field.
    static TextRule breakingLines()
    {
        return {[](const Request&, const std::string&) { return Presented::Text; }, {}};
    }
    /// Only the named texts may.
    template <class... Members>
    static TextRule breakingLinesIn(Members... members)
    {
        return {[members...](const Request& request, const std::string& text) {
                    return ((&text == &(request.*members)) || ...) ? Presented::Text : Presented::Line;
                },
                {}};
    }
    TextRule answeredBy(std::function<void(Player&, const Request&)> answering) &&
    {
        answer = std::move(answering);
        return std::move(*this);
    }
};

/// Another account as a request names him, wherever it names a player, his league, his castle or his account.
struct Named {
    int64_t accountId = 0;
    /// His league; 0 while he is in none.
    uint64_t leagueId = 0;
    std::string name;
    /// His castle's tile in the home kingdom.
    uint16_t x = 0;
    uint16_t y = 0;
};

/// Said of a request that names no other account: it reads and changes only the sender's own states and what all
/// players share.
struct OwnAlone {};
inline constexpr OwnAlone kOwnAlone;

/// What a kind of request reaches beyond the account that sends it, said where its handler is installed, so that
/// no handler is added without saying it: it names no other account (kOwnAlone); it names one (`naming`) and reads
/// no more of him than he shows to all, changing nothing of his; it acts on him as the request is for (mail, an
/// attack, a chat line, a league's join or help, aid: `actingOn`), when only the kept states it names may change and
/// he may hear of it; or it changes what the sender's league mates see of him or of their league, as his portrait,
/// his leaving or a donation (`seenByOthers`). Tests/sandbox/WireWhoseTest.cpp holds every handler to what it says.
template <class Request>
struct Reach {
    Reach(OwnAlone) {}
    /// Makes a request name `other`.
    static Reach naming(std::function<void(Request&, const Named&)> fill)
    {
        Reach reach{kOwnAlone};
        reach.names = std::move(fill);
        return reach;
    }
    /// It acts on the account it names, as it is for, and may change these kept states of his.
    template <class... States>
    Reach actingOn() &&
    {
        acts = true;
        (changes.push_back(States::kKeptName.name), ...);
        return std::move(*this);
    }
    /// What it changes of the sender's own, or of his league, his league mates see in what they are answered.
    Reach seenByOthers() &&
    {
        seen = true;
        return std::move(*this);
    }

    std::function<void(Request&, const Named&)> names;
    bool acts = false;
    bool seen = false;
    std::vector<std::string_view> changes;
};

/// A kind of request as a sweep of who owns what sends it: a frame that names `other` wherever the request names
/// anyone, and what it may do to him.
struct ReachProbe {
    std::function<std::string(const Named& other)> frame;
    bool names = false;
    bool acts = false;
    bool seen = false;
    std::vector<std::string_view> changes;
};

/// The texts that a kind of request carries, found from its fields, with a way to send one of them as given: what
/// a sweep of the text rule goes through.
struct TextProbe {
    int texts = 0;
    /// The frame of a blank request whose text number `index` is `text`.
    std::function<std::string(int index, const std::string& text)> frame;
};

/// The stand-in login and game server, on one loopback port. It only moves frames: the rules are in features/.
/// state<T>() holds what all players share. Nothing happens between two calls of poll().
class Server : public StateBag {
public:
    using PlayerHandler = std::function<void(Player&)>;

    /// What one address may hold, and beside it what the whole server holds of the same, so that these bound the
    /// server's descriptors and memory while no client can take every place, from one address or from many. A client
    /// is an address, but for the owner's host, whose connections are a client of their own (Connection::isOwners).
    /// A connection that has not entered the game (the game holds one for a moment while it logs in) must do so
    /// within Connection::kLoginMillis. Past kWaitingPerAddress of them, or kWaitingInAll in all, the turn's reading
    /// decides who goes: once every newcomer's first frame has been read, the address (or, for the whole, the address
    /// that holds the most) loses its oldest connections that have no login under way, whose first frame was read
    /// and left none; a connection is never turned away before a turn has read what it sent first, so the owner's
    /// login is read however many others come.
    static constexpr int kWaitingPerAddress = 32;
    static constexpr int kWaitingInAll = 1'024;
    /// Players in the game at once: a few games, a test's crowd and a client's burst of new accounts. The login
    /// never holds the owner's own accounts to it, nor to kAccountsPerMinute. The whole server holds at most
    /// kPlayersInAll; once it holds half of them, an address may add one only while it holds fewer than an equal
    /// share among the addresses in the game.
    static constexpr int kPlayersPerAddress = 256;
    static constexpr int kPlayersInAll = 4'096;
    /// New accounts in a minute of the server's clock, of one address and of all; a login that would make one more is
    /// refused, and shared as the players in the game are.
    static constexpr int kAccountsPerMinute = 120;
    static constexpr int kAccountsPerMinuteInAll = 600;
    /// Logins under way at once (passed, and their account not yet in the game), each the latest of its account,
    /// of one address and of all. A newer login of another account takes the place of the oldest: of its address's,
    /// or, when the whole server holds kLoginsUnderWayInAll, of the address that holds the most. The owner's own
    /// logins keep theirs. A login under way keeps its waiting place, so a client whose accounts log in again and
    /// again on fresh connections holds no more than half of them, and an honest login always passes.
    static constexpr int kLoginsUnderWayPerAddress = kWaitingPerAddress / 2;
    static constexpr int kLoginsUnderWayInAll = kWaitingInAll / 4;
    /// What every connection leaves unsent in all; past it the client that holds the most is dropped, as one that
    /// leaves Connection::kMostUnsentBytes unread is.
    static constexpr size_t kUnsentBytesInAll = 64 << 20;
    /// The most new connections that one batch takes in: a poll takes a batch before its turn and one after, and
    /// newcomers join the turn up to this many in all. A batch is not cut short in time: the connections it leaves
    /// wait in the system's queue, before any that come later, the game's among them.
    static constexpr int kAcceptsPerTurn = 256;
    /// The most frames of one client that one poll answers; the game sends at most a few dozen at once. A
    /// connection's first frame (a login, an entry or a reconnect) is outside it, so that it is read in the turn
    /// that takes it in.
    static constexpr int kFramesPerTurn = 128;
    /// How long one client's frames may take in a turn, on the server's monotonic clock (engine::Clock, virtual
    /// in tests): a request that starts after it waits for the next turn, so that expensive requests of one client,
    /// on however many connections, hold the others up by no more than this. Newcomers join a turn until it has
    /// lasted this long.
    static constexpr int64_t kTurnShareMicros = 5'000;
    /// How long a whole turn may serve frames, its clients' shares within it: past it no client's next frame is
    /// taken (but for first frames), so that however many clients are busy, a request waits at most this long for the
    /// turn under way to end. The clients whose connections were served the longest ago go first.
    static constexpr int64_t kTurnMicrosInAll = 3 * kTurnShareMicros;
    /// What the latest poll's turn did.
    struct TurnCounts {
        int framesServed = 0;
        int newcomersJoined = 0;
        /// Connections that the poll added to the watch over sockets.
        int watched = 0;
        /// Connections that the poll turned away by the request they opened with (turnAwayOpening).
        int turnedAwayOpening = 0;
    };
    const TurnCounts& lastTurn() const { return m_lastTurn; }

    /// Installs every feature.
    Server();
    ~Server();

    /// Port 0 takes any free one.
    bool start(uint16_t port = 0, uint16_t httpPort = 0);

    /// Keeps every state in the SQLite file at `path`, read back when first asked for and saved within a second of
    /// a change, and when the server ends. False when no file can be kept there; stateFailure() then says why.
    bool keepStateIn(const std::string& path);
    /// Why the last keepStateIn failed, in one line that names the cause and the file.
    const std::string& stateFailure() const { return m_store.failure(); }
    /// Saves what has changed now, in one transaction: true once it has committed. A save that fails leaves every
    /// state as unsaved, to be written again at the next one; the log says once when saving starts to fail, with
    /// why, and once when it works again, with how long the states went unsaved.
    bool saveState();
    /// Saves now, within the request that moved money, so that its answer follows the commit (Player::movesMoney);
    /// true once committed. The store's notice of a purchase answers by it, so that the store tells again of one
    /// that is not yet kept.
    bool commitNow();
    /// Closes every connection and forgets every kept state, as if the process had ended, then goes on from the file.
    /// When its last save fails, it says what the file lacks and keeps every state as it was, to be saved once saves
    /// work again, rather than lose them.
    void restart();
    uint16_t port() const { return m_port; }
    HttpService& http() { return m_http; }

    /// Accepts connections, answers every request that has arrived and lets time pass for the players online.
    void poll();
    /// How long a wait for work rests at least, out of the game's lock, so that the web handlers that read the game's
    /// state take their turn however busy the game is.
    static constexpr int64_t kLeastRestMicros = 1'000;
    /// Waits, out of the game's lock, until a connection comes, bytes or the end of one come to a connection, or
    /// a connection has a frame read already or has not been read yet, or `mostMicros` of the wall clock have passed,
    /// resting kLeastRestMicros first in any case: what a program that polls the server calls between two polls, so
    /// that a request is answered as soon as it has come rather than at the next interval, and a crowd that keeps
    /// coming is taken in without a pause between polls. True when there is work for the next poll.
    bool awaitWork(int64_t mostMicros);

    /// The server's calendar time in seconds.
    static int64_t now();
    /// The seconds from `since` to now(), never below zero: every figure that grows with time goes through it, so
    /// that a clock set back adds nothing, nor takes anything away.
    static int64_t secondsSince(int64_t since);

    /// Created on first use, for the server's own accounts and the login that passes. A number that a client
    /// sends goes through knownPlayer instead.
    Player& player(int64_t accountId);
    /// Whether the account has been made, now or before a restart: player() then makes no new one. Never for a
    /// number outside the game's range, nor when the store cannot be read.
    bool hasAccount(int64_t accountId);
    /// The same, told apart from a read of the store that failed: a login is then refused, never taken for a new
    /// account's.
    enum class Account { Known, Unknown, Unread };
    Account account(int64_t accountId);
    /// The account if the server has ever made it, in this run or one kept in the store; else null, as for a
    /// number outside the game's range. Never makes one.
    Player* knownPlayer(int64_t accountId);
    std::vector<Player*> playersOnline();

    /// Answers a request of a player in the game: handler(Player&, const Request&). While the features install, a
    /// second handler for one request is an error; later one replaces the earlier (as `ignore` does).
    /// Its texts are held to `rule` first.
    /// It says first what it reaches of other accounts (Reach).
    template <class Request, class Handler>
    void on(Reach<Request> reach, Handler handler, TextRule<Request> rule = {})
    {
        onConnection<Request>(
            std::move(reach),
            [handler](Connection& connection, const Request& request) {
                if (Player* player = connection.player())
                    handler(*player, request);
            },
            std::move(rule));
    }

    /// Turns away a connection that opens with a request of this kind that `refused` holds to be one no game sends:
    /// its first frame is read as the connection is taken in, and when it is such a request the connection is closed
    /// with a reset, unanswered, its refusal counted as `why`, and it joins no turn; a first frame that has not come
    /// whole by then is looked at as a turn reads it. So a client that opens connections as fast as it can, each with
    /// such a request, costs the server a take, a read and a close for each, rather than a turn's work, an answer and
    /// a closing handshake, and the connections behind it in the system's queue, the game's among them, are taken in
    /// the sooner. The closes go on on a thread of their own (SocketCloser) while the server takes in more, and may
    /// still be under way when poll() returns. No connection is turned away before its first frame is read.
    template <class Request>
    void turnAwayOpening(std::function<bool(const Request&)> refused, std::string why)
    {
        m_openingsTurnedAway[Request::kId] = {
            [refused = std::move(refused)](const Frame& frame) { return refused(Request::fromFrame(frame.data())); },
            std::move(why)};
    }

    /// The same for a request that may come before the login: handler(Connection&, const Request&).
    template <class Request, class Handler>
    void onConnection(Reach<Request> reach, Handler handler, TextRule<Request> rule = {})
    {
        m_reaches[Request::kId] = reachProbeOf(std::move(reach));
        setHandler(
            Request::kId,
            [this, handler, rule](Connection& connection, const Frame& frame) {
                Request request = Request::fromFrame(frame.data());
                if (brokenText(request, rule) != nullptr) {
                    refuseText(connection, Request::kId);
                    if (Player* player = connection.player(); player && rule.answer)
                        rule.answer(*player, request);
                    return;
                }
                handler(connection, request);
            },
            textProbeOf<Request>());
    }

    /// What every request answered reaches of other accounts, by id: what a sweep of who owns what goes through.
    const std::map<uint16_t, ReachProbe>& reaches() const { return m_reaches; }
    /// Every request answered whose fields hold a text, by id: what a sweep of the text rule goes through.
    const std::map<uint16_t, TextProbe>& textProbes() const { return m_textProbes; }
    /// Requests refused for a text that breaks the rule, since the start.
    int textsRefused() const { return m_textsRefused; }

    /// Whether the client of `connection` may make one more account now; counts it when it may. The login asks
    /// before it makes one.
    bool mayMakeAccount(const Connection& connection);
    /// Whether a login of the account may pass on `connection`: its address and the whole server have a place for a
    /// login under way, or one can be given back (below). False only when every place it could take is the owner's.
    bool hasPlaceForLogin(const Connection& connection, int64_t accountId);
    /// The login of the account has passed on `connection`: that connection is under way to the game, and an
    /// earlier one of the same account no longer is. When its address or the whole server has every place taken, the
    /// oldest login under way of another account that is not the owner's gives its place back.
    void noteLoginPassed(Connection& connection, int64_t accountId);
    /// The account has entered the game: none of its logins is under way any more.
    void noteEnteredGame(int64_t accountId);
    /// Whether the player may enter the game on `connection`: his address and the server have a place for him
    /// (kPlayersPerAddress, kPlayersInAll), or he is in the game already and this connection takes the place of his
    /// earlier one.
    bool hasPlaceInGame(const Connection& connection, const Player& player) const;

    /// Adds to what pushState() sends: after every login and quick reconnect.
    void onLogin(PushOrder order, PlayerHandler push);
    void pushState(Player& player);

    /// Called for each player online whenever now() has moved on, and before a login's pushes.
    void onTick(PlayerHandler tick);

    /// Called once for an account that the server has never seen, before anything reads its state.
    void onNewPlayer(PlayerHandler start);

    /// Whether the game will guide new players through its tutorial, so that they start with what the guides
    /// expect rather than as the sample player.
    void setGuidingNewcomers(bool guiding) { m_guidingNewcomers = guiding; }
    bool isGuidingNewcomers() const { return m_guidingNewcomers; }

    /// Sends to every player online.
    template <class Message>
    void push(const Message& message)
    {
        pushFrame(frameOf(message));
    }
    void pushFrame(const Frame& frame);

    /// The latest requests of a kind, oldest first.
    template <class Request>
    std::vector<Request> all() const
    {
        std::vector<Request> requests;
        for (const Frame& frame : m_received) {
            if (frameId(frame) == Request::kId)
                requests.push_back(Request::fromFrame(frame.data()));
        }
        return requests;
    }
    template <class Request>
    size_t count() const
    {
        return all<Request>().size();
    }
    /// Throws if there was none.
    template <class Request>
    Request last() const
    {
        const auto requests = all<Request>();
        return requests.at(requests.size() - 1);
    }
    /// The latest requests, for tests: at most 4,096 of them and kRequestBytesKept bytes.
    static constexpr size_t kRequestBytesKept = 4 << 20;
    const std::deque<Frame>& received() const { return m_received; }
    void forgetReceived()
    {
        m_received.clear();
        m_receivedBytes = 0;
    }

    /// Ids of requests that no feature answers.
    const std::set<uint16_t>& unanswered() const { return m_unanswered; }

    /// Leaves a kind of request unanswered from now on; its texts reach no one, so none is held to the rule.
    template <class Request>
    void ignore()
    {
        m_reaches[Request::kId] = reachProbeOf(Reach<Request>(kOwnAlone));
        setHandler(Request::kId, [](Connection&, const Frame&) {});
    }
    /// A silent server still reads and records requests.
    void setSilent(bool silent) { m_silent = silent; }
    void dropConnections();
    /// Refuses new connections until listenAgain().
    void stopListening();
    bool listenAgain();

private:
    friend class Player;
    using FrameHandler = std::function<void(Connection&, const Frame&)>;

    /// The player's states were handed out: the next save looks at them.
    void saveLater(Player& player);
    /// The player's frames wait for a commit, which the request that moved money makes before it is answered.
    void commitSoon(Player& player);
    /// Runs the new-account starts of players of whom the store could not say whether they were new.
    void decideStarts();

    void setHandler(uint16_t id, FrameHandler handler, TextProbe probe = {});
    template <class Request>
    static const std::string* brokenText(Request& request, const TextRule<Request>& rule)
    {
        const std::string* broken = nullptr;
        forEachText(request, [&](std::string& text) {
            const Presented kind = rule.kindOf ? rule.kindOf(request, text) : Presented::Line;
            if (!broken && !presentableLength(text, kind))
                broken = &text;
        });
        return broken;
    }
    template <class Request>
    static TextProbe textProbeOf()
    {
        int texts = 0;
        Request blank;
        forEachText(
            blank, [&](std::string&) { ++texts; }, true);
        return {texts, [](int index, const std::string& text) {
                    Request request;
                    int at = 0;
                    forEachText(
                        request,
                        [&](std::string& each) {
                            if (at++ == index)
                                each = text;
                        },
                        true);
                    return request.toFrame();
                }};
    }
    template <class Request>
    static ReachProbe reachProbeOf(Reach<Request> reach)
    {
        ReachProbe probe{{}, static_cast<bool>(reach.names), reach.acts, reach.seen, std::move(reach.changes)};
        probe.frame = [names = std::move(reach.names)](const Named& other) {
            Request request;
            if (names)
                names(request, other);
            return request.toFrame();
        };
        return probe;
    }
    void refuseText(const Connection& connection, uint16_t id);
    bool bindPort(uint16_t port);
    /// Takes in the connections that have come, at most `most`, and none once `untilMicros` of the server's
    /// monotonic clock has passed: those it took.
    std::vector<Connection*> acceptConnections(int most = kAcceptsPerTurn, int64_t untilMicros = INT64_MAX);
    struct OpeningRefused {
        std::function<bool(const Frame&)> refused;
        std::string why;
    };
    /// What turnAwayOpening says of a connection whose first bytes are `bytes`: null unless they begin with a whole
    /// frame that it refuses.
    const OpeningRefused* refusedOpening(std::string_view bytes) const;
    /// Reads what a connection just taken in has sent: false, with the connection handed to be closed, when it opens
    /// with a request that turnAwayOpening refuses; else true, with what was read in `read`.
    bool mayOpenWith(int socket, std::string& read);
    /// Counts a connection turned away by what it opened with.
    void noteOpeningTurnedAway(const OpeningRefused& refused);
    /// Answers what the connections have sent, within each one's share of the turn.
    void takeTurn();
    /// Takes a new connection in; null when the whole server's waiting places are full and none can be freed.
    Connection* admit(std::unique_ptr<Connection> connection);
    /// The login under way that gives its place to a new login of the account on `connection`: null when a place
    /// is free, none when every place it could take is the owner's.
    std::optional<Connection*> loginToGiveWay(const Connection& connection, int64_t accountId) const;
    /// Turns out waiting connections past what their address and the whole server may hold, of those a turn has
    /// read and found with no login under way.
    void turnOutWaitingPastTheirPlaces();
    /// Adds the connections that a turn has read, and that stay, to the watch: one turned out in the poll whose
    /// turn first read it, as most of a crowd that connects as fast as it can are, costs the system no watch added
    /// and taken off again. Until then a turn reads it as one never read.
    void watchThoseRead();
    /// Turns `connection` out, keeping it until the poll ends, as a turn under way may still hold it.
    void turnOut(const Connection* connection, std::string_view why);
    /// Whether a waiting connection may be turned out to make room: a turn has read it, and it has no login under
    /// way, no first frame waiting, and is not the owner's.
    bool mayTurnOut(Connection& connection);
    /// Drops the clients that hold the most unsent bytes while all of them hold more than kUnsentBytesInAll.
    void dropWhileUnsentIsPastItsBound();
    void handle(Connection& connection, const Frame& frame);
    void tick(Player& player);
    void saveIfDue();
    /// The last save before the states are dropped: true once it has committed; otherwise it says which states it
    /// could not keep, and `fate` what becomes of them.
    bool saveBeforeStopping(const char* fate);

    /// Closes the connections turned away as they open; started by the first.
    std::unique_ptr<SocketCloser> m_closer;
    int m_listener = -1;
    /// Watches every connection's socket, so that a turn reads only those that bytes or their end have come to: a
    /// crowd of idle connections costs a turn no call for each.
    int m_watch = -1;
    uint16_t m_port = 0;
    bool m_silent = false;
    int64_t m_lastTick = 0;
    int64_t m_lastSave = 0;
    /// When saving began to fail; none while it works.
    std::optional<int64_t> m_unsavedSince;
    StateStore m_store;
    std::string m_storePath;
    std::map<int64_t, Player> m_players;
    /// The players whose states were handed out since the last save that settled them: a save looks at no other,
    /// so that it costs what changed rather than every account in memory.
    std::vector<Player*> m_toSave;
    /// The players whose frames wait for a commit.
    std::vector<Player*> m_awaitingCommit;
    std::vector<std::unique_ptr<Connection>> m_connections;
    /// Connections that made room for newcomers during this poll, closed.
    std::vector<std::unique_ptr<Connection>> m_turnedOut;
    std::map<uint16_t, FrameHandler> m_handlers;
    std::map<uint16_t, OpeningRefused> m_openingsTurnedAway;
    std::map<uint16_t, TextProbe> m_textProbes;
    std::map<uint16_t, ReachProbe> m_reaches;
    int m_textsRefused = 0;
    bool m_installing = false;
    TurnCounts m_lastTurn;
    /// Frames served since the server began.
    uint64_t m_framesServed = 0;
    std::multimap<PushOrder, PlayerHandler> m_loginPushes;
    std::vector<PlayerHandler> m_ticks;
    std::vector<PlayerHandler> m_newPlayerStarts;
    bool m_guidingNewcomers = false;
    std::deque<Frame> m_received;
    size_t m_receivedBytes = 0;
    std::set<uint16_t> m_unanswered;
    /// When each address made its accounts of the last minute, oldest first.
    std::map<uint32_t, std::deque<int64_t>> m_accountsMade;
    size_t m_accountsMadeInAll = 0;
    HttpService m_http;
};

} // namespace sandbox
