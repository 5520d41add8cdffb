/*
 * Plays the sample league's wars from fixed ids and figures plus a little state per player.
 * Sending battle statuses pairs each battle id with a status number; the game then asks for the
 * battles by id, and the answer builds their full rows afresh. The handlers that join, leave,
 * start or kick change the player's rally state, raise or reset its status, and send the statuses
 * again. RallyPart and LedRally are reached through rallyPart and ledRally, which first clear a
 * rally that ended over an hour ago, so even a read may change state. The embassy and the battle
 * records stand apart from this cycle.
 */
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/enums/MarchType.h"
#include "net/messages/battleExtension.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>

// The sample league's wars: its rallies and battles, the reinforcements in the player's embassy and the league's
// battle records.

namespace sandbox {
namespace {

/// The league's rally on a territory of the computer's, which the player may join while it gathers.
constexpr uint64_t kRallyId = 9'001;
constexpr uint64_t kBattleId = 9'002;
/// A rally across servers, whose two sides come apart.
constexpr uint64_t kFarRallyId = 9'003;
/// Another league's rally on the sample league's own territory.
constexpr uint64_t kSiegeId = 9'004;
/// The rally that the player leads once he starts one from the map.
constexpr uint64_t kLedRallyId = 9'005;
// The first status of a rally whose status counts upwards, and the fixed status of the battles
// that never change here.
constexpr uint32_t kMarching = 1;
// The territory the league's rally marches on. It goes out as the defender's position in the
// rally's row and as targetX in the player's own rallies, so both must use the same number.
constexpr uint32_t kRallyTarget = 6;
// Shown to the game as the attackers' limit and enforced in startRally, whose refusal text spells
// the number out and has to change with it.
constexpr uint16_t kRallyHeroLimit = 10;
// With ten to a page this gives a full page 0 and a page 1 of five, so paging and the last-page
// mark both come into play.
constexpr size_t kRecordCount = 15;
constexpr size_t kRecordsPerPage = 10;

// Builds a participant who brings exactly one hero. Just the hero's id varies; the hero's other
// figures are the same for everyone made here.
SLeagueBattlePlayerInfo fighter(uint64_t id, const char* name, uint8_t head, uint32_t heroId)
{
    return {id, name, head, {{heroId, 3, 12, 2, 800, 1'000, 6'400}}};
}

/// The player's own part in the league's rally, and the rally's status, which changes with every join or leave.
struct RallyPart {
    static constexpr KeptName kKeptName{"rally part", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // Goes out beside the rally's id and again inside its row, so both messages must read this
    // same number.
    uint32_t status = kMarching;
    /// When the gathering ends; set the first time anybody asks.
    uint32_t gatherEnd = 0;
    // 0 stands for not having joined. It is the number leaveRally needs to call the march back.
    uint16_t queueId = 0;
    // Departure and arrival come from the march that joinRally starts. Leaving does not clear
    // them; they are read for the player's own row, which rallyAttackers adds only while he has
    // joined.
    uint32_t departed = 0;
    uint32_t arrival = 0;
    std::vector<uint32_t> heroIds;
    /// Players the leader has removed.
    std::vector<uint64_t> removed;

    bool joined() const { return queueId != 0; }

    void fields(auto& io) { io(status, gatherEnd, queueId, departed, arrival, kept(heroIds), kept(removed)); }
};

// Opens the rally on the first call and reopens it once it is more than an hour past its
// gathering. Opened at 10,000 it gathers until 10,300; from then until 13,900 it is still returned
// but can no longer be joined, and a call at 13,901 opens a new one. The reset happens in place,
// so a reference taken earlier sees the new rally.
RallyPart& rallyPart(Player& player)
{
    RallyPart& part = player.state<RallyPart>();
    const auto now = static_cast<uint32_t>(Server::now());
    // A rally that has long gone is opened again, so that the sample always has one to join.
    if (part.gatherEnd == 0 || part.gatherEnd + 3'600 < now) {
        // Saved over the reset so that the number does not fall back to its first value, which has
        // already been sent for this rally's id.
        const uint32_t status = part.status;
        // Drops the queue, the heroes and the removed players together, so a player who had joined
        // the old rally counts as not joined in the new one.
        part = RallyPart{};
        part.status = status;
        part.gatherEnd = now + 300;
    }
    return part;
}

/// The rally the player leads: Brenna and Cedric join it as soon as he starts it, and march to his castle.
struct LedRally {
    static constexpr KeptName kKeptName{"led rally", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    /// 0 while he leads none.
    uint8_t marchType = 0;
    // A key into the realm's dominions or into its castles; marchType decides which map it belongs
    // to.
    uint64_t targetId = 0;
    // Starts afresh with each rally the player leads and rises when he sends a member home.
    uint32_t status = kMarching;
    // The moment the rally was declared. The members' marches are timed from here, not from the
    // end of the gathering.
    uint32_t started = 0;
    uint32_t gatherEnd = 0;
    std::vector<uint32_t> heroIds;
    /// Members the player has sent home.
    std::vector<uint64_t> removed;

    bool onDominion() const { return marchType == kDominionRally; }

    void fields(auto& io) { io(marchType, targetId, status, started, gatherEnd, kept(heroIds), kept(removed)); }

    // The two march types startRally accepts. Whatever else arrives is refused before it can be
    // stored, so a stored marchType is 0 or one of these.
    static constexpr uint8_t kCastleRally = 6;
    static constexpr uint8_t kDominionRally = 9;
};

/// How long the marches of those who join the player's rally take to reach his castle.
constexpr uint32_t kMemberMarchSeconds = 240;

// Returns null while the player leads nothing, otherwise a pointer into his state, through which
// callers change the rally directly. A rally whose gathering ended at 10,300 stays until 13,900:
// in that time it is still listed and still blocks a new one, though its members can no longer be
// sent home.
LedRally* ledRally(Player& player)
{
    LedRally& led = player.state<LedRally>();
    // A rally that set out long ago has fought its battle.
    if (led.marchType != 0 && led.gatherEnd + 3'600 < static_cast<uint32_t>(Server::now()))
        led = LedRally{};
    return led.marchType != 0 ? &led : nullptr;
}

/// How long the league gathers for each of the declaration's choices; any other choice takes the first.
uint32_t gatheringSeconds(uint8_t marchType, uint8_t choice)
{
    // The choice is an index into the list for the march type. Choice 1 gives 600 seconds on a
    // castle but 900 on a territory; choice 3 gives 3,600 on a castle and, being past the end of
    // the shorter list, 300 on a territory.
    static constexpr uint32_t kCastle[] = {300, 600, 1'800, 3'600};
    static constexpr uint32_t kDominion[] = {300, 900, 1'800};
    if (marchType == LedRally::kDominionRally)
        return choice < std::size(kDominion) ? kDominion[choice] : kDominion[0];
    return choice < std::size(kCastle) ? kCastle[choice] : kCastle[0];
}

// Lists the leader first, then the members who have not been sent home. The rally's row, the move
// times and the check in kickFromRally all take their members from here, which keeps the three in
// agreement.
std::vector<SLeagueBattlePlayerInfo> ledRallyAttackers(Player& player, const LedRally& led)
{
    // The name is read at each call, so a player who renames himself appears under his new name
    // the next time the row is built.
    SLeagueBattlePlayerInfo me{static_cast<uint64_t>(player.accountId()), player.state<Lord>().name, 1, {}};
    // Just the ids are the player's own; the other figures are fixed and do not follow the real
    // heroes.
    for (const uint32_t heroId : led.heroIds)
        me.heroes.push_back({heroId, 1, 10, 1, 500, 1'000, 4'000});
    std::vector<SLeagueBattlePlayerInfo> attackers = {me, fighter(5'002, "Brenna", 2, 1002),
                                                      fighter(5'003, "Cedric", 3, 1003)};
    // Filtering comes after the list is built, so sending someone home needs no more than his id
    // in the removed list.
    std::erase_if(attackers,
                  [&](const SLeagueBattlePlayerInfo& p) { return std::ranges::count(led.removed, p.playerId) > 0; });
    return attackers;
}

// Lists Brenna and Cedric, then the player himself if he has joined. It goes through rallyPart, so
// an outdated rally is reopened before its members are listed.
std::vector<SLeagueBattlePlayerInfo> rallyAttackers(Player& player)
{
    const RallyPart& part = rallyPart(player);
    std::vector<SLeagueBattlePlayerInfo> attackers = {fighter(5'002, "Brenna", 2, 1002),
                                                      fighter(5'003, "Cedric", 3, 1003)};
    if (part.joined()) {
        SLeagueBattlePlayerInfo me{static_cast<uint64_t>(player.accountId()), player.state<Lord>().name, 1, {}};
        for (const uint32_t heroId : part.heroIds)
            me.heroes.push_back({heroId, 1, 10, 1, 500, 1'000, 4'000});
        attackers.push_back(me);
    }
    std::erase_if(attackers,
                  [&](const SLeagueBattlePlayerInfo& p) { return std::ranges::count(part.removed, p.playerId) > 0; });
    return attackers;
}

} // namespace

// Sends the ids and statuses from which the game knows what to ask for. A member of another league
// gets no more than the rally he leads himself, and a player without a league still gets the
// message, with no battles in it.
void sendBattleStatuses(Player& player)
{
    CMSG_SYNC_LEAGUE_BATTLE_COUNT statuses;
    if (isInSampleLeague(player)) {
        if (isInTheSampleLeaguesOwn(player)) {
            // For a player who has not asked before, this call is what starts the gathering's 300
            // seconds.
            statuses.battles = {{kRallyId, rallyPart(player).status},
                                {kBattleId, kMarching},
                                {kFarRallyId, kMarching},
                                {kSiegeId, kMarching}};
            // Goes with the siege in the list above, which is directed at the league's own
            // territory.
            statuses.isAttacked = true;
        }
        // Stands outside the check for the sample's own league, because a player may lead a rally
        // in whichever league he belongs to.
        if (const LedRally* led = ledRally(player))
            statuses.battles.push_back({kLedRallyId, led->status});
    }
    player.send(statuses);
}

namespace {

/// The player's own rally as the war list shows it, on a castle of the kingdom or on a territory.
SLeagueBuildupBattleSyncInfo ledRallyRecord(Player& player, const LedRally& led)
{
    using namespace battleext;
    const CastleTile& home = player.state<CastleTile>();
    // Members not assigned below keep the message's defaults. That matters when the target is no
    // longer found in the realm.
    SLeagueBuildupBattleSyncInfo rally;
    rally.kind = led.onDominion() ? EDefendType::Dominion : EDefendType::Castle;
    rally.battleId = kLedRallyId;
    rally.gatherEnd = static_cast<int32_t>(led.gatherEnd);
    // The march to the target is taken as ten minutes: a gathering that ends at 10,300 arrives at
    // 10,900.
    rally.arrivalTime = static_cast<int32_t>(led.gatherEnd) + 600;
    rally.attackerX = home.x;
    rally.attackerY = home.y;
    rally.attackerHeroLimit = kRallyHeroLimit;
    rally.defenderHeroLimit = 8;
    Writer<WholeRally> extension;
    const SLeagueInfo& own = player.server().state<SampleLeague>().info;
    // Holds the entries common to both kinds of target. The defender's entries are added further
    // down, so the text may be taken only after the target has been looked up.
    extension.set(WholeRally::AttackerShortName, own.shortName)
        .set(WholeRally::AttackerExtra, 1)
        .set(WholeRally::DefenderExtra, -1)
        .set(WholeRally::AttackerLeaguePower, own.power)
        .set(WholeRally::AttackerPower, 12'400)
        .set(WholeRally::AttackerCastleLevel, 3)
        .set(WholeRally::Status, led.status)
        .set(WholeRally::AttackerHidden, 0)
        .set(WholeRally::DefenderHidden, 0);
    const Realm& realm = homeRealm(player.server());
    if (led.onDominion()) {
        // A territory that is not in the realm gives position 0, and the row still goes out with
        // its computer-led defender.
        const auto seat = realm.dominions.find(led.targetId);
        rally.defenderPosition = seat != realm.dominions.end() ? seat->second.dominionId : 0;
        rally.defenders = {fighter(kNpcLeagueIdOffset + 1, "", 0, 1003)};
    } else if (const auto castle = realm.castles.find(led.targetId); castle != realm.castles.end()) {
        // A castle's position packs both coordinates into one number, x in the low 16 bits and y
        // above them: x 570 and y 566 give 566 × 65,536 + 570 = 37,093,946. For a territory the
        // same field holds the territory's id, so the reader has to look at kind first.
        rally.defenderPosition = castle->second.x | static_cast<uint32_t>(castle->second.y) << 16;
        rally.defenders = {
            fighter(castle->second.ownerId, castle->second.ownerName.c_str(), castle->second.headId, 1004)};
        // A castle's defender is a player with a league name, power and level to show; the
        // territory branch sets none of these.
        extension.set(WholeRally::DefenderShortName, castle->second.leagueShortName)
            .set(WholeRally::DefenderPower, 8'700)
            .set(WholeRally::DefenderCastleLevel, castle->second.level);
    }
    // Taken last, once both the common entries and a castle's own are in the writer.
    rally.extension = extension.text();
    rally.attackers = ledRallyAttackers(player, led);
    return rally;
}

// Builds a full row for each asked id that it knows and passes over the others in silence.
// Ordinary battles and rallies share one message; the rally across servers follows in a second
// one.
void answerBattles(Player& player, const CMSG_QUERY_LEAGUE_BATTLE& query)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    // The sample league's own wars are not those of a league the player founded or joined elsewhere.
    const bool sample = isInTheSampleLeaguesOwn(player);
    // Tests the player's right to see a battle together with his having asked for it. Outside the
    // sample's own league just the rally he leads gets through, whatever other ids the query
    // names.
    const auto asked = [&query, sample](uint64_t id) {
        return (sample || id == kLedRallyId) && std::ranges::count(query.battleIds, id) > 0;
    };
    // Signed, because the battle rows carry their times as signed 32-bit numbers.
    const auto now = static_cast<int32_t>(Server::now());
    using namespace battleext;

    CMSG_SYNC_LEAGUE_BATTLE_INFO whole;
    if (asked(kRallyId)) {
        const RallyPart& part = rallyPart(player);
        SLeagueBuildupBattleSyncInfo& rally = whole.rallies.emplace_back();
        rally.kind = EDefendType::Dominion;
        rally.battleId = kRallyId;
        rally.gatherChoice = 0;
        rally.gatherEnd = static_cast<int32_t>(part.gatherEnd);
        rally.arrivalTime = static_cast<int32_t>(part.gatherEnd) + 600;
        rally.attackerX = 570;
        rally.attackerY = 566;
        rally.attackerHeroLimit = kRallyHeroLimit;
        rally.defenderHeroLimit = 8;
        rally.defenderPosition = kRallyTarget;
        rally.extension = Writer<WholeRally>()
                              .set(WholeRally::AttackerShortName, "EMB")
                              .set(WholeRally::AttackerExtra, 1)
                              .set(WholeRally::DefenderExtra, -1)
                              .set(WholeRally::AttackerLeaguePower, 184'200)
                              .set(WholeRally::AttackerPower, 96'400)
                              .set(WholeRally::AttackerCastleLevel, 21)
                              .set(WholeRally::Status, part.status)
                              .set(WholeRally::AttackerHidden, 0)
                              .set(WholeRally::DefenderHidden, 0)
                              .text();
        rally.attackers = rallyAttackers(player);
        rally.defenders = {fighter(kNpcLeagueIdOffset + 1, "", 0, 1003)};
    }
    // The pointer is null when the player leads nothing or his rally has just expired; the id is
    // then left out of the answer rather than refused.
    if (const LedRally* led = ledRally(player); led && asked(kLedRallyId))
        whole.rallies.push_back(ledRallyRecord(player, *led));
    if (asked(kSiegeId)) {
        SLeagueBuildupBattleSyncInfo& siege = whole.rallies.emplace_back();
        siege.kind = EDefendType::Dominion;
        siege.battleId = kSiegeId;
        siege.gatherChoice = 1;
        // Both times are counted from the moment of the query, so this siege has always finished
        // gathering and never arrives: asked at 10,000 it is due at 11,500, asked at 10,100 it is
        // due at 11,600.
        siege.gatherEnd = now - 60;
        siege.arrivalTime = now + 1'500;
        siege.attackerX = 600;
        siege.attackerY = 602;
        siege.attackerHeroLimit = 12;
        siege.defenderHeroLimit = 6;
        siege.defenderPosition = kSampleDominionId;
        siege.extension = Writer<WholeRally>()
                              .set(WholeRally::AttackerShortName, "IRN")
                              .set(WholeRally::DefenderShortName, "EMB")
                              .set(WholeRally::AttackerExtra, -1)
                              .set(WholeRally::DefenderExtra, 1)
                              .set(WholeRally::AttackerLeaguePower, 99'000)
                              .set(WholeRally::DefenderLeaguePower, 184'200)
                              .set(WholeRally::AttackerPower, 51'300)
                              .set(WholeRally::DefenderPower, 96'400)
                              .set(WholeRally::AttackerCastleLevel, 14)
                              .set(WholeRally::DefenderCastleLevel, 21)
                              .set(WholeRally::Status, kMarching)
                              .set(WholeRally::AttackerHidden, 0)
                              .set(WholeRally::DefenderHidden, 0)
                              .text();
        siege.attackers = {fighter(3'100, "Morwen", 5, 1004), fighter(3'101, "Osric", 6, 1001)};
        siege.defenders = {fighter(5'002, "Brenna", 2, 1002)};
    }
    if (asked(kBattleId)) {
        SLeagueNormalBattleSyncInfo& battle = whole.battles.emplace_back();
        battle.kind = 1;
        battle.battleId = kBattleId;
        // Due ten minutes after whichever query is being answered. With the start set a minute
        // before the query, the march always looks one minute into an eleven-minute way.
        battle.arrivalTime = now + 600;
        battle.attacker = {3'100, "Morwen", 5, 600, 602};
        battle.defender = {5'003, "Cedric", 3, 571, 566};
        battle.extension = Writer<WholeBattle>()
                               .set(WholeBattle::AttackerShortName, "IRN")
                               .set(WholeBattle::DefenderShortName, "EMB")
                               .set(WholeBattle::AttackerExtra, 1)
                               .set(WholeBattle::DefenderExtra, 1)
                               .set(WholeBattle::AttackerLeaguePower, 99'000)
                               .set(WholeBattle::DefenderLeaguePower, 51'300)
                               .set(WholeBattle::AttackerPower, 0)
                               .set(WholeBattle::DefenderPower, 0)
                               .set(WholeBattle::AttackerCastleLevel, 3)
                               .set(WholeBattle::DefenderCastleLevel, 2)
                               .set(WholeBattle::MarchStart, now - 60)
                               .set(WholeBattle::Status, kMarching)
                               .set(WholeBattle::AttackerMark, 0)
                               .set(WholeBattle::DefenderMark, 0)
                               .text();
    }
    // Answered even when every asked battle comes in halves: the game waits for this one.
    player.send(whole);

    // The two sides travel as separate records that share one battle id, each with its own server
    // id. The query's serial goes back with them.
    if (asked(kFarRallyId)) {
        CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO halves;
        halves.serial = query.serial;
        SLeagueBuildupBattleHalfAtkSyncInfo& attacker = halves.rallyAttackers.emplace_back();
        attacker.kind = EDefendType::Castle;
        attacker.battleId = kFarRallyId;
        attacker.gatherEnd = now + 120;
        attacker.arrivalTime = now + 1'200;
        attacker.x = 300;
        attacker.y = 310;
        attacker.heroLimit = 12;
        attacker.serverId = 2;
        attacker.extension = Writer<RallyAttacker>()
                                 .set(RallyAttacker::ShortName, "FRS")
                                 .set(RallyAttacker::Extra, 2)
                                 .set(RallyAttacker::LeaguePower, 77'000)
                                 .set(RallyAttacker::Power, 40'000)
                                 .set(RallyAttacker::CastleLevel, 1)
                                 .set(RallyAttacker::Status, kMarching)
                                 .set(RallyAttacker::Revenge, 0)
                                 .set(RallyAttacker::RevengeValue, 0)
                                 .set(RallyAttacker::Hidden, 0)
                                 .text();
        attacker.players = {fighter(5'100, "Ysolde", 6, 1004)};
        SLeagueBuildupBattleHalfDefSyncInfo& defender = halves.rallyDefenders.emplace_back();
        defender.kind = EDefendType::Castle;
        defender.battleId = kFarRallyId;
        defender.x = 570;
        defender.y = 566;
        defender.heroLimit = 8;
        defender.serverId = 1;
        defender.extension = Writer<RallyDefender>()
                                 .set(RallyDefender::ShortName, "EMB")
                                 .set(RallyDefender::Extra, 1)
                                 .set(RallyDefender::LeaguePower, 184'200)
                                 .set(RallyDefender::Power, 96'400)
                                 .set(RallyDefender::CastleLevel, 2)
                                 .set(RallyDefender::Status, kMarching)
                                 .set(RallyDefender::Hidden, 0)
                                 .text();
        defender.players = {fighter(5'002, "Brenna", 2, 1002)};
        player.send(halves);
    }
}

/// A change to the league's rally: the statuses go out again, so that the game fetches the rally anew, and the
/// player's own rallies.
void rallyChanged(Player& player)
{
    // Callers change the player's part first and call this last, since both messages are built
    // from the state as it stands now.
    RallyPart& part = rallyPart(player);
    // Has to come before the statuses are sent, or they would repeat the old number and the game
    // would see no change.
    ++part.status;
    sendBattleStatuses(player);
    player.send(made<CMSG_SYNC_OWNER_BUILDUP>([&](auto& m) {
        // After leaving, the message still goes out, with no rally in it, so that the game is told
        // the player takes part in none.
        if (!part.joined())
            return;
        SOwnerBuildupSyncInfo& rally = m.rallies.emplace_back();
        rally.rallyId = kRallyId;
        rally.targetKind = SOwnerBuildupSyncInfo::Dominion;
        rally.queueId = part.queueId;
        rally.endTime = part.gatherEnd;
        // For a territory this field carries the territory's number rather than a map coordinate.
        rally.targetX = static_cast<uint16_t>(kRallyTarget);
        // Added together with the rally, so the two lists keep the same length.
        m.texts.emplace_back("0");
    }));
}

// Checks the request, then starts the march, and writes to the rally only once the march exists. A
// refusal at any point therefore leaves the player's part as it was.
void joinRally(Player& player, const CMSG_JOIN_BUILDUP& request)
{
    if (!isInTheSampleLeaguesOwn(player) || request.rallyId != kRallyId)
        return refuse(player, "no such rally of the player's league");
    // The heroes march as the rally's own kind, an attack on its territory, as the join dialog sends them: any other
    // kind would turn them into an attack, a scouting or a gathering at the leader's castle.
    if (request.marchType != static_cast<uint8_t>(EMarchType::RallyOnDominion))
        return refuse(player, "a rally on a territory is joined as one");
    RallyPart& part = rallyPart(player);
    const auto now = static_cast<uint32_t>(Server::now());
    // The end itself is already too late: with a gathering that ends at 10,300, a player may join
    // at 10,299 but not at 10,300.
    if (part.joined() || now >= part.gatherEnd || request.heroIds.empty())
        return refuse(player, "joined already, the gathering is over, or no heroes");
    const std::vector<int> heroes(request.heroIds.begin(), request.heroIds.end());
    // The heroes march to the leader's castle, where the rally gathers.
    const std::optional<LeagueMarch> march = startLeagueMarch(player, request.marchType, 5'002, 570, 566, heroes);
    // No march was started, so nothing has to be undone before refusing.
    if (!march)
        return refuse(player, "a hero is not at home, or no queue is free");
    // This assignment is what makes joined() true, so it must be in place before rallyChanged
    // builds its messages.
    part.queueId = march->queueId;
    part.departed = static_cast<uint32_t>(march->departed);
    part.arrival = static_cast<uint32_t>(march->arrival);
    part.heroIds = request.heroIds;
    rallyChanged(player);
}

// Handles the rally the player leads before the league's, as the two ids lead to different state.
// Leaving the league's rally undoes a march; calling off his own just clears the state, because
// startRally sends no march out.
void leaveRally(Player& player, const CMSG_EXIT_BUILDUP& request)
{
    // The leader who leaves his own rally calls it off.
    if (LedRally* led = ledRally(player); led && request.rallyId == kLedRallyId) {
        *led = LedRally{};
        // The state is cleared by now, so the statuses go out without the led rally's id.
        return sendBattleStatuses(player);
    }
    RallyPart& part = rallyPart(player);
    if (request.rallyId != kRallyId || !part.joined())
        return refuse(player, "the player is in no such rally");
    // Needs the queue number, so it runs before that number is set to 0.
    recallLeagueMarch(player, part.queueId);
    part.queueId = 0;
    part.heroIds.clear();
    rallyChanged(player);
}

/// The player starts a rally of his own from the map; Brenna and Cedric join it at once.
void startRally(Player& player, const CMSG_START_BUILDUP& request)
{
    // The checks run from the league down to the single hero and change nothing but an expired
    // rally, which ledRally clears. The rally is written after the last of them.
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    if (request.marchType != LedRally::kCastleRally && request.marchType != LedRally::kDominionRally)
        return refuse(player, "a rally is on a castle or on a territory");
    // A rally on a territory declares war on its league, which the rank must be allowed; any member rallies on a
    // castle.
    if (request.marchType == LedRally::kDominionRally && !holdsLeaguePermission(player, ELeagueQualityType::DeclareWar))
        return refuse(player, "the rank may not declare war on a territory");
    // An expired rally is cleared by this very call, so it does not stand in the way of a new one.
    if (ledRally(player))
        return refuse(player, "the player leads a rally already");
    const Realm& realm = homeRealm(player.server());
    // The same number could exist in both maps, so the march type picks the one to search.
    const bool known = request.marchType == LedRally::kDominionRally ? realm.dominions.contains(request.targetId)
                                                                     : realm.castles.contains(request.targetId);
    // Castles are looked up by their owner's account number, hence the comparison that keeps a
    // player from rallying on himself.
    if (!known || request.targetId == static_cast<uint64_t>(player.accountId()))
        return refuse(player, "no such target in the kingdom");
    if (request.heroIds.empty() || request.heroIds.size() > kRallyHeroLimit)
        return refuse(player, "a rally takes one to ten heroes");
    // Asks just whether the player has each hero, not whether the hero is at home; no march starts
    // here.
    for (const uint32_t heroId : request.heroIds) {
        if (!findHero(player, static_cast<int>(heroId)))
            return refuse(player, "the player has no such hero");
    }
    // Taken straight from the state, because ledRally returns null as long as marchType is 0.
    LedRally& led = player.state<LedRally>();
    // Clears what an earlier rally left behind. Otherwise a member sent home then would be missing
    // from this rally too.
    led = LedRally{};
    led.marchType = request.marchType;
    led.targetId = request.targetId;
    led.started = static_cast<uint32_t>(Server::now());
    // Declared at 10,000 on a castle with choice 1, the rally gathers until 10,600.
    led.gatherEnd = led.started + gatheringSeconds(request.marchType, request.timeType);
    led.heroIds = request.heroIds;
    sendBattleStatuses(player);
}

/// The leader sends a member's heroes home while the rally gathers: the member's march turns back, and the statuses
/// go out again so that the rally's rows follow.
void kickFromRally(Player& player, const CMSG_KICK_BUILDUP_HERO& request)
{
    LedRally* led = ledRally(player);
    if (request.rallyId != kLedRallyId || !led)
        return refuse(player, request.rallyId == kRallyId ? "the player does not lead the rally" : "no such rally");
    // From the end of the gathering on, the members are fixed, although ledRally goes on returning
    // the rally for another hour.
    if (static_cast<uint32_t>(Server::now()) >= led->gatherEnd)
        return refuse(player, "the rally has set out");
    if (request.playerId == static_cast<uint64_t>(player.accountId()))
        return refuse(player, "the leader cannot send himself home");
    // Checks against the present members, not a fixed list. Someone already sent home is no longer
    // found, so a second request is refused and no id enters the removed list twice.
    const std::vector<SLeagueBattlePlayerInfo> attackers = ledRallyAttackers(player, *led);
    if (std::ranges::none_of(attackers,
                             [&](const SLeagueBattlePlayerInfo& p) { return p.playerId == request.playerId; }))
        return refuse(player, "no such member in the rally");
    led->removed.push_back(request.playerId);
    // Raised before sending, so that the status differs from the last one the game saw.
    ++led->status;
    sendBattleStatuses(player);
}

// Fills three lists in step: entry i of players, startTimes and queueIds describes the same
// person. Each loop pass must therefore add one entry to all three.
void answerMoveTimes(Player& player, const CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME& request)
{
    if (const LedRally* led = ledRally(player); led && request.rallyId == kLedRallyId) {
        CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME times;
        times.rallyId = kLedRallyId;
        for (const SLeagueBattlePlayerInfo& attacker : ledRallyAttackers(player, *led)) {
            // The leader's heroes wait at home; the members' arrive there.
            const bool leader = attacker.playerId == static_cast<uint64_t>(player.accountId());
            // In a rally declared at 10,000 the leader counts as present at 10,000 and the members
            // arrive at 10,240. The shortest gathering is 300 seconds, so they arrive before it
            // ends.
            times.players.push_back({attacker.playerId, leader ? led->started : led->started + kMemberMarchSeconds});
            times.startTimes.push_back(led->started);
            times.queueIds.push_back(leader ? 0 : 1);
        }
        return player.send(times);
    }
    if (request.rallyId != kRallyId)
        return refuse(player, "no such rally");
    const RallyPart& part = rallyPart(player);
    CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME times;
    times.rallyId = kRallyId;
    for (const SLeagueBattlePlayerInfo& attacker : rallyAttackers(player)) {
        const bool me = attacker.playerId == static_cast<uint64_t>(player.accountId());
        // The player has the real times of his march; the others' are reckoned back from the end
        // of the gathering. If that is 10,300, they set out at 9,900, before the rally opened, and
        // arrive at 10,100.
        times.players.push_back({attacker.playerId, me ? part.arrival : part.gatherEnd - 200});
        times.startTimes.push_back(me ? part.departed : part.gatherEnd - 400);
        times.queueIds.push_back(me ? part.queueId : 1);
    }
    player.send(times);
}

/// Those who reinforce the player's castle, and the version of that list.
struct Embassy {
    static constexpr KeptName kKeptName{"embassy", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<SLeagueBattlePlayerInfoEx> players = {
        {{5'002, "Brenna", 2, {{1002, 3, 12, 2, 800, 1'000, 6'400}, {1003, 2, 9, 1, 500, 800, 3'100}}}, 2, 0},
        {{5'003, "Cedric", 3, {{1001, 4, 15, 2, 900, 1'000, 7'200}}}, 1, 0},
    };
    // Rises with each reinforcement sent back, and goes out both with the full list and alone as
    // the notice of a change.
    uint32_t version = 1;

    void fields(auto& io) { io(version, kept(players)); }
};

// Removes one reinforcement and announces the new version without the list itself, which
// answerOwnEmbassy sends.
void sendBack(Player& player, const CMSG_KICK_DEFEND_HERO& request)
{
    Embassy& embassy = player.state<Embassy>();
    // Both the player and the queue must match, so another reinforcement from the same player
    // would stay.
    const auto found = std::ranges::find_if(embassy.players, [&](const SLeagueBattlePlayerInfoEx& p) {
        return p.playerId == request.playerId && p.queueId == request.queueId;
    });
    if (found == embassy.players.end())
        return refuse(player, "no such reinforcement in the embassy");
    embassy.players.erase(found);
    ++embassy.version;
    player.send(made<CMSG_SYNC_DEFEND_VERSION>([&](auto& m) { m.version = embassy.version; }));
}

/// Fifteen battles, newest first, as two pages.
std::vector<SLeagueBattleRecordInfo> sampleRecords()
{
    // Five rivals against four members: the pairs repeat only after twenty battles, so the fifteen
    // records show fifteen different pairs.
    static const char* const kRivals[] = {"Morwen", "Osric", "Ysolde", "Tamsin", "Garrick"};
    static const char* const kMembers[] = {"Brenna", "Cedric", "Dara", "Aldric"};
    std::vector<SLeagueBattleRecordInfo> records;
    const auto now = static_cast<int32_t>(Server::now());
    for (size_t i = 0; i < kRecordCount; ++i) {
        // The league defends in battles 1, 4, 7, 10 and 13 and attacks in the other ten.
        const bool attacked = i % 3 != 1;
        const char* rival = kRivals[i % std::size(kRivals)];
        const char* member = kMembers[i % std::size(kMembers)];
        // Battle 0 lies 600 seconds back, battle 1 lies 6,000 back and battle 14 lies 76,200 back.
        // The attacker's name comes before the defender's, so the member and the rival swap places
        // when the league defends.
        records.push_back({static_cast<uint8_t>(attacked ? 1 : 0), static_cast<uint8_t>(i % 2),
                           now - static_cast<int32_t>(i * 5'400 + 600), attacked ? member : rival,
                           attacked ? rival : member});
    }
    return records;
}

// Cuts one page out of the full list. In a league other than the sample's own the list is empty,
// and the player gets an empty last page rather than a refusal.
void answerRecords(Player& player, const CMSG_QUERY_LEAGUE_BATTLE_RECORD& query)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const std::vector<SLeagueBattleRecordInfo> all =
        isInTheSampleLeaguesOwn(player) ? sampleRecords() : std::vector<SLeagueBattleRecordInfo>{};
    // Page 0 covers 0 to 10 and page 1 covers 10 to 15. For page 5 both bounds are held at 15,
    // which gives an empty page instead of iterators past the end.
    const size_t from = std::min<size_t>(size_t{query.page} * kRecordsPerPage, all.size());
    const size_t to = std::min(from + kRecordsPerPage, all.size());
    player.send(made<CMSG_SYNC_LEAGUE_BATTLE_RECORD>([&](auto& m) {
        m.records.assign(all.begin() + static_cast<std::ptrdiff_t>(from),
                         all.begin() + static_cast<std::ptrdiff_t>(to));
        // Page 0 stops at 10 of 15 and sends 0; page 1 reaches the end and sends 1, as does any
        // page beyond it.
        m.last = to >= all.size() ? 1 : 0;
    }));
}

// Ties each request type to its handler. Where a request names another player, the small function
// beside it writes that player's account number into the field the handler reads.
void install(Server& server)
{
    server.on<CMSG_QUERY_LEAGUE_BATTLE>(kOwnAlone, answerBattles);
    server.on<CMSG_JOIN_BUILDUP>(kOwnAlone, joinRally);
    server.on<CMSG_EXIT_BUILDUP>(kOwnAlone, leaveRally);
    // The account number goes into targetId, which is also the key startRally uses to find a
    // castle.
    server.on<CMSG_START_BUILDUP>(Reach<CMSG_START_BUILDUP>::naming([](CMSG_START_BUILDUP& r, const Named& o) {
                                      r.targetId = o.accountId;
                                  }).actingOn<>(),
                                  startRally);
    server.on<CMSG_KICK_BUILDUP_HERO>(Reach<CMSG_KICK_BUILDUP_HERO>::naming(
                                          [](CMSG_KICK_BUILDUP_HERO& r, const Named& o) { r.playerId = o.accountId; }),
                                      kickFromRally);
    server.on<CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME>(kOwnAlone, answerMoveTimes);
    server.on<CMSG_KICK_DEFEND_HERO>(Reach<CMSG_KICK_DEFEND_HERO>::naming(
                                         [](CMSG_KICK_DEFEND_HERO& r, const Named& o) { r.playerId = o.accountId; }),
                                     sendBack);
    server.on<CMSG_QUERY_LEAGUE_BATTLE_RECORD>(kOwnAlone, answerRecords);
}

// Constructed during static initialisation, with install handed over as the function to run;
// nothing here calls install directly.
const Feature kLeagueWar("league war", install);

} // namespace

// Sends the full list with its version, the same number that sendBack announces after a change.
void answerOwnEmbassy(Player& player)
{
    const Embassy& embassy = player.state<Embassy>();
    player.send(made<CMSG_SYNC_DEFEND_HERO_INFO>([&](auto& m) {
        m.playerId = static_cast<uint64_t>(player.accountId());
        m.heroPlaces = 6;
        m.players = embassy.players;
        m.version = embassy.version;
        // Adds one start time per reinforcement, in the order of players. It is always ten minutes
        // before the answer, not a stored moment.
        for (size_t i = 0; i < embassy.players.size(); ++i)
            m.startTimes.push_back(static_cast<uint32_t>(Server::now()) - 600);
    }));
}

} // namespace sandbox
