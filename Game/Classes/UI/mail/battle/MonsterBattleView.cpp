/*
 * Works out a monster battle page from the decoded report, the mail's flags and time, and the
 * monster, text and protection tables. The monster's name and level are looked up first, since the
 * title and the defender both use them. Rewards, the two sides and the note on saved troops
 * follow, and the result holds plain values that a page can show without asking the tables again.
 */
#include "UI/mail/battle/MonsterBattleView.h"

#include "UI/mail/battle/BattleReportView.h"
#include "base/Formatting.h"
#include "base/SSString.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/messages/MailInfo.h"

namespace {

std::vector<MailBattleREsourceData> entriesOf(const std::vector<MonsterExBattleReport::Resource>& list)
{
    std::vector<MailBattleREsourceData> entries;
    for (const MonsterExBattleReport::Resource& each : list)
        entries.push_back({each.key, each.value});
    return entries;
}

} // namespace

MonsterBattleView readMonsterBattleView(const MonsterExBattleReport& report, const MailInfo& mail)
{
    MonsterBattleView view;
    const TextConfigManager* const texts = TextConfigManager::singleton();
    // The defending side's name carries the monster's id as digits. An id with no config row
    // leaves the monster's name empty and its level 0.
    const auto monsterId = static_cast<uint32_t>(SSString::toInteger64(report.defend_side.name.c_str()));
    const SMonsterConfigInfo* const monster = CMonsterConfig::singleton()->getMonsterConfigInfo(monsterId);
    const std::string monsterName = monster != nullptr ? texts->getText(monster->name).AsStdString() : std::string();
    view.level = monster != nullptr ? monster->lv : 0;

    BattleTitleData& title = view.title;
    title.favorite = isMailFlag(mail, MailFlagType::Favorite) ? 1 : 0;
    const char* const nameId = !report.bWin        ? "mail_type_32_5"
                               : report.bFirstKill ? "mail_type_32_3"
                                                   : "mail_type_32_4";
    title.name = texts->getConfig(nameId).filled(monsterName, view.level).AsStdString();
    title.title = texts->getConfig(report.bWin ? "mail_type_32_1" : "mail_type_32_2");
    title.win = report.bWin ? 1 : 0;
    if (mail.time != 0)
        title.time = FormateDate(static_cast<int32_t>(mail.time));

    // After a defeat both lists stay empty, whatever the report carries.
    if (report.bWin) {
        view.firstKillRewards = entriesOf(report.first_kill_drop);
        view.drops = entriesOf(report.drop);
    }

    const BattleReport::SideInfo& attack = report.attack_side;
    PlayerData& attacker = view.attacker;
    attacker = sideFigures(attack);
    attacker.name = attack.leguage.empty() ? attack.name : "(" + attack.leguage + ")" + attack.name;

    PlayerData& defender = view.defender;
    // This assigns the whole record, so the name, head and kind must be set after it or they would
    // be overwritten.
    defender = sideFigures(report.defend_side);
    defender.name = monster != nullptr
                        ? texts->getConfig("mail_monster_name").filled(monsterName, view.level).AsStdString()
                        : title.name;
    defender.head = static_cast<int32_t>(monsterId);
    defender.kind = PlayerData::kMonster;

    if (attack.injured != 0) {
        const ProtectInfo* const protection =
            CGlobalConfig::singleton()->getAttackMonsterProtect(report.my_castle_level);
        const int64_t rate = protection != nullptr ? protection->Rate : 0;
        const int64_t wounded = report.my_wounded_amount;
        // The rate counts in ten-thousandths and is multiplied in before dividing, as integer
        // division would otherwise drop it. With 250 wounded and a rate of 3000, 75 are saved, 175
        // are not, and the note shows 30 percent. Without a protection row the rate is 0 and none
        // are saved.
        const int64_t saved = wounded * rate / 10000;
        TextInfo note = texts->getConfig("mail_monster_txt_save");
        note.text =
            note.filled(report.my_castle_level, rate / 100, report.my_injured_amount, wounded, saved, wounded - saved);
        view.saved = note;
    }
    return view;
}
