#include "Sandbox/server/features/BattleRecords.h"

#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "battle/tables/BattleEnv.h"

#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace sandbox {
namespace {

/// Room for the fights of a world begun afresh before the numbers of one begun a second later.
constexpr uint64_t kNamesPerSecond = 1'000;

/// The fights and details that the server resolved, kept with the saved world: the reports in the mail last across
/// restarts, and so must what their Replay and Details buttons open. Each is kept under a name drawn from random
/// bytes, which only the mail of those it names holds: the file service hands a file to whoever names it, so a
/// counted name would let anyone read anyone's fights. `next` counts them, in the order they came.
struct KeptReplays {
    static constexpr KeptName kKeptName{"kept replays", 2};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 2};
    uint64_t next = 0;
    std::map<std::string, std::string> texts;
    /// The names whose text comes inside the answer to its request; the others come from the file service.
    std::set<std::string> inlined;
    /// The names by their count, oldest first.
    std::map<uint64_t, std::string> byAge;

    void fields(auto& io) { io(next, kept(texts), kept(inlined), kept(byAge)); }
    /// The first version counted its names, and kept them all: their counts give their age.
    void readVersion(int version, StateReader& in)
    {
        if (version != 1)
            return;
        in(next, kept(texts), kept(inlined));
        for (const auto& [name, text] : texts) {
            const size_t digits = name.find_first_of("0123456789");
            byAge.emplace(digits == std::string::npos ? 0 : std::strtoull(name.c_str() + digits, nullptr, 10), name);
        }
    }
};

/// The file service's copy of the kept replays, shared with its thread, so it is reached only under its own lock.
/// It outlives a restart of the server's states, and is filled again from the kept ones when it is behind them.
struct ReplayStore {
    static constexpr bool kKept = false;

    struct Files {
        std::mutex lock;
        uint64_t next = 0;
        std::map<std::string, StoredReplay> byName;
    };
    std::shared_ptr<Files> files = std::make_shared<Files>();
};

/// Brings the file service's copy up to the kept replays, as a server that has just read its saved world must.
ReplayStore::Files& published(Server& server)
{
    ReplayStore::Files& files = *server.state<ReplayStore>().files;
    const KeptReplays& kept = server.state<KeptReplays>();
    const std::lock_guard lock(files.lock);
    if (files.next != kept.next) {
        files.byName.clear();
        for (const auto& [name, text] : kept.texts) {
            files.byName[name] = {text,
                                  kept.inlined.contains(name) ? ReplayDelivery::Inline : ReplayDelivery::Download};
        }
        files.next = kept.next;
    }
    return files;
}

/// Keeps a text under a new name of its kind, which `write` makes for that name, and answers the name; the oldest
/// kept text goes once there are kMostKeptReplays.
std::string keepText(Server& server, const char* kind, ReplayDelivery delivery,
                     const std::function<std::string(const std::string& name)>& write)
{
    ReplayStore::Files& files = published(server);
    KeptReplays& kept = server.state<KeptReplays>();
    if (kept.next == 0)
        kept.next = static_cast<uint64_t>(std::max<int64_t>(Server::now(), 0)) * kNamesPerSecond;
    std::string name = kind + randomSecret();
    while (kept.texts.contains(name))
        name = kind + randomSecret();
    std::string text = write(name);
    ++kept.next;
    if (delivery == ReplayDelivery::Inline)
        kept.inlined.insert(name);
    kept.texts[name] = text;
    kept.byAge[kept.next] = name;
    const std::lock_guard lock(files.lock);
    files.byName[name] = {std::move(text), delivery};
    while (kept.texts.size() > kMostKeptReplays && !kept.byAge.empty()) {
        const std::string oldest = kept.byAge.begin()->second;
        kept.byAge.erase(kept.byAge.begin());
        kept.texts.erase(oldest);
        kept.inlined.erase(oldest);
        files.byName.erase(oldest);
    }
    files.next = kept.next;
    return name;
}

Json::Value unitJson(const battle::BattleRecord::Unit& unit)
{
    Json::Value value(Json::objectValue);
    value["camp_type"] = static_cast<Json::UInt>(unit.camp);
    value["oid"] = static_cast<Json::UInt64>(unit.ownerId);
    value["qid"] = unit.queueId;
    value["id"] = unit.id;
    return value;
}

template <class List>
Json::Value numbers(const List& list)
{
    Json::Value value(Json::arrayValue);
    for (const auto number : list)
        value.append(static_cast<Json::UInt>(number));
    return value;
}

Json::Value groupJson(const battle::BattleRecord::Group& group)
{
    Json::Value value(Json::objectValue);
    Json::Value heroArmies(Json::arrayValue);
    for (const auto& entry : group.heroArmies) {
        Json::Value hero = unitJson(entry.hero);
        hero["star"] = entry.hero.star;
        hero["level"] = entry.hero.level;
        hero["skill_level"] = entry.hero.skillLevel;
        hero["max_army_amount"] = entry.hero.maxArmyAmount;
        hero["slots"] = Json::Value(Json::arrayValue);
        for (const auto& slot : entry.hero.slots) {
            Json::Value soul(Json::objectValue);
            soul["slot_level"] = slot.slotLevel;
            soul["soul_type"] = slot.soulType;
            hero["slots"].append(soul);
        }
        hero["equips"] = Json::Value(Json::arrayValue);
        for (const auto& equip : entry.hero.equips) {
            Json::Value piece(Json::objectValue);
            piece["equip_id"] = equip.equipId;
            piece["equip_level"] = equip.level;
            piece["extra_attr"] = numbers(equip.extraAttrs);
            hero["equips"].append(piece);
        }
        Json::Value army = unitJson(entry.army);
        army["level"] = entry.army.level;
        army["amount"] = entry.army.amount;
        army["skill_levels"] = numbers(entry.army.skillLevels);
        Json::Value item(Json::objectValue);
        item["hero"] = hero;
        item["army"] = army;
        item["vecHeroEffect"] = numbers(entry.vecHeroEffect);
        heroArmies.append(item);
    }
    value["hero_armies"] = heroArmies;
    value["towers"] = Json::Value(Json::arrayValue);
    for (const auto& tower : group.towers) {
        Json::Value item = unitJson(tower);
        item["level"] = tower.level;
        value["towers"].append(item);
    }
    value["traps"] = Json::Value(Json::arrayValue);
    for (const auto& trap : group.traps) {
        Json::Value item = unitJson(trap);
        item["type"] = trap.type;
        item["amount"] = trap.amount;
        value["traps"].append(item);
    }
    value["roles"] = Json::Value(Json::arrayValue);
    for (const auto& role : group.roles) {
        Json::Value item(Json::objectValue);
        item["un64PlayerId"] = static_cast<Json::UInt64>(role.un64PlayerId);
        item["strName"] = role.strName;
        item["strShortName"] = role.strShortName;
        item["vecLordEffect"] = numbers(role.vecLordEffect);
        item["vecLeagueEffect"] = numbers(role.vecLeagueEffect);
        value["roles"].append(item);
    }
    return value;
}

} // namespace

battle::BattleRecord::HeroArmy heroArmy(battle::FightCampType camp, uint64_t owner, uint32_t queue, int heroId,
                                        uint32_t level, uint8_t star, uint32_t soldier, uint32_t soldierLevel,
                                        uint32_t amount)
{
    battle::BattleRecord::HeroArmy unit;
    unit.hero.camp = camp;
    unit.hero.ownerId = owner;
    unit.hero.queueId = queue;
    unit.hero.id = static_cast<uint32_t>(heroId);
    unit.hero.level = level;
    unit.hero.star = star;
    unit.hero.skillLevel = 1;
    unit.hero.maxArmyAmount = amount;
    unit.army.camp = camp;
    unit.army.ownerId = owner;
    unit.army.queueId = queue;
    unit.army.id = soldier;
    unit.army.level = soldierLevel;
    unit.army.amount = amount;
    unit.army.skillLevels = {1};
    return unit;
}

namespace {

void addLineUpAs(battle::BattleRecord::Group& group, uint32_t lineUpId, battle::FightCampType camp, uint64_t owner,
                 uint32_t queue)
{
    if (const battle::PVEMonsterConfig* row = battle::BattleEnv::instance().getPVEMonsterConfig(lineUpId)) {
        const auto& hero = row->hero;
        group.heroArmies.push_back(heroArmy(camp, owner, queue, static_cast<int>(hero[0]), hero[1],
                                            static_cast<uint8_t>(hero[2]), hero[4], hero[5], hero[6]));
    }
}

} // namespace

void addLineUp(battle::BattleRecord::Group& group, uint32_t lineUpId)
{
    addLineUpAs(group, lineUpId, battle::FightCampType::Defender, lineUpId, 1);
}

void addLentLineUp(battle::BattleRecord::Group& group, uint32_t lineUpId, uint64_t owner)
{
    addLineUpAs(group, lineUpId, battle::FightCampType::Attacker, owner, 0);
}

std::string recordText(const battle::BattleRecord& record)
{
    Json::Value value(Json::objectValue);
    value["id"] = record.id;
    value["version"] = record.version;
    value["battle_type"] = static_cast<Json::Int>(record.battleType);
    value["battle_seed"] = record.battleSeed;
    value["battle_round"] = record.battleRound;
    value["battle_id"] = record.battleId;
    value["monster_id"] = record.monsterId;
    value["attackers"] = groupJson(record.attackers);
    value["defenders"] = groupJson(record.defenders);
    return Json::FastWriter().write(value);
}

std::string storeReplay(Server& server, const battle::BattleRecord& record, ReplayDelivery delivery)
{
    return keepText(server, "battle_", delivery, [&](const std::string&) { return recordText(record); });
}

std::string storeDetail(Server& server, const std::function<std::string(const std::string& name)>& write)
{
    return keepText(server, "detail_", ReplayDelivery::Inline, write);
}

ReplayLookup replayLookup(Server& server)
{
    // The game asks the server for a replay before it fetches it from the file service, so the copy that the
    // service reads is brought up to date here, on the server's thread.
    published(server);
    return [files = server.state<ReplayStore>().files](const std::string& name) -> std::optional<StoredReplay> {
        const std::lock_guard lock(files->lock);
        const auto found = files->byName.find(name);
        if (found == files->byName.end())
            return std::nullopt;
        return found->second;
    };
}

} // namespace sandbox
