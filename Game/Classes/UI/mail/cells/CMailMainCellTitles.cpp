/*
 * Works out the title of a mail row from the mail's type and, except for system notices, its JSON
 * body. The type picks a maker, which reads the body, looks up names and wordings in the config
 * tables and fills the numbered placeholders. The report makers share m_title as working storage
 * and clear it first, while getSysReport leaves it alone. A value of the wrong type is noted on
 * the document as it is read, so the mismatch test has to come after the reads it covers. Battle
 * titles are built in two layers: a sentence for the kind of battle, then a common line that wraps
 * it.
 */
#include "UI/mail/cells/CMailMainCell.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/mail/cells/MailBodies.h"
#include "base/JsonDocument.h"
#include "base/SSString.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/mail/ReportKinds.h"
#include "data/mail/ReportRecords.h"
#include "data/player/PlayerUser.h"
#include "net/messages/MailInfo.h"

#include <vector>

// The titles of the mail rows, worded from the report bodies. A body that cannot be read gives an empty title.

namespace {

// Placeholders count from 1 in the order of the values, so the format "{1}:+{2}" with "Wood" and
// "50" gives "Wood:+50".
template <class... Values>
std::string filled(const std::string& format, const Values&... values)
{
    return SSStringForUI(SSString(format)).format(values...).AsStdString();
}

// A league tag goes in brackets before the name: "ABC" and "Bob" give "(ABC)Bob", and an empty tag
// gives plain "Bob" without empty brackets.
std::string tagged(const std::string& tag, const std::string& name)
{
    return tag.empty() ? name : filled("({1}){2}", tag, name);
}

// An id without a config row gives an empty name.
std::string territoryName(int id)
{
    const DominionInfo* const row = CDominionConfig::singleton()->getConfig(id);
    return row ? tableText(row->TID).AsStdString() : std::string();
}

// Gives 0 while there is no main player.
uint32_t ownServer()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? static_cast<uint32_t>(player->getServerId()) : 0;
}

} // namespace

const std::string& CMailMainCell::getMailTitle(const MailInfo& mail)
{
    // The reference returned points to this one static string, which the next call overwrites, so
    // a caller that needs two titles at once must copy the first.
    static std::string title;
    switch (mail.type) {
    case MailType::ScoutReport:
        title = getTitleDetectReport(mail);
        break;
    case MailType::BattleReport:
        title = getTitleBattleReport(mail);
        break;
    case MailType::OtherReport:
        title = getMonsterReport(mail);
        break;
    case MailType::MonsterReport:
        title = getMonsterExReport(mail);
        break;
    case MailType::GatherReport:
        title = getResourceReport(mail);
        break;
    // Types without a case of their own end here, system notices among them; getSysReport tells
    // those apart itself.
    default:
        title = getSysReport(mail);
        break;
    }
    return title;
}

std::string CMailMainCell::getTitleDetectReport(const MailInfo& mail)
{
    // A maker that finds nothing to write leaves an empty title, never the one of the mail shown before.
    m_title.clear();
    const base::JsonDocument document = readMailBody(mail);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return m_title;
    // "type" only chooses between two wordings below, while "detect_type" decides what kind of
    // target was scouted and how its name is read.
    const int type = body.getInt("type");
    const int detectType = body.getInt("detect_type");
    const base::JsonReader target = body.member("target");
    const std::string league = target.getString("league");
    std::string name = target.getString("name");
    if (document.hasMismatch())
        return m_title;
    const char* textId = nullptr;
    switch (detectType) {
    case 0:
        textId = type == 2 ? "mail_type_21_2" : "mail_type_21_1";
        break;
    case 3: {
        // For this kind the target's name may be a territory id in text form. It is replaced by
        // the territory's name only if the config knows the id; otherwise the name stays as it was
        // sent.
        const int territory = SSString::toInteger(name.c_str());
        if (CDominionConfig::singleton()->getConfig(territory))
            name = territoryName(territory);
        textId = "mail_type_21_8";
        break;
    }
    case 1:
    case 2:
    case 4:
        textId = type == 2 ? "mail_type_21_7" : "mail_type_21_6";
        break;
    default:
        // An unknown kind of target has no wording, so the title stays empty.
        return m_title;
    }
    m_title = filled(tableText(textId).AsStdString(), tagged(league, name));
    return m_title;
}

std::string CMailMainCell::getTitleBattleReport(const MailInfo& mail)
{
    m_title.clear();
    BattleReport report;
    if (loadReportBody(mail, report))
        m_title = battleTitle(report);
    return m_title;
}

std::string CMailMainCell::getMonsterReport(const MailInfo& mail)
{
    m_title.clear();
    const base::JsonDocument document = readMailBody(mail);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return m_title;
    const uint32_t id = body.getUInt("nMonsterID");
    const bool won = body.getBool("bWin");
    // The lookup may find nothing; the test below turns both that and a mistyped field into an
    // empty title before the monster is used.
    const SMonsterConfigInfo* const monster = CMonsterConfig::singleton()->getMonsterConfigInfo(id);
    if (document.hasMismatch() || !monster)
        return m_title;
    m_title =
        filled(tableText("mail_list_monster_des").AsStdString(), tableText(monster->name).AsStdString(),
               std::to_string(monster->lv), tableText(won ? "mail_monster_win" : "mail_monster_fail").AsStdString());
    return m_title;
}

std::string CMailMainCell::getMonsterExReport(const MailInfo& mail)
{
    m_title.clear();
    MonsterExBattleReport report;
    if (!loadReportBody(mail, report))
        return m_title;
    // A defeat is tested first, so the first-kill flag counts only for a win: a win with the flag
    // takes mail_type_32_3, a win without it mail_type_32_4.
    const char* const textId = !report.bWin        ? "mail_type_32_5"
                               : report.bFirstKill ? "mail_type_32_3"
                                                   : "mail_type_32_4";
    // The defending side's name carries the monster's id as text here, so it is parsed and looked
    // up rather than shown.
    const auto id = static_cast<uint32_t>(SSString::toUInteger64(report.defend_side.name.c_str()));
    if (const SMonsterConfigInfo* const monster = CMonsterConfig::singleton()->getMonsterConfigInfo(id))
        m_title = filled(tableText(textId).AsStdString(), tableText(monster->name).AsStdString(),
                         std::to_string(monster->lv));
    return m_title;
}

std::string CMailMainCell::getResourceReport(const MailInfo& mail)
{
    m_title.clear();
    const base::JsonDocument document = readMailBody(mail);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return m_title;
    const int resourceId = body.getInt("nResourceID");
    const int64_t value = body.getInt64("nValue");
    // A negative id has to be turned away before the cast below, which would make 4294967295 out
    // of -1.
    if (document.hasMismatch() || resourceId < 0)
        return m_title;
    const SResourceConfigInfo* const resource =
        CResourceConfig::singleton()->getResourceConfigInfo(static_cast<uint32_t>(resourceId));
    // The title shows the name of the resource's type, taken from its common icon entry. If either
    // lookup fails, the title stays empty.
    const UICommonIcon* const icon =
        resource ? CClientGlobalConfig::singleton()->getUICommonIcon(resource->type) : nullptr;
    if (icon)
        m_title = filled("{1}:+{2}", tableText(icon->tid).AsStdString(), std::to_string(value));
    return m_title;
}

std::string CMailMainCell::getSysReport(const MailInfo& mail)
{
    // A notice brings its finished title with it, so its body is not read.
    if (mail.type == MailType::SystemNotice)
        return mail.title;
    const base::JsonDocument document = readMailBody(mail);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return {};
    const int type = body.getInt("type");
    if (document.hasMismatch())
        return {};
    const SysMailInfo* const row = CSystemMailConfig::singleton()->getSysMailInfo(type);
    if (row->titleTid.empty())
        return tableText("mail_title_47").AsStdString();
    // From here on the mail's own title is not shown as such: it is the raw material for the
    // arguments of the configured wording. When it is empty, the wording is returned with nothing
    // filled in.
    SSString title = TextConfigManager::singleton()->getText(row->titleTid);
    if (mail.title.empty())
        return title.AsStdString();
    std::vector<SSString> arguments;
    CSystemMailConfig::getTitleArg(type, SSString(mail.title), arguments);
    // Placeholder numbers start at 1 and the vector at 0, so arguments[0] fills placeholder 1.
    // Each pass works on the result of the one before.
    for (size_t i = 0; i < arguments.size(); ++i)
        title = SSString::format_helper(&title, static_cast<int>(i + 1), arguments[i]);
    return title.AsStdString();
}

std::string CMailMainCell::battleTitle(const BattleReport& report)
{
    // A kind without a wording of its own has no title; 0 would find the wording of the whole line.
    if (report.type < 1 || !TextConfigManager::singleton()->tryGetConfig("mail_type_22_" + std::to_string(report.type)))
        return {};
    const bool attacking = battlereport::isAttack(report.type);
    // Kills and losses are those of the reader's side, which the report's kind decides.
    const BattleReport::SideInfo& mine = attacking ? report.attack_side : report.defend_side;
    const uint32_t kills = mine.kill;
    // Widening before the addition keeps large sums from wrapping: 4000000000 lost and 1000000000
    // injured give 5000000000, which does not fit in 32 bits.
    const uint64_t losses = uint64_t{mine.loss} + mine.injured;

    std::string attackerName = report.attack_side.name;
    std::string attackerTag = report.attack_side.leguage;
    std::string defenderTag = report.defend_side.leguage;
    std::string defenderName;
    int territory = 0;
    const int type = report.type;
    // For these kinds the defending side's name is a territory id in text form. With type 5 and
    // the name "12", territory becomes 12 and defenderName stays empty; with type 7 the name is
    // kept and territory stays 0.
    if (type == 5 || type == 6 || type == 10 || type == 15 || type == 16)
        territory = SSString::toInteger(report.defend_side.name.c_str());
    else
        defenderName = report.defend_side.name;
    // Kind 10 may be an attack by a territory's guards, with their config id in the attacker's
    // name. If the id is known, the configured league and leader stand in for the attacker; if
    // not, the reported names stay.
    if (type == 10) {
        if (const DominionNpcConfigData* const guards =
                CDominionNpcConfig::singleton()->getinfo(SSString::toUInteger64(report.attack_side.name.c_str()))) {
            attackerTag = tableText(guards->LeagueShortName).AsStdString();
            attackerName = tableText(guards->LeagueLeader).AsStdString();
        }
    }
    // A defender with a guard id is shown under the guards' league tag instead of the reported
    // one. An unknown id leaves the reported tag.
    if (report.defend_side.tf_dominon_id != 0) {
        if (const DominionNpcConfigData* const guards =
                CDominionNpcConfig::singleton()->getinfo(report.defend_side.tf_dominon_id))
            defenderTag = tableText(guards->LeagueShortName).AsStdString();
    }

    std::string subject = tableText("mail_type_22_" + std::to_string(type)).AsStdString();
    std::string opponent;
    // A territory takes precedence over the players' names, whichever side the reader fought on.
    if (territory >= 1)
        opponent = territoryName(territory);
    else if (attacking)
        opponent = tagged(defenderTag, defenderName);
    else
        opponent = tagged(attackerTag, attackerName);

    std::string tag;
    bool hasServer = false;
    uint32_t server = 0;
    switch (type) {
    case 6:
    case 10:
        tag = attackerTag;
        break;
    case 7:
    case 15:
        hasServer = true;
        // A report that gives no server number, 0, is taken to concern the player's own server.
        server = report.defend_side.server_id != 0 ? report.defend_side.server_id : ownServer();
        break;
    case 16:
        tag = attackerTag;
        hasServer = true;
        server = report.attack_side.server_id != 0 ? report.attack_side.server_id : ownServer();
        break;
    case 8:
        hasServer = true;
        server = report.attack_side.server_id;
        break;
    default:
        break;
    }
    // These wordings name a league; without one they take a wording that leaves no placeholder open.
    if (tag.empty() && (type == 6 || type == 10 || type == 16))
        subject = tableText("mail_type_22_" + std::to_string(type) + "_notag").AsStdString();
    // The values keep the order server, tag, opponent, and those not used are left out rather than
    // passed empty. The opponent is therefore placeholder 3 with both server and tag, 2 with one
    // of them and 1 with neither, and each wording has to match its case.
    std::string filledSubject;
    if (!tag.empty() && hasServer)
        filledSubject = filled(subject, std::to_string(server), tag, opponent);
    else if (!tag.empty())
        filledSubject = filled(subject, tag, opponent);
    else if (hasServer)
        filledSubject = filled(subject, std::to_string(server), opponent);
    else
        filledSubject = filled(subject, opponent);
    // The common line takes the kills as placeholder 1, the losses as 2 and the finished sentence
    // as 3.
    return filled(tableText("mail_type_22_0").AsStdString(), kills, losses, filledSubject);
}
