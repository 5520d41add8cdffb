/*
 * Answers the client's keep-live, offline-player and server-time messages by sending each back,
 * the last with the server's clock in it, and ignores two more.
 */
#include "net/messages/session.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"

namespace sandbox {
namespace {

void install(Server& server)
{
    const auto echo = [](Player& player, const auto& request) { player.send(request); };
    server.on<CMSG_KEEP_LIVE_TEST>(kOwnAlone, echo);
    server.on<CMSG_CLIENT_OFFLINE_PLAYER>(kOwnAlone, echo);
    server.on<CMSG_SYN_SERVER_TIME>(kOwnAlone, [](Player& player, CMSG_SYN_SERVER_TIME request) {
        // Only this field is overwritten; the others return as they came.
        request.serverSeconds = Server::now();
        player.send(request);
    });
    server.ignore<CMSG_KEEPLIVE>();
    server.ignore<CMSG_CLIENT_LOG>();
}

const Feature kSession("session", install);

} // namespace
} // namespace sandbox
