/*
 * Turns a battle report and its mail into the plain values a report page shows, touching no
 * widget. Names and leagues are settled first, since the title, the description and both sides'
 * data reuse them. The outcome then picks the title text, the territory's row or the tagged names
 * give the opponent, and the heading is filled in step by step. Resources, the two sides and the
 * line on wounded troops come last, with guards and territories overriding what the report says of
 * a side.
 */
#include "UI/mail/battle/BattleReportView.h"

#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "base/SSString.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/ReportKinds.h"
#include "data/player/PlayerUser.h"
#include "net/messages/MailInfo.h"

#include <regex>

namespace {

using namespace battlereport;

// League "ABC" and name "Bob" give "(ABC)Bob"; without a league the name stands alone, with no
// empty brackets.
std::string tagged(const std::string& league, const std::string& name)
{
    return league.empty() ? name : "(" + league + ")" + name;
}

template <class... Values>
std::string filled(const std::string& id, const Values&... values)
{
    return TextConfigManager::singleton()->getConfig(id).filled(values...).AsStdString();
}

/// A side's server, or the reader's own when it gives none.
uint32_t serverOrOwn(uint32_t server)
{
    if (server != 0)
        return server;
    const PlayerUser* const player = GetMainPlayer();
    return player != nullptr ? static_cast<uint32_t>(player->getServerId()) : 0;
}

/// A name line whose league was left out keeps no placeholder that nothing filled.
std::string withoutUnfilled(const std::string& text)
{
    // Matches numbered placeholders such as {2} or {13}. It is static so that the pattern is
    // compiled once and not for each heading.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    return std::regex_replace(text, placeholder, "");
}

// Adds what sideFigures leaves to its caller: the name and the lost traps. The league and name
// come as parameters because the caller may have replaced those in the report. The kind is left at
// its default for readBattleReportView to change.
PlayerData sideOf(const BattleReport::SideInfo& side, const std::string& league, const std::string& name)
{
    PlayerData data = sideFigures(side);
    data.name = tagged(league, name);
    data.trap_loss = side.trap_loss;
    return data;
}

} // namespace

PlayerData sideFigures(const BattleReport::SideInfo& side)
{
    PlayerData data;
    data.server_id = side.server_id;
    data.posx = side.posx;
    data.posy = side.posy;
    data.power = side.power;
    data.head = side.head;
    data.amount = side.amount;
    data.kill = side.kill;
    data.loss = side.loss;
    data.injured = side.injured;
    data.survival = side.survival;
    return data;
}

TextInfo woundedTroopsText(const BattleReport& report)
{
    const uint32_t injured = report.my_injured_amount;
    const uint32_t wounded = report.my_wounded_amount;
    const int16_t level = report.my_castle_level;
    const uint32_t vip = report.vip_protect_rate;
    // Battle types without protection only state the two figures, so neither the castle level nor
    // the VIP rate plays a part.
    if (!hasProtectedSoldiers(report.type)) {
        TextInfo line = TextConfigManager::singleton()->getConfig("mail_battlefield_txt");
        line.text = line.filled(injured, wounded);
        return line;
    }
    const CGlobalConfig* const global = CGlobalConfig::singleton();
    // The protection depends on the castle level and comes from a different table for expeditions.
    // A level without an entry counts as a rate of 0.
    const ProtectInfo* const protection =
        report.type == kExpedition ? global->getExpeditionDefendProtect(level) : global->getCastleDefendProtect(level);
    // The rate is in ten-thousandths; the figures are worked in unsigned 64 bits, as the server does.
    const auto rate = static_cast<uint64_t>(static_cast<int64_t>(protection != nullptr ? protection->Rate : 0));
    // With a rate of 3000, a VIP rate of 500 and 1000 wounded, 3500 * 1000 / 10000 saves 350 and
    // leaves 650 dead. The division drops the remainder, so a fraction of a soldier counts as
    // dead: 3 wounded at 3000 saves 0.
    const uint64_t saved = vip != 0 ? (rate + vip) * wounded / 10000 : rate * wounded / 10000;
    const uint32_t dead = wounded - static_cast<uint32_t>(saved);
    const char* id = nullptr;
    if (vip != 0)
        id = report.type == kExpedition ? "mail_battlefield_txt_vipsave" : "mail_battlefield_defend_vipsave";
    else
        id = report.type == kExpedition ? "mail_battlefield_txt_save" : "mail_battlefield_defend_save";
    TextInfo line = TextConfigManager::singleton()->getConfig(id);
    // Dividing by 100 turns ten-thousandths into whole percent: 3000 shows as 30, and so does
    // 3050. The VIP texts take one value more than the others, which is why the condition matches
    // the one that chose the id.
    if (vip != 0)
        line.text = line.filled(injured, dead, level, rate / 100, wounded, saved, vip / 100);
    else
        line.text = line.filled(injured, dead, level, rate / 100, wounded, saved);
    return line;
}

BattleReportView readBattleReportView(const BattleReport& report, const MailInfo& mail)
{
    BattleReportView view;
    const int type = report.type;

    std::string attackerName = report.attack_side.name;
    std::string attackerLeague = report.attack_side.leguage;
    std::string defenderLeague = report.defend_side.leguage;
    std::string defenderName;
    int territory = 0;
    // In a territory battle the defender's name field carries the territory's id as digits. The
    // name shown is filled in further down from the territory's row, and stays empty if there is
    // none.
    if (isTerritoryBattle(type))
        territory = static_cast<int>(SSString::toInteger64(report.defend_side.name.c_str()));
    else
        defenderName = report.defend_side.name;
    const CDominionNpcConfig* const leagues = CDominionNpcConfig::singleton();
    const DominionNpcConfigData* guards = nullptr;
    if (type == kGuardsAttack) {
        // For a guards' attack the attacker's name is the digits of a config id. When the row is
        // missing, the name and league stay as the report gave them and guards stays null, so the
        // side is later shown as an ordinary one.
        guards = leagues->getinfo(static_cast<uint64_t>(SSString::toInteger64(attackerName.c_str())));
        if (guards != nullptr) {
            attackerLeague = tableText(guards->LeagueShortName).AsStdString();
            attackerName = tableText(guards->LeagueLeader).AsStdString();
        }
    }
    // A non-zero id names the owner of the territory, whose league then replaces the one in the
    // report; an unknown id changes nothing.
    if (report.defend_side.tf_dominon_id != 0) {
        if (const DominionNpcConfigData* const owner = leagues->getinfo(report.defend_side.tf_dominon_id))
            defenderLeague = tableText(owner->LeagueShortName).AsStdString();
    }

    BattleTitleData& title = view.title;
    title.favorite = isMailFlag(mail, MailFlagType::Favorite) ? 1 : 0;
    bool win = report.victory;
    // For these types at stage 0 the outcome is whether the territory was occupied, not who won
    // the fight. Some descriptions below still test report.victory directly, so the two values
    // must not be merged.
    if (isWonByCapture(type) && report.dominion_stage == 0)
        win = report.dominon_occupied;
    std::string titleId;
    if (report.expedition_type != 0) {
        if (type == kExpedition)
            titleId = win ? "guild_mail_revengetitle_win" : "guild_mail_revengetitle_lose";
        else
            titleId = win ? "guild_mail_revengetitle_atkwin" : "guild_mail_revengetitle_atklose";
        view.expedition = true;
        view.revengeValue = report.revenge_value;
    } else {
        // The suffix is 1 for a win and 2 for a defeat, so type 3 when lost would look up
        // "mail_type_22_3_2".
        titleId = "mail_type_22_" + std::to_string(type) + "_" + (win ? "1" : "2");
    }
    title.title = TextConfigManager::singleton()->getConfig(titleId);
    title.win = win ? 1 : 0;
    if (mail.time != 0)
        title.time = FormateDate(static_cast<int32_t>(mail.time));

    std::string opponent;
    int territoryX = 0;
    int territoryY = 0;
    const bool attack = isAttack(type);
    // An id without a row leaves the opponent and the description empty and the coordinates at 0.
    if (territory >= 1) {
        if (const DominionInfo* const row = CDominionConfig::singleton()->getConfig(territory)) {
            opponent = tableText(row->TID).AsStdString();
            defenderName = opponent;
            territoryX = row->x;
            territoryY = row->y;
            // The branch order counts: the cross-kingdom types are tested ahead of the general
            // attack and defence cases, so that they use their own texts. Only the defeats in
            // defence name the attacker's league.
            if (type == kCrossKingdomTerritoryAttack)
                title.desc = filled(report.victory ? "victory_occupy_text_1" : "combat_failure_text_1", opponent);
            else if (attack && report.victory)
                title.desc = filled(report.dominon_occupied      ? "victory_occupy_text"
                                    : report.dominion_stage != 0 ? "victory_occupy_text_1"
                                                                 : "victory_unoccupied_text",
                                    opponent);
            else if (attack)
                title.desc = filled("combat_failure_text", opponent);
            else if (type == kCrossKingdomTerritoryDefence)
                title.desc = report.victory ? filled("defensive_victory_text_1", opponent)
                                            : filled("defensive_failure_text_1", attackerLeague, opponent);
            else
                title.desc = win ? filled("defensive_victory_text", opponent)
                                 : filled("defensive_failure_text", attackerLeague, opponent);
        }
    } else if (attack) {
        opponent = tagged(defenderLeague, defenderName);
    } else {
        opponent = tagged(attackerLeague, attackerName);
    }

    std::string leaguePart;
    // Empty means that the heading has no server. An expedition passes its server on as it is,
    // even 0, while the cross-kingdom types replace 0 with the reader's own.
    std::optional<uint32_t> server;
    switch (type) {
    case kTerritoryDefence:
    case kGuardsAttack:
        leaguePart = attackerLeague;
        break;
    case kCrossKingdomAttack:
    case kCrossKingdomTerritoryAttack:
        server = serverOrOwn(report.defend_side.server_id);
        break;
    case kCrossKingdomTerritoryDefence:
        leaguePart = attackerLeague;
        server = serverOrOwn(report.attack_side.server_id);
        break;
    case kExpedition:
        server = report.attack_side.server_id;
        break;
    default:
        break;
    }
    SSStringForUI line(TextConfigManager::singleton()->getText("mail_type_22_" + std::to_string(type)));
    // Placeholders are numbered by the values present, in the order server, league, opponent. With
    // all three the opponent is number 3. Without a league it moves up to number 2, and a {3} left
    // in the text is removed by withoutUnfilled.
    int next = 1;
    SSString shown = line.text();
    if (server)
        shown = SSStringForUI(shown)._format(next++, *server);
    if (!leaguePart.empty())
        shown = SSStringForUI(shown)._format(next++, leaguePart);
    shown = SSStringForUI(shown)._format(next, opponent);
    title.name = withoutUnfilled(shown.AsStdString());

    for (const BattleReport::Resource& entry : report.resource) {
        MailBattleREsourceData data{entry.key, entry.value};
        // Losses in defence are shown negative: 500 becomes -500. Subtracting in unsigned 64 bits
        // wraps for the lowest value, where a signed negation would overflow.
        if (!attack && isLostInDefence(entry.key))
            data.value = static_cast<int64_t>(0 - static_cast<uint64_t>(entry.value));
        view.plunder.push_back(data);
    }
    for (const BattleReport::ResourceEx& entry : report.resource_ex)
        view.leagueResources.push_back({entry.type, entry.id, entry.val});
    view.leagueAttacker = attack && type > 0;

    view.attacker = sideOf(report.attack_side, attackerLeague, attackerName);
    view.defender = sideOf(report.defend_side, defenderLeague, defenderName);
    // The head is an id whose table depends on the kind, so both change together; the player cell
    // picks the portrait by them.
    if (guards != nullptr) {
        view.attacker.kind = PlayerData::kLeagueGuards;
        view.attacker.head = guards->ID;
    }
    // The territory's own position replaces the one in the report, and the tap on the coordinates
    // uses it too.
    if (territory >= 1) {
        view.defender.posx = territoryX;
        view.defender.posy = territoryY;
        view.defender.kind = PlayerData::kTerritory;
        view.defender.head = territory;
    }
    // The quotient is a whole number: a defender with fewer troops than the divisor gives 0, and
    // an attacker with 0 kills is then not below it, so both sides are still shown.
    view.allDied = attack && report.attack_side.survival == 0 &&
                   static_cast<int32_t>(report.attack_side.kill) <
                       static_cast<int32_t>(report.defend_side.amount) / kRoutKillsDivisor;
    if (report.my_injured_amount != 0)
        view.wounded = woundedTroopsText(report);
    return view;
}
