#include "Sandbox/server/features/Tutorial.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "net/messages/tutorial.h"

namespace sandbox {
namespace {

void sendDone(Player& player)
{
    const auto& done = player.state<TutorialsDone>().ids;
    CMSG_SYN_ALL_COMPLETE_GUIDE message;
    message.ids.assign(done.begin(), done.end());
    player.send(message);
}

void markDone(Player& player, const CMSG_COMPLETE_GUIDE_REQUEST& request)
{
    player.state<TutorialsDone>().ids.insert(request.guideId);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Tutorial, sendDone);
    server.on<CMSG_COMPLETE_GUIDE_REQUEST>(markDone);
}

const Feature kTutorial("tutorial", install);

} // namespace
} // namespace sandbox
