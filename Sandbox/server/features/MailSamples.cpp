#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Sandbox/server/features/WorldMap.h"

#include "config/dominion/CDominionConfig.h"
#include "config/enums/AttributeNumber.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/HeroPower.h"

#include <json/json.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace sandbox {
namespace {

/// The member by which a sample body marks the player's own side, which takes his castle's tile in its place.
constexpr const char* kOwnPlace = "own_place";
/// A value that stands for the number of the player's own kingdom, where the monsters he hunts live.
constexpr const char* kOwnKingdom = "#OWN_KINGDOM#";
/// One that stands for the number of a kingdom beside it.
constexpr const char* kOtherKingdom = "#OTHER_KINGDOM#";

/// Calls `visit(Json::Value&)` for every object of the tree, the outermost first.
template <class Visit>
void forEachObject(Json::Value& value, const Visit& visit)
{
    if (value.isObject()) {
        visit(value);
        for (const std::string& key : value.getMemberNames())
            forEachObject(value[key], visit);
    } else if (value.isArray()) {
        for (Json::Value& element : value)
            forEachObject(element, visit);
    }
}

/// The text with `fill` done to each of its objects; a text that is no JSON, such as a plain notice, stays as it is.
template <class Fill>
std::string filledIn(std::string text, const Fill& fill)
{
    std::optional<Json::Value> body = parsedJson(text);
    if (!body)
        return text;
    forEachObject(*body, fill);
    return jsonText(*body);
}

MailInfo mailOf(MailType type, std::string title, std::string content, int64_t time)
{
    return serverMail(type, std::move(title), std::move(content), time);
}

/// What a mail brings: resources by their attribute number, items and heroes.
MailAccessory resources(AttributeNumber resource, uint32_t count)
{
    return {.kind = 1, .id = static_cast<uint32_t>(resource), .count = count};
}

MailAccessory items(uint32_t itemId, uint32_t count)
{
    return {.kind = MailAccessory::kItem, .id = itemId, .count = count};
}

MailAccessory hero(uint32_t heroId)
{
    return {.kind = MailAccessory::kHero, .id = heroId, .count = 1};
}

std::string territoryId()
{
    const auto& territories = CDominionConfig::singleton()->getAll();
    return territories.empty() ? "1" : std::to_string(territories.begin()->first);
}

/// A scout report body of a kind, precision and outcome on a player's city at the Fens, with the sections that the
/// scouts brought back.
/// The portrait of a lord that the reports name: the table of sample people's, and the sample lord's own for him
/// and for a lord the table does not hold.
int headOf(const std::string& name)
{
    for (const SamplePerson& person : samplePeople())
        if (name == person.name)
            return person.head;
    return 1;
}

/// `sections` is an object of what the scouts brought back.
std::string scoutBody(int type, int detectType, int levelDiff, const std::string& league, const std::string& name,
                      const char* sections)
{
    Json::Value body = jsonTemplate(sections);
    body["type"] = type;
    body["detect_type"] = detectType;
    body["success"] = 1;
    body["level_diff"] = levelDiff;
    Json::Value& target = body["target"];
    target["league"] = league;
    target["name"] = name;
    target["head"] = headOf(name);
    target["posx"] = 318;
    target["posy"] = 655;
    return jsonText(body);
}

const char* const kCityDefence =
    R"({"resource":[{"type":3,"collected_count":48200,"uncollected_count":3100},)"
    R"({"type":4,"collected_count":36000,"uncollected_count":900},)"
    R"({"type":5,"collected_count":12500,"uncollected_count":0}],)"
    R"("defence_heros":{"heros":[{"id":1002,"star":2,"level":12,"army_level":3,"army_amount":1800,)"
    R"("max_army_amount":2400,"battle_value":15230},{"id":1003,"star":1,"level":9,"army_level":2,)"
    R"("army_amount":900,"max_army_amount":1600,"battle_value":8410}],"troop_amount":2,"amount":2700},)"
    R"("reserve_soldiers":5200,)"
    R"("defence":{"trap":[{"id":1,"count":120},{"id":2,"count":45}],"trap_amount":165,"tower_level":[4,6]}})";

const char* const kBattleReport = R"({"type":1,"detail":"detail_5001","victory":true,"dominon_occupied":false,)"
                                  R"("resource":[{"key":1,"value":1800},{"key":3,"value":950}],)"
                                  R"("attack_side":{"server_id":1,"name":"Aldric","leguage":"EMB","head":1,)"
                                  R"("own_place":true,"power":12480,"amount":500,"kill":212,"loss":40,)"
                                  R"("injured":31,"survival":429},)"
                                  R"("defend_side":{"server_id":1,"name":"Mira","leguage":"FEN","head":2,)"
                                  R"("posx":318,"posy":655,"power":9800,"amount":400,"kill":40,"loss":212,)"
                                  R"("injured":60,"survival":128},)"
                                  R"("my_injured_amount":31,"my_wounded_amount":9,"my_castle_level":6})";

/// A battle report without a detail: the scouts' skirmish, which no detail was written for.
const char* const kSkirmishReport = R"({"type":1,"detail":"","victory":false,)"
                                    R"("attack_side":{"server_id":1,"name":"Aldric","leguage":"EMB","head":1,)"
                                    R"("own_place":true,"power":1200,"amount":50,"kill":1,"loss":50,"survival":0},)"
                                    R"("defend_side":{"server_id":1,"name":"Mira","leguage":"FEN","head":2,)"
                                    R"("posx":330,"posy":610,"power":9800,"amount":400,"kill":50},)"
                                    R"("my_injured_amount":0})";

/// A rally on a great camp, whose detail is large.
const char* const kSiegeReport =
    R"({"type":3,"detail":"detail_5002","victory":true,)"
    R"("resource":[{"key":1,"value":21000},{"key":3,"value":18000},{"key":4,"value":9000},)"
    R"({"key":1001,"value":3},{"key":100001,"value":1}],)"
    R"("attack_side":{"server_id":1,"name":"Aldric","leguage":"EMB","head":1,)"
    R"("own_place":true,"power":512000,"amount":90000,"kill":40000,"loss":21000,)"
    R"("injured":9000,"survival":60000},)"
    R"("defend_side":{"server_id":1,"name":"Mira","leguage":"FEN","head":2,)"
    R"("posx":318,"posy":655,"power":480000,"amount":80000,"kill":21000,"loss":40000,)"
    R"("injured":12000,"survival":28000}})";

/// An attack on the player's city, whose detail the server is still writing. The walls held: nothing was taken.
const char* const kRaidReport = R"({"type":2,"detail":"detail_5003","victory":true,)"
                                R"("attack_side":{"server_id":1,"name":"Mira","leguage":"FEN","head":2,)"
                                R"("posx":318,"posy":655,"power":9800,"amount":300,"kill":25,"loss":300,"survival":0},)"
                                R"("defend_side":{"server_id":1,"name":"Aldric","leguage":"EMB","head":1,)"
                                R"("own_place":true,"power":12480,"amount":420,"kill":300,"loss":25,"injured":25,)"
                                R"("trap_loss":4,"survival":395},)"
                                R"("my_injured_amount":25,"my_wounded_amount":25,"my_castle_level":6})";

/// The sample lord, as the reports name the player's own side.
constexpr const char* kOwnName = kSampleLordName;

/// Places a side that a report names: at the player's castle for his own side, a sample lord's castle where the map
/// shows one, else the place given.
void placeSide(Json::Value& side, const std::string& name, int x, int y)
{
    if (name == kOwnName) {
        side[kOwnPlace] = true;
        return;
    }
    for (const SamplePerson& person : samplePeople()) {
        if (name == person.name && person.x != 0) {
            x = person.x;
            y = person.y;
        }
    }
    side["posx"] = x;
    side["posy"] = y;
}

/// A hunt's report with the power of its hunters ("battle"): Sir Aldric at his first star and eighth level, leading
/// its "army" of soldiers at their first level, by the rule that the game counts a march's power by.
std::string withHuntersPower(const char* report)
{
    constexpr int kHunter = 1001;
    constexpr std::array<int32_t, 1> kSoldierSkills = {1};
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(kHunter);
    const HeroPowerParts hunter{.heroId = kHunter,
                                .star = 1,
                                .level = 8,
                                .skillLevel = 1,
                                .soldierId = row ? row->Army : 0,
                                .soldierSkillLevels = kSoldierSkills,
                                .souls = {},
                                .pieces = {}};
    Json::Value body = jsonTemplate(report);
    body["battle"] = static_cast<Json::Int64>(armyPower(hunter, 1, body["army"].asInt()));
    return jsonText(body);
}

/// A battle report of a kind (an odd type is the player's own attack, an even one his defence) and its outcome for the
/// player. The side that won lost fewer, and the attacker took food and iron only when he won: a defence that held
/// loses nothing. The side of another kingdom, where the kind has one, is of a kingdom beside the player's, and a
/// defence opens the detail of one.
std::string battleBody(int type, bool won, const std::string& attacker, const std::string& defender,
                       const std::string& attackerTag, const std::string& defenderTag, int expedition = 0)
{
    const bool attackerWon = (type % 2 == 1) == won;
    Json::Value body = jsonTemplate(
        R"({"detail":"detail_5001","dominon_occupied":false,"resource":[],)"
        R"("attack_side":{"server_id":1,"power":12480,"amount":500},"defend_side":{"server_id":1,"power":9800,"amount":400},)"
        R"("my_injured_amount":20,"my_wounded_amount":5,"my_castle_level":6})");
    const auto losses = [](Json::Value& side, int kill, int loss, int injured) {
        side["kill"] = kill;
        side["loss"] = loss;
        side["injured"] = injured;
        side["survival"] = side["amount"].asInt() - loss - injured;
    };
    if (attackerWon) {
        losses(body["attack_side"], 180, 30, 20);
        losses(body["defend_side"], 50, 180, 40);
        body["resource"] = jsonTemplate(R"([{"key":3,"value":1200},{"key":5,"value":640}])");
    } else {
        losses(body["attack_side"], 50, 180, 40);
        losses(body["defend_side"], 180, 30, 20);
    }
    constexpr int kCrossKingdomAttack = 7;
    constexpr int kCrossKingdomTerritoryAttack = 15;
    constexpr int kCrossKingdomTerritoryDefence = 16;
    if (type == kCrossKingdomAttack || type == kCrossKingdomTerritoryAttack)
        body["defend_side"]["server_id"] = kOtherKingdom;
    else if (type == kCrossKingdomTerritoryDefence)
        body["attack_side"]["server_id"] = kOtherKingdom;
    // The detail of a defence is the raid's, where the player defends.
    if (type % 2 == 0)
        body["detail"] = "detail_5003";
    body["type"] = type;
    body["victory"] = won;
    body["expedition_type"] = expedition;
    for (const auto& [key, name, tag] :
         {std::tuple{"attack_side", attacker, attackerTag}, std::tuple{"defend_side", defender, defenderTag}}) {
        Json::Value& side = body[key];
        side["name"] = name;
        side["leguage"] = tag;
        side["head"] = headOf(name);
        placeSide(side, name, 318, 655);
    }
    return jsonText(body);
}

/// The sample mailbox holds this many mails, so that a new device fetches them in three requests.
constexpr size_t kSampleMails = 45;

/// The reports and notices of the sample mailbox that show each kind of page at its most precise.
void addReportMails(std::vector<MailInfo>& mails, int64_t now)
{
    const std::string territory = territoryId();

    mails.push_back(
        mailOf(MailType::ScoutReport, "Scouting report", scoutBody(1, 0, 0, "FEN", "Mira", kCityDefence), now - 2'300));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           scoutBody(1, 0, 2, "FEN", "Mira",
                                     R"({"resource":[{"type":3,"collected_count":48200,"uncollected_count":3100}],)"
                                     R"("support_heros":{"supporter":[{"heros":{"id":1001,"star":1,"level":8,)"
                                     R"("army_level":2,"army_amount":700,"max_army_amount":1000,)"
                                     R"("battle_value":6100}}],"troop_amount":1,"amount":700},)"
                                     R"("defence":{"trap":[],"trap_amount":165}})"),
                           now - 2'200));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           scoutBody(1, 0, 5, "FEN", "Mira",
                                     R"({"resource":[{"type":3,"collected_count":48200,"uncollected_count":3100}],)"
                                     R"("defence_heros":{"heros":[],"troop_amount":2,"amount":2700},)"
                                     R"("battle_opaque":true})"),
                           now - 2'100));
    Json::Value dominion =
        jsonTemplate(R"({"type":1,"detect_type":3,"target":{"league":"OAK"},)"
                     R"("dominion_resource":[{"type":3,"id":3,"cnt":25000},{"type":2,"id":1001,"cnt":4}],)"
                     R"("dominion_defence_heros":{"defence":[],"troop_amount":0,"amount":0,)"
                     R"("dominion_level":1,"npc_heros":[{"id":1001,"star":1,"level":5,"army_level":1,)"
                     R"("army_amount":900,"troop_amount":3}],"npc_troop_amount":3,"npc_amount":900,)"
                     R"("reserve_soldiers":400}})");
    dominion["target"]["name"] = territory;
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report", jsonText(dominion), now - 2'000));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouting report",
                           R"({"type":3,"reason":2,"detect_type":0,"target":{"name":"Mira","league":"FEN"}})",
                           now - 1'900));
    mails.push_back(mailOf(MailType::ScoutReport, "Scouted",
                           R"({"type":2,"detect_type":0,"target":{"name":"Teodor","league":"OAK","head":4}})",
                           now - 1'800));

    mails.push_back(mailOf(MailType::GatherReport, "Gathering report",
                           R"({"nResourceID":302,"nValue":9600,"nResourcePosX":305,"nResourcePosY":612,"HeroExp":250,)"
                           R"("drop":[{"nItemID":1001,"nCount":2,"nType":2},{"nItemID":6,"nCount":300,"nType":1}]})",
                           now - 1'500));

    mails.push_back(mailOf(
        MailType::OtherReport, "Monster hunt",
        withHuntersPower(R"({"nMonsterID":2,"nMonsterPosX":330,"nMonsterPosY":601,"server_id":"#OWN_KINGDOM#",)"
                         R"("bWin":true,"bFirstKill":true,"nExp":480,"army":1200,"loss":35,"injured":60,)"
                         R"("survival":1105,"drop":[{"nType":2,"nItemID":1004,"nCount":1},)"
                         R"({"nType":1,"nItemID":3,"nCount":2000}],"first_kill_drop":[{"nType":2,"nItemID":1005,)"
                         R"("nCount":1},{"nType":3,"nItemID":1003,"nCount":1},{"nType":1,"nItemID":1,"nCount":50}]})"),
        now - 1'100));
    mails.push_back(
        mailOf(MailType::OtherReport, "Monster hunt",
               withHuntersPower(R"({"nMonsterID":3,"nMonsterPosX":341,"nMonsterPosY":590,"server_id":"#OWN_KINGDOM#",)"
                                R"("bWin":false,"army":600,"loss":280,"injured":190,"survival":130})"),
               now - 1'000));

    MailInfo welcome = mailOf(MailType::System, "", R"({"type":1,"value":""})", now - 900);
    welcome.accessory = {resources(AttributeNumber::Food, 3'000), items(1003, 1)};
    mails.push_back(std::move(welcome));
    const auto notice = [&](int type) {
        Json::Value body(Json::objectValue);
        body["type"] = type;
        body["value"] = territory;
        return jsonText(body);
    };
    mails.push_back(mailOf(static_cast<MailType>(150), territory, notice(31), now - 800));
    MailInfo news = mailOf(MailType::System, "FEN," + territory, notice(17), now - 700);
    news.accessory = {resources(AttributeNumber::Silver, 500), items(4001, 3), hero(1002)};
    mails.push_back(std::move(news));
}

} // namespace

MailInfo serverMail(MailType type, std::string title, std::string content, int64_t time, std::string sender)
{
    MailInfo mail;
    mail.type = type;
    mail.title = std::move(title);
    mail.content = std::move(content);
    mail.time = static_cast<uint64_t>(time);
    mail.senderName = std::move(sender);
    return mail;
}

std::string scoutReportBody(const std::string& league, const std::string& name, int x, int y)
{
    Json::Value body = jsonTemplate(R"({"type":1,"detect_type":0,)"
                                    R"("resource":[{"type":3,"collected_count":9000,"uncollected_count":1200}],)"
                                    R"("defence_heros":{"heros":[],"troop_amount":0,"amount":0}})");
    Json::Value& target = body["target"];
    target["league"] = league;
    target["name"] = name;
    target["head"] = headOf(name);
    target["posx"] = x;
    target["posy"] = y;
    return jsonText(body);
}

std::string atCastle(std::string text, const CastleTile& castle)
{
    return filledIn(std::move(text), [&](Json::Value& object) {
        if (!object.isMember(kOwnPlace))
            return;
        object.removeMember(kOwnPlace);
        object["posx"] = castle.x;
        object["posy"] = castle.y;
    });
}

std::string inKingdom(std::string text, int kingdom)
{
    return filledIn(std::move(text), [&](Json::Value& object) {
        for (const std::string& key : object.getMemberNames()) {
            if (object[key].isString() && object[key].asString() == kOwnKingdom)
                object[key] = kingdom;
            else if (object[key].isString() && object[key].asString() == kOtherKingdom)
                object[key] = kingdom + 1;
        }
    });
}

std::string namedAsOwn(std::string text, const std::string& ownName, const std::string& ownTag)
{
    // The sample player's side carries the sample league's tag beside his name, under either key.
    return filledIn(std::move(text), [&](Json::Value& object) {
        if (!object.isMember("name") || !object["name"].isString() || object["name"].asString() != kOwnName)
            return;
        object["name"] = ownName;
        for (const char* key : {"leguage", "league"}) {
            if (object.isMember(key) && object[key] == "EMB")
                object[key] = ownTag;
        }
    });
}

std::vector<MailInfo> sampleMails(int64_t now, const CastleTile& castle, int kingdom, const std::string& ownName,
                                  const std::string& ownTag)
{
    const auto aged = [now](MailType type, std::string title, std::string content, int64_t age) {
        return mailOf(type, std::move(title), std::move(content), now - age);
    };
    std::vector<MailInfo> mails;
    // A notice of the first kind carries plain text; the typed system mails below are worded by their table.
    MailInfo welcome = aged(MailType::SystemNotice, "Welcome, my lord",
                            "The realm is yours to shape. Take these supplies to begin with.", 7'200);
    welcome.accessory = {resources(AttributeNumber::Food, 5'000), items(1001, 2), hero(1003)};
    mails.push_back(std::move(welcome));
    MailInfo taken = aged(MailType::SystemNotice, "Supplies for the winter", R"({"text":"Stay warm."})", 86'400);
    taken.accessory = {resources(AttributeNumber::Food, 2'000)};
    setMailFlag(taken, MailFlagType::AccessoryCollected);
    setMailFlag(taken, MailFlagType::Read);
    mails.push_back(std::move(taken));
    mails.push_back(aged(MailType::BattleReport, "Battle at the Fens", kBattleReport, 3'600));
    mails.push_back(aged(MailType::BattleReport, "Skirmish at the ford", kSkirmishReport, 3'300));
    mails.push_back(aged(MailType::BattleReport, "Siege of Fenwick", kSiegeReport, 3'000));
    mails.push_back(aged(MailType::BattleReport, "Raid on our walls", kRaidReport, 2'700));
    mails.push_back(aged(MailType::ScoutReport, "Scouting report", scoutReportBody("EMB", "Brenna", 570, 566), 2'400));
    mails.push_back(
        aged(MailType::MonsterReport, "The wolves are beaten",
             R"({"type":8,"bWin":true,"nExp":120,"detail_id":"detail_5001","record_id":"replay_5004",)"
             R"("bFirstKill":true,"first_kill_drop":[{"key":1001,"value":3},{"key":5001,"value":1}],)"
             R"("attack_side":{"server_id":"#OWN_KINGDOM#","name":"Aldric","leguage":"EMB","head":1,"own_place":true)"
             R"(,"power":12480,"amount":500,"kill":300,"loss":40,"injured":25,"survival":435},)"
             R"("defend_side":{"name":"3","server_id":"#OWN_KINGDOM#","posx":330,"posy":660,"power":3000,"amount":300,)"
             R"("kill":40,"loss":300},"drop":[{"key":1,"value":300},{"key":1001,"value":2}],)"
             R"("my_castle_level":5,"my_injured_amount":25,"my_wounded_amount":25})",
             1'200));
    mails.push_back(aged(static_cast<MailType>(150), "Brenna,Mira", R"({"type":16,"value":"Brenna"})", 600));
    addReportMails(mails, now);
    // Reports of every kind fill the mailbox up to its sample size, oldest last.
    const auto extra = [&](MailInfo mail) {
        if (mails.size() < kSampleMails)
            mails.push_back(std::move(mail));
    };
    extra(aged(static_cast<MailType>(150), "Event rewards", R"({"text":"Thank you for playing."})", 600));
    extra(aged(MailType::System, "", R"({"type":1})", 5'000));

    // Reports of every other kind, older than the rest.
    struct Battle {
        int type;
        bool won;
        const char* attacker;
        const char* defender;
        const char* attackerTag;
        const char* defenderTag;
        int expedition;
    };
    static constexpr Battle kBattles[] = {
        {2, false, "Osric", "Aldric", "", "EMB", 0},
        {3, true, "Aldric", "Teodor", "EMB", "OAK", 0},
        {4, true, "Osric", "Aldric", "", "EMB", 0},
        {5, true, "Aldric", "2", "EMB", "", 0},
        {6, false, "Osric", "3", "", "", 0},
        {6, true, "Osric", "1", "", "", 0},
        {7, true, "Aldric", "Wren", "EMB", "", 0},
        {8, false, "Wren", "Aldric", "", "EMB", 1},
        {9, true, "Aldric", "Morwen", "EMB", "STC", 1},
        {10, false, "1", "4", "", "", 0},
        {11, true, "Aldric", "Teodor", "EMB", "OAK", 0},
        {12, false, "Osric", "Aldric", "", "EMB", 0},
        {13, true, "Aldric", "Mira", "EMB", "FEN", 0},
        {15, true, "Aldric", "2", "EMB", "", 0},
        {16, true, "Morwen", "5", "STC", "EMB", 0},
    };
    int64_t age = 90'000;
    for (const Battle& battle : kBattles) {
        extra(aged(MailType::BattleReport, "Battle report",
                   battleBody(battle.type, battle.won, battle.attacker, battle.defender, battle.attackerTag,
                              battle.defenderTag, battle.expedition),
                   age));
        age += 3'000;
    }
    struct Scout {
        int type;
        int detectType;
        const char* league;
        const char* name;
        int levelDiff;
    };
    static constexpr Scout kScouts[] = {
        {2, 0, "", "Osric", 0}, {1, 1, "", "Wren", 2}, {2, 1, "OAK", "Teodor", 5},
        {1, 3, "", "2", 0},     {1, 0, "", "Wren", 4}, {1, 4, "STC", "Morwen", 1},
    };
    for (const Scout& scout : kScouts) {
        extra(aged(MailType::ScoutReport, "Scouting report",
                   scoutBody(scout.type, scout.detectType, scout.levelDiff, scout.league, scout.name,
                             R"({"resource":[{"type":3,"collected_count":4000,"uncollected_count":0}]})"),
                   age));
        age += 3'000;
    }
    for (int i = 0; i < 4; ++i) {
        Json::Value hunt = jsonTemplate(
            withHuntersPower(R"({"nMonsterPosX":300,"nMonsterPosY":600,"server_id":"#OWN_KINGDOM#","nExp":50,)"
                             R"("army":200,"loss":10,"injured":5,"survival":185,"drop":[]})"));
        hunt["nMonsterID"] = 1 + i % 3;
        hunt["bWin"] = i % 2 == 0;
        extra(aged(MailType::OtherReport, "Monster report", jsonText(hunt), age));
        age += 3'000;
    }
    for (int i = 0; i < 6; ++i) {
        Json::Value gathering = jsonTemplate(R"({"nPosX":305,"nPosY":610})");
        gathering["nResourceID"] = i % 2 == 0 ? 301 : 401;
        gathering["nValue"] = 1'500 + 500 * i;
        extra(aged(MailType::GatherReport, "Gathering report", jsonText(gathering), age));
        age += 3'000;
    }
    extra(aged(MailType::MonsterReport, "A first kill",
               R"({"type":8,"bWin":true,"bFirstKill":true,"nExp":300,"record_id":"replay_5004",)"
               R"("defend_side":{"name":"3","server_id":"#OWN_KINGDOM#"},"drop":[]})",
               age));
    age += 3'000;
    extra(aged(MailType::MonsterReport, "A lost hunt",
               R"({"type":8,"bWin":false,"nExp":0,"record_id":"replay_5005",)"
               R"("defend_side":{"name":"5","server_id":"#OWN_KINGDOM#"},"drop":[]})",
               age));
    age += 3'000;
    MailInfo notice = aged(MailType::System, "1", R"({"type":31})", age);
    extra(std::move(notice));
    age += 3'000;
    extra(aged(MailType::SystemNotice, "Patch notes", R"({"text":"The harbour opens soon."})", age));
    // Two favourites.
    int favourites = 0;
    for (MailInfo& mail : mails) {
        mail.content = namedAsOwn(inKingdom(atCastle(std::move(mail.content), castle), kingdom), ownName, ownTag);
        if (mail.type == MailType::BattleReport && mail.title == "Battle report" && favourites < 2) {
            setMailFlag(mail, MailFlagType::Favorite);
            ++favourites;
        }
    }
    return mails;
}

MailInfo leagueExpeditionMail(int64_t now, const CastleTile& castle, const std::string& ownName,
                              const std::string& ownTag)
{
    return mailOf(MailType::BattleReport, "League expedition",
                  namedAsOwn(atCastle(kBattleReport, castle), ownName, ownTag), now - 900);
}

} // namespace sandbox
