/*
 * Answers a request for a townsperson's help: it checks which of the two is meant, takes the
 * configured price and confirms with the same kind.
 */
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

/// The two townspeople of the city who offer their help.
constexpr int8_t kMage = 1;
constexpr int8_t kWarrior = 2;

void help(Player& player, const CMSG_NPC_HELP_REQUEST& request)
{
    if (request.npcKind != kMage && request.npcKind != kWarrior)
        return refuse(player, "no such townsperson");
    // The price is a pair of resource type and amount. It is charged only after the kind has been
    // checked, so a refused kind costs nothing.
    const NumberValue& price = CGlobalConfig::singleton()->NpcHelpCost;
    if (!pay(player, static_cast<AttributeNumber>(price.first), price.second))
        return refuse(player, "too few resources");
    CMSG_NPC_HELP_RETURN answer;
    answer.helpKind = static_cast<uint8_t>(request.npcKind);
    player.send(answer);
}

void install(Server& server)
{
    server.on<CMSG_NPC_HELP_REQUEST>(kOwnAlone, help);
}

} // namespace

const Feature kNpcHelp("npc help", install);

} // namespace sandbox
