#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/BattleRecords.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Garrison.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/Realms.h"
#include "Sandbox/server/features/WorldMap.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/ItemShopType.h"
#include "config/enums/MarchType.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/troop/MarchRules.h"
#include "config/troop/SoldierConfig.h"
#include "net/messages/garrison.h"
#include "net/messages/itemShop.h"
#include "net/messages/march.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace sandbox {
namespace {

/// Thousandths of a tile per second, of the sample marches of others.
constexpr int32_t kMarchSpeed = 800;
constexpr size_t kMostHeroesPerMarch = 5;
constexpr int kHeroAway = 1;
constexpr uint8_t kHomeward = 100;
constexpr int64_t kCastleBattleSeconds = 5;
constexpr uint64_t kTentIds = 510'000;
/// Soldiers load at the field's packing rate over this many.
constexpr float kSoldiersPerPackingUnit = 10.0F;
/// The line-up that defends a castle that nobody plays.
constexpr uint32_t kCastleGuards = 1;
constexpr float kRateScale = 10'000;
constexpr int kTrainingGround = 17;
/// The experience factor of a stay, for each hero of the march.
constexpr uint32_t kExperiencePerHero = 4;
/// A speed-up item's value is the share of the time left that it takes off, in ten-thousandths.
constexpr int64_t kSpeedUpValueScale = 10'000;
/// What a won hunt gives the heroes of the march, together, for each level of the monster.
constexpr uint32_t kHuntExperiencePerLevel = 60;

enum class MarchType : uint8_t { Scout = 0, Gather = 1, Hunt = 2, AttackCastle = 3, Camp = 11 };

/// The kingdom's sample marches, which others send: a league mate leads a rally from his castle against a territory
/// of the computer's, with another mate and a player from outside the league in it; and that outsider gathers at
/// the field nearest his castle. Both go out and back for ever.
constexpr uint64_t kSampleRallyId = 80'001;
constexpr uint64_t kSampleGatheringId = 80'002;
constexpr uint64_t kRallyLeader = 5'003;
constexpr uint64_t kRallyMate = 5'002;
constexpr int kRallyTarget = 6;

/// The last leg of each sample march that the players who look on have heard of.
struct SampleMarchLegs {
    std::map<uint64_t, int64_t> announced;

    static constexpr bool kKept = false;
};

enum class Phase { Going, Fighting, Gathering, Camped, Returning };

struct March {
    uint64_t id = 0;
    uint16_t queueId = 0;
    uint8_t type = 0;
    uint64_t targetId = 0;
    int serverId = kHomeKingdom;
    uint16_t fromX = 0;
    uint16_t fromY = 0;
    uint16_t toX = 0;
    uint16_t toY = 0;
    int64_t departed = 0;
    std::vector<int> heroIds;
    Phase phase = Phase::Going;
    /// When the current phase ends: the arrival, the end of the fight or of the gathering.
    int64_t phaseEnd = 0;
    int64_t gatherStart = 0;
    uint32_t load = 0;
    uint32_t gathered = 0;
    uint32_t resourceId = 0;
    uint64_t tentId = 0;
    /// Thousandths of a tile a second since a speed-up on this leg; 0 while the march goes at its kind's own pace.
    int32_t spedUpSpeed = 0;
    /// Thousandths of a tile a second at which the heroes go out and home, worked out by the march rule as they set
    /// out; scouts go at the settings' speed instead.
    int32_t pace = 0;

    void fields(auto& io)
    {
        io(id, queueId, type, targetId, serverId, fromX, fromY, toX, toY, departed, kept(heroIds), phase, phaseEnd);
        io(gatherStart, load, gathered, resourceId, tentId, spedUpSpeed, pace);
    }
};

struct Marches {

    static constexpr KeptName kKeptName{"marches", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<uint16_t, March> byQueue;

    void fields(auto& io) { io(kept(byQueue)); }
};

struct MarchIds {

    static constexpr KeptName kKeptName{"march ids", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    uint64_t next = 70'000;
    uint64_t nextTent = kTentIds;

    void fields(auto& io) { io(next, nextTent); }
};

double distanceOf(const March& march)
{
    return std::hypot(double(march.toX) - march.fromX, double(march.toY) - march.fromY);
}

bool isScouting(const March& march)
{
    return march.type == static_cast<uint8_t>(MarchType::Scout) ||
           march.type == static_cast<uint8_t>(MarchType::Scout) + kHomeward;
}

/// Scouts go at the speed of the settings, in tiles a second, as the game works out their time.
int32_t speedOf(const March& march)
{
    if (march.spedUpSpeed > 0)
        return march.spedUpSpeed;
    if (!isScouting(march))
        return march.pace > 0 ? march.pace : kMarchSpeed;
    return std::max(CGlobalConfig::singleton()->getSpyInfoCfg()->speed, 1) * 1000;
}

int64_t travelSeconds(const March& march)
{
    return static_cast<int64_t>(std::ceil(distanceOf(march) * 1000.0 / speedOf(march)));
}

/// Starts the march's way out from now. Heroes go at the pace of their slowest soldiers by the rule the dispatch
/// dialog shows the time by, so that they arrive when it said.
void setOut(Player& player, March& march)
{
    march.departed = Server::now();
    if (march.heroIds.empty()) {
        march.phaseEnd = march.departed + travelSeconds(march);
        return;
    }
    const auto& extras = player.state<Lord>().extras;
    const auto killed = extras.find(ExtraAttributeNumber::HighestMonsterKilled);
    MarchTrip trip{.marchKind = march.type,
                   .distanceTimes1000 = static_cast<float>(distanceOf(march) * 1000.0),
                   .slowestSpeed = MarchTrip::kNoSpeed,
                   .playerSpeedEffect = effectValue(player, EffectType::MarchSpeed),
                   .firstHunt = killed == extras.end() || killed->second == 0};
    for (const int heroId : march.heroIds) {
        const HeroInfo* hero = findHero(player, heroId);
        const SoldierLvCfg* soldiers =
            hero ? SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->army.soldierID, hero->army.level) : nullptr;
        if (soldiers && static_cast<float>(soldiers->Move_Speed) < trip.slowestSpeed)
            trip.slowestSpeed = static_cast<float>(soldiers->Move_Speed);
    }
    trip.boostedSpeed = trip.slowestSpeed;
    const int seconds = marchTripSeconds(trip);
    march.phaseEnd = march.departed + seconds;
    march.pace = seconds > 0 ? static_cast<int32_t>(std::ceil(trip.distanceTimes1000 / static_cast<float>(seconds)))
                             : kMarchSpeed;
}

uint32_t coveredNow(const March& march)
{
    if (march.phase != Phase::Going && march.phase != Phase::Returning)
        return 0;
    const double covered = double(Server::secondsSince(march.departed)) * speedOf(march);
    return static_cast<uint32_t>(std::clamp(covered, 0.0, distanceOf(march) * 1000.0));
}

std::vector<SMarchArmyInfo> armiesOf(Player& player, const March& march)
{
    std::vector<SMarchArmyInfo> armies;
    for (const int heroId : march.heroIds) {
        if (const HeroInfo* hero = findHero(player, heroId)) {
            armies.push_back({static_cast<uint32_t>(heroId), 0, static_cast<uint16_t>(hero->level),
                              static_cast<uint16_t>(hero->army.level), static_cast<uint32_t>(hero->army.amount),
                              static_cast<uint32_t>(soldierCapacity(*hero)), heroPowerOf(player, *hero)});
        }
    }
    return armies;
}

uint32_t soldiersOf(Player& player, const March& march)
{
    uint32_t soldiers = 0;
    for (const SMarchArmyInfo& army : armiesOf(player, march))
        soldiers += army.soldierCount;
    return soldiers;
}

/// How many units of a resource the march's soldiers carry, by the rule the dispatch dialog shows it by.
uint32_t loadOf(Player& player, const March& march, int resourceType)
{
    int64_t load = 0;
    for (const int heroId : march.heroIds) {
        const HeroInfo* hero = findHero(player, heroId);
        if (const SoldierLvCfg* soldiers =
                hero ? SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->army.soldierID, hero->army.level)
                     : nullptr)
            load += soldiersTotal(soldiers->Load, hero->army.amount);
    }
    const int64_t factor = marchLoadFactor(0, effectValue(player, EffectType::MarchLoad));
    const int64_t units = marchLoadUnits(load, factor, CTradeConfig::singleton()->getResourceWeight(resourceType));
    return static_cast<uint32_t>(std::clamp<int64_t>(units, 0, std::numeric_limits<uint32_t>::max()));
}

/// The power of the heroes and the soldiers they lead, as the dispatch dialog adds it up.
uint32_t powerOf(Player& player, const March& march)
{
    int64_t power = 0;
    for (const int heroId : march.heroIds) {
        const HeroInfo* hero = findHero(player, heroId);
        if (!hero)
            continue;
        power += heroPowerOf(player, *hero);
        if (const SoldierLvCfg* soldiers =
                SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->army.soldierID, hero->army.level))
            power += soldiersTotal(soldiers->Power, hero->army.amount);
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(power, 0, std::numeric_limits<uint32_t>::max()));
}

bool isMoving(const March& march)
{
    return march.phase == Phase::Going || march.phase == Phase::Returning;
}

SMarchSyncInfo recordOf(Player& player, const March& march)
{
    SMarchSyncInfo record;
    record.marchId = march.id;
    record.showFlag = 1;
    record.ownerId = static_cast<uint64_t>(player.accountId());
    record.purpose = march.type;
    record.speed = speedOf(march);
    record.fromX = march.fromX;
    record.fromY = march.fromY;
    record.toX = march.toX;
    record.toY = march.toY;
    record.coveredDistance = coveredNow(march);
    record.label = std::to_string(march.targetId);
    return record;
}

void addToSync(CMSG_SYNC_MARCH& sync, Player& player, const March& march)
{
    sync.marches.push_back(recordOf(player, march));
    sync.marchArmies.push_back(armiesOf(player, march));
}

/// The player's own news of a march that has come this far.
CMSG_NOTIFY_OWNER_MARCH noticeOf(const March& march, uint32_t covered)
{
    CMSG_NOTIFY_OWNER_MARCH notice;
    notice.marchId = march.id;
    notice.queueId = march.queueId;
    notice.marchType = march.type;
    notice.speed = speedOf(march);
    notice.fromX = march.fromX;
    notice.fromY = march.fromY;
    notice.toX = march.toX;
    notice.toY = march.toY;
    notice.covered = covered;
    notice.text = std::to_string(march.targetId);
    notice.serverId = static_cast<uint32_t>(march.serverId);
    return notice;
}

/// The player's own news of the march, then the march itself to whoever looks.
void announce(Player& player, const March& march)
{
    player.send(noticeOf(march, coveredNow(march)));
    CMSG_SYNC_MARCH sync;
    addToSync(sync, player, march);
    sendToViewers(player.server(), march.serverId, sync, &player);
}

void sendQueues(Player& player)
{
    CMSG_HERO_QUEUE_EXPEDITION_INFO queues;
    queues.queues = queuesOut(player);
    player.send(queues);
}

void endMarchOnMap(Player& player, const March& march, bool returned)
{
    player.send(made<CMSG_NOTIFY_MARCH_END>([&](auto& m) {
        m.marchId = march.id;
        m.returned = returned ? 1 : 0;
        m.marchType = march.type;
    }));
    sendToViewers(player.server(), march.serverId, made<CMSG_SYNC_REMOVE_MARCH>([&](auto& m) {
                      m.marchId = march.id;
                      m.forced = 1;
                  }),
                  &player);
}

void goHome(Player& player, March& march)
{
    const CastleTile& castle = player.state<CastleTile>();
    march.fromX = march.toX;
    march.fromY = march.toY;
    march.toX = castle.x;
    march.toY = castle.y;
    if (march.type < kHomeward)
        march.type = static_cast<uint8_t>(march.type + kHomeward);
    march.phase = Phase::Returning;
    march.spedUpSpeed = 0;
    march.departed = Server::now();
    march.phaseEnd = march.departed + travelSeconds(march);
    announce(player, march);
}

/// The troops of both sides of a fight, before and after it, and the heroes that fought.
struct FightFigures {
    struct Side {
        uint32_t amount = 0;
        uint32_t survival = 0;
    };

    Side attacker;
    Side defender;
    std::vector<int> heroIds;
    /// The battle as a whole and round by round, as a battle detail lists them.
    Json::Value summary;
    Json::Value rounds;
};

/// One side's forces in a battle's detail: a player for each queue, with the kills, losses and survivors of each
/// hero and his army, over the whole fight (`round` below 0) or in one round. A side without a name is the
/// monsters'.
Json::Value detailPlayers(const battle::CFightSide& side, const std::string& name, const std::string& league, int round)
{
    std::map<std::pair<uint64_t, uint32_t>, Json::Value> players;
    std::vector<std::pair<uint64_t, uint32_t>> order;
    for (const battle::UnitPtr& unit : side.getUnits()) {
        auto* const hero = dynamic_cast<battle::CFightHero*>(unit.get());
        const auto army = hero ? hero->getArmy() : nullptr;
        if (!hero || !army)
            continue;
        const std::vector<uint32_t>& kills = hero->getBattleHistory();
        const std::vector<battle::RoundTally>& tallies = army->getBattleHistory();
        battle::RoundTally tally;
        uint32_t heroKills = 0;
        if (round < 0) {
            for (const uint32_t killed : kills)
                heroKills += killed;
            for (const battle::RoundTally& each : tallies) {
                tally.beat += each.beat;
                tally.lost += each.lost;
            }
            tally.amount = army->getAmount();
        } else {
            const auto at = static_cast<size_t>(round);
            heroKills = at < kills.size() ? kills[at] : 0;
            tally = at < tallies.size() ? tallies[at] : battle::RoundTally{0, 0, army->getAmount()};
        }
        Json::Value row(Json::objectValue);
        row["id"] = hero->getId();
        row["level"] = hero->getLevel();
        row["star"] = hero->getStar();
        row["h_kill"] = heroKills;
        row["a_kill"] = tally.beat;
        row["loss"] = tally.lost;
        row["alive"] = tally.amount;
        row["station"] = std::max(army->getPlace(), 0);
        row["army_id"] = army->getId();
        row["army_level"] = army->getArmyLevel();

        const std::pair key{hero->getOwnerId(), hero->getQueueId()};
        auto [player, added] = players.try_emplace(key, Json::objectValue);
        if (added) {
            order.push_back(key);
            player->second["id"] = static_cast<Json::UInt64>(name.empty() ? 0 : key.first);
            player->second["name"] = name;
            player->second["league"] = league;
            player->second["queue_id"] = key.second;
            player->second["heros"] = Json::Value(Json::arrayValue);
        }
        player->second["heros"].append(row);
    }
    Json::Value list(Json::arrayValue);
    for (const auto& key : order)
        list.append(players[key]);
    return list;
}

/// Fights the march's heroes against a line-up with the same rules as the device; true when the march wins. The
/// fight's record is kept for its replay, under the name given back in `replay`, and its troops in `figures`.
bool fight(Player& player, const March& march, battle::BattleType type, const std::vector<uint32_t>& lineUps,
           std::string* replay = nullptr, int32_t monsterId = -1, FightFigures* figures = nullptr)
{
    battle::BattleRecord record;
    record.version = 1;
    record.battleType = type;
    record.battleSeed = static_cast<int32_t>(march.id);
    record.monsterId = monsterId;
    const auto owner = static_cast<uint64_t>(player.accountId());
    const std::string league = isInSampleLeague(player) ? player.server().state<SampleLeague>().info.shortName : "";
    const std::string& lord = player.state<Lord>().name;
    // The video names each side above its field from the side's first role.
    record.attackers.roles.push_back({owner, lord, league, {}, {}});
    for (const int heroId : march.heroIds) {
        if (const HeroInfo* hero = findHero(player, heroId); hero && hero->army.amount > 0) {
            record.attackers.heroArmies.push_back(
                heroArmy(battle::FightCampType::Attacker, owner, march.queueId, heroId,
                         static_cast<uint32_t>(hero->level), hero->star, static_cast<uint32_t>(hero->army.soldierID),
                         static_cast<uint32_t>(hero->army.level), static_cast<uint32_t>(hero->army.amount)));
        }
    }
    for (const uint32_t lineUp : lineUps)
        addLineUp(record.defenders, lineUp);
    if (record.attackers.heroArmies.empty())
        return false;
    if (record.defenders.heroArmies.empty())
        return true;
    const auto battle = battle::BattleRecordPlayer::makeBattle(record);
    record.battleRound = battle->getMaxRound();
    const std::string name = storeReplay(player.server(), record, ReplayDelivery::Download);
    if (replay != nullptr)
        *replay = name;
    const bool won = battle->fight(nullptr) == 1;
    countSoldiersKilled(player, static_cast<int64_t>(battle->getSideTwo()->getInitArmyAmount()) -
                                    battle->getSideTwo()->getArmyAmount());
    countSoldiersLost(player, static_cast<int64_t>(battle->getSideOne()->getInitArmyAmount()) -
                                  battle->getSideOne()->getArmyAmount());
    // The heroes lead home what is left of their soldiers.
    std::vector<int> fought;
    for (const auto& heroArmy : record.attackers.heroArmies) {
        const auto unit = battle->getSideOne()->findHeroUnit(owner, heroArmy.hero.id, heroArmy.hero.queueId);
        if (HeroInfo* const hero = findHero(player, static_cast<int>(heroArmy.hero.id)); hero && unit) {
            hero->army.amount = static_cast<int>(unit->getAmount());
            fought.push_back(hero->heroID);
        }
    }
    sendHeroes(player, fought);
    if (figures != nullptr) {
        figures->attacker = {battle->getSideOne()->getInitArmyAmount(), battle->getSideOne()->getArmyAmount()};
        figures->defender = {battle->getSideTwo()->getInitArmyAmount(), battle->getSideTwo()->getArmyAmount()};
        for (const auto& heroArmy : record.attackers.heroArmies)
            figures->heroIds.push_back(static_cast<int>(heroArmy.hero.id));
        const auto both = [&](int round) {
            Json::Value forces(Json::objectValue);
            forces["attackers"] = detailPlayers(*battle->getSideOne(), lord, league, round);
            forces["defenders"] = detailPlayers(*battle->getSideTwo(), "", "", round);
            return forces;
        };
        figures->summary = both(-1);
        figures->rounds = Json::Value(Json::arrayValue);
        for (int round = 0; round < battle->getRound(); ++round)
            figures->rounds.append(both(round));
    }
    return won;
}

std::vector<uint32_t> monsterLineUps(const SMonsterConfigInfo& monster)
{
    std::vector<uint32_t> lineUps;
    if (const battle::PVELengthConfig* stage =
            battle::BattleEnv::instance().getPVELengthConfig(static_cast<uint32_t>(monster.pve)))
        lineUps.assign(stage->heroForm.begin(), stage->heroForm.end());
    return lineUps;
}

void sendBattleResult(Player& player, const March& march, battle::BattleType type, bool won)
{
    player.send(made<CMSG_SYNC_BATTLE_INFO>([&](auto& m) {
        m.battleId = march.id;
        m.kind = static_cast<uint8_t>(type);
        m.result = won ? 1 : 0;
    }));
}

/// Takes an object of one of the realm's lists off the map, for the march's owner and whoever looks on.
template <class Record>
void takeOffMap(Player& player, int serverId, std::map<uint64_t, Record> Realm::*list, uint64_t id)
{
    Realm& realm = realmOf(player.server(), serverId);
    if ((realm.*list).erase(id) == 0)
        return;
    realm.release(id);
    sendToViewers(player.server(), serverId, made<CMSG_OBJECT_LEAVE_SCENE>([&](auto& m) { m.id = id; }), &player);
}

/// Where a side stood, as the report's page shows it under the side's name.
struct SidePlace {
    int serverId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

Json::Value reportSide(const std::string& name, const SidePlace& place, const FightFigures::Side& own,
                       const FightFigures::Side& other)
{
    Json::Value side(Json::objectValue);
    side["name"] = name;
    side["server_id"] = place.serverId;
    side["posx"] = place.x;
    side["posy"] = place.y;
    side["amount"] = own.amount;
    side["loss"] = own.amount - own.survival;
    side["survival"] = own.survival;
    side["kill"] = other.amount - other.survival;
    return side;
}

/// The rewards of a won hunt, given to the player and its heroes as its mail lists them.
struct HuntRewards {
    uint32_t experience = 0;
    std::vector<std::pair<int, int>> drops;
};

HuntRewards rewardHunt(Player& player, const SMonsterConfigInfo& monster, const FightFigures& figures)
{
    HuntRewards rewards;
    rewards.experience = kHuntExperiencePerLevel * static_cast<uint32_t>(std::max<int16_t>(monster.lv, 1));
    for (const int itemId : monster.drop_item) {
        rewards.drops.emplace_back(itemId, 1);
        giveItem(player, itemId, 1);
    }
    if (!figures.heroIds.empty()) {
        const auto each = static_cast<int64_t>(rewards.experience / figures.heroIds.size());
        for (const int heroId : figures.heroIds)
            giveHeroExperience(player, heroId, each);
    }
    return rewards;
}

/// Takes a beaten monster's level into the highest the lord has beaten of its kind, which the monster cards and the
/// search read; the first defeat of the next level brings the hero that the card promises. True for that first
/// defeat.
bool beatLevel(Player& player, const SMonsterConfigInfo& monster)
{
    const ExtraAttributeNumber beaten =
        monster.isElite() ? ExtraAttributeNumber::HighestEliteKilled : ExtraAttributeNumber::HighestMonsterKilled;
    const auto& extras = player.state<Lord>().extras;
    const auto found = extras.find(beaten);
    const int64_t highest = found == extras.end() ? 0 : found->second;
    if (monster.lv <= highest)
        return false;
    setExtraAttribute(player, beaten, monster.lv);
    if (monster.lv != highest + 1)
        return false;
    if (HeroConfig::singleton()->getHeroCfgInfoByID(monster.drop_item_first))
        giveHero(player, monster.drop_item_first);
    return true;
}

/// The mail of a monster hunt, from which its fight can be played again and its result shown.
void sendMonsterReport(Player& player, const March& march, const SMonsterConfigInfo& monster, bool won, bool firstKill,
                       const std::string& replay, const FightFigures& figures, const HuntRewards& rewards,
                       uint32_t power)
{
    Json::Value report(Json::objectValue);
    report["type"] = 8;
    report["bWin"] = won;
    report["bFirstKill"] = firstKill;
    report["nExp"] = rewards.experience;
    report["record_id"] = replay;
    // The hunters set out from the castle; the monster stood where they went.
    report["attack_side"] = reportSide(player.state<Lord>().name, {march.serverId, march.fromX, march.fromY},
                                       figures.attacker, figures.defender);
    // The hunters' side shows the lord's portrait, league and the power they set out with.
    report["attack_side"]["power"] = power;
    report["attack_side"]["head"] = static_cast<Json::Int64>(attribute(player, AttributeNumber::HeadId));
    if (isInSampleLeague(player))
        report["attack_side"]["leguage"] = player.server().state<SampleLeague>().info.shortName;
    // A monster's side is named by its id, and has the power that its detail shows.
    report["defend_side"] = reportSide(std::to_string(monster.id), {march.serverId, march.toX, march.toY},
                                       figures.defender, figures.attacker);
    report["defend_side"]["power"] = monster.power;
    // Its Details button opens the fight as a whole and round by round.
    Json::Value detail(Json::objectValue);
    detail["type"] = report["type"];
    detail["time"] = static_cast<Json::UInt64>(Server::now());
    detail["attack_side"] = report["attack_side"];
    detail["defend_side"] = report["defend_side"];
    detail["summary"] = figures.summary;
    detail["rounds"] = figures.rounds;
    report["detail_id"] = storeDetail(player.server(), [&](const std::string& name) {
        detail["id"] = name;
        return jsonText(detail);
    });
    report["first_kill_drop"] = Json::Value(Json::arrayValue);
    Json::Value drops(Json::arrayValue);
    for (const auto& [itemId, count] : rewards.drops) {
        Json::Value drop(Json::objectValue);
        drop["key"] = itemId;
        drop["value"] = count;
        drops.append(drop);
    }
    report["drop"] = drops;

    addMail(player, serverMail(MailType::MonsterReport, won ? "The monster is beaten" : "The monster held out",
                               jsonText(report), Server::now()));
}

void huntArrives(Player& player, March& march)
{
    Realm& realm = realmOf(player.server(), march.serverId);
    const auto monster = realm.monsters.find(march.targetId);
    const SMonsterConfigInfo* row = monster == realm.monsters.end()
                                        ? nullptr
                                        : CMonsterConfig::singleton()->getMonsterConfigInfo(monster->second.typeId);
    endMarchOnMap(player, march, false);
    if (!row) {
        goHome(player, march);
        return;
    }
    std::string replay;
    FightFigures figures;
    const uint32_t power = powerOf(player, march);
    const bool won = fight(player, march, battle::BattleType::Monster, monsterLineUps(*row), &replay,
                           static_cast<int32_t>(monster->second.typeId), &figures);
    const HuntRewards rewards = won ? rewardHunt(player, *row, figures) : HuntRewards{};
    countHunt(player, won);
    const bool firstKill = won && beatLevel(player, *row);
    if (!replay.empty())
        sendMonsterReport(player, march, *row, won, firstKill, replay, figures, rewards, power);
    if (won) {
        sendToViewers(player.server(), march.serverId, made<CMSG_MONSTER_DIE>([&](auto& m) { m.id = march.targetId; }),
                      &player);
    }
    sendBattleResult(player, march, battle::BattleType::Monster, won);
    march.phase = Phase::Fighting;
    march.phaseEnd = Server::now() + std::max(row->battle_time, 1);
    march.gathered = won ? 1 : 0;
}

/// The monster's body stays for the length of the fight, then it is gone from the map.
void huntEnds(Player& player, March& march)
{
    if (march.gathered != 0)
        takeOffMap(player, march.serverId, &Realm::monsters, march.targetId);
    goHome(player, march);
}

/// The report of scouts who reached their target, in the mail, and the scouts on their way home.
void scoutArrives(Player& player, March& march)
{
    countScouting(player);
    endMarchOnMap(player, march, false);
    Realm& realm = realmOf(player.server(), march.serverId);
    std::string target = "X:" + std::to_string(march.toX) + " Y:" + std::to_string(march.toY);
    if (const SCastleSynInfoBase* castle = findRow(realm.castles, march.targetId))
        target = castle->ownerName;
    // The report's body names the target as the scout report's page reads it: an object, not a bare name.
    addMail(player, serverMail(MailType::ScoutReport, "Scouting report",
                               scoutReportBody("", target, march.toX, march.toY), Server::now(), "Scouts"));
    goHome(player, march);
}

void castleAttackArrives(Player& player, March& march)
{
    endMarchOnMap(player, march, false);
    sendBattleResult(player, march, battle::BattleType::City,
                     fight(player, march, battle::BattleType::City, {kCastleGuards}));
    march.phase = Phase::Fighting;
    march.phaseEnd = Server::now() + kCastleBattleSeconds;
}

void sendField(Player& player, int serverId, const SResourceSyncInfoBase& field)
{
    sendToViewers(player.server(), serverId, made<CMSG_RESOURCE_SYNC>([&](auto& m) { m.resources = {field}; }),
                  &player);
}

void sendCollecting(Player& player, const March& march)
{
    player.send(made<CMSG_NOTIFY_COLLECT_INFO>([&](auto& m) {
        m.totalTime = static_cast<uint32_t>(march.phaseEnd - march.gatherStart);
        m.remainTime = static_cast<uint32_t>(std::max<int64_t>(march.phaseEnd - Server::now(), 0));
        m.x = march.toX;
        m.y = march.toY;
        m.queueId = march.queueId;
        m.resourceId = march.resourceId;
        m.value = static_cast<uint32_t>(march.heroIds.size()) * kExperiencePerHero;
    }));
}

void gatherArrives(Player& player, March& march)
{
    Realm& realm = realmOf(player.server(), march.serverId);
    const auto self = static_cast<uint64_t>(player.accountId());
    endMarchOnMap(player, march, false);
    const auto found = realm.resourceFields.find(march.targetId);
    const SResourceConfigInfo* row = found == realm.resourceFields.end()
                                         ? nullptr
                                         : CResourceConfig::singleton()->getResourceConfigInfo(found->second.typeId);
    // Somebody else got there first: the sandbox's gatherers do not fight over fields.
    if (!row || (found->second.occupantId != 0 && found->second.occupantId != self)) {
        goHome(player, march);
        return;
    }
    SResourceSyncInfoBase& field = found->second;
    const uint32_t soldiers = std::max<uint32_t>(soldiersOf(player, march), 1);
    const float perSecond = std::max(1.0F, float(soldiers) * row->packing_rate / kSoldiersPerPackingUnit);
    march.resourceId = field.typeId;
    march.gatherStart = Server::now();
    if (row->type == kTrainingGround) {
        // A training ground's amount is the length of the stay in seconds; it yields experience, no resources.
        march.load = 0;
        march.phaseEnd = march.gatherStart + std::max<int64_t>(1, field.amount);
    } else {
        march.load = std::min(field.amount, loadOf(player, march, row->type));
        march.phaseEnd = march.gatherStart + std::max<int64_t>(1, std::lround(float(march.load) / perSecond));
    }
    march.phase = Phase::Gathering;
    field.occupantId = self;
    field.occupantName = player.state<Lord>().name;
    field.occupantLeagueShortName =
        isInSampleLeague(player) ? player.server().state<SampleLeague>().info.shortName : "";
    field.occupantHead = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    // Ten-thousandths of a unit a second, as the game reads it.
    field.gatherRate = row->type == kTrainingGround ? 0 : static_cast<uint32_t>(std::lround(perSecond * kRateScale));
    sendCollecting(player, march);
    sendField(player, march.serverId, field);
}

/// The mail of a gathering that has ended: what the troops loaded on the field, which they bring home.
void sendGatherReport(Player& player, uint32_t fieldType, uint32_t gathered, uint16_t x, uint16_t y)
{
    Json::Value report(Json::objectValue);
    report["nResourceID"] = fieldType;
    report["nValue"] = gathered;
    report["nResourcePosX"] = x;
    report["nResourcePosY"] = y;
    addMail(player, serverMail(MailType::GatherReport, "Gathering report", jsonText(report), Server::now()));
}

/// Ends a gathering early or on time, with what the troops have loaded by now.
void stopGathering(Player& player, March& march)
{
    Realm& realm = realmOf(player.server(), march.serverId);
    const int64_t total = std::max<int64_t>(march.phaseEnd - march.gatherStart, 1);
    const int64_t spent = std::min(Server::secondsSince(march.gatherStart), total);
    march.gathered = static_cast<uint32_t>(int64_t(march.load) * spent / total);
    player.send(made<CMSG_NOTIFY_STOP_COLLECT>([&](auto& m) { m.queueId = march.queueId; }));
    if (const auto found = realm.resourceFields.find(march.targetId); found != realm.resourceFields.end()) {
        SResourceSyncInfoBase& field = found->second;
        if (const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
            row && row->type != kTrainingGround)
            sendGatherReport(player, field.typeId, march.gathered, march.toX, march.toY);
        field.amount -= std::min(field.amount, march.gathered);
        field.occupantId = 0;
        field.occupantName.clear();
        field.occupantLeagueShortName.clear();
        field.occupantHead = 0;
        field.gatherRate = 0;
        if (field.amount == 0) {
            takeOffMap(player, march.serverId, &Realm::resourceFields, field.id);
        } else {
            sendField(player, march.serverId, field);
        }
    }
    goHome(player, march);
}

void campArrives(Player& player, March& march)
{
    Realm& realm = realmOf(player.server(), march.serverId);
    endMarchOnMap(player, march, false);
    if (march.targetId != 0) {
        sendBattleResult(player, march, battle::BattleType::Resource,
                         fight(player, march, battle::BattleType::Resource, {kCastleGuards}));
        march.phase = Phase::Fighting;
        march.phaseEnd = Server::now() + kCastleBattleSeconds;
        return;
    }
    if (!realm.isFree(march.toX, march.toY)) {
        goHome(player, march);
        return;
    }
    SStationSynInfoBase tent;
    tent.id = ++player.server().state<MarchIds>().nextTent;
    tent.ownerId = static_cast<uint64_t>(player.accountId());
    tent.ownerName = player.state<Lord>().name;
    tent.ownerLeagueShortName = isInSampleLeague(player) ? player.server().state<SampleLeague>().info.shortName : "";
    tent.ownerHead = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    tent.ownerCastleLevel = castleOf(player).level;
    tent.x = march.toX;
    tent.y = march.toY;
    realm.occupy(tent.id, tent.x, tent.y, 1, 1);
    realm.tents[tent.id] = tent;
    march.tentId = tent.id;
    march.phase = Phase::Camped;
    sendToViewers(player.server(), march.serverId, made<CMSG_STATION_SYNC>([&](auto& m) { m.stations = {tent}; }),
                  &player);
    sendDefences(player);
}

void breakCamp(Player& player, March& march)
{
    takeOffMap(player, march.serverId, &Realm::tents, march.tentId);
    goHome(player, march);
    sendDefences(player);
}

/// True when the march is over and its heroes are home.
bool comeHome(Player& player, March& march)
{
    endMarchOnMap(player, march, true);
    if (const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(march.resourceId);
        row && march.gathered > 0 && row->type > 0) {
        addAttribute(player, static_cast<AttributeNumber>(row->type), march.gathered);
        countGathered(player, march.gathered);
    }
    setHeroStates(player, march.heroIds, HeroInfo::kAtHome);
    player.send(made<CMSG_HERO_QUEUE_ARMY_RETURN>([&](auto& m) { m.queueId = march.queueId; }));
    return true;
}

/// Moves one march on as far as the time allows; true once it is over.
bool advance(Player& player, March& march)
{
    while (march.phase != Phase::Camped && Server::now() >= march.phaseEnd) {
        switch (march.phase) {
        case Phase::Going:
            switch (static_cast<MarchType>(march.type)) {
            case MarchType::Scout:
                scoutArrives(player, march);
                break;
            case MarchType::Gather:
                gatherArrives(player, march);
                break;
            case MarchType::Hunt:
                huntArrives(player, march);
                break;
            case MarchType::AttackCastle:
                castleAttackArrives(player, march);
                break;
            case MarchType::Camp:
                campArrives(player, march);
                break;
            default:
                goHome(player, march);
                break;
            }
            break;
        case Phase::Fighting:
            if (march.type == static_cast<uint8_t>(MarchType::Hunt))
                huntEnds(player, march);
            else
                goHome(player, march);
            break;
        case Phase::Gathering:
            stopGathering(player, march);
            break;
        case Phase::Returning:
            return comeHome(player, march);
        case Phase::Camped:
            break;
        }
    }
    return false;
}

void tick(Player& player)
{
    auto& marches = player.state<Marches>().byQueue;
    bool ended = false;
    for (auto march = marches.begin(); march != marches.end();) {
        const bool over = advance(player, march->second);
        ended = ended || over;
        march = over ? marches.erase(march) : std::next(march);
    }
    if (ended)
        sendQueues(player);
}

uint16_t freeQueue(const Marches& marches)
{
    uint16_t queue = 1;
    while (marches.byQueue.contains(queue))
        ++queue;
    return queue;
}

/// The food that scouting the target costs, by the level of the castle that stands behind it: a castle of another
/// player, or a field or a tent that another player holds. Nothing for other targets or for levels without a cost.
std::optional<int64_t> scoutingCost(Player& player, Realm& realm, const CMSG_START_MARCH& request)
{
    const auto self = static_cast<uint64_t>(player.accountId());
    std::optional<int> level;
    // As the game prices it: a tent at its owner's exact level, the others at the first level not below theirs.
    bool exactLevel = false;
    if (const SCastleSynInfoBase* castle = findRow(realm.castles, request.targetId);
        castle && castle->ownerId != self && castle->x == request.x && castle->y == request.y)
        level = castle->level;
    if (const SResourceSyncInfoBase* field = findRow(realm.resourceFields, request.targetId);
        field && field->occupantId != 0 && field->occupantId != self && field->x == request.x && field->y == request.y)
        level = field->occupantLevel;
    if (const SStationSynInfoBase* tent = findRow(realm.tents, request.targetId);
        tent && tent->ownerId != self && tent->x == request.x && tent->y == request.y) {
        level = tent->ownerCastleLevel;
        exactLevel = true;
    }
    if (!level)
        return std::nullopt;
    const std::optional<int> cost = CGlobalConfig::singleton()->getSpyInfoCfg()->costFor(*level, exactLevel);
    if (!cost)
        return std::nullopt;
    return *cost;
}

bool isTargetThere(Player& player, const CMSG_START_MARCH& request, MarchType type, int serverId)
{
    Realm& realm = realmOf(player.server(), serverId);
    const auto at = [&](const auto& records) {
        const auto* record = findRow(records, request.targetId);
        return record && record->x == request.x && record->y == request.y;
    };
    switch (type) {
    case MarchType::Scout:
        return scoutingCost(player, realm, request).has_value();
    case MarchType::Gather:
        return at(realm.resourceFields);
    case MarchType::Hunt:
        return at(realm.monsters);
    case MarchType::AttackCastle:
        return request.targetId != static_cast<uint64_t>(player.accountId()) && at(realm.castles);
    case MarchType::Camp:
        // A camp on a tent is an attack on the troops in it.
        if (request.targetId != 0) {
            const SStationSynInfoBase* tent = findRow(realm.tents, request.targetId);
            return tent && tent->ownerId != static_cast<uint64_t>(player.accountId()) && at(realm.tents);
        }
        return realm.isFree(request.x, request.y);
    }
    return false;
}

/// Whether scouts or an attack go for a castle whose shield is up, which neither may reach.
bool isShielded(Realm& realm, const CMSG_START_MARCH& request, MarchType type)
{
    constexpr uint8_t kShieldBit = 1;
    if (type != MarchType::Scout && type != MarchType::AttackCastle)
        return false;
    const SCastleSynInfoBase* castle = findRow(realm.castles, request.targetId);
    return castle && castle->x == request.x && castle->y == request.y && (castle->state & kShieldBit) != 0;
}

/// Sends heroes who are at home and in no other march.
void startMarch(Player& player, const CMSG_START_MARCH& request)
{
    Marches& marches = player.state<Marches>();
    const auto type = static_cast<MarchType>(request.marchType);
    const int serverId = player.state<MapView>().open ? player.state<MapView>().serverId : kingdomOf(player);
    // Scouts go alone; every other march takes at least one hero.
    const bool scouting = type == MarchType::Scout;
    if (request.heroIds.empty() != scouting || request.heroIds.size() > kMostHeroesPerMarch || !hasFreeMarch(player) ||
        request.x >= kWorldTiles || request.y >= kWorldTiles || !isTargetThere(player, request, type, serverId))
        return refuse(player, "no heroes, too many, too many marches, a place off the map, or no such target there");
    if (isShielded(realmOf(player.server(), serverId), request, type))
        return refuse(player, "the castle is under a shield");
    std::vector<int> heroIds;
    for (const uint32_t heroId : request.heroIds) {
        const HeroInfo* hero = findHero(player, static_cast<int>(heroId));
        if (!hero || hero->state != HeroInfo::kAtHome || std::ranges::count(heroIds, int(heroId)) > 0)
            return refuse(player, "a hero is not at home or named twice");
        heroIds.push_back(static_cast<int>(heroId));
    }
    if (scouting) {
        const int64_t cost = scoutingCost(player, realmOf(player.server(), serverId), request).value_or(0);
        if (!pay(player, AttributeNumber::Food, cost))
            return refuse(player, "too little food for the scouts");
    }
    // A hunt costs the stamina that the dispatch dialog shows.
    if (const int stamina = CGlobalConfig::singleton()->getVigourCost(request.marchType);
        stamina > 0 && !pay(player, AttributeNumber::Energy, stamina))
        return refuse(player, "too little stamina");
    const CastleTile& castle = player.state<CastleTile>();
    March march;
    march.id = ++player.server().state<MarchIds>().next;
    march.queueId = freeQueue(marches);
    march.type = request.marchType;
    march.targetId = request.targetId;
    march.serverId = serverId;
    march.fromX = castle.x;
    march.fromY = castle.y;
    march.toX = request.x;
    march.toY = request.y;
    march.heroIds = heroIds;
    setOut(player, march);
    setHeroStates(player, heroIds, kHeroAway);
    announce(player, march);
    marches.byQueue[march.queueId] = march;
    sendQueues(player);
}

/// Calls gatherers and camps home; marches on the way have to be recalled with an item.
void recall(Player& player, const CMSG_BACK_DEFEND& request)
{
    auto& marches = player.state<Marches>().byQueue;
    for (const uint16_t queueId : request.queueIds) {
        const auto found = marches.find(queueId);
        if (found == marches.end()) {
            recallFromGarrison(player, queueId);
            continue;
        }
        if (found->second.phase == Phase::Gathering)
            stopGathering(player, found->second);
        else if (found->second.phase == Phase::Camped)
            breakCamp(player, found->second);
    }
}

/// The march item shop entry that sells an item, or the entry of an id; null when it is no march item.
const ItemShopInfo* marchItemEntry(const CMSG_MARCH_USE_ITEM& request)
{
    for (const ItemShopInfo& entry : CItemShopConfig::singleton()->getVecItemshopCfgInfo()) {
        const bool named = request.useMode == CMSG_MARCH_USE_ITEM::Buy ? entry.ID == request.itemOrShopId
                                                                       : entry.Value.first == request.itemOrShopId;
        if (named && (entry.Type == ITEM_SHOP_TYPE::MarchSpeedUp || entry.Type == ITEM_SHOP_TYPE::MarchRecall ||
                      entry.Type == ITEM_SHOP_TYPE::LeagueRecall))
            return &entry;
    }
    return nullptr;
}

/// Takes the time off a march that a speed-up item is worth by raising its speed for the rest of the leg, as the game
/// expects: a march sent again with the same speed is not timed anew on the map.
void speedUp(March& march, int value)
{
    const int64_t now = Server::now();
    const double covered = coveredNow(march);
    const double rest = distanceOf(march) * 1000.0 - covered;
    // The time left as the game counts it from the march's speed, which may lie a second short of the arrival.
    const int64_t left =
        std::max<int64_t>(std::min<int64_t>(march.phaseEnd - now, static_cast<int64_t>(rest / speedOf(march))), 0);
    const int64_t saved = left * std::clamp<int64_t>(value, 0, kSpeedUpValueScale) / kSpeedUpValueScale;
    if (saved <= 0)
        return;
    const int64_t newLeft = std::max<int64_t>(left - saved, 1);
    const auto speed = static_cast<int32_t>(std::ceil(rest / static_cast<double>(newLeft)));
    if (speed <= speedOf(march))
        return;
    march.spedUpSpeed = speed;
    // The leg counts as begun so long ago at the new speed that it has covered as much as it has.
    march.departed = now - std::llround(covered / speed);
    march.phaseEnd = now + newLeft;
}

/// Turns a march round where it stands now.
void turnBack(Player& player, March& march)
{
    const double distance = distanceOf(march);
    const double share = distance > 0 ? coveredNow(march) / (distance * 1000.0) : 1.0;
    march.toX = static_cast<uint16_t>(std::lround(march.fromX + (double(march.toX) - march.fromX) * share));
    march.toY = static_cast<uint16_t>(std::lround(march.fromY + (double(march.toY) - march.fromY) * share));
    endMarchOnMap(player, march, false);
    goHome(player, march);
}

/// Uses a speed-up or a recall item on a march on its way: one from the bag, or one bought on the spot.
void useMarchItem(Player& player, const CMSG_MARCH_USE_ITEM& request)
{
    auto& marches = player.state<Marches>().byQueue;
    const auto found = std::find_if(marches.begin(), marches.end(),
                                    [&](const auto& entry) { return entry.second.id == request.marchId; });
    if (found == marches.end() || !isMoving(found->second))
        return refuse(player, "no such march of the player on its way");
    March& march = found->second;
    const ItemShopInfo* entry = marchItemEntry(request);
    if (!entry || request.useMode > CMSG_MARCH_USE_ITEM::Buy)
        return refuse(player, "no march item, or an unknown way of using it");
    const bool recall = entry->Type != ITEM_SHOP_TYPE::MarchSpeedUp;
    // A march already on its way home has nothing to be recalled from.
    if (recall && march.phase != Phase::Going)
        return refuse(player, "the march is already on its way home");
    const int itemId = entry->Value.first;
    const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(itemId);
    if (!item)
        return refuse(player, "an item without a row");
    if (request.useMode == CMSG_MARCH_USE_ITEM::Owned ? !takeItem(player, itemId)
                                                      : payForShopEntry(player, entry->ID) == nullptr)
        return refuse(player, "the item is not held, or its price cannot be paid");
    if (recall) {
        turnBack(player, march);
    } else {
        speedUp(march, item->Value);
        announce(player, march);
    }
    player.send(made<CMSG_ANSWER_USE_SPECIAL_ITEM>([&](auto& m) {
        m.itemId = itemId;
        m.result = 0;
    }));
}

void answerTentArmies(Player& player, const CMSG_QUERY_MARCH_ARMY_INFO& request)
{
    CMSG_SYNC_MARCH_ARMY_INFO reply;
    reply.tentId = request.tentId;
    for (const auto& [queueId, march] : player.state<Marches>().byQueue) {
        if (march.phase == Phase::Camped && march.tentId == request.tentId)
            reply.armies = armiesOf(player, march);
    }
    if (reply.armies.empty() && findRow(homeRealm(player.server()).tents, request.tentId)) {
        // A league mate's camp: two of her heroes.
        reply.armies = {{1004, 0, 12, 3, 800, 1'000, 0}, {1005, 0, 10, 2, 600, 900, 0}};
    }
    player.send(reply);
}

/// What is out, for the panel of marches; the map itself asks for its view.
void pushMarches(Player& player)
{
    for (const auto& [queueId, march] : player.state<Marches>().byQueue) {
        player.send(
            noticeOf(march, isMoving(march) ? coveredNow(march) : static_cast<uint32_t>(distanceOf(march) * 1000.0)));
        if (march.phase == Phase::Gathering)
            sendCollecting(player, march);
    }
}

/// The first castle of the kingdom whose owner is in no league: the rally's outsider.
const SCastleSynInfoBase* outsiderOf(const Realm& realm)
{
    for (const auto& [id, castle] : realm.castles) {
        if (castle.leagueId == 0)
            return &castle;
    }
    return nullptr;
}

/// The nearest field that lies far enough for a march to it to be seen on its way.
const SResourceSyncInfoBase* fieldNearest(const Realm& realm, int x, int y)
{
    constexpr int64_t kLeastTiles = 8;
    const SResourceSyncInfoBase* nearest = nullptr;
    int64_t best = 0;
    for (const auto& [id, field] : realm.resourceFields) {
        const int64_t dx = field.x - x;
        const int64_t dy = field.y - y;
        if (dx * dx + dy * dy < kLeastTiles * kLeastTiles)
            continue;
        if (!nearest || dx * dx + dy * dy < best) {
            nearest = &field;
            best = dx * dx + dy * dy;
        }
    }
    return nearest;
}

/// A march between two tiles, out and back, a leg at a time from the start of the clock.
SampleMarch shuttle(uint64_t id, uint64_t owner, uint8_t purpose, std::pair<int, int> home, std::pair<int, int> away)
{
    SampleMarch sample;
    SMarchSyncInfo& march = sample.march;
    march.marchId = id;
    march.showFlag = 1;
    march.ownerId = owner;
    march.speed = kMarchSpeed;
    march.label = std::to_string(id);
    const double tiles = std::hypot(double(away.first) - home.first, double(away.second) - home.second);
    const auto legSeconds = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(tiles * 1000.0 / kMarchSpeed)));
    const int64_t now = Server::now();
    sample.leg = now / legSeconds;
    const bool outward = sample.leg % 2 == 0;
    const auto [fromX, fromY] = outward ? home : away;
    const auto [toX, toY] = outward ? away : home;
    march.purpose = static_cast<uint8_t>(outward ? purpose : purpose + kHomeward);
    march.fromX = static_cast<uint16_t>(fromX);
    march.fromY = static_cast<uint16_t>(fromY);
    march.toX = static_cast<uint16_t>(toX);
    march.toY = static_cast<uint16_t>(toY);
    march.coveredDistance =
        static_cast<uint32_t>(std::min<double>(double(now - sample.leg * legSeconds) * kMarchSpeed, tiles * 1000.0));
    return sample;
}

bool crossesView(const SMarchSyncInfo& march, int x, int y)
{
    return isWithinView(march.fromX, march.fromY, x, y) || isWithinView(march.toX, march.toY, x, y);
}

/// Tells whoever looks at either end of a sample march's way that its last leg is over and the next has begun.
void tickSampleMarches(Player& player)
{
    Server& server = player.server();
    SampleMarchLegs& legs = server.state<SampleMarchLegs>();
    for (const SampleMarch& sample : sampleMarches(server)) {
        const auto [known, first] = legs.announced.try_emplace(sample.march.marchId, sample.leg);
        if (first || known->second == sample.leg)
            continue;
        known->second = sample.leg;
        CMSG_SYNC_MARCH sync;
        sync.marches = {sample.march};
        sync.marchArmies = {sample.armies};
        sync.marchGroups = {sample.groups};
        for (Player* viewer : viewersOf(server, kHomeKingdom)) {
            const MapView& view = viewer->state<MapView>();
            if (!crossesView(sample.march, view.x, view.y))
                continue;
            viewer->send(made<CMSG_SYNC_REMOVE_MARCH>([id = sample.march.marchId](auto& m) {
                m.marchId = id;
                m.forced = 1;
            }));
            viewer->send(sync);
        }
    }
}

void install(Server& server)
{
    server.on<CMSG_START_MARCH>(Reach<CMSG_START_MARCH>::naming([](CMSG_START_MARCH& r, const Named& o) {
                                    r.targetId = o.accountId;
                                    r.x = o.x;
                                    r.y = o.y;
                                }).actingOn<>(),
                                startMarch);
    server.on<CMSG_BACK_DEFEND>(kOwnAlone, recall);
    server.on<CMSG_MARCH_USE_ITEM>(kOwnAlone, useMarchItem);
    server.on<CMSG_QUERY_MARCH_ARMY_INFO>(kOwnAlone, answerTentArmies);
    server.onTick(tick);
    server.onTick(tickSampleMarches);
    server.onLogin(PushOrder::Other, pushMarches);
}

const Feature kMarches("marches", install);

} // namespace

std::vector<SDefendStationSyncInfo> campsOf(Player& player)
{
    std::vector<SDefendStationSyncInfo> camps;
    for (const auto& [queueId, march] : player.state<Marches>().byQueue) {
        if (march.phase == Phase::Camped)
            camps.push_back(
                {static_cast<int16_t>(queueId), static_cast<int16_t>(march.toX), static_cast<int16_t>(march.toY)});
    }
    return camps;
}

std::vector<CMSG_HERO_QUEUE_EXPEDITION_INFO::ExpeditionQueue> queuesOut(Player& player)
{
    std::vector<CMSG_HERO_QUEUE_EXPEDITION_INFO::ExpeditionQueue> queues;
    for (const auto& [queueId, march] : player.state<Marches>().byQueue)
        queues.push_back({queueId, march.heroIds});
    return queues;
}

bool hasFreeMarch(Player& player)
{
    const CGlobalConfig* settings = CGlobalConfig::singleton();
    const int64_t slots = std::min<int64_t>(settings->getQueueCount() + effectValue(player, EffectType::ExtraMarches),
                                            static_cast<int64_t>(settings->getMostQueuesOut()));
    const int64_t out = static_cast<int64_t>(player.state<Marches>().byQueue.size()) +
                        std::max<int64_t>(attribute(player, AttributeNumber::OtherMarches), 0);
    return out < slots;
}

std::vector<SampleMarch> sampleMarches(Server& server)
{
    Realm& realm = homeRealm(server);
    const SCastleSynInfoBase* leader = findRow(realm.castles, kRallyLeader);
    const SCastleSynInfoBase* outsider = outsiderOf(realm);
    const DominionInfo* target = CDominionConfig::singleton()->getConfig(kRallyTarget);
    std::vector<SampleMarch> samples;
    if (!outsider)
        return samples;
    if (leader && target) {
        SampleMarch& rally = samples.emplace_back(shuttle(kSampleRallyId, kRallyLeader,
                                                          static_cast<uint8_t>(EMarchType::RallyOnDominion),
                                                          {leader->x, leader->y}, {target->x, target->y}));
        rally.armies = {{1003, 0, 14, 3, 900, 1'000, 5'200}, {1006, 0, 12, 3, 700, 1'000, 4'300}};
        rally.groups = {{kRallyMate, {{1004, 0, 6, 1, 300, 500, 1'800}}},
                        {outsider->ownerId, {{1005, 0, 10, 2, 600, 800, 3'600}}}};
    }
    if (const SResourceSyncInfoBase* field = fieldNearest(realm, outsider->x, outsider->y)) {
        SampleMarch& gathering =
            samples.emplace_back(shuttle(kSampleGatheringId, outsider->ownerId, static_cast<uint8_t>(MarchType::Gather),
                                         {outsider->x, outsider->y}, {field->x, field->y}));
        gathering.armies = {{1007, 0, 9, 2, 500, 800, 2'900}};
    }
    return samples;
}

std::optional<LeagueMarch> startLeagueMarch(Player& player, uint8_t type, uint64_t targetId, uint16_t x, uint16_t y,
                                            const std::vector<int>& heroIds)
{
    Marches& marches = player.state<Marches>();
    if (heroIds.empty() || heroIds.size() > kMostHeroesPerMarch || !hasFreeMarch(player) || x >= kWorldTiles ||
        y >= kWorldTiles)
        return std::nullopt;
    for (const int heroId : heroIds) {
        const HeroInfo* hero = findHero(player, heroId);
        if (!hero || hero->state != HeroInfo::kAtHome || std::ranges::count(heroIds, heroId) > 1)
            return std::nullopt;
    }
    const CastleTile& castle = player.state<CastleTile>();
    March march;
    march.id = ++player.server().state<MarchIds>().next;
    march.queueId = freeQueue(marches);
    march.type = type;
    march.targetId = targetId;
    march.serverId = kingdomOf(player);
    march.fromX = castle.x;
    march.fromY = castle.y;
    march.toX = x;
    march.toY = y;
    march.heroIds = heroIds;
    setOut(player, march);
    setHeroStates(player, heroIds, kHeroAway);
    announce(player, march);
    marches.byQueue[march.queueId] = march;
    sendQueues(player);
    return LeagueMarch{.queueId = march.queueId, .departed = march.departed, .arrival = march.phaseEnd};
}

void recallLeagueMarch(Player& player, uint16_t queueId)
{
    auto& marches = player.state<Marches>().byQueue;
    const auto found = marches.find(queueId);
    if (found != marches.end() && found->second.phase == Phase::Going)
        turnBack(player, found->second);
}

void sendMarchesInView(Player& player, int serverId, int x, int y)
{
    CMSG_SYNC_MARCH sync;
    // The sample marches go first, as the lists of further players start with the message's first march.
    if (serverId == kHomeKingdom) {
        for (SampleMarch& sample : sampleMarches(player.server())) {
            if (!crossesView(sample.march, x, y))
                continue;
            sync.marches.push_back(std::move(sample.march));
            sync.marchArmies.push_back(std::move(sample.armies));
            sync.marchGroups.push_back(std::move(sample.groups));
        }
    }
    for (Player* owner : player.server().playersOnline()) {
        for (const auto& [queueId, march] : owner->state<Marches>().byQueue) {
            if (march.serverId == serverId && isMoving(march) &&
                (isWithinView(march.fromX, march.fromY, x, y) || isWithinView(march.toX, march.toY, x, y)))
                addToSync(sync, *owner, march);
        }
    }
    if (!sync.marches.empty())
        player.send(sync);
}

} // namespace sandbox
