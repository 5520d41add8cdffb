#include "Sandbox/server/features/Login.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Realms.h"

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kDomain = "localhost";

/// Any access key opens an account, but the later steps must show the token that the step before gave.
struct Tokens {
    int issued = 0;
    std::string enterGame;
    std::string reconnect;

    void fields(auto& io) { io(issued, enterGame, reconnect); }
};

std::string issueToken(Player& player)
{
    return "token-" + std::to_string(player.accountId()) + "-" + std::to_string(++player.state<Tokens>().issued);
}

bool matches(const std::string& shown, const std::string& issued)
{
    return !issued.empty() && shown == issued;
}

void logIn(Server& server, Connection& connection, const CMSG_LOGIN& request)
{
    CMSG_LOGIN_RETURN reply;
    reply.result = request.accountId != 0 ? server.state<Gate>().login : CMSG_LOGIN_RETURN::Result::Failed;
    if (reply.result == CMSG_LOGIN_RETURN::Result::Accepted) {
        Player& player = server.player(request.accountId);
        reply.host = kHost;
        reply.port = server.port();
        reply.domain = kDomain;
        reply.serverId = kingdomOf(player);
        reply.token = player.state<Tokens>().enterGame = issueToken(player);
    }
    connection.send(reply);
}

void enterGame(Server& server, Connection& connection, const CMSG_ENTER_GAME_REQUEST& request)
{
    Player& player = server.player(request.accountId);
    CMSG_ENTER_GAME_RETURN reply;
    if (matches(request.token, player.state<Tokens>().enterGame))
        reply.result = server.state<Gate>().enterGame;
    if (reply.result == CMSG_ENTER_GAME_RETURN::Result::Accepted) {
        player.state<Tokens>().reconnect = issueToken(player);
        connection.attach(player);
    }
    connection.send(reply);
}

void sendUserInfo(Player& player)
{
    player.server().pushState(player);
    CMSG_USERINFO_RETURN end;
    end.reconnectToken = player.state<Tokens>().reconnect;
    player.send(end);
}

void reconnect(Server& server, Connection& connection, const CMSG_QUICK_LOGIN_REQUEST& request)
{
    Player& player = server.player(request.accountId);
    if (!server.state<Gate>().allowsReconnects || !matches(request.reconnectToken, player.state<Tokens>().reconnect))
        return connection.send(CMSG_QUICK_LOGIN_RETURN());
    connection.attach(player);
    sendUserInfo(player);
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
