#include "Sandbox/server/features/Mail.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Secrets.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/BattleRecords.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/Realms.h"
#include "Sandbox/server/features/WorldMap.h"
#include "base/JsonDocument.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/mail/CMailConfig.h"
#include "net/messages/chat.h"
#include "net/messages/mail.h"

#include <algorithm>
#include <json/json.h>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include <zlib.h>

namespace sandbox {
namespace {

/// The record of the sample league expedition, whose mail can be opened from its list.
constexpr uint64_t kExpeditionRecordId = 1;

/// The sample details that the file service hands a lord other than the sample one, named on his own side as his
/// mailbox names him, and the sample hunts' replays, each led by the lord who asks. The service knows a file by its
/// name alone, and the game keeps each download under its name, so each lord's copy has a name of his own. Written
/// on the server's thread when he asks for the file, which the game does before it downloads it; read on the file
/// service's.
/// At most kMostOwnCopies are held, the one asked for longest ago going first: a lord asks for his copy just before
/// he downloads it, and is handed it again under a new name when he asks after it went.
struct OwnDetailCopies {
    static constexpr bool kKept = false;

    struct Files {
        std::mutex lock;
        std::map<std::string, std::string> byName;
        /// Each lord's name for each sample file, drawn from random bytes, so that no one else can name it.
        std::map<std::pair<int64_t, std::string>, std::string> names;
        /// The lords' copies, the one asked for longest ago first.
        std::list<std::pair<int64_t, std::string>> asked;
    };
    std::shared_ptr<Files> files = std::make_shared<Files>();
};

/// The name under which the file service hands the player `own`, his copy of the sample file `name`: the sample's
/// name and digits drawn for him from random bytes, which only his answers hold. The service answers no sample under
/// its own name, which every player's mailbox and the content show.
std::string ownCopyName(Player& player, const std::string& name, std::string own)
{
    OwnDetailCopies::Files& files = *player.server().state<OwnDetailCopies>().files;
    const std::lock_guard lock(files.lock);
    const std::pair<int64_t, std::string> key{player.accountId(), name};
    std::string& copy = files.names[key];
    if (copy.empty())
        copy = name + "_" + randomSecret();
    files.byName[copy] = std::move(own);
    std::erase(files.asked, key);
    files.asked.push_back(key);
    const std::string answer = copy;
    while (files.asked.size() > kMostOwnCopies) {
        const auto oldest = files.names.find(files.asked.front());
        files.byName.erase(oldest->second);
        files.names.erase(oldest);
        files.asked.pop_front();
    }
    return answer;
}

/// The tag of the player's league, which the sample reports put beside his name; empty for none.
std::string ownTag(Player& player)
{
    return isInSampleLeague(player) ? player.server().state<SampleLeague>().info.shortName : "";
}

/// Ids rise over all players.
struct MailIds {
    static constexpr KeptName kKeptName{"mail ids", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    uint64_t next = 5'000;

    void fields(auto& io) { io(next); }
};

/// The detail of the battle at the Fens: the whole battle and two rounds, with heroes, traps and a tower.
const char* const kDetailReport =
    R"({"id":"detail_5001","time":1700000000,"type":1,)"
    R"("attack_side":{"name":"Aldric","leguage":"EMB","server_id":1,"head":1,"own_place":true,"power":12480,)"
    R"("amount":500,"kill":212,"loss":40,"injured":31,"survival":429},)"
    R"("defend_side":{"name":"Mira","leguage":"FEN","server_id":1,"head":2,"posx":318,"posy":655,"power":9800,)"
    R"("amount":400,"kill":40,"loss":212,"injured":60,"trap_loss":12,"survival":128},)"
    R"("summary":{"attackers":[{"id":1001,"name":"Aldric","league":"EMB","queue_id":1,"heros":[)"
    R"({"id":1001,"level":12,"star":2,"h_kill":90,"a_kill":122,"loss":40,"alive":460,"station":1,"army_id":1,"army_level":2},)"
    R"({"id":1002,"level":9,"star":1,"h_kill":20,"a_kill":61,"loss":12,"alive":188,"station":2,"army_id":2,"army_level":1}]}],)"
    R"("defenders":[{"id":90001,"name":"Mira","league":"FEN","queue_id":1,"heros":[)"
    R"({"id":1003,"level":8,"star":1,"h_kill":10,"a_kill":30,"loss":212,"alive":188,"station":1,"army_id":3,"army_level":1}],)"
    R"("traps":[{"id":1,"type":1,"kill":14,"loss":12,"alive":38}],"towers":[{"id":1,"level":3,"kill":6}]}]},)"
    R"("rounds":[{"attackers":[{"id":1001,"name":"Aldric","league":"EMB","queue_id":1,"heros":[)"
    R"({"id":1001,"level":12,"star":2,"h_kill":50,"a_kill":70,"loss":25,"alive":475,"station":1,"army_id":1,"army_level":2}]}],)"
    R"("defenders":[{"id":90001,"name":"Mira","league":"FEN","queue_id":1,"heros":[)"
    R"({"id":1003,"level":8,"star":1,"h_kill":6,"a_kill":19,"loss":120,"alive":280,"station":1}],)"
    R"("traps":[{"id":1,"type":1,"kill":9,"loss":7,"alive":43}]}]},)"
    R"({"attackers":[{"id":1001,"name":"Aldric","league":"EMB","queue_id":1,"heros":[)"
    R"({"id":1001,"level":12,"star":2,"h_kill":40,"a_kill":52,"loss":15,"alive":460,"station":1,"army_id":1,"army_level":2},)"
    R"({"id":1002,"level":9,"star":1,"h_kill":20,"a_kill":61,"loss":12,"alive":188,"station":2}]}],)"
    R"("defenders":[{"id":90001,"name":"Mira","league":"FEN","queue_id":1,"heros":[)"
    R"({"id":1003,"level":8,"star":1,"h_kill":4,"a_kill":11,"loss":92,"alive":188,"station":1}],)"
    R"("towers":[{"id":1,"level":3,"kill":6}]}]}],)"
    R"("main_atk_addition":{"infantry":{"attack":500,"life":250},"rocket_attack":1000},)"
    R"("main_def_addition":{"cavalry":{"defend":300}}})";

/// A battle of many players, whose detail is too large for a frame and comes from the file service. Its kind is a
/// battle between players, as its report says: in a detail of kind 3 or 5 the defender's name is a dominion's id.
std::string largeDetailReport()
{
    // A fixed sequence, so that the file is the same on every start.
    uint32_t seed = 20'251;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1'103'515'245U + 12'345U;
        return (seed >> 8) % below;
    };
    const auto side = [&](const char* prefix) {
        Json::Value players(Json::arrayValue);
        for (int player = 0; player < 60; ++player) {
            Json::Value heroes(Json::arrayValue);
            for (int hero = 0; hero < 5; ++hero) {
                Json::Value& each = heroes.append(Json::Value(Json::objectValue));
                for (const auto& [key, below, from] :
                     {std::tuple{"id", 5U, 1001U}, std::tuple{"level", 30U, 1U}, std::tuple{"star", 6U, 0U},
                      std::tuple{"h_kill", 100'000U, 0U}, std::tuple{"a_kill", 100'000U, 0U},
                      std::tuple{"loss", 100'000U, 0U}, std::tuple{"alive", 100'000U, 0U},
                      std::tuple{"station", 5U, 0U}})
                    each[key] = from + next(below);
            }
            Json::Value& each = players.append(Json::Value(Json::objectValue));
            each["id"] = 70'000 + next(90'000);
            each["name"] = prefix + std::to_string(next(1'000'000));
            each["queue_id"] = next(4);
            each["heros"] = std::move(heroes);
        }
        return players;
    };
    const auto round = [&] {
        Json::Value round(Json::objectValue);
        round["attackers"] = side("Raider");
        round["defenders"] = side("Warden");
        return round;
    };
    Json::Value rounds(Json::arrayValue);
    for (int i = 0; i < 5; ++i)
        rounds.append(round());
    Json::Value detail = jsonTemplate(
        R"({"id":"detail_5002","type":1,"attack_side":{"name":"Aldric","leguage":"EMB","server_id":1,"head":1,)"
        R"("own_place":true,"power":512000,"amount":90000,"kill":40000,"loss":21000,"injured":9000,)"
        R"("survival":60000},"defend_side":{"name":"Mira","leguage":"FEN","server_id":1,"head":2,"posx":318,)"
        R"("posy":655,"power":480000,"amount":80000,"kill":21000,"loss":40000,"injured":12000,"survival":28000}})");
    detail["summary"] = round();
    detail["rounds"] = std::move(rounds);
    return jsonText(detail);
}

/// The detail that the server is still writing when it is first asked for: its first answers are "not ready".
const char* const kSlowDetailReport =
    R"({"id":"detail_5003","type":2,"attack_side":{"name":"Mira","leguage":"FEN","server_id":1,"head":2,"posx":318,)"
    R"("posy":655,"power":9800,"amount":300,"kill":25,"loss":300,"survival":0},)"
    R"("defend_side":{"name":"Aldric","leguage":"EMB","server_id":1,"head":1,"own_place":true,"power":12480,)"
    R"("amount":420,"kill":300,"loss":25,"injured":25,"trap_loss":4,"survival":395},)"
    R"("summary":{"attackers":[{"id":90001,"name":"Mira","league":"FEN","queue_id":1,"heros":[)"
    R"({"id":1003,"level":8,"star":1,"h_kill":5,"a_kill":20,"loss":300,"alive":0,"station":1}]}],)"
    R"("defenders":[{"id":1001,"name":"Aldric","league":"EMB","queue_id":1,"heros":[)"
    R"({"id":1001,"level":12,"star":2,"h_kill":120,"a_kill":180,"loss":25,"alive":395,"station":1}],)"
    R"("traps":[{"id":1,"type":1,"kill":40,"loss":4,"alive":46}]}]},"rounds":[]})";

/// The sample details by name, the player's own place in them still to be written.
const std::map<std::string, std::string>& sampleDetails()
{
    static const std::map<std::string, std::string> details = {
        {"detail_5001", kDetailReport},
        {"detail_5002", largeDetailReport()},
        {"detail_5003", kSlowDetailReport},
    };
    return details;
}

/// How often a slow detail answers "not ready" before it is there.
constexpr int kSlowDetailWaits = 2;
/// A detail whose packed file is larger than this goes through the file service: the answer must fit its frame.
constexpr size_t kMostInlineBytes = 60'000;

/// A short duel between the lords of the sample mails, as the battle simulation reads it.
const char* const kDuelRecord =
    R"({"battle_type":1,"battle_seed":20250,)"
    R"("attackers":{"hero_armies":[{"hero":{"camp_type":1,"level":1,"oid":1,"star":1,"id":1,"equips":[]},)"
    R"("army":{"camp_type":1,"level":1,"oid":1,"id":1,"amount":100},"vecHeroEffect":[]}],"roles":[],"towers":[]},)"
    R"("defenders":{"hero_armies":[{"hero":{"camp_type":17,"level":1,"oid":2,"star":1,"id":2,"equips":[]},)"
    R"("army":{"camp_type":17,"level":1,"oid":2,"id":2,"amount":40},"vecHeroEffect":[]}],"roles":[],"towers":[]}})";

/// A hunt of the sample lord's heroes on a monster of the map, as the server resolves one: both heroes with their
/// troops, or the first one with a handful of soldiers. It names no lord: each player is handed his own copy.
battle::BattleRecord huntRecord(uint32_t monsterId, bool strong)
{
    battle::BattleRecord record;
    record.version = 1;
    record.battleType = battle::BattleType::Monster;
    record.battleSeed = static_cast<int32_t>(20'260 + monsterId);
    record.monsterId = static_cast<int32_t>(monsterId);
    struct Hero {
        int id;
        uint32_t level;
        uint8_t star;
        uint32_t soldierLevel;
        uint32_t soldiers;
    };
    const std::vector<Hero> heroes =
        strong ? std::vector<Hero>{{1001, 7, 2, 2, 320}, {1002, 5, 1, 1, 150}} : std::vector<Hero>{{1001, 7, 2, 2, 5}};
    for (const Hero& hero : heroes) {
        const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(hero.id);
        record.attackers.heroArmies.push_back(heroArmy(battle::FightCampType::Attacker, 0, 1, hero.id, hero.level,
                                                       hero.star, row ? static_cast<uint32_t>(row->Army) : 0,
                                                       hero.soldierLevel, hero.soldiers));
    }
    const SMonsterConfigInfo* const monster = CMonsterConfig::singleton()->getMonsterConfigInfo(monsterId);
    if (const battle::PVELengthConfig* const stage =
            monster ? battle::BattleEnv::instance().getPVELengthConfig(static_cast<uint32_t>(monster->pve)) : nullptr) {
        for (const uint32_t lineUp : stage->heroForm)
            addLineUp(record.defenders, lineUp);
    }
    if (!record.defenders.heroArmies.empty())
        record.battleRound = battle::BattleRecordPlayer::makeBattle(record)->getMaxRound();
    return record;
}

/// The replays of the sample mailbox's hunts, by the name its mails give, as the server resolved them.
const std::map<std::string, battle::BattleRecord>& sampleHunts()
{
    static const std::map<std::string, battle::BattleRecord> hunts = {
        {"replay_5004", huntRecord(3, true)},
        {"replay_5005", huntRecord(5, false)},
    };
    return hunts;
}

/// A sample hunt as the player made it: his heroes and his name on the attacking side, as in a hunt of his own.
/// Who leads the heroes changes nothing of the fight, so its length stays the sample's.
std::string ownHunt(Player& player, battle::BattleRecord record)
{
    const auto owner = static_cast<uint64_t>(player.accountId());
    record.attackers.roles = {{owner, player.state<Lord>().name, ownTag(player), {}, {}}};
    for (battle::BattleRecord::HeroArmy& unit : record.attackers.heroArmies) {
        unit.hero.ownerId = owner;
        unit.army.ownerId = owner;
    }
    return recordText(record);
}

/// Keeps a mail with a fresh id, and tells nobody. Of each group the mailbox keeps as many as the game's mailbox
/// holds, so that the newest are those the game shows: a new mail takes the place of its group's oldest that is no
/// favourite.
uint64_t keepMail(Player& player, MailInfo mail)
{
    auto& mails = player.state<MailBox>().mails;
    const MailType group = analyzeMailType(mail.type);
    const auto ofTheGroup = [group](const auto& held) { return analyzeMailType(held.second.type) == group; };
    if (static_cast<size_t>(std::ranges::count_if(mails, ofTheGroup)) >= kMostMailsOfAGroup) {
        // Ids rise, so the first is the oldest.
        const auto oldest = std::ranges::find_if(mails, [&](const auto& held) {
            return ofTheGroup(held) && !isMailFlag(held.second, MailFlagType::Favorite);
        });
        if (oldest != mails.end())
            mails.erase(oldest);
    }
    mail.id = ++player.server().state<MailIds>().next;
    mail.receiverID = static_cast<uint64_t>(player.accountId());
    const uint64_t id = mail.id;
    mails[id] = std::move(mail);
    return id;
}

/// The sample mailbox, given at the player's first login.
void fillMailbox(Player& player)
{
    if (!player.state<MailBox>().mails.empty())
        return;
    const int64_t now = Server::now();
    // One whom the guides lead is new to the realm: nothing in his mailbox is dated before his first login, where the
    // sample's reports told of battles fought an hour or days before he had begun to play.
    const bool newcomer = player.server().isGuidingNewcomers();
    for (MailInfo& mail :
         sampleMails(now, player.state<CastleTile>(), kingdomOf(player), player.state<Lord>().name, ownTag(player))) {
        if (newcomer)
            mail.time = std::max(mail.time, static_cast<uint64_t>(now));
        keepMail(player, std::move(mail));
    }
}

/// Hands over what a mail carries when the player takes it: items, heroes and resources.
void takeAttachments(Player& player, const MailInfo& mail)
{
    std::vector<RewardThing64> rewards;
    for (const MailAccessory& attachment : mail.accessory) {
        const auto id = static_cast<int32_t>(attachment.id);
        if (attachment.kind == MailAccessory::kHero)
            giveHero(player, id);
        else
            rewards.push_back(
                {.type = attachment.kind == MailAccessory::kItem ? RewardThing64::kItem : RewardThing64::kAttribute,
                 .id = id,
                 .count = attachment.count});
    }
    giveRewards(player, rewards);
}

void sendIds(Player& player)
{
    fillMailbox(player);
    CMSG_MAILBOX_MAIL_IDS list;
    for (const auto& [id, mail] : player.state<MailBox>().mails)
        list.mails.push_back({id, mail.flag});
    player.send(list);
}

/// Sends the bodies of the player's mails with these ids, in as many messages as they need to fit a frame each.
void sendBodies(Player& player, const std::vector<uint64_t>& ids)
{
    const auto& mails = player.state<MailBox>().mails;
    constexpr size_t kMostBytes = 60'000;
    CMSG_MAILBOX_MAIL bodies;
    size_t bytes = 0;
    for (const uint64_t id : ids) {
        const auto found = mails.find(id);
        if (found == mails.end())
            continue;
        const MailInfo& mail = found->second;
        const size_t size = 64 + mail.title.size() + mail.content.size() + mail.senderName.size() +
                            mail.accessory.size() * sizeof(MailAccessory);
        if (!bodies.mails.empty() && (bytes + size > kMostBytes || bodies.mails.size() == UINT8_MAX)) {
            player.send(bodies);
            bodies.mails.clear();
            bytes = 0;
        }
        bodies.mails.push_back(mail);
        bytes += size;
    }
    player.send(bodies);
}

void answerBodies(Player& player, const CMSG_MAILBOX_MAIL_REQUEST& request)
{
    sendBodies(player, request.ids);
}

/// Posts a shared mail in chat, as the sharer's message: its extension carries the report's title fields and the
/// mail's id, by which a reader asks for it.
void shareInChat(Player& player, const MailInfo& mail, const std::string& text)
{
    const base::JsonDocument target(text);
    const int channel = target.root().getInt("channel");
    if (target.hasMismatch() ||
        (channel != static_cast<int>(ChatChannel::World) && channel != static_cast<int>(ChatChannel::League) &&
         channel != static_cast<int>(ChatChannel::Personal)))
        return refuse(player, "a mail shared on no channel");
    Json::Value extension(Json::objectValue);
    extension["type"] = 4;
    extension["mail_type"] = static_cast<int>(mail.type);
    extension["mail_id"] = Json::UInt64{mail.id};
    const base::JsonDocument body(mail.content);
    const base::JsonReader report = body.root();
    if (mail.type == MailType::ScoutReport) {
        extension["detect_report_type"] = report.getInt("type");
        extension["detect_type"] = report.getInt("detect_type");
        extension["name"] = report.member("target").getString("name");
        extension["league_name"] = report.member("target").getString("league");
    } else if (mail.type == MailType::BattleReport) {
        extension["battle_report_type"] = report.getInt("type");
        extension["victory"] = report.getBool("victory");
        extension["name"] = report.member("attack_side").getString("name");
        extension["defender_name"] = report.member("defend_side").getString("name");
        extension["league_name"] = report.member("defend_side").getString("leguage");
    }
    const auto channelShared = static_cast<ChatChannel>(channel);
    const uint64_t receiver = target.root().getUInt64("player_id");
    if (channelShared == ChatChannel::League && !isInSampleLeague(player))
        return refuse(player, "a mail shared with a league outside one");
    if (channelShared == ChatChannel::Personal &&
        (receiver == 0 || receiver == static_cast<uint64_t>(player.accountId()) ||
         !isPersonalReceiver(player.server(), receiver)))
        return refuse(player, "a mail shared with nobody");
    std::optional<ChatHistory> posted = postShare(player, channelShared, receiver, Json::FastWriter().write(extension));
    if (!posted)
        return refuse(player, "chat lines too fast");
    CMSG_CHAT_HISTORY batch;
    batch.messages.push_back(std::move(*posted));
    batch.offerToLanguage = channelShared == ChatChannel::World;
    player.send(batch);
}

void operate(Player& player, const CMSG_MAILBOX_MAIL_OPERATION& request)
{
    auto& mails = player.state<MailBox>().mails;
    for (const uint64_t id : request.ids) {
        const auto found = mails.find(id);
        if (found == mails.end())
            continue;
        MailInfo& mail = found->second;
        switch (request.operation) {
        case MailOperationType::Read:
            setMailFlag(mail, MailFlagType::Read);
            break;
        case MailOperationType::Favorite:
            setMailFlag(mail, MailFlagType::Favorite);
            break;
        case MailOperationType::CancelFavorite:
            setMailFlag(mail, MailFlagType::Favorite, false);
            break;
        case MailOperationType::CollectAccessory:
            if (isMailFlag(mail, MailFlagType::AccessoryCollected)) {
                refuse(player, "the attachments are taken already");
                break;
            }
            setMailFlag(mail, MailFlagType::AccessoryCollected);
            takeAttachments(player, mail);
            break;
        case MailOperationType::Share:
            shareInChat(player, mail, request.text);
            break;
        case MailOperationType::Delete:
            if (!isMailFlag(mail, MailFlagType::Favorite))
                mails.erase(found);
            break;
        default:
            break;
        }
    }
}

/// How many times the player has asked for each slow detail since the server began.
struct SlowDetailAsks {
    static constexpr bool kKept = false;

    std::map<std::string, int> asks;
};

void answerReport(Player& player, const CMSG_BATTLE_DETAIL_REPORT_REQUEST& request)
{
    CMSG_BATTLE_DETAIL_REPORT reply;
    reply.name = request.name;
    reply.fileType = request.fileType;
    const auto& files = replayFiles();
    const auto found = files.find(request.name);
    const auto stored = replayLookup(player.server())(request.name);
    if (stored) {
        // A fight that the server resolved: a campaign's comes with the answer, the others from the file service.
        reply.result = stored->delivery == ReplayDelivery::Inline ? CMSG_BATTLE_DETAIL_REPORT::Result::Content
                                                                  : CMSG_BATTLE_DETAIL_REPORT::Result::Download;
        if (stored->delivery == ReplayDelivery::Inline)
            reply.content = packReplay(stored->text);
    } else if (found == files.end()) {
        reply.result = static_cast<CMSG_BATTLE_DETAIL_REPORT::Result>(3);
    } else if (request.name == "detail_5003" &&
               ++player.state<SlowDetailAsks>().asks[request.name] <= kSlowDetailWaits) {
        reply.result = CMSG_BATTLE_DETAIL_REPORT::Result::NotReady;
    } else if (const auto hunt = sampleHunts().find(request.name);
               hunt != sampleHunts().end() && request.fileType != BattleReportFileType::Detail) {
        // The hunt comes from the file service, under a name of the player's own, as every detail that names him.
        reply.result = CMSG_BATTLE_DETAIL_REPORT::Result::Download;
        reply.name = ownCopyName(player, request.name, ownHunt(player, hunt->second));
    } else if (request.fileType == BattleReportFileType::Detail) {
        // Details name the player's own side, and place it at his castle, as his mailbox does. They come inside the
        // answer when they fit its frame, and large ones from the file service, under a name of the player's own.
        const auto detail = sampleDetails().find(request.name);
        const std::string& text = detail != sampleDetails().end() ? detail->second : found->second;
        std::string own =
            namedAsOwn(atCastle(text, player.state<CastleTile>()), player.state<Lord>().name, ownTag(player));
        std::string packed = packReplay(own);
        if (packed.size() <= kMostInlineBytes) {
            reply.result = CMSG_BATTLE_DETAIL_REPORT::Result::Content;
            reply.content = std::move(packed);
        } else {
            reply.result = CMSG_BATTLE_DETAIL_REPORT::Result::Download;
            reply.name = ownCopyName(player, request.name, std::move(own));
        }
    } else {
        reply.result = CMSG_BATTLE_DETAIL_REPORT::Result::Download;
        reply.name = ownCopyName(player, request.name, found->second);
    }
    player.send(reply);
}

void answerRecordMail(Player& player, const CMSG_QUERY_LEAGUE_EXPEDITION_MAIL& request)
{
    CMSG_SYNC_LEAGUE_EXPEDITION_MAIL reply;
    if (request.recordId == kExpeditionRecordId) {
        reply.mail =
            leagueExpeditionMail(Server::now(), player.state<CastleTile>(), player.state<Lord>().name, ownTag(player));
        reply.mail.id = 4'999;
    }
    player.send(reply);
}

/// The mail that the sharer shared in that chat message, when the player hears the message; it is read from the
/// sharer's own mailbox, so that no other mail is found by its id.
const MailInfo* sharedMail(Player& player, const CMSG_CHAT_READ_SHARE_MAIL& request)
{
    const std::optional<ChatHistory> message =
        messageHeardBy(player, request.channel, request.chatMessageId, request.sharerId);
    if (!message)
        return nullptr;
    const base::JsonDocument share(message->strExtend);
    constexpr int kMailShare = 4;
    // A mismatch is known only once the fields have been read.
    const int type = share.root().getInt("type");
    const uint64_t mailId = share.root().getUInt64("mail_id");
    if (!share.isParsed() || share.hasMismatch() || type != kMailShare || mailId != request.mailId)
        return nullptr;
    const auto sharer = static_cast<int64_t>(request.sharerId);
    if (!player.server().hasAccount(sharer))
        return nullptr;
    return findRow(player.server().player(sharer).state<MailBox>().mails, request.mailId);
}

void answerSharedMail(Player& player, const CMSG_CHAT_READ_SHARE_MAIL& request)
{
    CMSG_CHAT_READ_SHARE_MAIL_RESULT reply;
    if (const MailInfo* const mail = sharedMail(player, request)) {
        reply.type = mail->type;
        reply.id = mail->id;
        reply.title = mail->title;
        reply.content = mail->content;
        reply.time = mail->time;
    } else {
        reply.result = 1;
        refuse(player, "no such mail is shared in that chat message");
    }
    player.send(reply);
}

HttpReply serveReplay(const ReplayLookup& stored, OwnDetailCopies::Files& copies, const HttpRequest& request)
{
    const std::string name = request.path.substr(request.path.find_last_of('/') + 1);
    if (const auto replay = stored(name))
        return {packReplay(replay->text), 200};
    const std::lock_guard lock(copies.lock);
    if (const auto copy = copies.byName.find(name); copy != copies.byName.end())
        return {packReplay(copy->second), 200};
    return {R"({"errmsg":"no such file"})", 200};
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendIds);
    server.on<CMSG_MAILBOX_MAIL_REQUEST>(kOwnAlone, answerBodies);
    // A share's target is JSON, which the game ends with a line feed.
    server.on<CMSG_MAILBOX_MAIL_OPERATION>(kOwnAlone, operate, TextRule<CMSG_MAILBOX_MAIL_OPERATION>::breakingLines());
    server.on<CMSG_BATTLE_DETAIL_REPORT_REQUEST>(kOwnAlone, answerReport);
    server.on<CMSG_QUERY_LEAGUE_EXPEDITION_MAIL>(kOwnAlone, answerRecordMail);
    server.on<CMSG_CHAT_READ_SHARE_MAIL>(
        Reach<CMSG_CHAT_READ_SHARE_MAIL>::naming([](CMSG_CHAT_READ_SHARE_MAIL& r, const Named& o) {
            r.sharerId = o.accountId;
            r.channel = ChatChannel::Personal;
        }),
        answerSharedMail);
    server.http().route("/battle/", [stored = replayLookup(server), copies = server.state<OwnDetailCopies>().files](
                                        const HttpRequest& request) { return serveReplay(stored, *copies, request); });
}

const Feature kMail("mail", install);

} // namespace

uint64_t addMail(Player& player, MailInfo mail)
{
    const uint64_t id = keepMail(player, std::move(mail));
    // The login's id list told of the mails before; a player in the game is sent a new one whole, at once.
    if (player.isOnline())
        sendBodies(player, {id});
    return id;
}

const std::map<std::string, std::string>& replayFiles()
{
    // The sample details under their own names are written for the home tile, where a kingdom's first castle
    // stands; a player whose castle stands elsewhere is answered his own copy.
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> all = {
            {"replay_5001", kDuelRecord},
        };
        for (const auto& [name, record] : sampleHunts())
            all.emplace(name, recordText(record));
        for (const auto& [name, text] : sampleDetails())
            all.emplace(name, atCastle(text, CastleTile()));
        return all;
    }();
    return files;
}

std::string packReplay(const std::string& text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(4 + size, '\0');
    const auto length = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i)
        packed[static_cast<size_t>(i)] = static_cast<char>(length >> (8 * i) & 0xFF);
    compress(reinterpret_cast<Bytef*>(packed.data() + 4), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    packed.resize(4 + size);
    return packed;
}

} // namespace sandbox
