// The marches heading for the player's city, and the war log.

#include "Sandbox/server/features/WatchTower.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/CityDefence.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "net/messages/worldTrend.h"

#include <json/json.h>

#include <algorithm>

namespace sandbox {
namespace {

/// Now and then an enemy marches on the city by itself: this long after the last one, or after the player began.
constexpr int64_t kSecondsBetweenAttacks = 4 * 60 * 60;

// A march under way. Its report is written once, when the march sets out, and stored with it, so a
// later login sends the same text again.
struct MarchOnCity {
    MarchInfoKey key;
    int64_t arrival = 0;
    // Decides whether the arrival sets the city on fire.
    bool hostile = true;
    /// The watch tower's report, as it goes on the wire.
    std::string json;

    void fields(auto& io) { io(key.first, key.second, arrival, hostile, json); }
};

// Marches enter through sendMarchOnCity and leave either by arriving, on a tick, or by being
// called off.
struct Incoming {

    static constexpr KeptName kKeptName{"incoming", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::vector<MarchOnCity> marches;
    // The number given to the latest march. It is raised before use, so the first march gets 1,
    // and being 16 bits wide it goes from 65,535 back to 0.
    uint16_t lastKey = 0;
    // Counted from the moment this state is created, so a new player has four hours before the
    // first attack.
    int64_t nextAttack = Server::now() + kSecondsBetweenAttacks;

    void fields(auto& io) { io(kept(marches), lastKey, nextAttack); }
};

/// The city's fights that the war log lists, oldest first, as the message carries them; the city's lord stands with
/// the sample league.
struct WarLog {
    static constexpr KeptName kKeptName{"war log", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // The times are set back from the moment this state is created, so the sample fights lie 26
    // hours, 5 hours and 20 minutes in the past for whoever gets them.
    std::vector<FightRecordInfo> records = {
        {.isWin = 0,
         .isAttack = 0,
         .recordType = 1,
         .fightTime = static_cast<uint64_t>(Server::now() - 26 * 60 * 60),
         .attackerName = "Brannoc",
         .defenderName = kSampleLordName,
         .attackerLeague = "Elm",
         .defenderLeague = "EMB"},
        {.isWin = 1,
         .isAttack = 1,
         .recordType = 1,
         .fightTime = static_cast<uint64_t>(Server::now() - 5 * 60 * 60),
         .attackerName = kSampleLordName,
         .defenderName = "Morwen",
         .attackerLeague = "EMB",
         .defenderLeague = "STC"},
        {.isWin = 0,
         .isAttack = 1,
         .recordType = 1,
         .fightTime = static_cast<uint64_t>(Server::now() - 20 * 60),
         .attackerName = kSampleLordName,
         .defenderName = "Sigrun",
         .attackerLeague = "EMB",
         .defenderLeague = ""},
    };

    void fields(auto& io) { io(kept(records)); }
};

/// How many fights the world trend dialog has to show.
struct WorldTrend {
    static constexpr KeptName kKeptName{"world trend", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    uint16_t count = 2;

    void fields(auto& io) { io(count); }
};

void sendWarLog(Player& player, const CMSG_FIGHT_RECORD_REQUEST&)
{
    CMSG_SYN_FIGHT_RECORD reply;
    // A copy, so the names are replaced in the reply alone. The kept records go on holding the
    // sample lord's name, and a lord who changes his name is shown under the new one next time.
    reply.records = player.state<WarLog>().records;
    // The sample log is the sample player's: its fights are the city's, whoever holds it now.
    const std::string& own = player.state<Lord>().name;
    // The city's lord is the attacker in some fights and the defender in others, so both names are
    // checked.
    for (FightRecordInfo& record : reply.records) {
        for (std::string* name : {&record.attackerName, &record.defenderName})
            if (*name == kSampleLordName)
                *name = own;
    }
    player.send(reply);
}

void sendTrendCount(Player& player)
{
    CMSG_SYN_WORLD_TREND_COUNT count;
    count.count = player.state<WorldTrend>().count;
    player.send(count);
}

Json::Value heroJson(const MarchingHero& hero)
{
    Json::Value value(Json::objectValue);
    value["id"] = hero.id;
    value["level"] = hero.level;
    value["army_level"] = hero.armyLevel;
    value["army_amount"] = hero.armyAmount;
    value["max_army_amount"] = hero.maxArmyAmount;
    value["battle_value"] = hero.power;
    return value;
}

Json::Value heroesJson(const std::vector<MarchingHero>& heroes)
{
    Json::Value list(Json::arrayValue);
    for (const MarchingHero& hero : heroes)
        list.append(heroJson(hero));
    return list;
}

// Writes the march as the JSON text that the message carries. The arrival goes in as a moment and
// not as seconds left, which keeps the stored text right however late it is sent again.
std::string reportOf(const IncomingMarch& march, uint32_t id, int64_t arrival)
{
    Json::Value root(Json::objectValue);
    root["id"] = id;
    root["march_type"] = march.marchType;
    root["coord"]["x"] = march.x;
    root["coord"]["y"] = march.y;
    root["arrive_time"] = static_cast<Json::UInt>(arrival);
    Json::Value& sponsor = root["sponsor"];
    sponsor["name"] = march.sponsor;
    sponsor["head"] = march.head;
    sponsor["level"] = march.level;
    sponsor["league"] = march.league;
    sponsor["dominion_id"] = march.dominionId;
    sponsor["dominion_official_id"] = march.officeId;
    sponsor["battle_value"] = march.power;
    Json::Value attackers(Json::arrayValue);
    for (const AttackingLord& lord : march.attackers) {
        Json::Value entry(Json::objectValue);
        entry["name"] = lord.name;
        entry["league"] = lord.league;
        entry["heros"] = heroesJson(lord.heroes);
        attackers.append(entry);
    }
    root["attackers"] = attackers;
    root["supporter_heros"] = heroesJson(march.supporters);
    root["battle_opaque"] = march.warFog;
    Json::StreamWriterBuilder writer;
    // No indentation puts the whole report on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

// A march that is gone is reported by its key without a report text, so the key has to be the one
// it was announced with.
void sendReport(Player& player, const MarchOnCity& march, bool gone)
{
    CMSG_SYN_MARCH_ON_ME report;
    report.serverId = homeRealm(player.server()).serverId;
    report.key = march.key;
    if (!gone)
        report.json = march.json;
    player.send(report);
}

void sendMarches(Player& player)
{
    for (const MarchOnCity& march : player.state<Incoming>().marches)
        sendReport(player, march, false);
}

/// Marches that have arrived leave the tower's list; an enemy's sets the city on fire.
void arrive(Player& player)
{
    // Runs on every tick in three steps: take the arrived marches off the list, report them and
    // light the fires, then see whether a new attack is due.
    Incoming& incoming = player.state<Incoming>();
    // Erasing destroys the entries, so copies are kept. Reports and fires then follow when the
    // list is already up to date and no longer being walked.
    std::vector<MarchOnCity> arrived;
    std::erase_if(incoming.marches, [&](const MarchOnCity& march) {
        if (march.arrival > Server::now())
            return false;
        arrived.push_back(march);
        return true;
    });
    for (const MarchOnCity& march : arrived) {
        sendReport(player, march, true);
        if (march.hostile)
            setCityOnFire(player);
    }
    // Any arrival, hostile or not, starts the four hours anew.
    if (!arrived.empty())
        incoming.nextAttack = Server::now() + kSecondsBetweenAttacks;
    // A new attack needs both an empty list and a time that has come. The sample attack itself
    // then fills the list, so the following ticks send no second one although nextAttack still
    // lies in the past; its arrival moves that time on by 14,400 seconds.
    if (incoming.marches.empty() && incoming.nextAttack <= Server::now())
        sendMarchOnCity(player, sampleAttack());
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendMarches);
    server.onTick(arrive);
    server.on<CMSG_FIGHT_RECORD_REQUEST>(kOwnAlone, sendWarLog);
    server.onLogin(PushOrder::Other, sendTrendCount);
}

const Feature kWatchTower("watch-tower", install);

} // namespace

// Only the attackers are filled in here; the rest keeps the defaults of IncomingMarch.
IncomingMarch sampleAttack()
{
    IncomingMarch march;
    march.attackers = {
        {.name = "Morwen",
         .league = "Ash",
         .heroes = {
             {.id = 1003, .level = 12, .armyLevel = 2, .armyAmount = 640, .maxArmyAmount = 800, .power = 9'400},
             {.id = 1004, .level = 9, .armyLevel = 1, .armyAmount = 420, .maxArmyAmount = 600, .power = 6'100}}}};
    return march;
}

// The one way onto the list, for the sample attack as for other callers. The key that comes back
// is what callOffMarch needs to find the march again.
MarchInfoKey sendMarchOnCity(Player& player, const IncomingMarch& march)
{
    Incoming& incoming = player.state<Incoming>();
    MarchOnCity entry;
    entry.key = {static_cast<uint64_t>(player.accountId()), ++incoming.lastKey};
    entry.arrival = Server::now() + march.secondsToArrive;
    // Types 4 and 5 are the marches that do no harm on arrival.
    entry.hostile = march.marchType != 4 && march.marchType != 5;
    // The number was raised for the key just above, so the report's id and the second half of the
    // key agree.
    entry.json = reportOf(march, incoming.lastKey, entry.arrival);
    incoming.marches.push_back(entry);
    sendReport(player, entry, false);
    return entry.key;
}

// Takes a march off the list before it arrives, so no fire follows. A key that is not on the list,
// such as that of a march already arrived, does nothing and sends nothing.
void callOffMarch(Player& player, const MarchInfoKey& key)
{
    Incoming& incoming = player.state<Incoming>();
    const auto found = std::find_if(incoming.marches.begin(), incoming.marches.end(),
                                    [&](const MarchOnCity& march) { return march.key == key; });
    if (found == incoming.marches.end())
        return;
    // Copied first, because after the erase the iterator no longer points at the march that is to
    // be reported.
    const MarchOnCity gone = *found;
    incoming.marches.erase(found);
    sendReport(player, gone, true);
}

} // namespace sandbox
