/*
 * Builds the realm's other lords anew on each call from the leagues, the loners, the foreign lords
 * and the chat people, and turns them into ranking rows. A ranking is filled in three steps: rows
 * for the sample, a row for the player or his league, then a sort that also finds the player's
 * place. Figures that the sample lacks are worked out from a lord's power by fixed arithmetic, so
 * they stay the same from one request to the next while the power does. Nothing is stored here;
 * the leagues, heroes and attributes are read from the player's and the server's state.
 */
#include "Sandbox/server/features/Rankings.h"

#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/SamplePeople.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The lords of the other kingdoms, for the rankings of all kingdoms.
struct ForeignLord {
    uint64_t id;
    const char* name;
    uint8_t head;
    int64_t power;
    int32_t serverId;
};
// No lord here has server 1, so the ordinary rankings pass them over and only the world rankings
// show them.
constexpr ForeignLord kForeignLords[] = {
    {9'001, "Valeria", 9, 402'000, 2},
    {9'002, "Torvald", 12, 288'500, 3},
    {9'003, "Seraphine", 13, 151'000, 2},
    {9'004, "Ulric", 14, 97'300, 3},
};
constexpr int kHeroes[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008};

/// A number of the lord that a ranking orders by, made up from the lord's power where the sample keeps nothing.
int64_t figure(RankType type, const SampleLord& lord)
{
    // For a power of 97'300 the kill figure is 13'900, the expedition figure 2'432 and the league
    // call figure 9. Integer division drops the remainder.
    switch (type) {
    case RankType::Kill:
        return sampleTroopsDefeated(lord);
    // A lord's level is his Town Hall's.
    case RankType::CityLevel:
    case RankType::LordLevel:
        return lord.townHall;
    case RankType::Expedition:
        return lord.power / 40;
    case RankType::LeagueCall:
        return lord.power % 17;
    default:
        return lord.power;
    }
}

/// The lord's own figure: what he has, where the sandbox keeps it.
int64_t ownFigure(Player& player, RankType type)
{
    // Carries the power alone, with townHall left at 0. The kinds that need a level or a real
    // record must therefore return before figure is asked at the end.
    SampleLord me;
    me.power = attribute(player, AttributeNumber::BattlePower);
    if (type == RankType::LordLevel)
        return attribute(player, AttributeNumber::LordLevel);
    if (type == RankType::CityLevel)
        return buildingLevel(player, BuildingType::TownHall);
    if (type == RankType::Kill)
        return lordRecord(player).soldiersKilled;
    return figure(type, me);
}

/// The lord's strongest hero, as the hero ranking shows him; null for a lord without heroes.
const HeroInfo* strongestHero(Player& player)
{
    // The answer points into the player's own hero state, so it holds only while that list is left
    // unchanged. Testing for no best yet lets a hero of power 0 be chosen, and of equal heroes the
    // first one met stays.
    const HeroInfo* best = nullptr;
    uint32_t bestPower = 0;
    for (const auto& [id, hero] : player.state<Heroes>().owned) {
        const uint32_t power = heroPowerOf(player, hero);
        if (!best || power > bestPower) {
            best = &hero;
            bestPower = power;
        }
    }
    return best;
}

/// Orders by value, the largest first, and answers the player's place.
int32_t rank(std::vector<RankInfo>& entries, uint64_t ownId)
{
    // Stable, so equal values keep the order in which they were added. The player's row is added
    // last and stands behind his equals: with 500, 300 and his own 300 he is third.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RankInfo& a, const RankInfo& b) { return a.value > b.value; });
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == ownId)
            return static_cast<int32_t>(i + 1);
    // Place 0 means not ranked, as for a player without heroes or without a league.
    return 0;
}

RankInfo ownLordEntry(Player& player, RankType type)
{
    RankInfo own;
    // The same conversion of the account id as in fillRanking, since rank finds the player by
    // comparing the two.
    own.id = static_cast<uint64_t>(player.accountId());
    own.iconId = static_cast<int16_t>(attribute(player, AttributeNumber::HeadId));
    own.serverId = 1;
    own.name = player.state<Lord>().name;
    own.secondText = isInSampleLeague(player) ? player.server().state<SampleLeague>().info.name : "";
    own.value = ownFigure(player, type);
    return own;
}

} // namespace

int64_t sampleTroopsDefeated(const SampleLord& lord)
{
    return lord.power / 7;
}

std::vector<SampleLord> sampleLords(Player& player)
{
    // The order of the sources matters: the chat people come last and are added only if nobody
    // before them has the id, so the data of a member list wins over that of the chat table.
    std::vector<SampleLord> lords;
    const SampleLeague& own = player.server().state<SampleLeague>();
    for (const auto& [id, member] : own.members) {
        // The player is left out because fillRanking adds his row itself, with his real figures.
        if (id == static_cast<uint64_t>(player.accountId()))
            continue;
        lords.push_back({id, member.name, member.head, member.power, 1, own.info.id, own.info.name, own.info.banner,
                         own.info.power, member.dominionId, member.placeId});
        lords.back().townHall = member.level;
    }
    const LeagueDirectory& directory = leagueDirectory(player.server());
    for (const ListedLeague& league : directory.leagues) {
        // His league was read from its own state above; taking it from the directory too would
        // list its members twice.
        if (league.info.id == own.info.id)
            continue;
        for (const auto& [id, member] : league.members) {
            // The two closing zeros say that no office is held; only members of the player's
            // league bring one along.
            lords.push_back({id, member.name, member.head, member.power, 1, league.info.id, league.info.name,
                             league.info.banner, league.info.power, 0, 0});
            lords.back().townHall = member.level;
        }
    }
    for (const SLeagueInvitePlayerInfo& loner : directory.loners) {
        lords.push_back({loner.playerId, loner.name, loner.head, loner.power, 1, 0, "", 0, 0, 0, 0});
        lords.back().townHall = loner.level;
    }
    for (const ForeignLord& lord : kForeignLords)
        lords.push_back({lord.id, lord.name, lord.head, lord.power, lord.serverId, 0, "", 0, 0, 0, 0});
    // The lords of the chat who are in no league of the lists. Such a league is as strong as its people in the table.
    const auto leaguePower = [](uint64_t leagueId) {
        // Without the test for 0, everybody who has no league would be added up as if they formed
        // one.
        int64_t power = 0;
        for (const SamplePerson& person : samplePeople())
            if (leagueId != 0 && person.leagueId == leagueId)
                power += person.power;
        return power;
    };
    for (const SamplePerson& person : samplePeople()) {
        // The search also covers those added by this very loop, so an id that stands twice in the
        // table yields one lord.
        if (!findSampleLord(lords, person.id))
            lords.push_back({person.id, person.name, person.head, person.power, 1, person.leagueId, person.leagueName,
                             0, leaguePower(person.leagueId), 0, 0});
    }
    // Runs after all sources are in. A Town Hall of 0 marks a lord whose source gave no level,
    // such as the foreign lords, and is filled from his id and power.
    for (SampleLord& lord : lords) {
        lord.vipLevel = sampleVipLevel(lord.id);
        // A member list's level is the lord's, and so his Town Hall's.
        if (lord.townHall == 0)
            lord.townHall = sampleTownHall(lord.id, lord.power);
    }
    return lords;
}

const SampleLord* findSampleLord(const std::vector<SampleLord>& lords, uint64_t id)
{
    // The pointer leads into the caller's vector and is void once that vector grows or goes away.
    const auto found = std::find_if(lords.begin(), lords.end(), [id](const SampleLord& lord) { return lord.id == id; });
    return found != lords.end() ? &*found : nullptr;
}

bool fillRanking(Player& player, RankType type, CMSG_RANK_INFO_RETURN& reply)
{
    const uint64_t ownId = static_cast<uint64_t>(player.accountId());
    const bool world = type == RankType::WorldHero || type == RankType::WorldPower;
    const std::vector<SampleLord> lords = sampleLords(player);
    switch (type) {
    case RankType::Power:
    case RankType::Kill:
    case RankType::CityLevel:
    case RankType::LordLevel:
    case RankType::WorldPower:
    case RankType::Expedition:
    case RankType::LeagueCall:
        for (const SampleLord& lord : lords) {
            // Lords of other kingdoms count in the world rankings alone.
            if (lord.serverId != 1 && !world)
                continue;
            reply.entries.push_back({lord.id, static_cast<int16_t>(lord.head), static_cast<int16_t>(lord.serverId),
                                     lord.name, lord.leagueName, figure(type, lord)});
        }
        reply.entries.push_back(ownLordEntry(player, type));
        break;
    case RankType::Hero:
    case RankType::WorldHero: {
        size_t next = 0;
        for (const SampleLord& lord : lords) {
            if ((lord.serverId != 1 && !world) || lord.power < 20'000)
                continue;
            // The counter moves on only for lords who pass the filter, so the heroes are dealt out
            // in turn without gaps: the first listed lord gets 1001, the eighth 1008 and the ninth
            // 1001 again.
            const int hero = kHeroes[next++ % std::size(kHeroes)];
            reply.entries.push_back({lord.id, static_cast<int16_t>(hero), static_cast<int16_t>(lord.serverId),
                                     lord.name, lord.leagueName, lord.power / 4});
        }
        // A player without heroes gets no row, and his position is then 0.
        if (const HeroInfo* const hero = strongestHero(player)) {
            RankInfo own = ownLordEntry(player, type);
            // Icon and value of the lord's row are overwritten, since this ranking shows the
            // hero's number and the hero's power.
            own.iconId = static_cast<int16_t>(hero->heroID);
            own.value = heroPowerOf(player, *hero);
            reply.entries.push_back(own);
        }
        break;
    }
    case RankType::LeagueKill:
    case RankType::WorldLeaguePower: {
        const SampleLeague& own = player.server().state<SampleLeague>();
        for (const ListedLeague& league : leagueDirectory(player.server()).leagues) {
            const SLeagueInfo& info = league.info;
            const int64_t value = type == RankType::LeagueKill ? info.power / 6 : info.power;
            reply.entries.push_back({info.id, static_cast<int16_t>(info.banner), 1, info.name, info.shortName, value});
        }
        // The player's league is added only if the directory did not bring it already, so it never
        // stands twice.
        if (std::none_of(reply.entries.begin(), reply.entries.end(),
                         [&](const RankInfo& entry) { return entry.id == own.info.id; })) {
            const int64_t value = type == RankType::LeagueKill ? own.info.power / 6 : own.info.power;
            reply.entries.push_back(
                {own.info.id, static_cast<int16_t>(own.info.banner), 1, own.info.name, own.info.shortName, value});
        }
        // In these rankings the place is the league's and not the lord's, hence the separate rank
        // call and the early return. A player outside the league searches for 0, the mark for no
        // league.
        const uint64_t ownLeague = isInSampleLeague(player) ? own.info.id : 0;
        reply.ownPosition = rank(reply.entries, ownLeague);
        return true;
    }
    default:
        return false;
    }
    reply.ownPosition = rank(reply.entries, ownId);
    return true;
}

} // namespace sandbox
