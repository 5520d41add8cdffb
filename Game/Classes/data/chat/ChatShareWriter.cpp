/*
 * Writes the JSON of chat shares that createFunctionFromJson reads back. Each creating function
 * starts from an object holding the type number, adds the keys for that type and returns the
 * compact text. The key names are the contract with the reader, so a key renamed here has to be
 * renamed there too. Two functions can hold back content: equipment unknown to the table gives no
 * share at all, and territory news that cannot be used gives an object with the type alone.
 */
#include "data/chat/ChatShareWriter.h"

#include "base/JsonDocument.h"
#include "base/JsonWriter.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/chat/ChatShareReader.h"
#include "data/dominion/DominionInfomationManager.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/equip.h"
#include "net/messages/expedition.h"

#include <json/value.h>

namespace {

// The number decides which branch of readShare handles the share; a rally, for example, starts as
// {"type":7}.
Json::Value share(chat::ShareType type)
{
    Json::Value object(Json::objectValue);
    object["type"] = static_cast<int>(type);
    return object;
}

std::string write(const Json::Value& object)
{
    return base::writeCompactJson(object);
}

// Common to both kinds of map position, which differ only in the type number: MoveToWorld leaves
// the reader's text alone, while Place shows server and coordinates.
Json::Value place(chat::ShareType type, int x, int y, int serverId)
{
    Json::Value object = share(type);
    object["x"] = x;
    object["y"] = y;
    object["serverId"] = serverId;
    return object;
}

} // namespace

std::string createJoinLeague(uint64_t leagueId, const std::string& name)
{
    Json::Value object = share(chat::ShareType::JoinLeague);
    // Written as an unsigned 64-bit number, so an id beyond the 32-bit range is kept whole.
    object["leagueId"] = Json::UInt64{leagueId};
    object["name"] = name;
    return write(object);
}

std::string createMoveToWorld(int x, int y, int serverId)
{
    return write(place(chat::ShareType::MoveToWorld, x, y, serverId));
}

std::string createFavoriteShare(int x, int y, int serverId)
{
    return write(place(chat::ShareType::Place, x, y, serverId));
}

std::string createFavoriteShareCastle(int x, int y, int serverId, const std::string& name)
{
    Json::Value object = place(chat::ShareType::Place, x, y, serverId);
    object["name"] = name;
    return write(object);
}

// An empty name is left out, and the reader then shows the text of `tid` alone; otherwise it puts
// the name in brackets before that text.
std::string createFavoriteShareDominion(int x, int y, int serverId, const std::string& name, const std::string& tid)
{
    Json::Value object = place(chat::ShareType::Place, x, y, serverId);
    if (!name.empty())
        object["name"] = name;
    object["tid"] = tid;
    return write(object);
}

std::string createMailShare(int name, int leagueName, int serverId, int battleReportType, int detectReportType)
{
    Json::Value object = share(chat::ShareType::Mail);
    object["mail_type"] = 1;
    object["name"] = name;
    object["league_name"] = leagueName;
    object["serverId"] = serverId;
    object["battle_report_type"] = battleReportType;
    object["detect_report_type"] = detectReportType;
    return write(object);
}

// NotUnderAttack needs no news text, since its territory id comes from the manager. A kind outside
// 1 to 6, or news that is not a JSON object, gives only {"type":6}.
std::string createDominionInfomationShare(DominionLatestType kind, const std::string& newsJson)
{
    Json::Value object = share(chat::ShareType::DominionNews);
    const int kindNumber = static_cast<int>(kind);
    if (kind == DominionLatestType::NotUnderAttack) {
        object["dominion_type"] = kindNumber;
        object["dominion_id"] = DominionInfomationManager::singleton()->getDominionId();
        return write(object);
    }
    if (kindNumber < 1 || kindNumber > 6)
        return write(object);
    const base::JsonDocument document(newsJson);
    const base::JsonReader news = document.root();
    if (!document.isParsed() || !news.isObject())
        return write(object);

    // Set only once the news has been parsed, so a share never names a kind without the fields
    // that go with it.
    object["dominion_type"] = kindNumber;
    object["dominion_id"] = news.getInt("dominion_id");
    const auto text = [&](const char* key) { object[key] = news.getString(key); };
    if (kind == DominionLatestType::BuildingUpgraded) {
        text("league_name");
        object["level"] = news.getInt("level");
    } else if (kind == DominionLatestType::BuildingDegraded) {
        object["level"] = news.getInt("level");
        object["level_degrade"] = news.getInt("level_degrade");
    } else {
        text("battle_report_id");
        text("attacker_league_name");
        if (kind != DominionLatestType::NeutralVictory)
            text("attacker_name");
        if (kind == DominionLatestType::Victory || kind == DominionLatestType::Defeat)
            text("defender_league_name");
        // An NPC league id that includes kNpcLeagueOffset, such as 1000000000000000007, still fits
        // in a signed 64-bit number. The reader takes the offset off again.
        object["attacker_npc_league_id"] = Json::Int64{news.getInt64("attacker_npc_league_id")};
    }
    return write(object);
}

// The league's name is always written because the channel is not known here; the reader shows it
// only in the world channel.
std::string createAttackDominionMessage(int dominionId, const std::string& leagueName)
{
    Json::Value object = share(chat::ShareType::DominionWar);
    object["dominion_id"] = dominionId;
    object["league_name"] = leagueName;
    return write(object);
}

std::string createLeagueAttackMessage(const std::string& name)
{
    Json::Value object = share(chat::ShareType::Rally);
    object["name"] = name;
    return write(object);
}

std::string createLeagueDominionAttackMessage(int server, const std::string& name)
{
    Json::Value object = share(chat::ShareType::LeagueExpeditionAttack);
    object["name"] = name;
    object["server"] = server;
    return write(object);
}

std::string createLeagueDominionShareMessage(const MSG_MATCH_DOMINION_INFO& info, float x, float y)
{
    Json::Value object = share(chat::ShareType::LeagueExpeditionTarget);
    object["dominion_id"] = Json::UInt64{info.dominion_id};
    object["league_name"] = info.league_name;
    object["short_name"] = info.short_name;
    object["league_banner"] = info.league_banner;
    object["server_id"] = info.server_id;
    object["dominion_lv"] = info.dominion_lv;
    object["league_power"] = Json::Int64{info.league_power};
    // The cast drops the fraction, so 12.9 is written as 12.
    object["pos_x"] = static_cast<int>(x);
    object["pos_y"] = static_cast<int>(y);
    std::string thing;
    for (const RewardThing64& entry : info.thing) {
        // The separator goes between entries only, giving for example "1,5,300;2,6,40", the form
        // that parseShareThings splits. An empty list is written as an empty string and read back
        // as no entries.
        if (!thing.empty())
            thing += ';';
        thing += std::to_string(entry.type) + "," + std::to_string(entry.id) + "," + std::to_string(entry.count);
    }
    object["thing"] = thing;
    return write(object);
}

// Gives no value when the equipment is not in the table, as the reader takes both name and quality
// from that row.
std::optional<std::string> createEquipShareInfo(const EquipData& equip)
{
    if (HeroEquipConfig::singleton()->getEquipConfig(equip.configID) == nullptr)
        return std::nullopt;
    Json::Value object = share(chat::ShareType::Equipment);
    object["equip_id"] = equip.configID;
    object["equip_lv"] = equip.level;
    // The size and the numbered keys have to agree, because the reader counts from 0 up to the
    // size: two attributes give a size of 2 with "extra_attr_0" and "extra_attr_1".
    object["size"] = static_cast<int>(equip.extraAttributes.size());
    for (size_t i = 0; i < equip.extraAttributes.size(); ++i)
        object["extra_attr_" + std::to_string(i)] = static_cast<int>(equip.extraAttributes[i]);
    return write(object);
}
