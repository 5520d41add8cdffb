#include "Sandbox/server/features/Login.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Realms.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kDomain = "localhost";

/// The access key that the account first logged in with, kept only as a salted digest. Every later login must
/// show the same key; an account kept from before keys were bound takes the key that its owner's host keeps.
struct AccessKey {
    static constexpr KeptName kKeptName{"access key", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::string salt;
    std::string digest;

    void fields(auto& io) { io(salt, digest); }
};

/// The digests of the tokens handed out: the login's, good for one entry into the game, and the entry's, which
/// every state's end carries and which resumes the game until the next entry replaces it.
struct Tokens {
    static constexpr KeptName kKeptName{"tokens", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::string enterGame;
    std::string reconnect;

    void fields(auto& io) { io(enterGame, reconnect); }
};

/// The entry's reconnect token in the clear, for the end of every state to carry. Never kept: after a restart it is
/// the token that the reconnect showed.
struct ReconnectToken {
    std::string token;

    static constexpr bool kKept = false;
};

std::string digestOf(const std::string& token)
{
    return saltedDigest({}, token);
}

/// A new random token, kept in `kept` as its digest.
std::string issueToken(std::string& kept)
{
    std::string token = randomSecret();
    kept = digestOf(token);
    return token;
}

/// Whether the key has the form of those the host makes: kKeyBytes random bytes, as lower-case hex digits. Only such a
/// key binds an account, so that a key of one byte, which anyone could guess, binds none.
bool hasHostsForm(std::string_view accessKey)
{
    return accessKey.size() == 2 * kKeyBytes &&
           std::ranges::all_of(accessKey, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool matches(const std::string& shown, const std::string& kept)
{
    return !shown.empty() && sameSecret(digestOf(shown), kept);
}

void bindKey(Player& player, const std::string& accessKey)
{
    AccessKey& bound = player.state<AccessKey>();
    bound.salt = randomSecret();
    bound.digest = saltedDigest(bound.salt, accessKey);
}

/// An account that this run of the server made, whose first login binds the key it shows. One that the store kept
/// from before keys were bound is bound only from its owner's side.
struct MadeThisRun {
    bool made = false;

    static constexpr bool kKept = false;
};

/// Where the host of the owner's data folder keeps its accounts' keys, as `key.ACCOUNT=KEY` lines.
struct OwnerKeys {
    std::string hostFile;

    static constexpr bool kKept = false;
};

/// The key that the owner's host keeps for the account, read when it is asked for: the host makes an account's key
/// just before its first login. Empty when the file names none.
std::string ownerKeyOf(Server& server, int64_t accountId)
{
    const std::string& path = server.state<OwnerKeys>().hostFile;
    if (path.empty())
        return {};
    std::ifstream file(path);
    const std::string wanted = "key." + std::to_string(accountId);
    for (std::string line; std::getline(file, line);) {
        const size_t split = line.find('=');
        if (split != std::string::npos && line.compare(0, split, wanted) == 0 && split == wanted.size())
            return line.substr(split + 1);
    }
    return {};
}

/// Whether the key is the one that the owner's host keeps for the account.
bool isOwnersKey(Server& server, int64_t accountId, const std::string& accessKey)
{
    return isAccountId(accountId) && !accessKey.empty() && sameSecret(accessKey, ownerKeyOf(server, accountId));
}

/// Whether the account's latest login that passed showed the key that the owner's host keeps for it: the owner's own
/// game, whose place in the game no crowd of the machine's other clients takes.
struct OwnersLogin {
    bool owners = false;

    static constexpr bool kKept = false;
};

/// Whether the player may enter the game now. The owner's own accounts always may: every client of the machine
/// shares one address, and the places of an address are for all of them, so that one client's accounts may fill
/// them; the owner's host is the one client whose keys the server knows.
bool hasPlace(Server& server, const Connection& connection, Player& player)
{
    return player.state<OwnersLogin>().owners || server.hasPlaceInGame(connection, player);
}

/// The wrong keys shown in a row for one account, and when the refusal of the latest goes out.
struct WrongKeys {
    int streak = 0;
    int64_t lastAtMillis = 0;
    int64_t answerAtMillis = 0;
};
struct KeyGuesses {
    std::map<int64_t, WrongKeys> byAccount;

    static constexpr bool kKept = false;
};

/// When the answer to a login of the account goes out, now that its key has been found right or wrong. The right
/// key is answered at once and ends the streak. The first few wrong keys in a row are answered at once too; each
/// further one waits, kFirstKeyWaitMillis doubled with each up to kLongestKeyWaitMillis, after the refusal before it,
/// so that the refusals of one account go out one at a time however many connections guess. A streak is forgotten
/// kKeyStreakMillis after its latest wrong key.
int64_t answerTime(Server& server, int64_t accountId, bool right)
{
    auto& guesses = server.state<KeyGuesses>().byAccount;
    const int64_t now = engine::Clock::monotonicMillis();
    std::erase_if(guesses, [now](const auto& entry) { return now - entry.second.lastAtMillis > kKeyStreakMillis; });
    if (right) {
        guesses.erase(accountId);
        return now;
    }
    WrongKeys& wrong = guesses[accountId];
    wrong.lastAtMillis = now;
    if (++wrong.streak <= kFreeWrongKeys)
        return now;
    const int doublings = std::min(wrong.streak - kFreeWrongKeys - 1, 16);
    wrong.answerAtMillis =
        std::max(now, wrong.answerAtMillis) + std::min(kFirstKeyWaitMillis << doublings, kLongestKeyWaitMillis);
    return wrong.answerAtMillis;
}

/// A login of an account whose states the store cannot read now is refused, and counted, never taken for a new
/// one's. The count is one kind whatever the account, as a client that logs in again and again makes it grow.
void refuseUnread(Server& server)
{
    tally("refused a login, as the store cannot read the account's states (" + server.stateFailure() +
          "); it may log in once a read works");
}

/// The account that the key opens, made by this login when the server has never seen it; null when the key is
/// another than the one the account is bound to, with the reason counted among the connection's refusals. The key
/// itself is never logged.
Player* admit(Server& server, Connection& connection, int64_t accountId, const std::string& accessKey,
              int64_t& answerAt)
{
    if (!isAccountId(accountId) || accessKey.empty()) {
        connection.noteRefusal("a login with no account number, or no key");
        return nullptr;
    }
    Player* player = server.knownPlayer(accountId);
    if (!player) {
        if (!hasHostsForm(accessKey)) {
            connection.noteRefusal("a first login whose key is not of the host's form");
            return nullptr;
        }
        player = &server.player(accountId);
        bindKey(*player, accessKey);
        return player;
    }
    const AccessKey& bound = player->state<AccessKey>();
    // A key that could not be read is no key kept: the account's own would be refused from then on, and any other
    // taken.
    if (player->hasUnread()) {
        refuseUnread(server);
        return nullptr;
    }
    if (bound.digest.empty()) {
        // Kept from before keys were bound: whoever knows the account's number could otherwise take it.
        if (!player->state<MadeThisRun>().made && !sameSecret(accessKey, ownerKeyOf(server, accountId))) {
            tally("refused a login as an account kept from before keys were bound: its owner binds it by starting the "
                  "server with --owner-keys and the host file of its data folder (DATA/host.properties, as ./run "
                  "does) and logging in from that folder");
            return nullptr;
        }
        bindKey(*player, accessKey);
        return player;
    }
    const bool right = sameSecret(saltedDigest(bound.salt, accessKey), bound.digest);
    answerAt = answerTime(server, accountId, right);
    if (!right) {
        connection.noteRefusal("a login with another key than the account's own");
        return nullptr;
    }
    return player;
}

void logIn(Server& server, Connection& connection, const CMSG_LOGIN& request)
{
    CMSG_LOGIN_RETURN reply;
    reply.result = server.state<Gate>().login;
    int64_t answerAt = 0;
    // A client makes accounts at a bounded pace, so that its own fill the game for no one else; the owner's host
    // makes his, and those are never held to the pace that other clients of the machine may have used up.
    const bool owners = isOwnersKey(server, request.accountId, request.accessKey);
    // A login under way keeps its waiting place, so one client's logins may hold only some of them; the owner's game
    // is never refused for another's.
    // One with no number or no key is refused below; its place is not looked for among every connection's.
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted && !owners && isAccountId(request.accountId) &&
        !request.accessKey.empty() && !server.hasPlaceForLogin(connection, request.accountId))
        reply.result = CMSG_LOGIN_RETURN::Result::Failed;
    const Server::Account known = server.account(request.accountId);
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted && known == Server::Account::Unread) {
        refuseUnread(server);
        reply.result = CMSG_LOGIN_RETURN::Result::Failed;
    }
    const bool makesAccount =
        isAccountId(request.accountId) && hasHostsForm(request.accessKey) && known == Server::Account::Unknown;
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted && makesAccount && !owners &&
        !server.mayMakeAccount(connection))
        reply.result = CMSG_LOGIN_RETURN::Result::Failed;
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted) {
        if (Player* player = admit(server, connection, request.accountId, request.accessKey, answerAt)) {
            player->state<OwnersLogin>().owners = owners;
            if (owners)
                connection.markOwners();
            server.noteLoginPassed(connection, request.accountId);
            reply.host = kHost;
            reply.port = server.port();
            reply.domain = kDomain;
            reply.serverId = kingdomOf(*player);
            reply.token = issueToken(player->state<Tokens>().enterGame);
        } else {
            reply.result = CMSG_LOGIN_RETURN::Result::Failed;
        }
    }
    connection.sendAt(frameOf(reply), answerAt);
}

void enterGame(Server& server, Connection& connection, const CMSG_ENTER_GAME_REQUEST& request)
{
    Player* player = server.knownPlayer(request.accountId);
    CMSG_ENTER_GAME_RETURN reply;
    if (player && matches(request.token, player->state<Tokens>().enterGame) && hasPlace(server, connection, *player)) {
        player->state<Tokens>().enterGame.clear();
        reply.result = server.state<Gate>().enterGame;
    }
    if (reply.result == CMSG_ENTER_GAME_RETURN::Result::Accepted) {
        player->state<ReconnectToken>().token = issueToken(player->state<Tokens>().reconnect);
        if (player->state<OwnersLogin>().owners)
            connection.markOwners();
        connection.attach(*player);
        server.noteEnteredGame(player->accountId());
    }
    connection.send(reply);
}

void sendUserInfo(Player& player)
{
    player.server().pushState(player);
    CMSG_USERINFO_RETURN end;
    end.reconnectToken = player.state<ReconnectToken>().token;
    player.send(end);
}

void reconnect(Server& server, Connection& connection, const CMSG_QUICK_LOGIN_REQUEST& request)
{
    Player* player = server.knownPlayer(request.accountId);
    if (!player || !server.state<Gate>().allowsReconnects ||
        !matches(request.reconnectToken, player->state<Tokens>().reconnect) || !hasPlace(server, connection, *player))
        return connection.send(CMSG_QUICK_LOGIN_RETURN());
    player->state<ReconnectToken>().token = request.reconnectToken;
    if (player->state<OwnersLogin>().owners)
        connection.markOwners();
    connection.attach(*player);
    server.noteEnteredGame(player->accountId());
    sendUserInfo(*player);
}

void install(Server& server)
{
    server.onConnection<CMSG_LOGIN>(
        Reach<CMSG_LOGIN>::naming([](CMSG_LOGIN& r, const Named& o) { r.accountId = o.accountId; }),
        std::bind_front(logIn, std::ref(server)));
    // A login that names no account and shows no key is no game's: the game logs in with the number and key its
    // host gives it. A crowd sends it on fresh connections as fast as it can; one that names either is answered.
    server.turnAwayOpening<CMSG_LOGIN>(
        [](const CMSG_LOGIN& request) { return !isAccountId(request.accountId) && request.accessKey.empty(); },
        "turned a connection away as it opened with a login that names no account and shows no key");
    server.onConnection<CMSG_ENTER_GAME_REQUEST>(
        Reach<CMSG_ENTER_GAME_REQUEST>::naming(
            [](CMSG_ENTER_GAME_REQUEST& r, const Named& o) { r.accountId = o.accountId; }),
        std::bind_front(enterGame, std::ref(server)));
    server.onConnection<CMSG_QUICK_LOGIN_REQUEST>(
        Reach<CMSG_QUICK_LOGIN_REQUEST>::naming(
            [](CMSG_QUICK_LOGIN_REQUEST& r, const Named& o) { r.accountId = o.accountId; }),
        std::bind_front(reconnect, std::ref(server)));
    server.on<CMSG_USERINFO_REQUEST>(Reach<CMSG_USERINFO_REQUEST>::naming(
                                         [](CMSG_USERINFO_REQUEST& r, const Named& o) { r.accountId = o.accountId; }),
                                     [](Player& player, const auto&) { sendUserInfo(player); });
    server.onNewPlayer([](Player& player) { player.state<MadeThisRun>().made = true; });
}

const Feature kLogin("login", install);

} // namespace

void setOwnerKeys(Server& server, std::string hostFile)
{
    server.state<OwnerKeys>().hostFile = std::move(hostFile);
}

KeyCheck checkAccessKey(Player& player, const std::string& accessKey)
{
    Server& server = player.server();
    auto& guesses = server.state<KeyGuesses>().byAccount;
    if (const auto found = guesses.find(player.accountId());
        found != guesses.end() && found->second.answerAtMillis > engine::Clock::monotonicMillis()) {
        tally("refused a web request that shows an account's key, as a refusal of a wrong key of the account waits");
        return {KeyCheck::Busy};
    }
    const AccessKey& bound = player.state<AccessKey>();
    const bool right =
        !accessKey.empty() && !bound.digest.empty() && sameSecret(saltedDigest(bound.salt, accessKey), bound.digest);
    // An account bound to no key holds none, and counts no streak.
    if (bound.digest.empty())
        return {KeyCheck::Wrong, engine::Clock::monotonicMillis()};
    const int64_t answerAt = answerTime(server, player.accountId(), right);
    if (!right)
        tally("refused a web request with another key than the account's own");
    return {right ? KeyCheck::Right : KeyCheck::Wrong, answerAt};
}

std::string serverList(const Server& server, std::string_view switches)
{
    const auto element = [](const std::string& name, const std::string& content) {
        return "<" + name + ">" + content + "</" + name + ">";
    };
    const std::string address =
        element("ip", kHost) + element("port", std::to_string(server.port())) + element("domain", kDomain);
    const std::string texts =
        element("Message", "The realm is closed for repairs.") + element("Notice", "Welcome to the sandbox.") +
        element("Update", "A new version is ready.") + element("CompelUpdate", "This version is no longer supported.");
    return element("Config", element("Update", element("version", "1.0.0").append(switches)) +
                                 element("LoginServer", element("Server", address)) +
                                 element("Page", element("en", texts)));
}

} // namespace sandbox
