/*
 * Checks how the JSON of battle reports is read into the record types. Missing keys leave zeros
 * and empty lists, and numbers too large for their field are cut to its low bits. A body of the
 * wrong shape is refused as a whole and leaves the record untouched.
 */
#include "data/mail/ReportRecords.h"
#include "base/JsonDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportRecords, AnEmptyObjectReadsAsZeros)
{
    BattleReport report;
    ASSERT_TRUE(base::loadJson("{}", report));
    EXPECT_EQ(report.type, 0);
    EXPECT_TRUE(report.detail.empty());
    EXPECT_TRUE(report.attack_side.name.empty());
    EXPECT_TRUE(report.resource.empty());
}

TEST(ReportRecords, FieldsKeepTheLowBitsAndTheServersSpelling)
{
    BattleReport report;
    ASSERT_TRUE(base::loadJson(R"({"my_castle_level":70000,"victory":1,"attack_side":{"head":300,"posx":-1,)"
                               R"("server_name":42,"league":"X","leguage":"OAK"},)"
                               R"("resource":[{"key":1,"value":5},{"key":2},{"key":3,"value":9000000000}]})",
                               report));
    // The level is kept in 16 bits: 70000 - 65536 = 4464. The head below is kept in 8: 300 - 256 =
    // 44.
    EXPECT_EQ(report.my_castle_level, 4464);
    EXPECT_TRUE(report.victory);
    EXPECT_EQ(report.attack_side.head, 44);
    EXPECT_EQ(report.attack_side.posx, -1);
    // A number given for a text field is taken as its digits.
    EXPECT_EQ(report.attack_side.server_name, "42");
    // The record follows the key "leguage"; the "league" beside it does not reach this field.
    EXPECT_EQ(report.attack_side.leguage, "OAK");
    ASSERT_EQ(report.resource.size(), 3U);
    EXPECT_EQ(report.resource[2].value, 9'000'000'000);

    BattleDetailReport detail;
    ASSERT_TRUE(base::loadJson(R"({"summary":{"attackers":[{"heros":[{"id":3,"star":2}]}]}})", detail));
    EXPECT_TRUE(detail.rounds.empty());
    EXPECT_EQ(detail.summary.attackers.at(0).heros.at(0).star, 2);
}

/// Bodies come from the server and, through shares, from other players: none of these may be read, or crash.
TEST(ReportRecords, ABodyOfTheWrongShapeIsUnreadable)
{
    const char* const bodies[] = {
        "[1,2]",
        "42",
        R"("text")",
        R"({"type":"nine"})",
        R"({"victory":[true]})",
        R"({"attack_side":[]})",
        R"({"attack_side":{"name":{"a":1}}})",
        R"({"resource":{"key":1}})",
        R"({"resource":[3]})",
        R"({"my_injured_amount":-4})",
        R"({"conquer_server_id":1e30})",
        "{\"detail\":",
    };
    for (const char* body : bodies) {
        BattleReport report;
        // The marker shows whether a refused body had already written part of itself into the
        // record.
        report.type = 7;
        EXPECT_FALSE(base::loadJson(body, report)) << body;
        EXPECT_EQ(report.type, 7) << "left as it was: " << body;
    }
    MonsterBattleReport monster;
    EXPECT_TRUE(base::loadJson(R"({"type":5,"resource":"none"})", monster)) << "unknown keys and a text list are fine";
}

} // namespace
