/*
 * Turns the JSON of a chat share into display text, style and a tap action. createFunctionFromJson
 * parses the text, checks the type number and wraps the object and the caller's TextInfo in a
 * Share; readShare then branches on the type, loads a configured text and fills its placeholders.
 * Data that the action needs is gathered in a ShareContext on the way, so buildShareAction is
 * called last. Strings written by players pass through Share::outside before they are shown,
 * because the result is read as mark-up.
 */
#include "data/chat/ChatShareReader.h"

#include "UI/framework/text/BBRichText.h"
#include "UI/mail/CMailUI.h"
#include "base/JsonDocument.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "map/world/RurerevMap.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

using chat::ShareType;

// The "leader_type" that selects the president's appointment text; any other rank gets the vice
// president's.
constexpr uint64_t kPresidentRank = 32;

// Replaces "{n}" with the n-th value, counting from 1, in one pass over the format. Inserted
// values are never searched again: "{1} took {2}" with the values "{2}" and "X" gives "{2} took
// X". A placeholder that is no number, is 0 or lies beyond the values stays in the text as
// written.
std::string fillOnce(const std::string& format, const std::vector<std::string>& values)
{
    std::string filled;
    size_t from = 0;
    for (size_t open = format.find('{'); open != std::string::npos; open = format.find('{', open + 1)) {
        const size_t close = format.find('}', open);
        if (close == std::string::npos)
            break;
        const std::string_view digits(format.data() + open + 1, close - open - 1);
        size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must fill the braces completely, so "{1a}" and "{}" are left alone. The
        // search then goes on one character later, which lets "{{1}" keep its first brace and
        // still have "{1}" replaced.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 1 ||
            index > values.size())
            continue;
        filled.append(format, from, open - from).append(values[index - 1]);
        // `from` marks the first character of the format not yet copied, and `open` moves to the
        // closing brace so that the next search starts behind it.
        from = close + 1;
        open = close;
    }
    return filled.append(format, from);
}

/// The reader's view of a share: what it shows and what it has read.
class Share {
public:
    Share(const base::JsonReader& object, TextInfo& text) : m_object(object), m_text(text) {}

    const base::JsonReader& json() const { return m_object; }
    int integer(const char* key) const { return m_object.getInt(key); }
    std::string text(const char* key) const { return m_object.getString(key); }

    // Replaces the whole TextInfo, style included, so it has to run before fill; a load after fill
    // would discard the filled text.
    void load(const std::string& textId) { m_text = TextConfigManager::singleton()->getConfig(textId); }
    /// What another player wrote, to be shown as it stands inside the share's mark-up.
    std::string outside(const char* key) const { return BBRichText::escape(text(key)); }

    /// Fills the placeholders in one pass, so that a "{2}" inside the first value stays as it was written.
    template <class... Values>
    void fill(const Values&... values)
    {
        // Each value is first formatted to text on its own, so numbers and strings can be mixed in
        // one call. Argument order decides the placeholder: the first value goes to "{1}".
        const std::vector<std::string> texts{SSStringForUI("{1}").format(values).AsStdString()...};
        m_text.text = fillOnce(m_text.text.AsStdString(), texts);
    }
    void empty() { m_text.text = ""; }
    TextInfo& shown() { return m_text; }

private:
    // Both members are references. The reader and the TextInfo must outlive the Share, and
    // whatever load, fill and empty change is changed directly in the caller's text.
    const base::JsonReader& m_object;
    TextInfo& m_text;
};

const DominionInfo* territory(int id)
{
    return CDominionConfig::singleton()->getConfig(id);
}

std::string territoryName(const DominionInfo& row)
{
    return TextConfigManager::singleton()->getText(row.TID).AsStdString();
}

const DominionNpcConfigData* npcLeague(uint64_t tableId)
{
    return CDominionNpcConfig::singleton()->getinfo(tableId);
}

std::string npcLeagueName(const DominionNpcConfigData& row)
{
    return TextConfigManager::singleton()->getText(row.LeagueName).AsStdString();
}

/// The league of a news entry's side: its name, or the NPC league that its offset id names.
std::string newsLeague(const Share& share, const char* nameKey, const char* npcKey, const DominionNpcConfigData** npc)
{
    std::string name = share.outside(nameKey);
    if (!name.empty())
        return name;
    const uint64_t id = static_cast<uint64_t>(share.json().getInt64(npcKey));
    // The table id is what remains after the offset: 1000000000000000007 looks up row 7. The
    // subtraction is unsigned, so an id below the offset wraps to a very large number instead of
    // turning negative. When no row is found, the empty name is returned and `npc` is left as it
    // was.
    if (const DominionNpcConfigData* const row = npcLeague(id - chat::kNpcLeagueOffset)) {
        if (npc != nullptr)
            *npc = row;
        return npcLeagueName(*row);
    }
    return name;
}

// False only for a territory that the table does not know, which leaves the share without an
// action. An unlisted "dominion_type" still returns true and leaves the text as it came. The order
// of the fill arguments follows each configured text: the territory is "{2}" in a victory, "{1}"
// in a neutral victory and "{3}" in a defeat.
bool readDominionNews(Share& share)
{
    const DominionInfo* const row = territory(share.integer("dominion_id"));
    if (row == nullptr)
        return false;
    const std::string name = territoryName(*row);
    switch (share.integer("dominion_type")) {
    case 1:
        share.load("dominion_record_victory");
        share.fill(newsLeague(share, "attacker_league_name", "attacker_npc_league_id", nullptr), name);
        break;
    case 2:
        share.load("record_victory_neutral");
        share.fill(name, newsLeague(share, "attacker_league_name", "attacker_npc_league_id", nullptr));
        break;
    case 3:
        share.load("dominion_record_fail");
        share.fill(newsLeague(share, "attacker_league_name", "attacker_npc_league_id", nullptr),
                   newsLeague(share, "defender_league_name", "defender_npc_league_id", nullptr), name);
        break;
    case 4: {
        // Set by newsLeague only when the league's name came from the NPC table. In that case the
        // table's league leader is shown as the attacker in place of "attacker_name".
        const DominionNpcConfigData* npc = nullptr;
        const bool hadName = !share.text("attacker_league_name").empty();
        const std::string league = newsLeague(share, "attacker_league_name", "attacker_npc_league_id", &npc);
        std::string attacker = share.outside("attacker_name");
        if (!hadName && npc != nullptr)
            attacker = TextConfigManager::singleton()->getText(npc->LeagueLeader).AsStdString();
        share.load("captured_territory");
        share.fill(league, attacker, name);
        break;
    }
    case 5:
        share.load("building_upgrade");
        share.fill(share.outside("league_name"), name, share.integer("level"));
        break;
    case 6:
        share.load("building_degradation");
        share.fill(name, share.integer("level"));
        break;
    case 7:
        share.load("not_under_attack");
        share.fill(name);
        break;
    default:
        break;
    }
    return true;
}

void readPlace(Share& share)
{
    std::string label;
    if (share.json().member("name").isString())
        label = share.outside("name");
    // With both keys the name goes in brackets before the configured text: the name "Fort" and a
    // text "Hill" give "(Fort)Hill". With one key, that part stands alone. A key that holds
    // something other than a string is passed over.
    if (share.json().member("tid").isString()) {
        if (!label.empty())
            label = "(" + label + ")";
        label += TextConfigManager::singleton()->getText(share.text("tid")).AsStdString();
    }
    share.load("tid_chat_share_place");
    share.fill(share.integer("serverId"), share.integer("x"), share.integer("y"));
    // The label is put in front after fill has run, so a "{1}" in a player's chosen name is not
    // mistaken for a placeholder of the configured text.
    if (!label.empty())
        share.shown().text = SSString(label + " ") + share.shown().text;
}

// Picks the text id from the mail type; an empty id is returned for mail types that are not
// listed.
std::string mailTextId(const Share& share)
{
    switch (share.integer("mail_type")) {
    case 21:
    case 32:
        return "tid_chat_share_spy";
    case 22: {
        bool won = share.json().getBool("victory");
        const int kind = share.integer("battle_report_type");
        // For these report kinds at stage 0 the outcome is whether the territory was occupied, not
        // who won the fight. Kind 5 at stage 0 with "victory" true and "dominon_occupied" false
        // therefore reads as a lost fight. The key has to keep this spelling to match the JSON.
        if ((kind == 5 || kind == 6 || kind == 10) && share.integer("dominion_stage") == 0)
            won = share.json().getBool("dominon_occupied");
        return won ? "tid_chat_share_fight_win" : "tid_chat_share_fight_fail";
    }
    default:
        return {};
    }
}

// Everything behind the first "=" of the link names the topic: "page?id=12" looks up "faq_12",
// while "page?id=12&x=1" looks up "faq_12&x=1". A single space is returned when the link has no
// "=" or the text table has no such entry.
std::string helpTopic(const Share& share)
{
    const std::string url = share.text("url");
    const size_t equals = url.find('=');
    if (equals == std::string::npos)
        return " ";
    const std::string topic = "faq_" + url.substr(equals + 1);
    const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig(topic);
    return entry != nullptr ? entry->text.AsStdString() : " ";
}

void readEquipment(Share& share, EquipData& equip, engine::Color& colour)
{
    equip.configID = share.integer("equip_id");
    equip.level = static_cast<uint8_t>(share.integer("equip_lv"));
    equip.keyID = 0;
    // The count comes from another player: no more attributes than the object has keys.
    const size_t claimed = static_cast<size_t>(std::max(share.integer("size"), 0));
    const size_t count = std::min(claimed, share.json().keys().size());
    for (size_t i = 0; i < count; ++i)
        equip.extraAttributes.push_back(
            static_cast<uint32_t>(share.integer(("extra_attr_" + std::to_string(i)).c_str())));

    const auto* const row = HeroEquipConfig::singleton()->getEquipConfig(equip.configID);
    share.load(row != nullptr ? CClientGlobalConfig::singleton()->getEquipNameQuality(row->Quality) : std::string());
    share.fill(row != nullptr ? TextConfigManager::singleton()->getText(row->NameID).AsStdString() : std::string());
    // Taken after load, which has just brought in the style belonging to the equipment's quality.
    colour = share.shown().color;
}

} // namespace

// "1,2,300;4,5" gives one entry of type 1, id 2 and count 300; the second piece is too short.
// Numbers after the third are ignored, text that does not start with a number counts as 0, and an
// empty string gives an empty list.
std::vector<RewardThing64> chat::parseShareThings(const std::string& text)
{
    std::vector<RewardThing64> things;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ';')) {
        std::vector<int64_t> numbers;
        std::stringstream values(piece);
        std::string value;
        while (std::getline(values, value, ','))
            numbers.push_back(std::strtoll(value.c_str(), nullptr, 10));
        // The count is written from 64 bits and read back whole.
        if (numbers.size() >= 3)
            things.push_back({static_cast<int32_t>(numbers[0]), static_cast<int32_t>(numbers[1]), numbers[2]});
    }
    return things;
}

namespace {

// The names are copied unescaped because they go into message data and not into mark-up; readShare
// escapes the name separately for the text it shows.
void readExpeditionTarget(const Share& share, MSG_MATCH_PLAYER_INFO& player)
{
    const base::JsonReader& json = share.json();
    player.name = share.text("name");
    player.league_name = share.text("league_name");
    player.short_l_name = share.text("short_l_name");
    player.league_banner = static_cast<int16_t>(json.getInt("league_banner"));
    player.server_id = json.getInt("server_id");
    player.language = static_cast<uint8_t>(json.getInt("language"));
    player.head = static_cast<uint8_t>(json.getInt("head"));
    player.build_lv = static_cast<int16_t>(json.getInt("build_lv"));
    player.power = json.getUInt("power");
    player.league_power = json.getInt64("league_power");
    // The start is the reader's own position on the map at this moment, not a value from the
    // share. Only the defender's position comes from the JSON.
    const auto self = RurerevMap::getSelfPos();
    player.start_x = static_cast<int16_t>(self.x);
    player.start_y = static_cast<int16_t>(self.y);
    player.defender_x = static_cast<int16_t>(json.getInt("defender_x"));
    player.defender_y = static_cast<int16_t>(json.getInt("defender_y"));
    player.wood = json.getInt64("wood");
    player.food = json.getInt64("food");
    player.iron_mine = json.getInt64("iron_mine");
    player.slave = json.getInt64("slave");
}

void readDominionTarget(const Share& share, MSG_MATCH_DOMINION_INFO& dominion)
{
    const base::JsonReader& json = share.json();
    dominion.dominion_id = json.getUInt64("dominion_id");
    dominion.league_name = share.text("league_name");
    dominion.short_name = share.text("short_name");
    dominion.league_banner = static_cast<int16_t>(json.getInt("league_banner"));
    dominion.server_id = json.getInt("server_id");
    dominion.dominion_lv = static_cast<int16_t>(json.getInt("dominion_lv"));
    dominion.league_power = json.getInt64("league_power");
    dominion.thing = chat::parseShareThings(share.text("thing"));
}

/// A war declared on a territory: the world hears who declared it, the league only where.
void readDominionWar(Share& share, ChatChannel channel)
{
    // An unknown territory empties the text, but readShare still reports success, so an action is
    // built for the share. Won and lost territories are handled differently: there an unknown id
    // means no action.
    const DominionInfo* const row = territory(share.integer("dominion_id"));
    if (row == nullptr) {
        share.empty();
    } else if (channel == ChatChannel::World) {
        share.load("national_war_text");
        share.fill(share.outside("league_name"), territoryName(*row));
    } else {
        share.load("union_war_text1");
        share.fill(territoryName(*row));
    }
}

/// A territory under attack, by a league or by the third force.
void readDominionAttack(Share& share, bool byThirdForce)
{
    const DominionInfo* const row = territory(static_cast<int>(share.json().getUInt64("dominion_id")));
    std::string attacker = share.outside("league_name");
    if (byThirdForce) {
        const DominionNpcConfigData* const npc = npcLeague(share.json().getUInt64("thirdforce_id"));
        // For an unknown NPC league the placeholder itself is passed as the value. As fill makes a
        // single pass, it stays visible as "{1}".
        attacker = npc != nullptr ? npcLeagueName(*npc) : "{1}";
    }
    // Loaded before the territory is checked, so the style is set even when the text is then
    // emptied.
    share.load("union_war_text2");
    if (row != nullptr)
        share.fill(attacker, territoryName(*row));
    else
        share.empty();
}

/// False for a territory the table does not know.
bool readDominionWon(Share& share)
{
    const DominionInfo* const row = territory(static_cast<int>(share.json().getUInt64("dominion_id")));
    if (row == nullptr)
        return false;
    share.load("union_win_text");
    share.fill(territoryName(*row));
    return true;
}

/// False for a territory or a league of the third force that the tables do not know.
bool readDominionLost(Share& share)
{
    const DominionInfo* const row = territory(static_cast<int>(share.json().getUInt64("dominion_id")));
    if (row == nullptr)
        return false;
    std::string attacker;
    // A name that is present wins even if it is empty, unlike in newsLeague, where an empty name
    // falls back to the NPC id.
    if (!share.json().member("attacker_league_name").isNull()) {
        attacker = share.outside("attacker_league_name");
    } else {
        uint64_t id = share.json().getUInt64("attacker_npc_league_id");
        // The id is accepted with or without the offset: 1000000000000000007 and 7 both look up
        // row 7.
        if (id >= chat::kNpcLeagueOffset)
            id -= chat::kNpcLeagueOffset;
        const DominionNpcConfigData* const npc = npcLeague(id);
        if (npc == nullptr)
            return false;
        attacker = npcLeagueName(*npc);
    }
    share.load("union_fail_text");
    share.fill(territoryName(*row), attacker);
    return true;
}

/// Fills the text; false when the share has no action.
bool readShare(Share& share, chat::ShareContext& context, engine::Color& colour)
{
    switch (context.type) {
    case ShareType::MoveToWorld:
        // The text is not touched, so the caller keeps whatever its TextInfo already held.
        return true;
    case ShareType::JoinLeague:
        share.load("guild_msg_build");
        share.fill(share.outside("name"));
        return true;
    case ShareType::Place:
        readPlace(share);
        return true;
    case ShareType::Mail:
        share.load(mailTextId(share));
        // The title is worked out from the whole JSON text, which is why the context carries the
        // extension as well as the parsed object. It is escaped here because it does not pass
        // through outside.
        share.fill(BBRichText::escape(CMailUI::getMailTitle(context.extension)));
        return true;
    case ShareType::DominionWar:
        readDominionWar(share, context.channel);
        return true;
    case ShareType::DominionNews:
        return readDominionNews(share);
    case ShareType::Rally:
        share.load("guild_msg_atk1");
        share.fill(share.outside("name"));
        return true;
    case ShareType::LeagueInvitation:
        share.load("guild_msg_guildinvite");
        share.fill(share.outside("league_name"));
        return true;
    case ShareType::DominionWarSecond:
    case ShareType::DominionWarThirdForce:
        readDominionAttack(share, context.type == ShareType::DominionWarThirdForce);
        return true;
    case ShareType::DominionWon:
        return readDominionWon(share);
    case ShareType::DominionLost:
        return readDominionLost(share);
    case ShareType::OfficeAppointment: {
        const uint32_t rank = static_cast<uint32_t>(share.integer("leader_type"));
        share.load(rank == kPresidentRank ? "guild_president_appointment" : "guild_vice_president_appointment");
        if (const auto* const icon = LeagueConfigManager::singleton()->getPowerLvIcon(rank))
            share.fill(share.outside("name"), TextConfigManager::singleton()->getText(icon->tid).AsStdString());
        return true;
    }
    case ShareType::ExpeditionTarget:
        readExpeditionTarget(share, context.player);
        share.load("mail_type_share_22_9");
        share.fill(share.integer("server_id"), share.outside("name"));
        return true;
    case ShareType::JoinRequest:
        share.load("join_the_guild_text");
        share.fill(share.outside("player_name"));
        return true;
    case ShareType::HelpPage:
    case ShareType::HelpPageSecond: {
        // The topic is an entry of the text table, so its own mark-up is kept, unlike the players'
        // strings that go through outside.
        const std::string topic = helpTopic(share);
        share.load(context.type == ShareType::HelpPage ? "tid_chat_faq" : "tid_chat_faq_1");
        share.fill(topic);
        return true;
    }
    case ShareType::Equipment:
        readEquipment(share, context.equip, colour);
        return true;
    case ShareType::LeagueExpeditionAttack:
        share.load("msg_guild_total_anabasis_atk1");
        // Server and name form one value: server 12 and the name "Ann" fill "{1}" with "#12Ann".
        share.fill("#" + std::to_string(share.integer("server")) + share.outside("name"));
        return true;
    case ShareType::LeagueExpeditionTarget: {
        // Must come first, because the territory is looked up by the id that this call puts into
        // the context. An unknown territory leaves the second value empty and the share keeps its
        // action.
        readDominionTarget(share, context.dominion);
        const DominionInfo* const row = territory(static_cast<int>(context.dominion.dominion_id));
        share.load("tid_chat_guild_total_anabasis");
        share.fill(share.integer("server_id"), row != nullptr ? territoryName(*row) : std::string());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

chat::ShareAction createFunctionFromJson(ChatChannel channel, uint64_t messageId, const std::string& extension,
                                         TextInfo& text, int& type, engine::Color& colour, ChatCell_Global* cell)
{
    // The document stays alive until the end of the function, as the readers taken from it are
    // used by everything below.
    const base::JsonDocument document(extension);
    const base::JsonReader root = document.root();
    // A text that is no object reads as an object without keys.
    const base::JsonReader object = document.isParsed() && root.isObject() ? root : base::JsonReader(nullptr);
    // Handed out before the range test: a share numbered 25 reports type 25, with its text and
    // colour untouched and an empty action. Within 1 to 20 each number is a named ShareType, which
    // the cast below relies on.
    type = object.getInt("type");
    if (type < 1 || type > 20)
        return {};

    chat::ShareContext context;
    context.channel = channel;
    context.messageId = messageId;
    context.type = static_cast<ShareType>(type);
    context.extension = extension;
    Share share(object, text);
    // The text may still hold what it held before the call, since a share can be turned down
    // before anything is loaded.
    if (!readShare(share, context, colour))
        return {};
    return chat::buildShareAction(context, cell);
}
