#include "UI/mail/CMailUI.h"

#include "UI/framework/WidgetUtils.h"
#include "base/JsonDocument.h"
#include "base/SSString.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/enums/MailType.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"

namespace {

/// A text whose id is made from a report field: a kind that has no entry words nothing rather than its id.
std::string textIfAny(const std::string& id)
{
    const TextInfo* const info = TextConfigManager::singleton()->tryGetConfig(id);
    return info != nullptr ? info->text.AsStdString() : std::string();
}

template <class... Values>
std::string filled(const std::string& format, const Values&... values)
{
    return SSStringForUI(SSString(format)).format(values...).AsStdString();
}

/// A name with its league's tag in front, when it has a league.
std::string tagged(const std::string& league, const std::string& name)
{
    return league.empty() ? name : "(" + league + ")" + name;
}

std::string territoryName(int id)
{
    const DominionInfo* const row = CDominionConfig::singleton()->getConfig(id);
    return row != nullptr ? tableText(row->TID).AsStdString() : std::string();
}

int ownServer()
{
    const PlayerUser* const player = GetMainPlayer();
    return player != nullptr ? player->getServerId() : 0;
}

/// The kingdom a cross-kingdom report names: its own, or the reader's when it gives none.
int reportServer(const base::JsonReader& body)
{
    const int server = body.getInt("serverId");
    return server != 0 ? server : ownServer();
}

std::string monsterBattleTitle(const base::JsonReader& body)
{
    const bool won = body.getBool("bWin");
    const bool firstKill = body.getBool("bFirstKill");
    const auto monster = static_cast<uint32_t>(SSString::toUInteger64(body.getString("nMonsterType").c_str()));
    const std::string format = tableText(!won        ? "mail_type_32_5"
                                         : firstKill ? "mail_type_32_3"
                                                     : "mail_type_32_4")
                                   .AsStdString();
    const SMonsterConfigInfo* const row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster);
    if (row == nullptr)
        return {};
    return filled(format, tableText(row->name).AsStdString(), std::to_string(row->lv));
}

std::string battleTitle(const base::JsonReader& body, std::string name, const std::string& defender,
                        const std::string& league)
{
    const int kind = body.getInt("battle_report_type");
    // Territory fights carry the territory's id where the defender's name would stand; in a fight against a
    // league's guards the attacker's name is the id of that league.
    int territory = 0;
    const DominionNpcConfigData* guards = nullptr;
    if (kind == 5 || kind == 6 || kind == 10 || kind == 15 || kind == 16)
        territory = SSString::toInteger(defender.c_str());
    if (kind == 10)
        guards = CDominionNpcConfig::singleton()->getinfo(SSString::toUInteger64(name.c_str()));

    std::string format = textIfAny("mail_type_share_22_" + std::to_string(kind));
    if (territory >= 1) {
        if (CDominionConfig::singleton()->getConfig(territory) != nullptr)
            name = territoryName(territory);
    } else {
        name = tagged(league, name);
    }

    std::string place;
    int server = -1;
    // An expedition's wording names the target's kingdom too.
    if (kind == 7 || kind == 8 || kind == 9 || kind == 15) {
        server = reportServer(body);
    } else if (guards != nullptr) {
        place = tableText(guards->LeagueLeader).AsStdString();
    } else if (kind == 16) {
        place = league;
        server = reportServer(body);
    } else if (kind == 6) {
        place = league;
    }

    // These wordings name a league or its guards; without one they take a wording that leaves no placeholder open.
    if (place.empty() && (kind == 6 || kind == 10 || kind == 16))
        format = textIfAny("mail_type_share_22_" + std::to_string(kind) + "_notag");
    if (!place.empty())
        return server >= 0 ? filled(format, std::to_string(server), place, name) : filled(format, place, name);
    return server >= 0 ? filled(format, std::to_string(server), name) : filled(format, name);
}

std::string scoutTitle(const base::JsonReader& body, std::string name, const std::string& league)
{
    const int kind = body.getInt("detect_report_type");
    std::string format;
    switch (body.getInt("detect_type")) {
    case 0:
        format = tableText(kind == 2 ? "mail_type_share_21_2" : "mail_type_share_21_1").AsStdString();
        break;
    case 1:
        format = tableText(kind == 2 ? "mail_type_share_21_7" : "mail_type_share_21_6").AsStdString();
        break;
    case 3: {
        const int territory = SSString::toInteger(name.c_str());
        if (CDominionConfig::singleton()->getConfig(territory) != nullptr)
            name = territoryName(territory);
        format = tableText("mail_type_share_21_8").AsStdString();
        break;
    }
    default:
        return {};
    }
    return filled(format, tagged(league, name));
}

} // namespace

std::string CMailUI::getMailTitle(const std::string& text)
{
    const base::JsonDocument document(text);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return {};
    const std::string name = body.getString("name");
    const std::string defender = body.getString("defender_name");
    const std::string league = body.getString("league_name");

    std::string title;
    switch (static_cast<MailType>(body.getInt("mail_type"))) {
    case MailType::MonsterReport:
        title = monsterBattleTitle(body);
        break;
    case MailType::BattleReport:
        title = battleTitle(body, name, defender, league);
        break;
    case MailType::ScoutReport:
        title = scoutTitle(body, name, league);
        break;
    default:
        break;
    }
    // A field of the wrong type makes the whole body unreadable, not just that field.
    return document.hasMismatch() ? std::string() : title;
}
