/*
 * Runs the one sample territory: its keep's upgrade and the donations that shorten it, its
 * offices, its shield, and what clients are shown of these and of its garrison. The state is one
 * SampleDominion shared by the whole server, reached mostly through sampleDominion(), which first
 * completes an upgrade whose end has passed. Request handlers check membership and rank, then
 * change that state, and then answer the player or tell the members online. A login sends the full
 * picture through sendDominions, and a tick announces an upgrade that has ended.
 */
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Garrison.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/dominion/DominionDonation.h"
#include "config/dominion/DominionShield.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueMembers.h"

#include <algorithm>

namespace sandbox {
namespace {

// The one building of the territory that startUpgrade accepts.
constexpr uint16_t kKeepId = 1;
// Seconds from a grant until the same office can be granted again. A dismissal neither starts nor
// clears this wait.
constexpr uint32_t kOfficeCoolDown = 3'600;

/// The upgrade of the keep that the player has given his critical donation to, by the level it raises the keep from:
/// each upgrade takes one critical donation of a member.
struct TerritoryDonations {
    static constexpr KeptName kKeptName{"territory donations", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // Compared with the keep's present level, so nothing has to reset it when an upgrade ends.
    int16_t criticalFromLevel = 0;

    void fields(auto& io) { io(criticalFromLevel); }
};

/// The sample league has held its territory since a day ago, whenever it is asked.
uint32_t occupationTime()
{
    return static_cast<uint32_t>(Server::now() - 86'400);
}

/// Only the sample league holds the sample territory; a member of another league sees none.
bool holdsTheTerritory(Player& player)
{
    // Being in the sample league's state is not enough: the league there must also carry the id of
    // the one that holds the territory.
    return isInSampleLeague(player) && player.server().state<SampleLeague>().info.id == kSampleLeagueId;
}

SampleDominion& dominion(Player& player)
{
    // Even a plain read through here can complete an ended upgrade, so the level may rise and
    // buildEnd become 0 during the call.
    return sampleDominion(player.server());
}

bool isCriticalDonationOnOffer(Player& player)
{
    // A member who gave his critical donation while the keep was at level 3 has 3 stored and gets
    // no offer until it reaches 4. Whether an upgrade is running is not looked at here; donate()
    // checks that.
    return player.state<TerritoryDonations>().criticalFromLevel != dominion(player).level;
}

int32_t secondsLeft(Player& player)
{
    // An end that has passed is already cleared by this call, so one that is not 0 still lies
    // ahead.
    const uint32_t end = dominion(player).buildEnd;
    return end == 0 ? 0 : static_cast<int32_t>(end - Server::now());
}

std::vector<MSG_DOMINION_BUILD_INFO> keepLevels(Player& player)
{
    return {{kKeepId, static_cast<uint16_t>(dominion(player).level)}};
}

/// The heroes standing in the sample territory's garrison, and how many its keep takes at its level.
struct GarrisonCount {
    uint32_t heroes = 0;
    uint32_t limit = 0;
    /// The player's own soldiers among them.
    int32_t ownTroops = 0;
};

GarrisonCount garrisonCount(Player& player)
{
    GarrisonCount count;
    for (const SLeagueBattlePlayerInfo& march : garrisonedMarches(player)) {
        // Heroes are counted, not marches, because the keep's limit is in heroes: two marches of
        // three heroes count as 6.
        count.heroes += static_cast<uint32_t>(march.heroes.size());
        if (march.playerId == static_cast<uint64_t>(player.accountId()))
            for (const SMarchArmyInfo& hero : march.heroes)
                count.ownTroops += static_cast<int32_t>(hero.soldierCount);
    }
    count.limit = garrisonHeroLimit(player.server());
    return count;
}

void sendDominionDetails(Player& player)
{
    CMSG_SYNC_DOMINION_INFO details;
    // A player who does not hold the territory is sent the message too, with an empty list.
    if (holdsTheTerritory(player)) {
        SDominionInfoBase& record = details.dominions.emplace_back();
        record.dominionId = kSampleDominionId;
        record.level = dominion(player).level;
        // 0 while no upgrade runs: a time just past on the server's clock may lie ahead of the game's estimate.
        record.buildEndTime = dominion(player).buildEnd;
        const int places = CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(kSampleDominionId));
        // Not below 0, even if there are more holders than the config has places; 10 places and 3
        // holders leave 7.
        record.freePlaces =
            static_cast<int16_t>(std::max(0, places - static_cast<int>(dominion(player).holders.size())));
        const GarrisonCount garrison = garrisonCount(player);
        record.garrisonLimit = garrison.limit;
        record.garrisonCount = garrison.heroes;
        record.shieldEndTime = dominion(player).shieldEnd;
        record.occupationTime = occupationTime();
        details.ownTroops = {garrison.ownTroops};
    }
    player.send(details);
}

void sendWarehouses(Player& player)
{
    const int gain = LeagueWarConfigManager::getInstance()->Gain_time;
    CMSG_SYNC_DOMINION_SPECIALTY warehouses;
    // Worked out from the configured Gain_time at each call; no running count-down is kept.
    warehouses.secondsToNextYield = gain / 2;
    if (holdsTheTerritory(player))
        warehouses.warehouses = {{kSampleDominionId, {{{1, 3}, 1'500}, {{2, 5'002}, 1}}}};
    player.send(warehouses);
}

void sendBuildings(Player& player)
{
    CMSG_ALL_DOMINION_BUILD_INFO_RETURN buildings;
    if (holdsTheTerritory(player))
        buildings.dominions = {
            {static_cast<uint16_t>(kSampleDominionId), kKeepId, secondsLeft(player), keepLevels(player)}};
    player.send(buildings);
}

} // namespace

namespace {
// Declared ahead because sendDominionBuildings, which has to stand outside the unnamed namespace,
// calls it before its definition.
void sendDominions(Player& player);
} // namespace

// Sends the same full set as a login does, not the buildings alone.
void sendDominionBuildings(Player& player)
{
    sendDominions(player);
}

namespace {

void sendOffices(Player& player, uint32_t dominionId)
{
    CMSG_SYNC_DOMINION_OFFICIAL_INFO offices;
    offices.dominionId = dominionId;
    const auto* places = CDominionPlaceConfig::singleton()->getPlaceInfoMap(static_cast<int>(dominionId));
    // For another territory, or one without places in the config, the reply carries the asked id
    // and no offices.
    if (places && dominionId == kSampleDominionId) {
        // Goes through the config's places, not the holders, so a vacant office is listed too,
        // with an empty holder.
        for (const auto& [placeId, place] : *places) {
            offices.offices.push_back({static_cast<uint32_t>(placeId),
                                       findRowOrEmpty(dominion(player).holders, placeId),
                                       findRowOrEmpty(dominion(player).coolDowns, placeId)});
        }
    }
    player.send(offices);
}

} // namespace

void sendDefences(Player& player)
{
    player.send(made<CMSG_SYNC_DEFEND_INFO>([&](auto& m) {
        // Only the player's own marches: the other members' in the garrison are theirs to see.
        if (holdsTheTerritory(player)) {
            for (const uint16_t queue : ownGarrisonQueues(player))
                m.dominions.push_back({queue, kSampleDominionId});
        }
        // Camps do not depend on holding the territory, so a player outside the league gets his as
        // well.
        m.stations = campsOf(player);
    }));
}

namespace {

void sendDominions(Player& player)
{
    player.send(made<CMSG_NOTIFY_OWNER_CASTLE>([&](auto& m) {
        m.x = player.state<CastleTile>().x;
        m.y = player.state<CastleTile>().y;
    }));
    // Asked once for the messages built here, so they agree with each other. For a player who does
    // not hold the territory they still go out, with their lists left empty.
    const bool member = holdsTheTerritory(player);
    player.send(made<CMSG_SYNC_OWNER_DOMINION_ID>([&](auto& m) {
        if (member)
            m.dominionIds = {kSampleDominionId};
    }));
    player.send(made<CMSG_SYNC_ALL_DOMINION_BUILD>([&](auto& m) {
        if (member)
            m.buildings = {{static_cast<uint16_t>(kSampleDominionId), kKeepId, dominion(player).level}};
    }));
    sendDefences(player);
    sendWarehouses(player);
    const int gain = LeagueWarConfigManager::getInstance()->Gain_time;
    player.send(made<CMSG_SYNC_LEAGUE_INCOME_REWARD>([&](auto& m) {
        m.secondsToNextYield = gain / 3;
        if (member)
            m.rewards = {{{1, 3}, 12'000}, {{1, 4}, 8'000}};
    }));
    player.send(made<CMSG_SYNC_LEAGUE_PLUNDER_REWARD>([&](auto& m) {
        if (member)
            m.rewards = {{{1, 3}, 2'500}};
    }));
    sendDominionDetails(player);
    sendBuildings(player);
    // Membership has to be tested as well: a player who never gave a critical donation has 0
    // stored, which reads as an offer whenever the keep's level is not 0.
    player.send(made<CMSG_DOMINION_BUILD_PLAYER_INFO>(
        [&](auto& m) { m.critical = member && isCriticalDonationOnOffer(player); }));
    player.send(made<CMSG_SHARE_COOL_DOWN>([&](auto& m) {
        m.leagueSeconds = shareCoolDownLeft(player, ChatChannel::League);
        m.worldSeconds = shareCoolDownLeft(player, ChatChannel::World);
    }));
}

/// The member's record now names his office, or none; his league hears of it.
void sendOfficeHolder(Player& player, uint64_t playerId, uint32_t placeId)
{
    auto& members = player.server().state<SampleLeague>().members;
    const auto member = members.find(playerId);
    // The id may belong to nobody in the league, and then there is no record to change.
    if (member == members.end())
        return;
    // Both fields are cleared together: holdsOfficeIn goes by dominionId alone, so a leftover id
    // would still let a dismissed member upgrade the keep.
    member->second.dominionId = placeId != 0 ? kSampleDominionId : 0;
    member->second.placeId = placeId;
    tellLeague(player.server(), made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = member->second; }));
}

// The checks run in order and the first that fails sets the result. The holders change only in the
// dismissing and the granting branch, and a result is sent whatever the outcome.
void setOffice(Player& player, const CMSG_SET_DOMINION_OFFICIAL& request)
{
    using Result = CMSG_SET_DOMINION_OFFICIAL_RESULT::Result;
    SampleDominion& held = dominion(player);
    CMSG_SET_DOMINION_OFFICIAL_RESULT result;
    result.dominionId = request.dominionId;
    result.placeId = request.placeId;
    result.playerId = request.playerId;
    const auto* member = findRow(player.server().state<SampleLeague>().members, request.playerId);
    if (!holdsTheTerritory(player) || request.dominionId != kSampleDominionId ||
        !holdsLeaguePermission(player, ELeagueQualityType::AppointOffice)) {
        result.result = Result::NotPermitted;
        // A record with a rank below kLeagueRank1 counts as no member, just like a missing one.
        refuse(player, "the rank may not grant or recall the territory's offices");
    } else if (!member || member->rank < kLeagueRank1) {
        result.result = Result::NotAMember;
        refuse(player, "an office goes only to a member of the league");
    } else if (request.placeId == CMSG_SET_DOMINION_OFFICIAL::kDismiss) {
        // Removed by the member and not by the office, so the request need not say which office he
        // held. Dismissing a member without an office also ends as Dismissed.
        std::erase_if(held.holders, [&](const auto& holder) { return holder.second == request.playerId; });
        result.result = Result::Dismissed;
        setMemberOffice(player, request.playerId, 0, 0);
    } else if (!CDominionPlaceConfig::singleton()->getPlaceInfo(kSampleDominionId, static_cast<int>(request.placeId))) {
        // Must come after the test for kDismiss, which is passed in placeId but stands for no
        // office.
        result.result = Result::NoSuchOffice;
    } else if (findRowOrEmpty(held.coolDowns, request.placeId) > Server::now()) {
        // The wait belongs to the office and not to a person, so it holds back any candidate,
        // whether the office is filled or vacant.
        result.result = Result::CoolingDown;
    } else {
        // Gives up the member's earlier office first, so that he holds one at most. It also means
        // that a member granted the office he already has is not taken for his own predecessor
        // below.
        std::erase_if(held.holders, [&](const auto& holder) { return holder.second == request.playerId; });
        // The predecessor has to be read and his record cleared before the next step overwrites
        // his id.
        if (const uint64_t* before = findRow(held.holders, request.placeId))
            setMemberOffice(player, *before, 0, 0);
        held.holders[request.placeId] = request.playerId;
        setMemberOffice(player, request.playerId, kSampleDominionId, request.placeId);
        // Granted at 10,000, the office is closed to a new grant until 13,600 and open again from
        // that second.
        held.coolDowns[request.placeId] = static_cast<uint32_t>(Server::now()) + kOfficeCoolDown;
        result.coolDownEnd = held.coolDowns[request.placeId];
        result.result = Result::Granted;
    }
    player.send(result);
    // The league is told only when an office has changed hands; a refused request is answered to
    // the asker alone.
    if (result.result == Result::Granted || result.result == Result::Dismissed)
        sendOfficeHolder(player, request.playerId, result.result == Result::Granted ? request.placeId : 0);
}

/// How long each of the league's offices must stay empty, in seconds from now.
void sendOfficeCoolDowns(Player& player, const CMSG_REQUEST_OFFICIAL_COOLDOWN&)
{
    CMSG_RESPONSE_OFFICIAL_COOLDOWN reply;
    const auto now = static_cast<uint32_t>(Server::now());
    if (holdsTheTerritory(player))
        for (const auto& [placeId, end] : dominion(player).coolDowns)
            reply.coolDowns.push_back({kSampleDominionId, placeId, end > now ? end - now : 0});
    player.send(reply);
}

void sendSimpleInfo(Player& player, const CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO& request)
{
    CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO info;
    info.dominionId = request.dominionId;
    // For another territory the reply carries just the asked id, with the other fields at their
    // defaults.
    if (request.dominionId == kSampleDominionId) {
        info.occupiedPlaces = static_cast<uint16_t>(dominion(player).holders.size());
        const GarrisonCount garrison = garrisonCount(player);
        // Capped before narrowing to 16 bits, as a larger count would otherwise wrap to a small
        // one.
        info.heroCount = static_cast<uint16_t>(std::min<uint32_t>(garrison.heroes, UINT16_MAX));
        info.heroLimit = static_cast<uint16_t>(std::min<uint32_t>(garrison.limit, UINT16_MAX));
        info.gatherChoice = 1;
        info.endTime = static_cast<uint64_t>(Server::now() + 1'800);
    }
    player.send(info);
}

void sendDetail(Player& player, const CMSG_QUERY_DOMINION_DETAIL_INFO& request)
{
    CMSG_SYNC_DOMINION_DETAIL_INFO detail;
    detail.dominionId = request.dominionId;
    // Another territory has no state here and is shown at level 1.
    detail.level = request.dominionId == kSampleDominionId ? static_cast<uint16_t>(dominion(player).level) : 1;
    detail.reserveTroops = 1'200;
    if (request.dominionId == kSampleDominionId) {
        // The name of the territory's league, not of the asker's, who may belong to another.
        detail.leagueName = sampleTerritoryLeague(player.server()).info.name;
        detail.garrison = garrisonedMarches(player);
        // The keep's own guard, beside the players'.
        detail.npcHeroes = {{1001, 1, 4, 1, 300, 0}, {1001, 1, 4, 1, 350, 0}};
        // Lists filled offices only, where sendOffices lists the vacant ones too.
        for (const auto& [placeId, holder] : dominion(player).holders)
            detail.offices.push_back({placeId, holder, findRowOrEmpty(dominion(player).coolDowns, placeId)});
    } else {
        detail.npcHeroes = {{1003, 2, 10, 1, 300, 0}};
    }
    player.send(detail);
}

// Tests no membership itself, so a caller must have made sure that the player holds the territory.
void sendBuildState(Player& player)
{
    player.send(made<CMSG_DOMINION_BUILD_INFO>([&](auto& m) {
        m.dominion = {static_cast<uint16_t>(kSampleDominionId), kKeepId, secondsLeft(player), keepLevels(player)};
    }));
}

/// Whether the player holds an office in the territory, which lets him upgrade its buildings whatever his rank.
bool holdsOfficeIn(Player& player, uint32_t dominionId)
{
    // A player outside the league has no record, which gives a null pointer and so no office.
    const SLeagueMemberSynInfo* const self =
        findRow(player.server().state<SampleLeague>().members, static_cast<uint64_t>(player.accountId()));
    return self && self->dominionId == dominionId;
}

/// The territory's state has changed: every member online is sent it, as the upgrade's end is.
void tellMembersOfTheTerritory(Server& server, bool building)
{
    for (Player* member : server.playersOnline()) {
        if (!holdsTheTerritory(*member))
            continue;
        // The start of an upgrade changes the building's state, while a raised shield shows in the
        // territory's details alone.
        if (building)
            sendBuildState(*member);
        sendDominionDetails(*member);
    }
}

/// Starts the keep's upgrade when the player may and the keep has a next level. Upgrading every building at once
/// takes the rank's permission; one building, that or an office in its territory.
void startUpgrade(Player& player, uint32_t dominionId, uint32_t buildingId, bool byOffice)
{
    if (!holdsTheTerritory(player))
        return refuse(player, "the player is in no league");
    if (dominionId != kSampleDominionId || buildingId != kKeepId)
        return refuse(player, "no such territory building");
    if (!holdsLeaguePermission(player, ELeagueQualityType::UpgradeDominion) &&
        !(byOffice && holdsOfficeIn(player, dominionId)))
        return refuse(player, "the rank may not upgrade the territory's buildings");
    // Fetching the state completes an upgrade that has ended, so a buildEnd other than 0 means
    // that one is still running.
    SampleDominion& held = dominion(player);
    if (held.buildEnd != 0)
        return refuse(player, "the building is being upgraded");
    const auto* config = CDominionBuildingConfig::singleton();
    const auto* row =
        config->getBuildingLvlUpConfig(static_cast<int>(dominionId), static_cast<int>(buildingId), held.level);
    // Two rows are needed: that of the present level gives the upgrade's time, and that of the
    // next proves there is a level to reach. If the table ends at 10, a keep at 10 has the first
    // but not the second and is refused.
    if (!row ||
        !config->getBuildingLvlUpConfig(static_cast<int>(dominionId), static_cast<int>(buildingId), held.level + 1))
        return refuse(player, "the building is at its top level");
    held.buildEnd = static_cast<uint32_t>(Server::now()) + static_cast<uint32_t>(row->Time);
    tellMembersOfTheTerritory(player.server(), true);
}

/// A donation takes time off the running upgrade; once none is left the keep is a level higher. It is paid as the
/// speed-up dialog shows, a normal one with the resource of the keep's level row and the critical one, once an
/// upgrade, with the settings' critical price, and it counts against the member's league donation cool-down.
void donate(Player& player, const CMSG_DOMINION_BUILD_ACCELERATE& request)
{
    if (!holdsTheTerritory(player))
        return refuse(player, "the player is in no league");
    if (request.dominionId != kSampleDominionId)
        return refuse(player, "no such territory");
    SampleDominion& held = dominion(player);
    if (held.buildEnd == 0)
        return refuse(player, "nothing is being upgraded");
    const bool critical = request.kind == CMSG_DOMINION_BUILD_ACCELERATE::Critical;
    if (critical && !isCriticalDonationOnOffer(player))
        return refuse(player, "no critical donation is on offer");
    if (isDonationCoolingDown(player))
        return refuse(player, "the player's donations are cooling down");
    const CLeagueTechConfig* settings = CLeagueTechConfig::singleton();
    const auto* row = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(static_cast<int>(kSampleDominionId),
                                                                                   kKeepId, held.level);
    // Asked for with a critical donation too, although only the normal one takes its price from
    // the row.
    if (!row)
        return refuse(player, "the keep's level has no row");
    const NumberValue& price = critical ? settings->getBuildCritResource() : row->Resource;
    // The last step that can refuse, so a donation turned down for another reason has cost
    // nothing. What follows must not fail, since the price is already paid.
    if (!pay(player, static_cast<AttributeNumber>(price.first), price.second))
        return refuse(player, "too little of the donation's price");
    // At least one second, so a paid donation shortens the upgrade even if the embassy's level
    // yields nothing.
    const auto reduction = static_cast<uint32_t>(
        std::max(territoryDonationSeconds(critical, buildingLevel(player, BuildingType::Embassy)), 1));
    // The end does not move back past the present. With a reduction of 600, an upgrade with 1,000
    // seconds left keeps 400, and one with 500 left ends now.
    held.buildEnd =
        held.buildEnd > Server::now() + reduction ? held.buildEnd - reduction : static_cast<uint32_t>(Server::now());
    // Stored before the messages below: they read through dominion(), which may raise held.level,
    // and the new level stored here would take away the critical donation of the next upgrade.
    if (critical)
        player.state<TerritoryDonations>().criticalFromLevel = held.level;
    creditDonation(player, critical ? settings->getBuildCritDonate() : settings->getBuildNormalDonate());
    // If the end was set to now, this message already shows the keep a level higher with no
    // seconds left.
    sendBuildState(player);
    // The offer is kept for each player, so it is sent to the donor alone.
    player.send(
        made<CMSG_DOMINION_BUILD_PLAYER_INFO>([&](auto& m) { m.critical = isCriticalDonationOnOffer(player); }));
}

/// The shield goes up when the territory screen would offer it, and the league pays its price from its funds, as the
/// screen's confirmation shows it. It stands for the global table's shield time.
void raiseShield(Player& player)
{
    SampleDominion& held = dominion(player);
    // Taken once, so the cool-down is judged and the new end set from the same moment.
    const auto now = static_cast<uint32_t>(Server::now());
    if (!mayRaiseShield(occupationTime(), held.shieldEnd, now))
        return refuse(player, "the shield stands, or its cool-down has not passed");
    const int64_t cost = shieldCost(kSampleDominionId, held.level);
    SLeagueInfo& info = player.server().state<SampleLeague>().info;
    // The funds are those of the league's shared record, not the player's own gold.
    if (info.money < cost)
        return refuse(player, "the league has too few funds for the shield");
    info.money -= cost;
    held.shieldEnd = now + shieldSeconds();
    // The funds and the shield are both changed before anything is sent, so the messages show the
    // new state.
    sendLeagueFunds(player);
    tellMembersOfTheTerritory(player.server(), false);
}

/// An upgrade that ends while the league's members are online reaches them at once: the keep's new level, and the
/// territory's details with it.
void finishUpgrade(Player& player)
{
    // Reads the state directly, because dominion() would clear an end that has passed and the test
    // below could no longer tell that an upgrade has just ended.
    SampleDominion& held = player.server().state<SampleDominion>();
    if (held.buildEnd == 0 || held.buildEnd > Server::now())
        return;
    // Raises the level and clears buildEnd before the loop, so the messages carry the new level.
    // held refers to the same object and sees the change; a later tick finds 0 and does not
    // announce it again.
    sampleDominion(player.server());
    for (Player* member : player.server().playersOnline()) {
        if (!holdsTheTerritory(*member))
            continue;
        sendBuildState(*member);
        sendDominionDetails(*member);
        member->send(made<CMSG_SYNC_ALL_DOMINION_BUILD>([&](auto& m) {
            m.buildings = {{static_cast<uint16_t>(kSampleDominionId), kKeepId, held.level}};
        }));
    }
}

void install(Server& server)
{
    server.onTick(finishUpgrade);
    // After the league, whose membership decides which territory lends its effects.
    server.onLogin(PushOrder::Other, sendDominions);
    server.on<CMSG_QUERY_DOMINION_SPECIALTY>(
        kOwnAlone, [](Player& player, const CMSG_QUERY_DOMINION_SPECIALTY&) { sendWarehouses(player); });
    server.on<CMSG_QUERY_DOMINION_INFO>(
        kOwnAlone, [](Player& player, const CMSG_QUERY_DOMINION_INFO&) { sendDominionDetails(player); });
    server.on<CMSG_ALL_DOMINION_BUILD_INFO_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_ALL_DOMINION_BUILD_INFO_REQUEST&) { sendBuildings(player); });
    server.on<CMSG_QUERY_DOMINION_OFFICIAL_INFO>(kOwnAlone,
                                                 [](Player& player, const CMSG_QUERY_DOMINION_OFFICIAL_INFO& request) {
                                                     sendOffices(player, request.dominionId);
                                                 });
    server.on<CMSG_SET_DOMINION_OFFICIAL>(
        Reach<CMSG_SET_DOMINION_OFFICIAL>::naming([](CMSG_SET_DOMINION_OFFICIAL& r, const Named& o) {
            r.dominionId = kSampleDominionId;
            r.placeId = kSampleOfficeId;
            r.playerId = o.accountId;
        }),
        setOffice);
    server.on<CMSG_REQUEST_OFFICIAL_COOLDOWN>(kOwnAlone, sendOfficeCoolDowns);
    server.on<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>(kOwnAlone, sendSimpleInfo);
    server.on<CMSG_QUERY_DOMINION_DETAIL_INFO>(kOwnAlone, sendDetail);
    server.on<CMSG_ENABLE_DOMINION_DEFEND>(kOwnAlone, [](Player& player, const CMSG_ENABLE_DOMINION_DEFEND& request) {
        if (!holdsTheTerritory(player))
            return refuse(player, "the player is in no league");
        // The league holds a single territory, so asking for all of them and asking for this one
        // raise the same shield.
        if (request.dominionId != CMSG_ENABLE_DOMINION_DEFEND::kAllDominions && request.dominionId != kSampleDominionId)
            return refuse(player, "no such territory of the league");
        if (!holdsLeaguePermission(player, ELeagueQualityType::ShieldDominion))
            return refuse(player, "the rank may not raise the territory's shield");
        // raiseShield tests the cool-down and the funds but neither membership nor rank, so those
        // are refused above.
        raiseShield(player);
    });
    server.on<CMSG_DOMINION_BUILD_UPGRADE_ALL>(kOwnAlone, [](Player& player, const CMSG_DOMINION_BUILD_UPGRADE_ALL&) {
        // The ids are the server's own here, and the last argument says that an office does not
        // stand in for the rank's permission.
        startUpgrade(player, kSampleDominionId, kKeepId, false);
    });
    server.on<CMSG_DOMINION_BUILD_UPGRADE>(kOwnAlone, [](Player& player, const CMSG_DOMINION_BUILD_UPGRADE& request) {
        // These ids come from the client; startUpgrade refuses any but the sample territory and
        // its keep.
        startUpgrade(player, request.dominionId, request.buildingId, true);
    });
    server.on<CMSG_DOMINION_BUILD_ACCELERATE>(kOwnAlone, donate);
}

const Feature kDominions("dominions", install);

} // namespace

uint32_t garrisonHeroLimit(Server& server)
{
    const auto* level = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(
        static_cast<int>(kSampleDominionId), kKeepId, sampleDominion(server).level);
    // A negative value in the table is raised to 0 before the cast, as it would otherwise become a
    // huge unsigned limit. A level without a row lets no hero in.
    return level ? static_cast<uint32_t>(std::max(level->DefendHero, 0)) : 0;
}

SampleDominion& sampleDominion(Server& server)
{
    SampleDominion& held = server.state<SampleDominion>();
    // The upgrade is completed by whoever reads the state first after its end, so one that ended
    // with nobody online is not lost. With the end at 5,000 and level 3, a read at 4,999 still
    // gives 3, and one at 5,000 gives 4. Clearing the end first makes sure an upgrade adds one
    // level only.
    if (held.buildEnd != 0 && held.buildEnd <= Server::now()) {
        held.buildEnd = 0;
        ++held.level;
    }
    // A reference to the shared state, so a caller that keeps it sees the level change when a
    // later call completes an upgrade.
    return held;
}

} // namespace sandbox
