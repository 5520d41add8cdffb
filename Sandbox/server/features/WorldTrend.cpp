#include "net/messages/worldTrend.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "config/enums/LeagueEnums.h"
#include "config/league/LeagueWarConfigManager.h"

namespace sandbox {
namespace {

constexpr uint64_t kNpc = LeagueForce::kNpcForceOffset;
/// The battles go out in pages of this many, as a long list would.
constexpr size_t kBattlesPerPage = 3;

struct Attacker {
    uint64_t id = 0;
    std::string name;
    std::string extra;
    uint16_t x = 0;
    uint16_t y = 0;
};

SDominionBattleInfoBase battle(uint32_t dominionId, uint32_t time, bool onTheWay, const Attacker& attacker,
                               const std::string& defender = "", uint8_t defenderNpc = 0)
{
    SDominionBattleInfoBase entry;
    entry.battleId = 9'100 + dominionId;
    entry.dominionId = dominionId;
    entry.defenderNpc = defenderNpc;
    entry.defenderName = defender;
    entry.battleTime = time;
    entry.onTheWay = onTheWay ? 1 : 0;
    entry.attackerId = attacker.id;
    entry.attackerName = attacker.name;
    entry.attackerExtra = attacker.extra;
    entry.attackerX = attacker.x;
    entry.attackerY = attacker.y;
    return entry;
}

/// The kingdom's territory battles, as they stand now: the sample league attacks one, the computer attacks the
/// sample league's, and other leagues fight over the rest. Territories are fought over only while the league wars'
/// cycle is at war, as the territory screens tell it from the same table: in peace no army marches, and every battle
/// waits for the war to come.
std::vector<SDominionBattleInfoBase> battles(const SampleLeague& league)
{
    const auto now = static_cast<uint32_t>(Server::now());
    uint32_t phaseLeft = 0;
    const bool atWar = LeagueWarConfigManager::singleton()->getActiveRemainTime(now, phaseLeft);
    const Attacker own{league.info.id, league.info.name, league.info.shortName, 552, 548};
    const Attacker crows{7'002, "Stone Crows", "STC", 600, 610};
    const Attacker tide{7'005, "Silver Tide", "SLV", 630, 520};
    std::vector<SDominionBattleInfoBase> all = {
        battle(2, now + 5'400, false, own, "", 1),
        battle(kSampleDominionId, now + 900, true, {kNpc + 2, "", "2,5", 680, 600}, league.info.name),
        battle(4, 0, false, crows, "Silver Tide"),
        battle(5, now + 172'800, false, crows),
        battle(6, now + 3'600, true, tide, "", 2),
    };
    if (!atWar) {
        const uint32_t warStarts = now + phaseLeft + 1;
        for (SDominionBattleInfoBase& entry : all) {
            entry.battleTime = warStarts + (entry.battleTime != 0 ? entry.battleTime - now : 0);
            entry.onTheWay = 0;
        }
    }
    return all;
}

void sendBattles(Player& player, const CMSG_QUERY_ALL_DOMINION_BATTLE&)
{
    const std::vector<SDominionBattleInfoBase> all = battles(sampleTerritoryLeague(player.server()));
    for (size_t first = 0; first < all.size(); first += kBattlesPerPage) {
        CMSG_SYNC_ALL_DOMINION_BATTLE page;
        const size_t end = std::min(all.size(), first + kBattlesPerPage);
        page.battles.assign(all.begin() + static_cast<std::ptrdiff_t>(first),
                            all.begin() + static_cast<std::ptrdiff_t>(end));
        page.lastPage = end == all.size() ? 1 : 0;
        player.send(page);
    }
}

void sendForces(Player& player, const CMSG_LEAGUE_FORCE_REQUEST&)
{
    const SampleLeague& league = sampleTerritoryLeague(player.server());
    const SLeagueInfo& own = league.info;
    // The league's members as its home counts them, applicants left out.
    const auto members = static_cast<uint32_t>(std::count_if(
        league.members.begin(), league.members.end(), [](const auto& row) { return row.second.rank >= kLeagueRank1; }));
    CMSG_LEAGUE_RANK_RETURN ranking;
    const auto force = [](uint64_t id, uint32_t flag, const std::string& name, uint32_t dominions, uint32_t members,
                          const std::string& leader, uint32_t head) {
        LeagueForce entry;
        entry.forceId = id;
        entry.flag = flag;
        entry.leagueName = name;
        entry.dominionCount = dominions;
        entry.memberCount = members;
        entry.leaderName = leader;
        entry.leaderHead = head;
        return entry;
    };
    LeagueForce crows = force(7'002, 2, "Stone Crows", 2, 3, "Morwen", 1);
    crows.officeDominion = 4;
    crows.officePlace = 2;
    LeagueForce sample = force(own.id, own.banner, own.name, 1, members, own.leaderName, own.leaderHead);
    sample.officeDominion = kSampleDominionId;
    sample.officePlace = kSampleOfficeId;
    ranking.forces = {force(kNpc + 1, 0, "", 3, 40, "", 0), crows, force(7'005, 6, "Silver Tide", 1, 3, "Corin", 2),
                      sample, force(kNpc + 2, 0, "", 1, 25, "", 0)};
    player.send(ranking);
}

void install(Server& server)
{
    server.on<CMSG_QUERY_ALL_DOMINION_BATTLE>(kOwnAlone, sendBattles);
    server.on<CMSG_LEAGUE_FORCE_REQUEST>(kOwnAlone, sendForces);
}

const Feature kWorldTrend("world trend", install);

} // namespace
} // namespace sandbox
