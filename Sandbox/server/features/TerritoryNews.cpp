/*
 * Answers a request for the latest news of a dominion with four made-up events, each a small JSON
 * record wrapped in an entry with a number, a time and a type. The records are built afresh for
 * each request, so their ages stay the same however long the server runs.
 */
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "net/messages/dominionDetail.h"

#include <json/json.h>

namespace sandbox {
namespace {

constexpr uint64_t kNpcLeague = 1'000'000'000'000'000'000ULL;

// The empty indentation makes the writer put the whole record on one line.
std::string jsonOf(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

/// What has happened to the sample league's territory: won from the computer's league, held against another league,
/// raised, fallen back and raised again.
std::vector<DominionLatestInfo> sampleNews(const SampleLeague& league)
{
    const auto now = static_cast<uint64_t>(Server::now());
    const auto dominionId = static_cast<int>(kSampleDominionId);
    std::vector<DominionLatestInfo> news;
    // Takes the record by value, since it adds the dominion's id to it. Entries are numbered from
    // 1 in the order of the calls, which run from the oldest event, a day ago, to the newest, half
    // an hour ago.
    const auto add = [&](uint64_t ago, DominionLatestType type, Json::Value record) {
        record["dominion_id"] = dominionId;
        news.push_back({static_cast<uint16_t>(news.size() + 1), now - ago, type, jsonOf(record)});
    };
    Json::Value captured;
    captured["battle_report_id"] = "r-sample-1";
    captured["attacker_name"] = league.info.leaderName;
    captured["attacker_league_name"] = league.info.name;
    add(86'400, DominionLatestType::Captured, captured);

    Json::Value held;
    held["battle_report_id"] = "r-sample-2";
    held["attacker_league_name"] = "";
    // The attacker is told by this id alone, as both of its names are empty; the number needs 64
    // bits.
    held["attacker_npc_league_id"] = Json::UInt64{kNpcLeague + 2};
    held["attacker_name"] = "";
    held["defender_league_name"] = league.info.name;
    add(43'200, DominionLatestType::Defeat, held);

    Json::Value raised;
    raised["league_name"] = league.info.name;
    raised["level"] = 2;
    add(7'200, DominionLatestType::BuildingUpgraded, raised);

    Json::Value won;
    won["battle_report_id"] = "";
    won["attacker_league_name"] = league.info.name;
    add(1'800, DominionLatestType::Victory, won);
    return news;
}

void sendNews(Player& player, const CMSG_DOMINION_LATEST_REQUEST& request)
{
    CMSG_DOMINION_LATEST_RETURN reply;
    // Another dominion still gets a reply, with an empty list.
    if (request.dominionId == kSampleDominionId)
        reply.news = sampleNews(sampleTerritoryLeague(player.server()));
    player.send(reply);
}

void install(Server& server)
{
    server.on<CMSG_DOMINION_LATEST_REQUEST>(kOwnAlone, sendNews);
}

const Feature kTerritoryNews("territory news", install);

} // namespace
} // namespace sandbox
