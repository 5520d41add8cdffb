/*
 * Tallies what players contribute to the sample league and sends the tallies to a member who asks.
 * Other features add through addContribution, which writes the shared LeagueContributions; the
 * request handler reads that state back against the member map of SampleLeague.
 */
#include "Sandbox/server/features/LeagueContribution.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"

namespace sandbox {
namespace {

void sendContributions(Player& player, const CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST&)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const auto& members = player.server().state<SampleLeague>().members;
    CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN reply;
    // An entry whose player is not in the member map is skipped here, not erased.
    for (const auto& [id, figures] : player.server().state<LeagueContributions>().members)
        if (members.contains(id))
            reply.members.push_back(figures);
    player.send(reply);
}

void install(Server& server)
{
    server.on<CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST>(kOwnAlone, sendContributions);
}

const Feature kLeagueContribution("leaguecontribution", install);

} // namespace

void addContribution(Player& player, int64_t warfare, int64_t resource)
{
    const auto id = static_cast<uint64_t>(player.accountId());
    // The first contribution creates the entry, which is why the id is written along with the
    // figures.
    MSGC_CONTRIBUTE_DATA& figures = player.server().state<LeagueContributions>().members[id];
    figures.playerId = id;
    figures.warfareAll += warfare;
    figures.warfareWeek += warfare;
    figures.resourceAll += resource;
    figures.resourceWeek += resource;
}

} // namespace sandbox
