/*
 * Checks the functions that turn a parsed report into the values a page shows, without opening a
 * page. reportOf() parses a JSON body, the reader under test makes a view or a text of it, and
 * filled() builds the expected text from the same text table. The tests therefore fix which text
 * is chosen and which numbers go into it, not its wording. The protection rates come from the
 * configuration, so the expected counts are computed from them.
 */
#include "UI/mail/battle/BattleReportView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/mail/battle/MonsterBattleView.h"
#include "base/JsonDocument.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/SSStringForUI.h"
#include "net/messages/MailInfo.h"

#include <string>

namespace {

using BattleReportViews = UiTest;

// Puts the values into the text in the order given, so a wrong id or swapped numbers show up as a
// difference.
template <class... Values>
std::string filled(const std::string& id, const Values&... values)
{
    return SSStringForUI(SSString(UiTest::text(id))).format(values...).AsStdString();
}

// A body that does not parse fails the test and is printed, but a report is still returned because
// the function is not void.
BattleReport reportOf(const std::string& body)
{
    BattleReport report;
    EXPECT_TRUE(base::loadJson(body, report)) << body;
    return report;
}

TEST_F(BattleReportViews, ADefenceShowsTheResourcesItLostAsNegative)
{
    const std::string resources = R"("resource":[{"key":3,"value":400},{"key":4,"value":5},{"key":5,"value":-7},)"
                                  R"({"key":2,"value":9}])";
    const BattleReportView defence = readBattleReportView(reportOf(R"({"type":2,)" + resources + "}"), MailInfo{});
    // A defence turns each sign round, so the -7 becomes 7. The entries keep the order of the
    // text: 3, 4, 5, 2.
    EXPECT_EQ(defence.plunder, (std::vector<MailBattleREsourceData>{{3, -400}, {4, -5}, {5, 7}, {2, 9}}));
    const BattleReportView attack = readBattleReportView(reportOf(R"({"type":1,)" + resources + "}"), MailInfo{});
    EXPECT_EQ(attack.plunder, (std::vector<MailBattleREsourceData>{{3, 400}, {4, 5}, {5, -7}, {2, 9}}));
}

TEST_F(BattleReportViews, AnAttackThatHardlyKilledAndLeftNoSurvivorShowsNoSides)
{
    struct Case {
        int type;
        uint32_t survival, kill, defenders;
        bool allDied;
    };
    // With 400 defenders the line runs between 19 and 20 kills. One survivor is enough to show the
    // sides even without a kill, and so is a report of type 2 or 3 with no survivor.
    for (const Case& c : {Case{1, 0, 19, 400, true}, Case{1, 0, 20, 400, false}, Case{1, 1, 0, 400, false},
                          Case{2, 0, 0, 400, false}, Case{3, 0, 0, 0, false}}) {
        const std::string body = R"({"type":)" + std::to_string(c.type) + R"(,"attack_side":{"survival":)" +
                                 std::to_string(c.survival) + R"(,"kill":)" + std::to_string(c.kill) +
                                 R"(},"defend_side":{"amount":)" + std::to_string(c.defenders) + "}}";
        EXPECT_EQ(readBattleReportView(reportOf(body), MailInfo{}).allDied, c.allDied) << body;
    }
}

TEST_F(BattleReportViews, WoundedTroopsAreCountedAgainstTheProtection)
{
    const ProtectInfo* const castle = CGlobalConfig::singleton()->getCastleDefendProtect(5);
    ASSERT_NE(castle, nullptr);
    const auto rate = static_cast<uint64_t>(castle->Rate);
    // The rate counts in ten-thousandths: a rate of 3000 would save 300 of 1000 troops and be
    // shown as 30 percent.
    const uint64_t saved = rate * 1000 / 10000;
    EXPECT_EQ(woundedTroopsText(reportOf(R"({"type":2,"my_injured_amount":50,"my_wounded_amount":1000,)"
                                         R"("my_castle_level":5})"))
                  .text.AsStdString(),
              filled("mail_battlefield_defend_save", 50, 1000 - saved, 5, rate / 100, 1000, saved));
    // The extra 500 joins the rate before the multiplication and saves 50 more of the 1000. It
    // also selects another text, which ends with 500 / 100 = 5.
    const uint64_t withVip = (rate + 500) * 1000 / 10000;
    EXPECT_EQ(woundedTroopsText(reportOf(R"({"type":2,"my_injured_amount":50,"my_wounded_amount":1000,)"
                                         R"("my_castle_level":5,"vip_protect_rate":500})"))
                  .text.AsStdString(),
              filled("mail_battlefield_defend_vipsave", 50, 1000 - withVip, 5, rate / 100, 1000, withVip, 5));
    // Without a protection row nothing is saved.
    EXPECT_EQ(woundedTroopsText(reportOf(R"({"type":8,"my_injured_amount":3,"my_wounded_amount":40,)"
                                         R"("my_castle_level":999})"))
                  .text.AsStdString(),
              filled("mail_battlefield_txt_save", 3, 40, 999, 0, 40, 0));
    EXPECT_EQ(
        woundedTroopsText(reportOf(R"({"type":1,"my_injured_amount":3,"my_wounded_amount":40})")).text.AsStdString(),
        filled("mail_battlefield_txt", 3, 40));
    // Forty wounded but no injured amount: the view carries no text about the wounded.
    EXPECT_FALSE(readBattleReportView(reportOf(R"({"type":2,"my_wounded_amount":40})"), MailInfo{}).wounded);
}

TEST_F(BattleReportViews, AMonsterFightIsTitledByItsOutcomeAndCountsTheSavedTroops)
{
    const auto& [monsterId, monster] = *CMonsterConfig::singleton()->getAll().begin();
    const std::string name = text(monster.name);
    // The defender's name field carries the monster's id as a string; the expected names come from
    // the table row with that id.
    const std::string side = R"("defend_side":{"name":")" + std::to_string(monsterId) + R"("})";
    // `fields` is a list of JSON members without braces or a trailing comma, because the side is
    // appended after it.
    const auto view = [&](const std::string& fields) {
        MonsterExBattleReport report;
        EXPECT_TRUE(base::loadJson("{" + fields + "," + side + "}", report));
        return readMonsterBattleView(report, MailInfo{});
    };
    const MonsterBattleView lost = view(R"("bWin":false,"drop":[{"key":2,"value":1}])");
    EXPECT_EQ(lost.title.name, filled("mail_type_32_5", name, monster.lv));
    EXPECT_EQ(lost.title.title.text.AsStdString(), text("mail_type_32_2"));
    // The text lists a drop, but a lost fight shows none.
    EXPECT_TRUE(lost.drops.empty());
    EXPECT_EQ(lost.defender.kind, PlayerData::kMonster);
    EXPECT_EQ(lost.defender.head, static_cast<int32_t>(monsterId));
    EXPECT_EQ(lost.defender.name, filled("mail_monster_name", name, monster.lv));

    const MonsterBattleView first = view(R"("bWin":true,"bFirstKill":true,"attack_side":{"name":"Kim"})");
    EXPECT_EQ(first.title.name, filled("mail_type_32_3", name, monster.lv));
    EXPECT_EQ(first.attacker.name, "Kim");
    EXPECT_FALSE(first.saved) << "nobody was hurt";

    const ProtectInfo* const protection = CGlobalConfig::singleton()->getAttackMonsterProtect(5);
    ASSERT_NE(protection, nullptr);
    const int64_t rate = protection->Rate;
    const MonsterBattleView hurt = view(R"("bWin":true,"my_castle_level":5,"my_injured_amount":7,)"
                                        R"("my_wounded_amount":333,"attack_side":{"injured":7})");
    ASSERT_TRUE(hurt.saved);
    // The division cuts off: at a rate of 5000, 166 of the 333 would be saved. The rest is taken
    // as 333 - saved, here 167, so the two always add up to the wounded.
    const int64_t saved = 333 * rate / 10000;
    EXPECT_EQ(hurt.saved->text.AsStdString(),
              filled("mail_monster_txt_save", 5, rate / 100, 7, 333, saved, 333 - saved));
}

} // namespace
