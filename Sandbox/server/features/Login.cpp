#include "Sandbox/server/features/Login.h"

#include "Engine/core/Log.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Realms.h"

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kDomain = "localhost";

/// The access key that the account first logged in with, kept only as a salted digest. Every later login must
/// show the same key; an account made before keys were bound takes the key of its next login.
struct AccessKey {
    std::string salt;
    std::string digest;

    void fields(auto& io) { io(salt, digest); }
};

/// The digests of the tokens handed out: the login's, good for one entry into the game, and the entry's, which
/// every state's end carries and which resumes the game until the next entry replaces it.
struct Tokens {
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

/// The account that the key opens, made by this login when the server has never seen it; null, with the reason in
/// the log, when the key is another than the one the account is bound to. The key itself is never logged.
Player* admit(Server& server, int64_t accountId, const std::string& accessKey)
{
    if (!isAccountId(accountId) || accessKey.empty()) {
        engine::log("sandbox server: refused a login as %lld: no account number, or no key",
                    static_cast<long long>(accountId));
        return nullptr;
    }
    Player* player = server.knownPlayer(accountId);
    if (!player) {
        player = &server.player(accountId);
        bindKey(*player, accessKey);
        return player;
    }
    const AccessKey& bound = player->state<AccessKey>();
    if (bound.digest.empty()) {
        bindKey(*player, accessKey);
    } else if (!sameSecret(saltedDigest(bound.salt, accessKey), bound.digest)) {
        refuse(*player, "a login with another key than the account's own");
        return nullptr;
    }
    return player;
}

void logIn(Server& server, Connection& connection, const CMSG_LOGIN& request)
{
    CMSG_LOGIN_RETURN reply;
    reply.result = server.state<Gate>().login;
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted) {
        if (Player* player = admit(server, request.accountId, request.accessKey)) {
            reply.host = kHost;
            reply.port = server.port();
            reply.domain = kDomain;
            reply.serverId = kingdomOf(*player);
            reply.token = issueToken(player->state<Tokens>().enterGame);
        } else {
            reply.result = CMSG_LOGIN_RETURN::Result::Failed;
        }
    }
    connection.send(reply);
}

void enterGame(Server& server, Connection& connection, const CMSG_ENTER_GAME_REQUEST& request)
{
    Player* player = server.knownPlayer(request.accountId);
    CMSG_ENTER_GAME_RETURN reply;
    if (player && matches(request.token, player->state<Tokens>().enterGame)) {
        player->state<Tokens>().enterGame.clear();
        reply.result = server.state<Gate>().enterGame;
    }
    if (reply.result == CMSG_ENTER_GAME_RETURN::Result::Accepted) {
        player->state<ReconnectToken>().token = issueToken(player->state<Tokens>().reconnect);
        connection.attach(*player);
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
        !matches(request.reconnectToken, player->state<Tokens>().reconnect))
        return connection.send(CMSG_QUICK_LOGIN_RETURN());
    player->state<ReconnectToken>().token = request.reconnectToken;
    connection.attach(*player);
    sendUserInfo(*player);
}

void install(Server& server)
{
    server.onConnection<CMSG_LOGIN>(std::bind_front(logIn, std::ref(server)));
    server.onConnection<CMSG_ENTER_GAME_REQUEST>(std::bind_front(enterGame, std::ref(server)));
    server.onConnection<CMSG_QUICK_LOGIN_REQUEST>(std::bind_front(reconnect, std::ref(server)));
    server.on<CMSG_USERINFO_REQUEST>([](Player& player, const auto&) { sendUserInfo(player); });
}

const Feature kLogin("login", install);

} // namespace

bool holdsAccessKey(Player& player, const std::string& accessKey)
{
    const AccessKey& bound = player.state<AccessKey>();
    return !accessKey.empty() && !bound.digest.empty() && sameSecret(saltedDigest(bound.salt, accessKey), bound.digest);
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
