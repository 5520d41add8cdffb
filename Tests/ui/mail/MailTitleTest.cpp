/*
 * Checks the titles that CMailUI::getMailTitle makes from a JSON body alone, where the mail type
 * is a field of the body and not of a mail around it. Each test hands a list of bodies and
 * expected titles to expectTitles, which compares them one by one. Expected titles are filled from
 * the loaded text and config tables, so the tests follow changes of wording and of table rows. A
 * kind without wording and a body that cannot be read both give an empty string.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/mail/CMailUI.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/SSStringForUI.h"
#include "data/player/PlayerUser.h"

namespace {

using MailTitles = UiTest;

// Takes the arguments in placeholder order, so a swap of league and territory in the code under
// test shows up as a different title.
template <class... Values>
std::string filled(const std::string& id, const Values&... values)
{
    return SSStringForUI(SSString(UiTest::text(id))).format(values...).AsStdString();
}

// The kingdom expected when a body carries serverId 0: the main player's own. Without a main
// player it is "0", so the helper works whether or not one is loaded.
std::string ownServer()
{
    const PlayerUser* const player = GetMainPlayer();
    return std::to_string(player != nullptr ? player->getServerId() : 0);
}

// One body and the title it must give; an empty title means that the body has no wording or cannot
// be read.
struct Case {
    const char* what;
    std::string body;
    std::string title;
};

// Prints the body with each failure, since many cases differ in one field only. EXPECT is used
// instead of ASSERT, so one wrong title does not hide the rest.
void expectTitles(const std::vector<Case>& cases)
{
    for (const Case& each : cases) {
        const std::string title = CMailUI::getMailTitle(each.body);
        EXPECT_EQ(title, each.title) << each.what << ": " << each.body;
        // Both sides are filled from the same text, so an argument missing on both would compare
        // equal; a brace left in the title gives it away.
        EXPECT_EQ(title.find('{'), std::string::npos) << each.what << " leaves a placeholder: " << title;
    }
}

TEST_F(MailTitles, EachReportKindIsWordedFromItsBody)
{
    // Territory, guards and monster are each the first row of their table, so no id is fixed here.
    // All three tables need at least one row, as begin() is dereferenced unchecked.
    const auto& [territoryId, territory] = *CDominionConfig::singleton()->getAll().begin();
    const std::string territoryName = text(territory.TID);
    // Bodies carry ids as text: a territory's id stands in defender_name, or in name for a scout
    // report, and the title must show the territory's name instead.
    const std::string place = std::to_string(territoryId);
    const auto& [guardsId, guards] = *CDominionNpcConfig::singleton()->getAllMap().begin();
    const auto& [monsterId, monster] = *CMonsterConfig::singleton()->getAll().begin();
    const std::string beast = text(monster.name);
    const std::string level = std::to_string(monster.lv);
    const std::string monsterKey = std::to_string(monsterId);

    // In battle kind 5 the territory wins over player and league, but the unknown id 999999 falls
    // back to "Kim". Kinds 6 and 16 put the league before the territory and switch to a _notag
    // text without one; kind 10 does so when its guards are unknown. For scouts, detect_type picks
    // the target and detect_report_type the side: 0 with 2 gives 21_2, 1 with 2 gives 21_7, and a
    // missing side reads like 1. In monster bodies bFirstKill counts only with a win, so a loss
    // with it set still gives 32_5.
    expectTitles({
        {"cross-kingdom battle without a kingdom of its own",
         R"({"mail_type":22,"battle_report_type":7,"serverId":0,"name":"Kim"})",
         filled("mail_type_share_22_7", ownServer(), "Kim")},
        {"cross-kingdom battle", R"({"mail_type":22,"battle_report_type":8,"serverId":12,"name":"Kim"})",
         filled("mail_type_share_22_8", "12", "Kim")},
        {"battle against a league member", R"({"mail_type":22,"battle_report_type":1,"name":"Kim","league_name":"AB"})",
         filled("mail_type_share_22_1", "(AB)Kim")},
        {"territory attack names the territory, not the league",
         R"({"mail_type":22,"battle_report_type":5,"name":"Kim","league_name":"AB","defender_name":")" + place +
             R"("})",
         filled("mail_type_share_22_5", territoryName)},
        {"territory defence names the league first",
         R"({"mail_type":22,"battle_report_type":6,"league_name":"AB","defender_name":")" + place + R"("})",
         filled("mail_type_share_22_6", "AB", territoryName)},
        {"an unknown territory keeps the name",
         R"({"mail_type":22,"battle_report_type":5,"name":"Kim","defender_name":"999999"})",
         filled("mail_type_share_22_5", "Kim")},
        {"territory guards",
         R"({"mail_type":22,"battle_report_type":10,"name":")" + std::to_string(guardsId) + R"(","defender_name":")" +
             place + R"("})",
         filled("mail_type_share_22_10", text(guards.LeagueLeader), territoryName)},
        {"cross-kingdom territory with a league",
         R"({"mail_type":22,"battle_report_type":16,"serverId":3,"league_name":"AB","defender_name":")" + place +
             R"("})",
         filled("mail_type_share_22_16", "3", "AB", territoryName)},
        {"a battle kind without wording", R"({"mail_type":22,"battle_report_type":99,"name":"Kim"})", ""},
        {"an expedition names the target's kingdom",
         R"({"mail_type":22,"battle_report_type":9,"serverId":4,"name":"Kim"})",
         filled("mail_type_share_22_9", "4", "Kim")},
        {"territory defence without a league",
         R"({"mail_type":22,"battle_report_type":6,"defender_name":")" + place + R"("})",
         filled("mail_type_share_22_6_notag", territoryName)},
        {"guards that are not in the table",
         R"({"mail_type":22,"battle_report_type":10,"name":"999999","defender_name":")" + place + R"("})",
         filled("mail_type_share_22_10_notag", territoryName)},
        {"cross-kingdom territory without a league",
         R"({"mail_type":22,"battle_report_type":16,"serverId":3,"defender_name":")" + place + R"("})",
         filled("mail_type_share_22_16_notag", "3", territoryName)},

        {"scout of a player", R"({"mail_type":21,"detect_type":0,"detect_report_type":1,"name":"Kim"})",
         filled("mail_type_share_21_1", "Kim")},
        {"scouted by a league member",
         R"({"mail_type":21,"detect_type":0,"detect_report_type":2,"name":"Kim","league_name":"AB"})",
         filled("mail_type_share_21_2", "(AB)Kim")},
        {"scout of a camp", R"({"mail_type":21,"detect_type":1,"detect_report_type":1,"name":"Kim"})",
         filled("mail_type_share_21_6", "Kim")},
        {"camp scouted", R"({"mail_type":21,"detect_type":1,"detect_report_type":2,"name":"Kim"})",
         filled("mail_type_share_21_7", "Kim")},
        {"scout of a territory", R"({"mail_type":21,"detect_type":3,"name":")" + place + R"("})",
         filled("mail_type_share_21_8", territoryName)},
        {"null reads as missing", R"({"mail_type":21,"detect_type":0,"name":"Kim","league_name":null})",
         filled("mail_type_share_21_1", "Kim")},
        {"a scout kind without wording", R"({"mail_type":21,"detect_type":2,"name":"Kim"})", ""},

        {"first kill", R"({"mail_type":32,"bWin":true,"bFirstKill":true,"nMonsterType":")" + monsterKey + R"("})",
         filled("mail_type_32_3", beast, level)},
        {"a win, flags and id given as numbers",
         R"({"mail_type":32,"bWin":1,"bFirstKill":0,"nMonsterType":)" + monsterKey + "}",
         filled("mail_type_32_4", beast, level)},
        {"a loss", R"({"mail_type":32,"bWin":false,"bFirstKill":true,"nMonsterType":")" + monsterKey + R"("})",
         filled("mail_type_32_5", beast, level)},
        {"a monster not in the table", R"({"mail_type":32,"bWin":true,"nMonsterType":"999999"})", ""},

        {"announcement", R"({"mail_type":1,"name":"Kim"})", ""},
        {"monster report", R"({"mail_type":31,"name":"Kim"})", ""},
        {"gathering report", R"({"mail_type":41,"name":"Kim"})", ""},
        {"notification", R"({"mail_type":100,"name":"Kim"})", ""},
    });
}

// Where the test above lets a null league pass as missing, a field that is present with the wrong
// type empties the whole title.
TEST_F(MailTitles, ABodyThatCannotBeReadHasNoTitle)
{
    // A well-formed name does not rescue a body: with "battle_report_type":"7" the title is empty,
    // although the number 7 would give one. The list case wraps a good scout body in an array and
    // must fail too, since only an object at the top counts.
    expectTitles({
        {"no text", "", ""},
        {"no JSON", "{not json", ""},
        {"a list", R"([{"mail_type":21,"detect_type":0,"name":"Kim"}])", ""},
        {"a number", "42", ""},
        {"a text", R"("mail")", ""},
        {"null", "null", ""},
        {"mail type as text", R"({"mail_type":"21","detect_type":0,"name":"Kim"})", ""},
        {"battle kind as text", R"({"mail_type":22,"battle_report_type":"7","name":"Kim"})", ""},
        {"name as a list", R"({"mail_type":21,"detect_type":0,"name":["Kim"]})", ""},
        {"league as an object", R"({"mail_type":22,"battle_report_type":1,"name":"Kim","league_name":{}})", ""},
        {"defender as a list", R"({"mail_type":22,"battle_report_type":5,"defender_name":[1]})", ""},
        {"scout kind as an object", R"({"mail_type":21,"detect_type":{},"name":"Kim"})", ""},
        {"win flag as text", R"({"mail_type":32,"bWin":"yes","nMonsterType":"1"})", ""},
        {"monster as an object", R"({"mail_type":32,"bWin":true,"nMonsterType":{}})", ""},
        {"server as text", R"({"mail_type":22,"battle_report_type":7,"serverId":"x","name":"Kim"})", ""},
    });
}

} // namespace
