/*
 * Checks the title a mailbox row gives a mail, built from the mail's type and its JSON body.
 * Expected titles are made from the same text tables the game loads, so a change of wording does
 * not break the tests, but a change of text id or argument order does. The tests feed whole mails
 * to one reused row, or a filled BattleReport straight to the static battleTitle. Reusing the row
 * is deliberate, because a title left over from the mail before would otherwise go unseen.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/text/SSStringForUI.h"
#include "data/mail/ReportRecords.h"
#include "net/messages/MailInfo.h"

namespace {

using MailRowTitles = UiTest;

// Looks up the text for the id and fills its placeholders in argument order. The result is a plain
// string, so one filled text can be an argument of another, as the battle titles need.
template <class... Values>
std::string filled(const std::string& id, const Values&... values)
{
    return SSStringForUI(SSString(UiTest::text(id))).format(values...).AsStdString();
}

MailInfo mailOf(MailType type, std::string content, std::string title = {})
{
    MailInfo mail;
    mail.type = type;
    mail.content = std::move(content);
    mail.title = std::move(title);
    return mail;
}

CMailMainCell& newRow()
{
    // The row goes to the release pool right after it is made, so callers hold a plain reference
    // and must not delete it. initUI runs before the row is handed out.
    auto* row = new CMailMainCell;
    engine::ReleasePool::add(row);
    row->initUI();
    return *row;
}

TEST_F(MailRowTitles, EachKindIsWordedFromItsBody)
{
    // The first table row stands for any monster, so the tests depend on no particular id. The
    // table must not be empty, since begin() is dereferenced unchecked.
    const auto& [monsterId, monster] = *CMonsterConfig::singleton()->getAll().begin();
    const std::string key = std::to_string(monsterId);
    const std::string level = std::to_string(monster.lv);
    CMailMainCell& row = newRow();
    struct Case {
        const char* what;
        MailInfo mail;
        std::string title;
    };
    // Battle titles are nested: kills, losses and then a subject that is itself a filled text. The
    // player battle has a kill of 5 and no loss fields, so it reads "5", "0" and "(AB)Kim". In the
    // territory battle the name 999999 matches no territory, which leaves the subject's argument
    // empty, and the missing league selects the _notag text.
    const Case cases[] = {
        {"a scout of a player", mailOf(MailType::ScoutReport, R"({"type":1,"detect_type":0,"target":{"name":"Kim"}})"),
         filled("mail_type_21_1", "Kim")},
        {"scouted by a league member",
         mailOf(MailType::ScoutReport, R"({"type":2,"detect_type":0,"target":{"name":"Kim","league":"AB"}})"),
         filled("mail_type_21_2", "(AB)Kim")},
        {"a camp", mailOf(MailType::ScoutReport, R"({"type":2,"detect_type":4,"target":{"name":"Kim"}})"),
         filled("mail_type_21_7", "Kim")},
        {"a monster report", mailOf(MailType::OtherReport, R"({"nMonsterID":)" + key + R"(,"bWin":true})"),
         filled("mail_list_monster_des", text(monster.name), level, text("mail_monster_win"))},
        {"a monster battle",
         mailOf(MailType::MonsterReport, R"({"bWin":true,"defend_side":{"name":")" + key + R"("}})"),
         filled("mail_type_32_4", text(monster.name), level)},
        {"an announcement keeps its own title", mailOf(MailType::SystemNotice, "{not json", "Hello"), "Hello"},
        {"a system mail without a title of its kind", mailOf(MailType::System, R"({"type":987654})"),
         text("mail_title_47")},
        {"a battle against a player",
         mailOf(MailType::BattleReport,
                R"({"type":1,"attack_side":{"name":"Me","kill":5},"defend_side":{"name":"Kim","leguage":"AB"}})"),
         filled("mail_type_22_0", "5", "0", filled("mail_type_22_1", "(AB)Kim"))},
        {"a territory battle without a league",
         mailOf(MailType::BattleReport, R"({"type":6,"attack_side":{"name":"Me"},"defend_side":{"name":"999999"}})"),
         filled("mail_type_22_0", "0", "0", filled("mail_type_22_6_notag", ""))},
    };
    for (const Case& each : cases) {
        const std::string title = row.getMailTitle(each.mail);
        EXPECT_EQ(title, each.title) << each.what;
        // The expected title comes from the same formatting, so a placeholder left on both sides
        // would still compare equal. This check catches that case.
        EXPECT_EQ(title.find('{'), std::string::npos) << each.what << " leaves a placeholder: " << title;
    }
}

TEST_F(MailRowTitles, ABodyOfTheWrongShapeGivesAnEmptyTitleNeverTheOneBefore)
{
    CMailMainCell& row = newRow();
    const MailInfo good = mailOf(MailType::ScoutReport, R"({"type":1,"detect_type":0,"target":{"name":"Kim"}})");
    // Some of these are not JSON at all, while the list, the number, null and the quoted text
    // parse well but are not objects. Each kind must refuse them all.
    const std::vector<std::string> unreadable = {"", "{not json", "[1,2]", "42", "null", R"("text")"};
    struct Kind {
        MailType type;
        std::vector<std::string> wrong;
    };
    // These bodies are objects whose fields have the wrong type, or whose ids and kinds match
    // nothing, such as monster 999999 or battle kind 99.
    const Kind kinds[] = {
        {MailType::ScoutReport,
         {R"({"type":"1","detect_type":0})", R"({"detect_type":{}})", R"({"target":{"name":[1]}})",
          R"({"detect_type":99,"target":{"name":"Kim"}})"}},
        {MailType::BattleReport,
         {R"({"type":"1"})", R"({"type":1,"attack_side":[]})", R"({"type":1,"defend_side":{"kill":"x"}})",
          R"({"type":99,"defend_side":{"name":"Kim"}})", R"({"type":0})"}},
        {MailType::OtherReport, {R"({"nMonsterID":-1})", R"({"nMonsterID":"x"})", R"({"nMonsterID":999999})"}},
        {MailType::MonsterReport,
         {R"({"bWin":"yes","defend_side":{"name":"1"}})", R"({"defend_side":{"name":"999999"}})"}},
        {MailType::GatherReport, {R"({"nResourceID":{}})", R"({"nResourceID":-5,"nValue":1})", R"({"nValue":"x"})"}},
        {MailType::System, {R"({"type":"1"})", R"({"type":[]})"}},
    };
    for (const Kind& kind : kinds) {
        std::vector<std::string> bodies = unreadable;
        bodies.insert(bodies.end(), kind.wrong.begin(), kind.wrong.end());
        for (const std::string& body : bodies) {
            // A good title is made before each bad body, so a row that kept its last result would
            // return Kim's title below instead of an empty one.
            ASSERT_FALSE(row.getMailTitle(good).empty());
            EXPECT_EQ(row.getMailTitle(mailOf(kind.type, body)), "")
                << "kind " << static_cast<int>(kind.type) << ": " << body;
        }
    }
}

TEST_F(MailRowTitles, TheBattleTitleFollowsTheSideAndTheKind)
{
    BattleReport report;
    auto side = [](const char* name, const char* tag, uint32_t kill, uint32_t loss, uint32_t injured) {
        BattleReport::SideInfo info;
        info.name = name;
        info.leguage = tag;
        info.kill = kill;
        info.loss = loss;
        info.injured = injured;
        return info;
    };
    report.attack_side = side("Me", "OAK", 7, 2, 1);
    report.defend_side = side("Kim", "AB", 3, 9, 4);
    struct Case {
        int type;
        std::string subject;
        std::string kills;
        std::string losses;
    };
    // Kind 1 names the defender and counts the attacker's side: 7 kills and 2 + 1 = 3 losses, the
    // injured included. Kinds 2 and 8 name the attacker and count the defender's side: 3 kills and
    // 9 + 4 = 13 losses. Kind 8 also takes a leading "0" in its subject.
    const Case cases[] = {
        {1, filled("mail_type_22_1", "(AB)Kim"), "7", "3"},
        {2, filled("mail_type_22_2", "(OAK)Me"), "3", "13"},
        {8, filled("mail_type_22_8", "0", "(OAK)Me"), "3", "13"},
    };
    for (const Case& each : cases) {
        report.type = each.type;
        EXPECT_EQ(CMailMainCell::battleTitle(report), filled("mail_type_22_0", each.kills, each.losses, each.subject))
            << "kind " << each.type;
    }
}

} // namespace
